// Norm designations and literature lines of the list.
#include "materials/norm_designations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex_tree.h"
#include "platform/cp850_text.h"

namespace {

using annex_test::Annex_Tree;

// The second argument adds the edition and the third picks the short form. Where the long form
// already ends in parentheses, the edition goes inside them: code 11 turns "EN 1990 (EC 0)" into
// "EN 1990 (EC 0, 12.10)", while "DIN 1045-1" gets a pair of its own. Code 1 shows that long and
// short editions can differ in content: only the long one carries "mit Ber.2 (6.05)".
TEST(NormDesignation, FourFormsOfTheStandardsThisProgramNames) {
  struct Case {
    int code;
    const char* full;
    const char* full_with_edition;
    const char* short_form;
    const char* short_with_edition;
  } cases[] = {
      {1, "DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1", "DIN 1045-1 (7.01)"},
      {3, "ÖNORM B 4700"_cp, "ÖNORM B 4700 (6.01)"_cp, "ÖN B 4700"_cp, "ÖN B 4700 (6.01)"_cp},
      {11, "EN 1990 (EC 0)", "EN 1990 (EC 0, 12.10)", "EC 0", "EC 0 (12.10)"},
      {12, "EN 1993-1-1 (EC 3, Hochbau)", "EN 1993-1-1 (EC 3, Hochbau, 12.10)", "EC 3-1-1", "EC 3-1-1 (12.10)"},
      {13, "EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp, "EC 3-1-8",
       "EC 3-1-8 (12.10)"},
      {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)", "EC 3-1-5",
       "EC 3-1-5 (10.19)"},
      {26, "EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EN 1993-1-9 (EC 3, Ermüdung, 12.10)"_cp, "EC 3-1-9",
       "EC 3-1-9 (12.10)"},
      {27, "EN 1993-6 (EC 3, Kranbahnen)", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6", "EC 3-6 (12.10)"},
      {31, "EN 1993-1-2 (EC 3, Brandfall)", "EN 1993-1-2 (EC 3, Brandfall, 12.10)", "EC 3-1-2", "EC 3-1-2 (12.10)"},
      {33, "prEN 1993-1-14 (EC 3, FE-Methoden)", "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)", "prEC 3-1-14",
       "prEC 3-1-14 (9.23)"},
      {34, "EN 1992-4 (EC 2, Verankerungen)", "EN 1992-4 (EC 2, Verankerungen, 4.19)", "EC 2-4", "EC 2-4 (4.19)"},
      // Codes without a designation and outside the table.
      {14, "", "", "", ""},
      {28, "", "", "", ""},
      {35, "", "", "", ""},
      {-1, "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // EXPECT_STREQ compares the characters, not the pointers, and holds a null pointer to be
    // different from "". The rows without a designation therefore demand a real empty string,
    // which a caller can print without a test for null.
    EXPECT_STREQ(Get_Norm_Designation(c.code, 0, 0), c.full);
    EXPECT_STREQ(Get_Norm_Designation(c.code, 1, 0), c.full_with_edition);
    EXPECT_STREQ(Get_Norm_Designation(c.code, 0, 1), c.short_form);
    EXPECT_STREQ(Get_Norm_Designation(c.code, 1, 1), c.short_with_edition);
  }
}

// Turns the C-style result into a vector that can be compared as a whole, and checks on the way
// that the slots behind the returned count hold "". The check is an EXPECT because the ASSERT
// macros cannot be used in a function that returns a value.
std::vector<std::string> Literature(int code) {
  // Left uninitialised on purpose of the test's reach: the code below reads the whole array, so
  // Get_Literature_Lines has to set the unused slots too, not just the first count.
  const char* lines[LITERATURE_LINE_COUNT];
  const int count = Get_Literature_Lines(code, lines);
  // The count is used as an end pointer, so it must lie between 0 and LITERATURE_LINE_COUNT. The
  // texts are copied, which keeps a result valid whatever a later call does with the lines.
  std::vector<std::string> result(lines, lines + count);
  for (int i = count; i < LITERATURE_LINE_COUNT; ++i) EXPECT_STREQ(lines[i], "") << "slot " << i;
  return result;
}

// The entries the calculation driver asks for, under both built-in annexes:
// the national-annex line only under "Deutschland".
TEST(LiteratureLines, EurocodeEntriesWithTheGermanAnnexOnlyUnderGermany) {
  // The lines hold under both annexes; german_annex_line is the one that "Deutschland" appends at
  // the end.
  struct Case {
    int code;
    std::vector<std::string> lines;
    std::string german_annex_line;
  } cases[] = {
      {11,
       {"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
        "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
       "EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"},
      {12,
       {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
        "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp,
        "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
        "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp},
       "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022"},
      {24,
       {"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"_cp,
        "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019"},
       "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010"},
      {26,
       {"EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"_cp,
        "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"},
       "EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010"},
      {27,
       {"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
        "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
       "EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"},
  };
  Annex_Tree tree;
  // The annexes have to be written before the loop can activate them by name, and the tree stays
  // in scope until both have been used.
  tree.Write_Built_In_Annexes();
  // Both annexes run in one process, so the second pass also shows that the lines follow the annex
  // active now and are not kept from the first pass.
  for (const char* annex : {"EC-Standardparameter", "Deutschland"}) {
    Activate_Linked_NAD(annex);
    const bool germany = std::strcmp(annex, "Deutschland") == 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << annex << ", code " << c.code);
      std::vector<std::string> expected = c.lines;
      if (germany) expected.push_back(c.german_annex_line);
      // Comparing whole vectors checks number, order and text together: code 11 must give two
      // lines first and three under "Deutschland".
      EXPECT_EQ(Literature(c.code), expected);
    }
  }
}

// Every entry: its number of lines and first line, at most 109
// characters a line, continuation lines indented by two blanks.
TEST(LiteratureLines, EveryEntryHasItsLinesAndFitsTheList) {
  // german_lines is never smaller than lines. The annex usually adds one line, but code 29 grows
  // from 3 to 5 and code 19 from 3 to 6, while the DIN entries stay as they are. Codes 6 and 7
  // have no lines at all, which differs from a code outside the table.
  struct Case {
    int code, lines, german_lines;
    // Null just for the two codes without lines, where the loop moves on before it would be read.
    const char* first;
  } cases[] = {
      {0, 3, 3, "DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"_cp},
      {1, 4, 4, "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,"},
      {2, 1, 1, "DIN-Fachbericht 102: Betonbrücken, März 2009"_cp},
      {3, 2, 2, "ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung."_cp},
      {4, 3, 4, "EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -"},
      {5, 1, 1, "DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"_cp},
      {6, 0, 0, nullptr},
      {7, 0, 0, nullptr},
      {8, 2, 2, "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:"},
      {9, 2, 2, "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,"},
      {10, 3, 4, "EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
      {11, 2, 3, "EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;"},
      {12, 4, 5, "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
      {13, 3, 4, "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
      {14, 1, 1, "DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"},
      {15, 1, 1, "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"},
      {16, 4, 4, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
      {17, 2, 2, "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"_cp},
      {18, 2, 2, "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln"},
      {19, 3, 6, "EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
      {20, 3, 4, "EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
      {21, 3, 4, "EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
      {22, 3, 4, "EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -"},
      {23, 2, 3, "EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;"},
      {24, 2, 3, "EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"_cp},
      {25, 1, 1, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
      {26, 2, 3, "EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"_cp},
      {27, 2, 3, "EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;"},
      {28, 3, 4, "EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -"},
      {29, 3, 5, "EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -"},
      {30, 2, 2, "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"_cp},
      {31, 2, 3, "EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -"},
      {32, 2, 3, "EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -"},
      {33, 3, 3, "prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
      {34, 3, 4, "EN 1992-4, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
  };
  Annex_Tree tree;
  tree.Write_Built_In_Annexes();
  for (const char* annex : {"EC-Standardparameter", "Deutschland"}) {
    Activate_Linked_NAD(annex);
    const bool germany = std::strcmp(annex, "Deutschland") == 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << annex << ", code " << c.code);
      const std::vector<std::string> lines = Literature(c.code);
      // An ASSERT, since the indexing below relies on the count. It ends the test at the first
      // wrong code, so the codes after it are then not looked at.
      ASSERT_EQ(static_cast<int>(lines.size()), germany ? c.german_lines : c.lines);
      if (lines.empty()) continue;
      EXPECT_EQ(lines[0], c.first);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        // size() counts bytes, which equals the printed width because code page 850 uses one byte
        // for a character. In UTF-8 each umlaut would count twice.
        EXPECT_LE(lines[i].size(), static_cast<std::size_t>(LITERATURE_LINE_LENGTH)) << lines[i];
        // 0xC3 is the first byte of the German umlauts and ß in UTF-8. In code page 850 it is a
        // box-drawing character, which has no place in a literature line, so finding it means a
        // text missed its conversion.
        EXPECT_EQ(lines[i].find('\xC3'), std::string::npos) << "UTF-8 in " << lines[i];
      }
      for (int i = 1; i < c.lines; ++i) EXPECT_EQ(lines[i].substr(0, 2), "  ") << lines[i];
    }
  }
}

// 35 and -1 lie directly next to the table's range of 0 to 34. The expected vector has one
// element, an empty text, so the returned count is 1 here and not 0 as for codes 6 and 7.
TEST(LiteratureLines, CodeBeyondTheTableGivesOneEmptyLine) {
  Annex_Tree tree;
  tree.Write_Built_In_Annexes();
  EXPECT_EQ(Literature(35), std::vector<std::string>{""});
  EXPECT_EQ(Literature(-1), std::vector<std::string>{""});
}

}  // namespace
