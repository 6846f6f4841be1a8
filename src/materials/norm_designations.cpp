/*
 * Turns a norm code into text for the output list: a designation in one of four forms, or the
 * lines of a literature entry. Both lookups index their tables by position, so a code means the
 * same standard in each, and a new code needs a row at the same index in both. The chosen text is
 * copied into one static buffer and the caller gets pointers into it, to be used or copied before
 * the next call of the same function. The literature lookup also asks for the active annex and
 * appends the German annex lines when that is "Deutschland".
 */
#include "materials/norm_designations.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "materials/nad_set.h"
#include "platform/cp850_text.h"

namespace {

// One row holds the four forms, chosen by two independent flags: with or without the edition,
// short or full. The position of a row in the table is its norm code, so inserting or removing a
// row in the middle shifts the codes of those after it. A code without a designation keeps its
// place through NO_DESIGNATION.
struct Norm_Designation {
  const char* full;
  const char* full_with_edition;
  const char* short_form;
  const char* short_with_edition;
};

// Fills the gaps in the table (codes 14, 15, 17 to 20, 28 and 30) and answers for codes outside
// it. Its members are texts and not null pointers, so the lookup can assign them to a std::string
// without a test. A gap here does not mean a gap in the literature: code 14 has no designation but
// has an entry for DIN 4085.
constexpr Norm_Designation NO_DESIGNATION = {"", "", "", ""};

// Indexed by the norm code; the edition in parentheses is month.year of the
// edition used.
const Norm_Designation NORM_DESIGNATIONS[NORM_CODE_COUNT] = {
    {"DIN 1045", "DIN 1045 (7.88)", "DIN 1045", "DIN 1045 (7.88)"},
    {"DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1", "DIN 1045-1 (7.01)"},
    {"DIN-Fachbericht 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fb 102", "DIN-Fb 102 (3.03)"},
    {"ÖNORM B 4700"_cp, "ÖNORM B 4700 (6.01)"_cp, "ÖN B 4700"_cp, "ÖN B 4700 (6.01)"_cp},
    {"EN 1992-1-1 (EC 2, Hochbau)", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2", "EC 2 (1.11)"},
    {"DIN-Fachbericht 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fb 101", "DIN-Fb 101 (3.03)"},
    {"DIN-Fachbericht 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fb 103", "DIN-Fb 103 (3.03)"},
    {"DIN-Fachbericht 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fb 104", "DIN-Fb 104 (3.03)"},
    {"DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100", "DIN 1055-100 (3.01)"},
    {"DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100", "DIN 1053-100 (9.07)"},
    {"EN 1992-1-2 (EC 2, Brandfall)", "EN 1992-1-2 (EC 2, Brandfall, 12.10)", "EC 2-1-2", "EC 2-1-2 (12.10)"},
    {"EN 1990 (EC 0)", "EN 1990 (EC 0, 12.10)", "EC 0", "EC 0 (12.10)"},
    {"EN 1993-1-1 (EC 3, Hochbau)", "EN 1993-1-1 (EC 3, Hochbau, 12.10)", "EC 3-1-1", "EC 3-1-1 (12.10)"},
    {"EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp, "EC 3-1-8", "EC 3-1-8 (12.10)"},
    NO_DESIGNATION,
    NO_DESIGNATION,
    {"DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
    NO_DESIGNATION,
    NO_DESIGNATION,
    NO_DESIGNATION,
    NO_DESIGNATION,
    {"EN 1992-2 (EC 2, Betonbrücken)"_cp, "EN 1992-2 (EC 2, Betonbrücken, 12.10)"_cp, "EC 2-2", "EC 2-2 (12.10)"},
    {"EN 1996-1-1 (EC 6)", "EN 1996-1-1 (EC 6, 2.13)", "EC 6", "EC 6 (2.13)"},
    {"EN 1991 (EC 1)", "EN 1991 (EC 1, 12.10)", "EC 1", "EC 1 (12.10)"},
    {"EN 1993-1-5 (EC 3, Plattenbeulen)", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)", "EC 3-1-5", "EC 3-1-5 (10.19)"},
    {"DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
    {"EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EN 1993-1-9 (EC 3, Ermüdung, 12.10)"_cp, "EC 3-1-9", "EC 3-1-9 (12.10)"},
    {"EN 1993-6 (EC 3, Kranbahnen)", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6", "EC 3-6 (12.10)"},
    NO_DESIGNATION,
    {"EN 1999-1-1 (EC 9)", "EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1", "EC 9-1-1 (3.14)"},
    NO_DESIGNATION,
    {"EN 1993-1-2 (EC 3, Brandfall)", "EN 1993-1-2 (EC 3, Brandfall, 12.10)", "EC 3-1-2", "EC 3-1-2 (12.10)"},
    {"EN 1991-1-2 (EC 1, Brandfall)", "EN 1991-1-2 (EC 1, Brandfall, 12.10)", "EC 1-1-2", "EC 1-1-2 (12.10)"},
    {"prEN 1993-1-14 (EC 3, FE-Methoden)", "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)", "prEC 3-1-14",
     "prEC 3-1-14 (9.23)"},
    {"EN 1992-4 (EC 2, Verankerungen)", "EN 1992-4 (EC 2, Verankerungen, 4.19)", "EC 2-4", "EC 2-4 (4.19)"},
};

// One literature entry: its lines, and the lines on the German national
// annex that follow them under the annex "Deutschland".
struct Literature_Entry {
  // The text is neither wrapped nor measured when it is read, so each string is one printed line.
  // A longer title is broken by hand into further strings, whose two leading blanks mark them as
  // continuations. An empty vector gives a code without an entry, as for codes 6 and 7.
  std::vector<const char*> lines;
  // Appended after the general lines, so both together must fit into LITERATURE_LINE_COUNT. The
  // longest entry is code 19 with 3 + 3 = 6 of the 10 lines. Left empty where the standard has no
  // German annex to name, as for the DIN standards.
  std::vector<const char*> german_annex_lines;
};

// Indexed by the norm code.
const Literature_Entry LITERATURE[NORM_CODE_COUNT] = {
    // 0 DIN 1045
    {{"DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"_cp,
      "  DIN 1045/A1: Änderung A1, Ausgabe Dezember 1996"_cp,
      "  DAfStb-Richtlinie für hochfesten Beton, Ausgabe August 1995"_cp},
     {}},
    // 1 DIN 1045-1
    {{"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
      "  Ausgabe Juli 2001", "  DIN 1045-1 Berichtigung 1, Ausgabe Juli 2002",
      "  DIN 1045-1 Berichtigung 2, Ausgabe Juni 2005"},
     {}},
    // 2 DIN-Fachbericht 102
    {{"DIN-Fachbericht 102: Betonbrücken, März 2009"_cp}, {}},
    // 3 ÖNORM B 4700
    {{"ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung."_cp,
      "  Ausgabe Juni 2001"},
     {}},
    // 4 EN 1992-1-1
    {{"EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -",
      "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp,
      "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"},
     {"EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013"}},
    // 5 DIN-Fachbericht 101
    {{"DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"_cp}, {}},
    // 6, 7 DIN-Fachbericht 103, 104: no entry
    {{}, {}},
    {{}, {}},
    // 8 DIN 1055-100
    {{"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:",
      "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"_cp},
     {}},
    // 9 DIN 1053-100
    {{"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,",
      "  Ausgabe September 2007"},
     {}},
    // 10 EN 1992-1-2
    {{"EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
      "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp,
      "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"},
     {"EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010"}},
    // 11 EN 1990
    {{"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
      "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
     {"EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"}},
    // 12 EN 1993-1-1
    {{"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp,
      "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
      "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp},
     {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022"}},
    // 13 EN 1993-1-8
    {{"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-8: Bemessung von Anschlüssen;"_cp,
      "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe Dezember 2010"}},
    // 14 DIN 4085
    {{"DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"}, {}},
    // 15 DIN 1054
    {{"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"}, {}},
    // 16 DIN 18800
    {{"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
      "  DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle, Knicken von Stäben, Ausgabe November 2008"_cp,
      "  DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"_cp,
      "  DIN 18800-4: Stahlbauten - Teil 4: Stabilitätsfälle - Schalenbeulen, Ausgabe November 2008"_cp},
     {}},
    // 17 DIN 1052 (1988)
    {{"DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"_cp,
      "  DIN 1052 Teil 1/A1: Änderung A1, Ausgabe Oktober 1996"_cp},
     {}},
    // 18 DIN 1052 (2008)
    {{"DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln",
      "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"_cp},
     {}},
    // 19 EN 1995-1-1
    {{"EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
      "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"_cp,
      "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"},
     {"EN 1995-1-1/NA, Nationaler Anhang - National festgelegte Parameter -",
      "  Eurocode 5: Bemessung und Konstruktion von Holzbauten - Teil 1-1: Allgemeines -",
      "  Allgemeine Regeln und Regeln für den Hochbau"_cp}},
    // 20 EN 1995-1-2
    {{"EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
      "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp,
      "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010"}},
    // 21 EN 1992-2
    {{"EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
      "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"_cp,
      "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"},
     {"EN 1992-2/NA, Nationaler Anhang zur EN 1992-2"}},
    // 22 EN 1996-1-1
    {{"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
      "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"_cp,
      "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"},
     {"EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1"}},
    // 23 EN 1991
    {{"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;",
      "  Deutsche Fassung EN 1991-1-1:2002 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1991/NA, Nationale Anhänge zur EN 1991"_cp}},
    // 24 EN 1993-1-5
    {{"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"_cp,
      "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019"},
     {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010"}},
    // 25 DIN 18800
    {{"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"}, {}},
    // 26 EN 1993-1-9
    {{"EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"_cp,
      "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010"}},
    // 27 EN 1993-6
    {{"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
      "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"}},
    // 28 EN 1991-3
    {{"EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -",
      "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;",
      "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"},
     {"EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010"}},
    // 29 EN 1999-1-1
    {{"EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -",
      "  Teil 1-1: Allgemeine Bemessungsregeln;",
      "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"_cp},
     {"EN 1999-1-1/NA, Nationaler Anhang - National festgelegte Parameter -",
      "  Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken - Teil 1-1"}},
    // 30 DAfStb-Richtlinie
    {{"DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"_cp,
      "  Deutscher Ausschuss für Stahlbeton"_cp},
     {}},
    // 31 EN 1993-1-2
    {{"EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -",
      "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2:2005 + AC:2009, Ausgabe Dezember 2010"_cp},
     {"EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010"}},
    // 32 EN 1991-1-2
    {{"EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -",
      "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2:2002 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe Dezember 2010"}},
    // 33 prEN 1993-1-14
    {{"prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-14: Bemessung mit Hilfe der Finite-Elemente-Methode;", "  Entwurf, Ausgabe September 2023"},
     {}},
    // 34 EN 1992-4
    {{"EN 1992-4, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
      "  Teil 4: Bemessung der Verankerung von Befestigungen in Beton;",
      "  Deutsche Fassung EN 1992-4:2018, Ausgabe April 2019"},
     {"EN 1992-4/NA, Nationaler Anhang zur EN 1992-4"}},
};

// Owns the text behind the pointers that both lookups return. The designation and the literature
// lines are separate members, so asking for a designation leaves literature lines obtained earlier
// valid, and the other way round.
struct Literature_Buffer {
  // There is room for one designation at a time. Two results used in one print call would both
  // refer to this string, so the first must be copied before the second is fetched.
  std::string designation;
  // A fixed number of slots, matching the pointer array of the caller one to one: lines[i] points
  // into slot i, whether that slot is filled or empty.
  std::string lines[LITERATURE_LINE_COUNT];
};

// The static local is constructed on the first call and lives until the program ends, so the
// returned pointers do not depend on the lifetime of any caller's object. What limits them is the
// next overwrite.
Literature_Buffer& Buffer() {
  static Literature_Buffer buffer;
  return buffer;
}

}  // namespace

// Any nonzero flag counts as set. Code 24 with both flags set gives "EC 3-1-5 (10.19)"; with only
// with_edition set it gives "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)".
const char* Get_Norm_Designation(int code, int with_edition, int short_form) {
  // The range is tested before the table is indexed, so -1 or 35 ends at the empty row and reads
  // nothing outside the array. Both alternatives are constants with static lifetime, so binding a
  // reference to the result is valid and copies no row.
  const Norm_Designation& d = code >= 0 && code < NORM_CODE_COUNT ? NORM_DESIGNATIONS[code] : NO_DESIGNATION;
  const char* text = short_form ? (with_edition ? d.short_with_edition : d.short_form)
                                : (with_edition ? d.full_with_edition : d.full);
  // The assignment may move the string to new storage. A pointer from an earlier call can
  // therefore become invalid, not merely show a different text.
  Buffer().designation = text;
  return Buffer().designation.c_str();
}

// Works in three steps: empty every slot, copy the general and perhaps the German annex lines,
// then set the caller's pointers again. The caller's array must have ten elements, because all ten
// are written whatever the returned count is.
int Get_Literature_Lines(int code, const char* lines[LITERATURE_LINE_COUNT]) {
  // Asking for the name first makes sure that an annex is active, so this call can load an annex
  // file as a side effect, even when the code turns out to be out of range. The comparison is
  // exact: a user annex under any other name gets no German annex lines, whatever values it holds.
  const bool germany = std::strcmp(Get_Active_NAD_Name(), NAD_NAME_GERMANY) == 0;
  Literature_Buffer& buffer = Buffer();
  // Removes the lines of the previous call, which would otherwise remain behind a shorter entry.
  // The pointers are already set here so that the early return below also leaves the caller with
  // ten readable texts.
  for (int i = 0; i < LITERATURE_LINE_COUNT; ++i) {
    buffer.lines[i].clear();
    lines[i] = buffer.lines[i].c_str();
  }
  // An unknown code counts as one blank line, whereas a known code without an entry, such as 6,
  // returns 0. A caller that prints by the count thus gets an empty line in the first case and
  // nothing in the second.
  if (code < 0 || code >= NORM_CODE_COUNT) return 1;

  // LITERATURE is built from vectors during start-up. This function must therefore not be called
  // from the initialiser of a static object in another source file, where the table might not be
  // constructed yet.
  const Literature_Entry& entry = LITERATURE[code];
  int count = 0;
  // Both groups of lines go through this one function, which continues at the shared count, so the
  // second group follows the first without a gap.
  const auto add = [&](const std::vector<const char*>& texts) {
    // Lines beyond the tenth are dropped without notice. The count therefore stays within the
    // array, and the returned number can be used directly as a loop limit.
    for (const char* text : texts)
      if (count < LITERATURE_LINE_COUNT) buffer.lines[count++] = text;
  };
  add(entry.lines);
  // Comes after the general lines because the annex is listed beneath the standard it belongs to.
  // Code 12 gives 4 lines under another annex and 5 under "Deutschland".
  if (germany) add(entry.german_annex_lines);
  // The pointers must be taken again after the copying: assigning a longer text can move a
  // string's storage, which would leave the pointers set before the copying dangling.
  for (int i = 0; i < LITERATURE_LINE_COUNT; ++i) lines[i] = buffer.lines[i].c_str();
  return count;
}
