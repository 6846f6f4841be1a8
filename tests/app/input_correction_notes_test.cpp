// Batch runs of the fatigue and load-introduction samples
// (examples/component/B001_02.INP, B001_03.INP) with one input each that
// the input check puts right: the list says every correction of a value
// that was entered and that the edition computes with in a note line of
// its own, "Eingabe geändert: <quantity> <used> statt <entered> (<why>)";
// presets of fields the edition does not use stay silent.  Once the
// corrections were made without a word (a floating flat bar showed up as
// "schubfest").
//
// And the load introduction of a bending girder with the flange bending
// (GZG) alone, which once ended before the verification without a reason:
// it is carried out, or the chapter says why not and the run fails.
//
// Hand values:
//   a flange thickness below 0.001 mm takes the other flange's: the
//   load-introduction sample's flanges are 320 × 20, the plate-buckling
//   sample's 280 × 16 mm;
//   the cut-out of the fatigue sample's transverse stiffeners on the rolled
//   HE 400 A (r = 27 mm): at least r, so c_st = 20 mm becomes 27 mm;
//   the flange bending of the load-introduction sample's girder (t_w = 12,
//   t_f = 20, a_o = 5 mm; EN 1993-1-5 6.3 s_s' = t_w + 2 t_f + 2√2 a = 12 +
//   40 + 14.142 = 66.142 mm) under F_z,Ed,GZG = 100 kN as a cantilever from
//   the weld (√2 a = 7.071 mm): l = (66.142 - 2·7.071 - 12)/2 = 20.0 mm,
//   q = 100 000/66.142 = 1511.9 N/mm, M = q l²/2 = 302 386 Nmm, carried
//   over the crossing girder's bearing spread through the flange, l_eff =
//   s_s + 2 t_f = 62.12 + 40 = 102.12 mm (HE 280 A: s_s = 8 + 2·13 + (4 -
//   2√2)·24 = 62.12 mm), W = 102.12·20²/6 = 6808 mm³, sigma_oy,Ed = 44.42
//   N/mm², U = 0.189, relevant (over the strip of 1000 mm it once took,
//   4.54 N/mm², U = 0.019 < 0.1: "not relevant").
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using batch_run::Replaced_Once;
using app_test::With_Rail_Table_Dimensions;

// The note line of a correction as the list holds it, without its colours.
std::string Note(const std::string& quantity, const std::string& reason) {
  return Cp("Eingabe geändert: " + quantity + " (" + reason + ") !");
}

// Texts of the samples that the rows change.
const std::string RAIL_FASTENING = "\n 1 1 5.000000 60.000000 0 25.000000\n";  // connection, means, a_w, l_w, pad, e_s
const std::string RAIL_FASTENING_163 = "\n 1 1 7.000000 60.000000 0 25.000000\n";  // the same, a_w 7 mm
const std::string CRANE_GIRDER = " 22\n 0 0 1 0 0\n";                         // version; export, crane girder, ...
const std::string LOAD_INTRO_SWITCHES = "\n 1 1\n 1 0 0 20.000000";           // ultimate, serviceability; patch loading, load kind, place, t_p
const std::string FATIGUE_CUT_OUT = "\n 30.000000 0.000000 0.000000 3000.000000\n";  // c_st, a_st,w, a_st,f, a
const std::string STIFFENER_SWITCHES = "\n 0 0\n 0 100.000000 100.000000 0 0.000000\n";  // longitudinal, transverse; the web group
const std::string RIBS = "\n 0\n 0\n 8\n";  // the end of the crossing girder, the ribs, the load block

const std::string RAIL_163 =  // kind, size index, b_r, h_r, I_y, I_z, I_t, A: the flat bar 50 x 30
    "\n 0 0 50.000000 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n";
const std::string GIRDER_163 =  // source, kind, h, t_w, b_fo, t_fo, b_fu, t_fu, rolled, r, a_o, a_u
    " 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 5.000000 5.000000\n";
const std::string GIRDER_160 =
    " 0 4 1032.000000 6.000000 280.000000 16.000000 280.000000 16.000000 0 0.000000 0.000000 0.000000\n";

const std::string NOTE_START = Cp("Eingabe geändert");

enum class Verdict { passes, fails, not_looked_at };

