/*
 * Checks the conversions between UTF-8, code page 850 and Windows-1252 against expected bytes and
 * texts written out by hand. Literals marked _cp are converted while compiling and their bytes
 * compared at run time; the length and conversion functions are called directly. Some signs sit at
 * font positions that code page 850 gives to other characters, so one byte can have two readings,
 * and the flag of Cp850_To_Utf8 picks between them.
 */
#include "platform/cp850_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Character_Case {
  const char* converted;  // through the _cp literal
  unsigned char byte;     // code page 850, or the list font's position
  // Shown by SCOPED_TRACE when a row fails, to name the character and where its byte comes from.
  const char* source;
};

// Bytes from the code page 850 table (IBM CP850) and, for the signs and
// Greek letters, the list font's positions.
const Character_Case character_cases[] = {
    {"ä"_cp, 0x84, "cp850 a umlaut"},     {"ö"_cp, 0x94, "cp850 o umlaut"},
    {"ü"_cp, 0x81, "cp850 u umlaut"},     {"ß"_cp, 0xE1, "cp850 sharp s"},
    {"Ä"_cp, 0x8E, "cp850 A umlaut"},     {"Ö"_cp, 0x99, "cp850 O umlaut"},
    {"Ü"_cp, 0x9A, "cp850 U umlaut"},     {"½"_cp, 0xAB, "cp850 one half"},
    {"²"_cp, 0xFD, "cp850 superscript two"}, {"«"_cp, 0xAE, "cp850 left guillemet"},
    {"»"_cp, 0xAF, "cp850 right guillemet"}, {"°"_cp, 0xF8, "cp850 degree"},
    {"╬"_cp, 0xCE, "list escape byte"},   {"≤"_cp, 0xF3, "list font less-or-equal"},
    {"≥"_cp, 0xF2, "list font greater-or-equal"}, {"α"_cp, 0xBA, "list font alpha"},
    {"β"_cp, 0xBB, "list font beta"},      {"γ"_cp, 0xC0, "list font gamma"},
    {"Δ"_cp, 0xA3, "list font Delta"},     {"ε"_cp, 0xBE, "list font epsilon"},
    {"σ"_cp, 0xCC, "list font sigma"},     {"τ"_cp, 0xD6, "list font tau"},
    {"λ"_cp, 0xC5, "list font lambda"},    {"η"_cp, 0xC1, "list font eta"},
    {"κ"_cp, 0xD5, "list font kappa"},     {"ρ"_cp, 0xCB, "list font rho"},
    {"χ"_cp, 0xBC, "list font chi"},       {"ξ"_cp, 0xD1, "list font xi"},
    {"ψ"_cp, 0xD2, "list font psi"},       {"φ"_cp, 0xDA, "list font phi"},
    {"π"_cp, 0xC9, "list font pi"},        {"ν"_cp, 0xC6, "list font nu"},
    {"→"_cp, 0x88, "list font arrow"},     {"³"_cp, 0xFA, "list font superscript three"},
    {"⌀"_cp, 0x8C, "screen font diameter"}, {"≈"_cp, 0xF7, "screen font approximately"},
};

TEST(Cp850Literal, EveryCharacterOfTheProgramTextHasItsByte) {
  for (const Character_Case& c : character_cases) {
    SCOPED_TRACE(c.source);
    // Checked first, and fatal: a longer or empty result would make the look at byte 0 below
    // meaningless.
    ASSERT_EQ(std::string(c.converted).size(), 1u);
    // Plain char may be signed: 0x84 would then read as -124 and never equal 132, hence the cast.
    EXPECT_EQ(static_cast<unsigned char>(c.converted[0]), c.byte);
  }
}

TEST(Cp850Literal, MixedTextKeepsAsciiAndCountsOneBytePerCharacter) {
  const std::string text = "Nachweis: σ ≤ f_y/γ_M0, Größe ½"_cp;
  // The literal is split after \xE1 because a hex escape takes every hex digit that follows, and
  // the "e" would become part of it.
  EXPECT_EQ(text, "Nachweis: \xCC \xF3 f_y/\xC0_M0, Gr\x94\xE1" "e \xAB");
  // Seven bytes in UTF-8, since ö and ß take two each, but five after conversion.
  EXPECT_EQ(cp850::Converted_Length("Größe"), 5);
}

TEST(Cp850Literal, CharactersWithoutByteAreRefused) {
  // At compile time the literal would not build; the length tells why.
  EXPECT_EQ(cp850::Converted_Length("€"), -1);
  EXPECT_EQ(cp850::Converted_Length("\xC3"), -1);  // cut UTF-8 sequence
}

TEST(Cp850Conversion, RoundTripThroughUtf8) {
  const std::string utf8 = "Schweißnaht ä ö ü Ä Ö Ü ² « »";
  const std::string bytes = cp850::Utf8_To_Cp850(utf8);
  // Eleven characters of the word plus nine pairs of a space and a sign; the UTF-8 text has 39
  // bytes.
  EXPECT_EQ(bytes.size(), 29u);
  EXPECT_EQ(cp850::Cp850_To_Utf8(bytes, false), utf8);
}

TEST(Cp850Conversion, FontSymbolsShowAsTheSignsTheFontsDraw) {
  const std::string bytes = "σ ≤ Δ"_cp;
  EXPECT_EQ(cp850::Cp850_To_Utf8(bytes, true), "σ ≤ Δ");
  // The same bytes 0xCC, 0xF3 and 0xA3 as above, now read by the code page table instead of the
  // font.
  EXPECT_EQ(cp850::Cp850_To_Utf8(bytes, false), "╠ ¾ ú");
}

// Expected bytes from the Windows-1252 code chart.
TEST(Cp850Conversion, WindowsAnsiOfWindowTitlesAndCharactersAnsiLacks) {
  struct Case {
    const char* cp850;
    const char* ansi;
    const char* source;
  } cases[] = {
      {"WKE - Schnittgrößenauswahl"_cp, "WKE - Schnittgr\xF6\xDF" "enauswahl", "o umlaut 0xF6, sharp s 0xDF"},
      {"WKE - Bauteilauswahl"_cp, "WKE - Bauteilauswahl", "ASCII unchanged"},
      {"ÄÖÜäü"_cp, "\xC4\xD6\xDC\xE4\xFC", "umlauts of Latin-1"},
      {"µ°²"_cp, "\xB5\xB0\xB2", "micro, degree, superscript two"},
      {"ƒ"_cp, "\x83", "f with hook, 0x83 in Windows-1252 only"},
      {"a╬b"_cp, "a?b", "box drawing has no ANSI byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // A character without an ANSI byte becomes one "?", so the length stays that of the input.
    EXPECT_EQ(cp850::Cp850_To_Windows_Ansi(c.cp850), c.ansi);
  }
  // The environment compares the titles by these byte lengths.
  EXPECT_EQ(cp850::Cp850_To_Windows_Ansi("WKE - Schnittgrößenauswahl"_cp).size(), 26u);
  // Six bytes for "WKE - " and fifteen letters, all ASCII; the title before it would have 28 bytes
  // in UTF-8, not 26.
  EXPECT_EQ(cp850::Cp850_To_Windows_Ansi("WKE - Planbearbeitung"_cp).size(), 21u);
}

}  // namespace