struct Row {
  const char* source;
  const char* application;
  int file;
  std::function<std::string(const std::string& sample)> position;
  Verdict verdict;
  std::vector<std::string> notes;  // every note line of the list, in order
  std::vector<std::string> in_list = {};
  std::vector<std::string> not_in_list = {};
};

// The sample with its rail line's form and size index given ("3 0", a
// special form of the flat bar's section as stored; an A or F rail with its
// table's dimensions) and its fastening
// (RAIL_FASTENING or RAIL_FASTENING_163) floating with its continuous welds.
std::function<std::string(const std::string&)> Floating_With_Welds(const std::string& form_and_size,
                                                                   const std::string& fastening) {
  return [=](const std::string& s) {
    std::string floating = fastening;
    floating.replace(floating.find(" 1 1 "), 5, " 2 1 ");
    return With_Rail_Table_Dimensions(
        Replaced_Once(Replaced_Once(s, RAIL_163, "\n " + form_and_size + RAIL_163.substr(5)), fastening, floating));
  };
}

// The note lines of corrections in a list, their colour escapes taken out.
std::vector<std::string> Note_Lines(const std::string& list) {
  const std::string purple = "\316{C 1 165 75 165}", reset = "\316{C 768}";
  std::vector<std::string> lines;
  for (std::size_t at = list.find(purple + NOTE_START); at != std::string::npos;
       at = list.find(purple + NOTE_START, at + 1)) {
    std::string line = list.substr(at + purple.size(), list.find('\n', at) - at - purple.size());
    const std::size_t colour_end = line.find(reset);
    if (colour_end != std::string::npos) line.erase(colour_end, reset.size());
    lines.push_back(line);
  }
  return lines;
}

// The sample with an A 45 rail (its table's dimensions, worn 25 %) bolted
// shear-resistant with the sample's M16 8.8 at e_s 25 mm in holes of the
// kind given, H_Ed,GZT 60 kN and the ultimate wheel load F given (N).
std::string A45_Bolted(const std::string& sample, const std::string& hole, const std::string& F,
                       const std::string& slot_addition = "0.000000") {
  std::string s = Replaced_Once(
      sample, RAIL_163, "\n 1 0 125.000000 50.000000 674000.000000 1650000.000000 308000.000000 2600.000000\n");
  s = Replaced_Once(s, RAIL_FASTENING_163, "\n 1 0 2.000000 60.000000 0 25.000000\n");
  s = Replaced_Once(s, "\n 0 5 0 0 0.000000 0 0 5 ", "\n 0 5 0 " + hole + " 0.000000 0 0 5 ");
  s = Replaced_Once(s, " 15.900000 0.000000 0.000000 0.000000 ", " 15.900000 0.000000 " + slot_addition + " 0.000000 ");
  s = Replaced_Once(s, "\n 135000.000000 13500.000000\n", "\n " + F + " 60000.000000\n");
  return With_Rail_Table_Dimensions(s);
}

TEST(Input_Correction_Notes, EveryCorrectionOfAnEnteredValueHasItsNoteLine) {
  const std::string flat_bar = "eine Flachstahlschiene wird schubfest aufgeschweißt";
  const std::string f_rail = "eine F-Kranschiene wird schwimmend befestigt";
  const std::string clamps =
      "eine schwimmende Schiene wird mit Klemmen befestigt: Klemmen mit Schrauben angenommen, die Kehlnähte werden "
      "nicht nachgewiesen";
  const std::string welds_to_clamps = "Verbindung der Schiene mit Schrauben statt mit durchlaufenden Kehlnähten";
  const std::string assumed = "Klemmverbindung mit Schrauben (angenommen, nicht eingegeben): ";
  const std::string welds_echo = Cp("Verbindung mit Kehlnähten: ");
  const std::string top_taken = "Dicke unter 0.001 mm fehlt, die des Untergurts gilt";
  const std::string bottom_taken = "Dicke unter 0.001 mm fehlt, die des Obergurts gilt";
  const Row rows[] = {
      {"the load-introduction sample: nothing to correct", "163", 3, [](const std::string& s) { return s; }, Verdict::passes, {}},
      {"the fatigue sample: nothing to correct", "162", 2, [](const std::string& s) { return s; }, Verdict::passes, {}},
      // Welded shear-resistant with the welds entered: the checks are those
      // of the sample.  (The reader once took the floating rail's welds for
      // clamps, and the note then named welds "statt mit Schrauben" that
      // were entered as welds.)
      {"a flat bar entered floating", "163", 3,
       [](const std::string& s) { return Replaced_Once(s, RAIL_FASTENING_163, "\n 2 1 7.000000 60.000000 0 25.000000\n"); },
       Verdict::passes, {Note("Schienenbefestigung schubfest statt schwimmend", flat_bar)}},
      // Stored floating on clamps: a flat bar takes no welds that nobody
      // entered for it (it was once welded on shear-resistant with the
      // file's a_w 7 mm and passed at 0.876): refused by name.
      {"a flat bar stored floating on clamps", "163", 3,
       [](const std::string& s) { return Replaced_Once(s, RAIL_FASTENING_163, "\n 2 0 7.000000 60.000000 0 25.000000\n"); },
       Verdict::fails, {},
       {Cp("Fehler: Flachstahlschiene schwimmend mit Klemmen: eine Flachstahlschiene wird schubfest mit Kehlnähten "
           "befestigt")},
       {Cp("Schienenschweißnähte"), "max U = 0.876"}},
      // An F rail is fastened floating, on clamps with bolts, as every
      // floating rail is: the echo names that fastening (it once read
      // "schwimmend mit Kehlnähten" and "Klemmverbindung mit Schrauben"
      // one below the other, the welds entered for the shear-resistant
      // rail never verified), and the note of the welds says that they are
      // not verified and the clamps assumed (it once gave the F rail's
      // reason alone).
      {"an F 120 rail entered shear-resistant with welds", "163", 3,
       [](const std::string& s) {
         return With_Rail_Table_Dimensions(Replaced_Once(
             s, RAIL_163, "\n 2 1 50.000000 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n"));
       },
       Verdict::not_looked_at,
       {Note("Schienenbefestigung schwimmend statt schubfest", f_rail), Note(welds_to_clamps, clamps)},
       {Cp("F-Kranschiene 120, schwimmend mit Klemmen mit dem Träger verbunden\n"),
        "Klemmverbindung mit Schrauben (angenommen, nicht eingegeben): "},
       {Cp("mit Kehlnähten mit dem Träger verbunden"), Cp("Verbindung mit Kehlnähten: "),
        Cp("Schienenschweißnähte")}},
      // A rail stored floating with welds is held by clamps (the reader
      // once made them clamps without a word, the welds verified nowhere,
      // the clamps echoed as entered): the note names the welds not
      // verified and the clamps assumed, the echo the clamps as assumed.
      // Each rail form that can be floating, in both editions.
      {"fatigue: a special rail stored floating with welds", "162", 2, Floating_With_Welds("3 0", RAIL_FASTENING),
       Verdict::passes, {Note(welds_to_clamps, clamps)},
       {Cp("Sonderform der Kranschiene, schwimmend mit Klemmen mit dem Träger verbunden\n"), assumed,
        "max U = 0.238"},
       {welds_echo}},
      {"fatigue: an A 65 rail stored floating with welds", "162", 2, Floating_With_Welds("1 2", RAIL_FASTENING),
       Verdict::not_looked_at, {Note(welds_to_clamps, clamps)},
       {Cp("A-Kranschiene 65, schwimmend mit Klemmen mit dem Träger verbunden\n"), assumed}, {welds_echo}},
      {"fatigue: an F 100 rail stored floating with welds", "162", 2, Floating_With_Welds("2 0", RAIL_FASTENING),
       Verdict::not_looked_at, {Note(welds_to_clamps, clamps)},
       {Cp("F-Kranschiene 100, schwimmend mit Klemmen mit dem Träger verbunden\n"), assumed}, {welds_echo}},
      {"load introduction: a special rail stored floating with welds", "163", 3,
       Floating_With_Welds("3 0", RAIL_FASTENING_163), Verdict::not_looked_at, {Note(welds_to_clamps, clamps)},
       {Cp("Sonderform der Kranschiene, schwimmend mit Klemmen mit dem Träger verbunden\n"), assumed},
       {welds_echo}},
      // Stored bolted (the sample's M16, of class 4.6 here): never verified
      // on the file's welds (it once passed on them at 0.876), refused by
      // name as a fastening a flat bar does not take.
      {"a flat bar stored bolted with bolts of class 4.6", "163", 3,
       [](const std::string& s) {
         return Replaced_Once(Replaced_Once(s, RAIL_FASTENING_163, "\n 1 0 7.000000 60.000000 0 25.000000\n"),
                              "\n 0 5 0 0 0.000000 0 0 5 ", "\n 0 0 0 0 0.000000 0 0 5 ");
       },
       Verdict::fails, {},
       {Cp("Fehler: Flachstahlschiene schubfest mit HV-Schrauben: eine Flachstahlschiene wird schubfest mit "
           "Kehlnähten befestigt")},
       {Cp("Schienenschweißnähte"), "max U = 0.876"}},
      // An A 45 rail stored welded (continuous welds a_w 2 mm, H 60 kN) is
      // never verified on the bolts the file holds (it once passed on the
      // M16 8.8 at 0.420, the bolts 0.389): refused by name.  The same
      // section as a special form keeps its welds and fails: the more
      // loaded weld N = -135/2 - (135·12.5 + 60·50)/125 = -105 kN, V = -30
      // kN over l = s_s = 158.04 mm, sigma_perp = 135/(√2·2·158.04) = 302.0
      // N/mm² against 0.9·360/1.25 = 259.2 N/mm²: 1.165.
      {"an A 45 rail stored with continuous welds", "163", 3,
       [](const std::string& s) {
         return With_Rail_Table_Dimensions(Replaced_Once(
             Replaced_Once(Replaced_Once(s, RAIL_163,
                                         "\n 1 0 125.000000 50.000000 674000.000000 1650000.000000 308000.000000 "
                                         "2600.000000\n"),
                           RAIL_FASTENING_163, "\n 1 1 2.000000 60.000000 0 25.000000\n"),
             "\n 135000.000000 13500.000000\n", "\n 135000.000000 60000.000000\n"));
       },
       Verdict::fails, {},
       {Cp("Fehler: A-Kranschiene 45 schubfest mit durchlaufenden Kehlnähten: eine A-Kranschiene wird schubfest mit "
           "HV-Schrauben oder schwimmend mit Klemmen befestigt")},
       {Cp("Nachweis gegen Abscheren und Lochleibung der HV-Schrauben"), "max U = 0.420"}},
      // The A 45 bolted with the sample's M16 8.8 (e_s 25 mm), H 60 kN: the
      // hole kind stored is verified as stored and named in the echo (it
      // was once taken as a normal hole: 0.389).  A long slot across the
      // force, 16 + 24 = 40 mm long: F_b,Rd = 0.6·106.67 = 64.00 kN, U =
      // 30/64.00 = 0.469; a long slot in the force direction carries no H
      // by shear and bearing: the fastening fails by name.  A slot stored
      // with no length addition (16 mm long, shorter than the normal hole
      // of 18 mm) is no slot: refused by name (it once passed at 0.469,
      // echoed "Lochlänge d_L = 16.0 mm").  With F 55 kN the rail foot lifts (e =
      // 12.5 + 60·55/55 = 72.5 mm > 62.5 mm): F_t,Ed = 55·10/100 = 5.50 kN
      // per bolt, U = 30/77.21 + 5.5/(1.4·90.43) = 0.432.
      {"an A 45 rail bolted in long slots across the force", "163", 3,
       [](const std::string& s) { return A45_Bolted(s, "4", "135000.000000", "24.000000"); }, Verdict::passes, {},
       {Cp("großes Langloch quer zur Kraftrichtung (Lochlänge d╬\\L╬r = 40.0 mm)"), "max U = 0.469"}},
      {"an A 45 rail bolted in long slots in the force direction", "163", 3,
       [](const std::string& s) { return A45_Bolted(s, "5", "135000.000000", "24.000000"); }, Verdict::fails, {},
       {Cp("großes Langloch in Kraftrichtung: H╬\\Ed╬r nicht über Abscheren und Lochleibung nachgewiesen")}},
      {"an A 45 rail bolted in long slots across the force of no length", "163", 3,
       [](const std::string& s) { return A45_Bolted(s, "4", "135000.000000"); }, Verdict::fails, {},
       {Cp("Fehler: großes Langloch quer zur Kraftrichtung der Schienenschrauben: Lochlänge d╬\\L╬r = 16.0 mm ≤ "
           "Lochdurchmesser d╬\\0╬r = 18.0 mm des normalen Lochs")},
       {"max U = 0.469"}},
      {"an A 45 rail bolted whose foot lifts", "163", 3,
       [](const std::string& s) { return A45_Bolted(s, "0", "55000.000000"); }, Verdict::passes, {},
       {Cp("der Schienenfuß hebt ab, die Schrauben erhalten Zug"), "max U = 0.432"}},
      {"the A 45's section as a special form with its continuous welds", "163", 3,
       [](const std::string& s) {
         return With_Rail_Table_Dimensions(Replaced_Once(
             Replaced_Once(Replaced_Once(s, RAIL_163,
                                         "\n 3 0 125.000000 50.000000 674000.000000 1650000.000000 308000.000000 "
                                         "2600.000000\n"),
                           RAIL_FASTENING_163, "\n 1 1 2.000000 60.000000 0 25.000000\n"),
             "\n 135000.000000 13500.000000\n", "\n 135000.000000 60000.000000\n"));
       },
       Verdict::fails, {}, {"max U = 1.165"}},
      // Staggered rail welds are verified as such (they were once turned
      // into opposite welds of the continuous welds' stress): one weld of
      // a 60 mm section takes the whole wheel, Δσ_z = 50 000/(5·60) =
      // 166.67 N/mm², U = 1.15·0.397·166.67/40 = 1.902.
      {"fatigue: staggered rail welds are kept", "162", 2,
       [](const std::string& s) { return Replaced_Once(s, RAIL_FASTENING, "\n 1 3 5.000000 60.000000 0 25.000000\n"); },
       Verdict::fails, {}, {Cp("U╬\\úσz╬r = 1.902")}},
      {"fatigue: transverse stiffeners with a cut-out smaller than the root radius r = 27 mm", "162", 2,
       [](const std::string& s) {
         return Replaced_Once(Replaced_Once(s, FATIGUE_CUT_OUT, "\n 20.000000 4.000000 4.000000 3000.000000\n"),
                              STIFFENER_SWITCHES, "\n 0 1\n 0 100.000000 100.000000 0 0.000000\n");
       },
       Verdict::not_looked_at,
       {Note("Aussparung der Quersteifen c╬\\st,q╬r = 27.0 mm statt 20.0 mm",
             "mindestens der Ausrundungsradius r = 27.0 mm")}},
      // 26.96 mm written 27.0 mm read "27.0 mm statt 27.0 mm", no change:
      // the value entered with the digits that set it apart.
      {"fatigue: a cut-out of 26.96 mm, just below r = 27 mm", "162", 2,
       [](const std::string& s) {
         return Replaced_Once(Replaced_Once(s, FATIGUE_CUT_OUT, "\n 26.960000 4.000000 4.000000 3000.000000\n"),
                              STIFFENER_SWITCHES, "\n 0 1\n 0 100.000000 100.000000 0 0.000000\n");
       },
       Verdict::not_looked_at,
       {Note("Aussparung der Quersteifen c╬\\st,q╬r = 27.0 mm statt 26.96 mm",
             "mindestens der Ausrundungsradius r = 27.0 mm")}},
      // A flange thickness below 0.001 mm (not negative) is missing and
      // takes the other flange's: the list says so, and the run is that of
      // the sample (its rail welds govern with U = 0.876, the plate
      // buckling's maximum is 0.647), once without a word.
      {"163: t_fu = 0", "163", 3,
       [](const std::string& s) {
         return Replaced_Once(s, GIRDER_163,
                              " 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 0.000000 0 0.000000 "
                              "5.000000 5.000000\n");
       },
       Verdict::passes, {Note("Dicke des Untergurts t╬\\fu╬r = 20.0 mm statt 0.0 mm", bottom_taken)},
       {"max U = 0.876"}},
      {"163: t_fo = 1e-9 mm", "163", 3,
       [](const std::string& s) {
         return Replaced_Once(s, GIRDER_163,
                              " 0 4 700.000000 12.000000 320.000000 1e-9 320.000000 20.000000 0 0.000000 "
                              "5.000000 5.000000\n");
       },
       Verdict::passes, {Note("Dicke des Obergurts t╬\\fo╬r = 20.0 mm statt 0.0 mm", top_taken)},
       {"max U = 0.876"}},
      {"160: t_fo = 0", "160", 1,
       [](const std::string& s) {
         return Replaced_Once(s, GIRDER_160,
                              " 0 4 1032.000000 6.000000 280.000000 0.000000 280.000000 16.000000 0 0.000000 "
                              "0.000000 0.000000\n");
       },
       Verdict::passes, {Note("Dicke des Obergurts t╬\\fo╬r = 16.0 mm statt 0.0 mm", top_taken)},
       {"max U = 0.647"}},
      {"160: t_fu = 1e-9 mm", "160", 1,
       [](const std::string& s) {
         return Replaced_Once(s, GIRDER_160,
                              " 0 4 1032.000000 6.000000 280.000000 16.000000 280.000000 1e-9 0 0.000000 "
                              "0.000000 0.000000\n");
       },
       Verdict::passes, {Note("Dicke des Untergurts t╬\\fu╬r = 16.0 mm statt 0.0 mm", bottom_taken)},
       {"max U = 0.647"}},
      {"a bending girder under a support entered on the top flange", "163", 3,
       [](const std::string& s) {
         return Replaced_Once(Replaced_Once(s, CRANE_GIRDER, " 22\n 0 0 0 0 0\n"), LOAD_INTRO_SWITCHES,
                              "\n 1 1\n 1 2 0 20.000000");
       },
       Verdict::not_looked_at,
       {Note("Lastangriff am Untergurt statt am Obergurt", "ein Auflager trägt den Untergurt"),
        Note("Nachweis der Querlast am Zwischenauflager statt im Trägerfeld",
             "eine Last am Untergurt wird am Auflager eingeleitet")}},
      // Once stopped before the verification without a word.
      {"a bending girder with the flange bending (GZG) alone", "163", 3,
       [](const std::string& s) {
         return Replaced_Once(Replaced_Once(s, CRANE_GIRDER, " 22\n 0 0 0 0 0\n"), LOAD_INTRO_SWITCHES,
                              "\n 0 1\n 0 0 0 20.000000");
       },
       Verdict::passes, {}, {Cp("Flanschbiegung (GZG)"), Cp("σ╬\\oy,Ed╬r = 44.4 N/mm²")},
       {Cp("Nachweis nicht relevant")}},
      {"a bending girder with the flange bending (GZG) alone under ribs", "163", 3,
       [](const std::string& s) {
         return Replaced_Once(
             Replaced_Once(Replaced_Once(s, CRANE_GIRDER, " 22\n 0 0 0 0 0\n"), LOAD_INTRO_SWITCHES,
                           "\n 0 1\n 0 0 0 20.000000"),
             RIBS, "\n 0\n 1\n 8\n");
       },
       // The ribs take the load: the flange bending is not needed, and with
       // nothing else asked for the run computes nothing (it once failed
       // on the flange bending refused as "Berechnung nicht durchgeführt").
       Verdict::fails, {},
       {Cp("Flanschbiegung (GZG)"),
        Cp("die Rippen leiten die Last ein, der Flansch wird nicht auf Biegung beansprucht: Nachweis nicht "
           "erforderlich\n"),
        Cp("(keine Ausnutzung ermittelt)")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run(row.application, row.file);
    const auto result = run.Run(row.position(run.Sample()));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    const std::string list = run.List();
    EXPECT_EQ(Note_Lines(list), row.notes) << list;
    for (const std::string& text : row.in_list) EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
    for (const std::string& text : row.not_in_list) EXPECT_EQ(list.find(text), std::string::npos) << text;
    if (row.verdict == Verdict::passes) {
      EXPECT_NE(list.find(PROOF_DONE), std::string::npos) << list;
      EXPECT_EQ(list.find(CAPACITY_FAILED), std::string::npos);
    } else if (row.verdict == Verdict::fails) {
      EXPECT_EQ(list.find(PROOF_DONE), std::string::npos) << list;
    }
  }
}

}  // namespace
