// A position file that the batch run refuses stays refused after it is
// opened at the window and saved unchanged ("Ende", "speichern und
// beenden", on the screen of 1280 × 1024 pixels): the window keeps the
// values read, shows one box titled "Eingabefehler" with the batch run's
// reason, and the batch run of the file saved refuses it as the file
// opened.  The window once put other values in their place without a
// word, and the file saved passed:
//
// - the bolts of a rail fastened shear-resistant that are no high-strength
//   bolts (the 163 sample with an A 55 rail bolted by M16 of class 4.6,
//   line 11 `1 1 ...`, line 16 `1 0 ...`, line 18 second value 0): the
//   page raised them to 8.8, and the file saved passed at 0.354 with their
//   shear resistance doubled (0.6 · 800 · 201.06 / 1.25 = 77.2 kN against
//   the 38.6 kN of f_ub = 400 N/mm², EN 1993-1-8 Table 3.4);
// - a dimension of a library girder beyond its bound (the 162 sample's
//   HE400A and an HE500B, line 26): the profile panel took the library's
//   dimension, and the file saved passed at 0.826;
// - a library girder's kind stored as another family's (line 26, second
//   value): the panel took the library's kind 5.
// A stored dimension of a library girder that is not the library's but
// within its bound (h = 5000 mm where HE400A has 390 mm), which the batch
// run itself once replaced by the library's without a word, is refused
// alike, naming both values.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/position_text.h"
#include "app/program_session.h"
#include "app/saved_fields.h"
#include "batch_run.h"
#include "materials/fastener_catalogue.h"
#include "support/code_page_text.h"
#include "support/test_support.h"
#include "widgets/list_text_on_screen.h"

namespace {

using namespace app_test;
using test_support::Read_File;

constexpr int RAIL_LINE = 11, RAIL_FASTENING_LINE = 16, RAIL_HEAD_LINE = 24, BOLT_LINE = 18, GIRDER_LINE = 26, NAME_LINE = 27;
// Values of the bolt line: class, own strengths, f_yb, f_ub, and the
// elongation that the class gives.
constexpr int CLASS = 2, OWN_STRENGTHS = 9, F_YB = 11, F_UB = 12, ELONGATION = 32;
constexpr int KIND = 2, H = 3, T_W = 4, B_FO = 5, T_FO = 6, B_FU = 7, T_FU = 8, R = 10;

const std::string REFUSED_TITLE = "Eingabefehler";

std::string Sample(const char* file) { return Read_File(COMPONENT + "B001_0" + file + ".INP"); }

// One file the batch run refuses.
struct Refused_File {
  std::string source;
  const char* edition;
  std::string position;
  std::vector<Field> derived;  // what reading and checking the file derive
  std::string box;             // the one box's lines, as the window writes them; "" its title alone
  std::string line;            // a part of the batch list's line of the refusal
  int section_line = GIRDER_LINE;  // the refused section's line: the same numbers saved
};

// The values of line n of the two files are the same numbers (a number
// beyond any girder, 1e300, is saved with every digit of its double).
void Expect_Same_Numbers(const std::string& opened, const std::string& saved, int n) {
  const std::vector<std::string> a = Values_Of(Line_Of(opened, n)), b = Values_Of(Line_Of(saved, n));
  ASSERT_EQ(a.size(), b.size()) << "line " << n;
  for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(std::stod(a[k]), std::stod(b[k])) << "line " << n;
}

class Refused_File_Save_Session : public Program_Session {
 protected:
  // Opened and saved unchanged: the file saved holds what was read (the
  // refused section's line the same numbers), the one box says why, and the
  // batch runs of the file opened and of the file saved both refuse it.
  void Expect_Refused_After_An_Unchanged_Save(const Refused_File& f) {
    SCOPED_TRACE(f.source);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = f.edition;
    const std::string saved = Open_And_Save_Unchanged(f.position);
    std::vector<Field> derived = f.derived;
    derived.push_back({f.section_line, WHOLE_LINE});
    Expect_Saved_But_For(f.position, saved, derived, std::string(f.edition) == "162" ? FATIGUE_NOTCH_TABLE : 0);
    Expect_Same_Numbers(f.position, saved, f.section_line);

    const std::string trace = Trace();
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
    const std::size_t box = trace.find("\nDraw_Message \xAE" + REFUSED_TITLE + "\xAF\n");
    ASSERT_NE(box, std::string::npos) << trace;
    if (!f.box.empty()) {
      EXPECT_EQ(Reason_Of_Box(trace, box + 1), f.box) << trace;
    }

    for (const std::string& file : {f.position, saved}) {
      const std::string list = batch_run::Failure_Lines_Joined(Batch_List_Of(file));
      EXPECT_TRUE(Contains(list, f.line)) << list;
      EXPECT_TRUE(Contains(list, batch_run::CAPACITY_FAILED)) << list;
      EXPECT_FALSE(Contains(list, batch_run::PROOF_DONE)) << list;
    }
  }
};

// The sample with an A 55 rail (form A, size 1; DIN 536-1: head width
// b_k = 55 mm, foot width b_r = 150 mm, height h = 65 mm, as a file holds
// an A rail) bolted shear-resistant by its M16 bolts of the class given,
// with the strengths the class gives (EN 1993-1-8 Table 3.1), or own
// strengths with the class nearest to them that a file the window writes
// holds.
std::string With_Bolts(const char* sample, int strength_class, bool own, double f_yb, double f_ub) {
  std::string position = With_Value(Sample(sample), RAIL_LINE, 1, "1");
  position = With_Value(position, RAIL_LINE, 2, "1");
  position = With_Value(position, RAIL_LINE, 3, "150.000000");
  position = With_Value(position, RAIL_HEAD_LINE, 2, "55.000000");
  position = With_Value(position, RAIL_HEAD_LINE, 4, "65.000000");
  position = With_Value(position, RAIL_FASTENING_LINE, 2, "0");
  position = With_Value(position, BOLT_LINE, CLASS, std::to_string(strength_class));
  position = With_Value(position, BOLT_LINE, OWN_STRENGTHS, own ? "1" : "0");
  position = With_Value(position, BOLT_LINE, F_YB, Number(own ? f_yb : Strength_Class_Table[strength_class].f_yb));
  return With_Value(position, BOLT_LINE, F_UB, Number(own ? f_ub : Strength_Class_Table[strength_class].f_ub));
}

// Bolts that are no high-strength bolts stay as entered, refused with the
// batch run's reason: every class but 8.8 and 10.9 (the stainless A80 as
// well, which the batch run refuses), and own strengths of 240/400 N/mm²,
// which stand for class 4.6.
TEST_F(Refused_File_Save_Session, BoltsThatAreNoHighStrengthBoltsStayAndAreRefused) {
  // The box and the line name the class and the classes required.
  const auto box = [](const std::string& named) {
    return "Fehler: Schraubenfestigkeit zu gering: " + named + " statt 8.8 oder 10.9 (keine HV-Schrauben) !";
  };
  const auto line = [](const std::string& named) {
    return Cp("Fehler: Schraubenfestigkeit zu gering: " + named + " statt 8.8 oder 10.9 (keine HV-Schrauben)");
  };
  // The rail's table values (widths, heights, area, moments) follow its
  // form and size, the elongation the class.
  const auto with_rail = [](const std::vector<Field>& sample) {
    return With(sample, {{RAIL_LINE, 3}, {RAIL_LINE, 4}, {RAIL_LINE, 5}, {RAIL_LINE, 6}, {RAIL_LINE, 7},
                         {RAIL_LINE, 8}, {RAIL_HEAD_LINE, 2}, {RAIL_HEAD_LINE, 4}, {BOLT_LINE, ELONGATION}});
  };
  const char* const class_names[] = {"4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "10.9", "50", "70", "80"};
  std::vector<Refused_File> files;
  for (const int c : {CLASS_4_6, CLASS_4_8, CLASS_5_6, CLASS_5_8, CLASS_6_8, CLASS_STAINLESS_50, CLASS_STAINLESS_70,
                      CLASS_STAINLESS_80})
    files.push_back({std::string("163, class ") + class_names[c], "163", With_Bolts("3", c, false, 0.0, 0.0),
                     with_rail(LOAD_INTRODUCTION_SAMPLE), box(std::string("Festigkeitsklasse ") + class_names[c]),
                     line(std::string("Festigkeitsklasse ") + class_names[c])});
  files.push_back({"163, own strengths 240/400 N/mm²", "163", With_Bolts("3", CLASS_4_6, true, 240.0, 400.0),
                   with_rail(LOAD_INTRODUCTION_SAMPLE), box("eigene Festigkeiten wie Festigkeitsklasse 4.6"),
                   line("eigene Festigkeiten wie Festigkeitsklasse 4.6")});
  files.push_back({"162, class 4.6", "162", With_Bolts("2", CLASS_4_6, false, 0.0, 0.0), with_rail(FATIGUE_SAMPLE),
                   box("Festigkeitsklasse 4.6"), line("Festigkeitsklasse 4.6")});
  for (const Refused_File& f : files) Expect_Refused_After_An_Unchanged_Save(f);
}

// High-strength bolts entered pass and are verified as entered: the sample
// with the A 55 rail and M16 bolts of class 8.8 opened and saved unchanged
// keeps them, and the list of the file saved takes their shear resistance
// F_v,Rd = α_v f_ub A / γ_M2 = 0.6 · 800 · 201.06 / 1.25 = 77.21 kN (EN
// 1993-1-8 Table 3.4, shank in the shear plane; by hand).
TEST_F(Refused_File_Save_Session, HighStrengthBoltsAreKeptAndVerifiedAsEntered) {
  environment_["WKE_APPLICATION_NUMBER"] = "163";
  const std::string position = With_Bolts("3", CLASS_8_8, false, 0.0, 0.0);
  const std::string saved = Open_And_Save_Unchanged(position);
  EXPECT_EQ(Line_Of(saved, BOLT_LINE), Line_Of(position, BOLT_LINE));
  EXPECT_FALSE(Contains(Trace(), "\nDraw_Message ")) << Trace();
  const std::string list = Batch_List_Of(saved, "1");
  EXPECT_TRUE(Contains(list, Cp("F╬\\v,Rd╬r = 77.21 kN"))) << list;
  EXPECT_TRUE(Contains(list, batch_run::PROOF_DONE)) << list;
}

// A library girder (HE400A of the 162 sample, h 390, t_w 11, b 300, t_f 19,
// r 27 mm; or HE500B, h 500, t_w 14.5, b 300, t_f 28, r 27 mm) with the
// value given in place of one of its dimensions.
struct Stored_Dimension {
  const char* profile;
  int value;
  const char* stored;
};

std::string With_Library_Girder(const char* profile, int value, const char* stored) {
  std::string position = Sample("2");
  if (std::string(profile) == "HE500B") {
    position = batch_run::Replaced_Once(position, " HE400A~", " HE500B~");
    const char* dimensions[] = {"500.000000", "14.500000", "300.000000", "28.000000", "300.000000", "28.000000"};
    for (int k = H; k <= T_FU; ++k) position = With_Value(position, GIRDER_LINE, k, dimensions[k - H]);
  }
  return With_Value(position, GIRDER_LINE, value, stored);
}

// A dimension beyond its bound (±1000 mm for thicknesses and the radius,
// ±100000 mm for h and the widths): refused with its line naming the
// field, the profile and the bound.
TEST_F(Refused_File_Save_Session, ALibraryGirdersDimensionBeyondItsBoundStaysRefused) {
  const struct {
    const char* source;
    Stored_Dimension d;
    const char* line;  // UTF-8
  } rows[] = {
      {"HE400A t_w 1e300", {"HE400A", T_W, "1e300"}, "Träger HE400A t╬\\w╬r = 1.0e+300 mm außerhalb der Grenze ±1000 mm"},
      {"HE400A t_w 1001", {"HE400A", T_W, "1001.000000"}, "Träger HE400A t╬\\w╬r = 1001.0 mm außerhalb der Grenze ±1000 mm"},
      {"HE400A t_w 5000", {"HE400A", T_W, "5000.000000"}, "Träger HE400A t╬\\w╬r = 5000.0 mm außerhalb der Grenze ±1000 mm"},
      {"HE400A t_fo 1001", {"HE400A", T_FO, "1001.000000"}, "Träger HE400A t╬\\fo╬r = 1001.0 mm außerhalb der Grenze"},
      {"HE400A t_fu 1001", {"HE400A", T_FU, "1001.000000"}, "Träger HE400A t╬\\fu╬r = 1001.0 mm außerhalb der Grenze"},
      {"HE400A r 1001", {"HE400A", R, "1001.000000"}, "Träger HE400A r = 1001.0 mm außerhalb der Grenze"},
      {"HE400A h 1e300", {"HE400A", H, "1e300"}, "Träger HE400A h = 1.0e+300 mm außerhalb der Grenze ±100000 mm"},
      {"HE400A h 100001", {"HE400A", H, "100001.000000"}, "Träger HE400A h = 100001.0 mm außerhalb der Grenze"},
      {"HE400A b_fo 1e300", {"HE400A", B_FO, "1e300"}, "Träger HE400A b╬\\fo╬r = 1.0e+300 mm außerhalb der Grenze"},
      {"HE400A b_fo 100001", {"HE400A", B_FO, "100001.000000"}, "Träger HE400A b╬\\fo╬r = 100001.0 mm außerhalb"},
      {"HE400A b_fu 1e300", {"HE400A", B_FU, "1e300"}, "Träger HE400A b╬\\fu╬r = 1.0e+300 mm außerhalb der Grenze"},
      {"HE400A b_fu 100001", {"HE400A", B_FU, "100001.000000"}, "Träger HE400A b╬\\fu╬r = 100001.0 mm außerhalb"},
      {"HE500B t_w 1e300", {"HE500B", T_W, "1e300"}, "Träger HE500B t╬\\w╬r = 1.0e+300 mm außerhalb der Grenze ±1000 mm"},
      {"HE500B t_w 1001", {"HE500B", T_W, "1001.000000"}, "Träger HE500B t╬\\w╬r = 1001.0 mm außerhalb der Grenze"},
      {"HE500B t_w 5000", {"HE500B", T_W, "5000.000000"}, "Träger HE500B t╬\\w╬r = 5000.0 mm außerhalb der Grenze"},
      {"HE500B h 1e300", {"HE500B", H, "1e300"}, "Träger HE500B h = 1.0e+300 mm außerhalb der Grenze ±100000 mm"},
      {"HE500B b_fo 1e300", {"HE500B", B_FO, "1e300"}, "Träger HE500B b╬\\fo╬r = 1.0e+300 mm außerhalb der Grenze"},
      {"HE500B b_fu 1e300", {"HE500B", B_FU, "1e300"}, "Träger HE500B b╬\\fu╬r = 1.0e+300 mm außerhalb der Grenze"},
  };
  for (const auto& row : rows)
    Expect_Refused_After_An_Unchanged_Save({row.source, "162",
                                            With_Library_Girder(row.d.profile, row.d.value, row.d.stored),
                                            FATIGUE_SAMPLE, "", Cp(row.line)});
}

// A stored dimension within its bound that is not the library's (beyond
// 0.001 mm of it) is refused in batch and at the window alike, naming both
// values: which of the two the person meant cannot be told, and the batch
// run once took the library's without a word.
TEST_F(Refused_File_Save_Session, ALibraryGirdersDimensionThatIsNotTheLibrarysIsRefused) {
  const struct {
    const char* source;
    Stored_Dimension d;
    const char* box;   // UTF-8
    const char* line;  // UTF-8
  } rows[] = {
      {"HE400A h 5000 mm", {"HE400A", H, "5000.000000"}, "Fehler: Träger HE400A h weicht von der Profilbibliothek ab !",
       "Fehler: Träger HE400A h = 5000.0 mm weicht von der Profilbibliothek ab (390.0 mm)"},
      {"HE400A r 24 mm", {"HE400A", R, "24.000000"}, "Fehler: Träger HE400A r weicht von der Profilbibliothek ab !",
       "Fehler: Träger HE400A r = 24.0 mm weicht von der Profilbibliothek ab (27.0 mm)"},
      {"HE500B t_fo 28.01 mm", {"HE500B", T_FO, "28.010000"},
       "Fehler: Träger HE500B t_fo weicht von der Profilbibliothek ab !",
       "Fehler: Träger HE500B t╬\\fo╬r = 28.01 mm weicht von der Profilbibliothek ab (28.0 mm)"},
  };
  for (const auto& row : rows)
    // The box names both values as the line does: the line below its text.
    Expect_Refused_After_An_Unchanged_Save({row.source, "162",
                                            With_Library_Girder(row.d.profile, row.d.value, row.d.stored),
                                            FATIGUE_SAMPLE, Cp(row.box) + " " + Box_Text_Of_List_Text(Cp(row.line)),
                                            Cp(row.line)});
}

// The kind stored as another family's: only double-T girders can be
// computed, in batch as at the window.
TEST_F(Refused_File_Save_Session, ALibraryGirdersKindOfAnotherFamilyStaysRefused) {
  const std::string box = Cp("Fehler: Es können nur Doppel-T-Trägerprofile berücksichtigt werden !");
  const std::string line = Cp("Es können nur Doppel-T-Trägerprofile berücksichtigt werden");
  for (const char* kind : {"0", "1", "2", "3", "6", "9", "12", "17"})
    Expect_Refused_After_An_Unchanged_Save(
        {std::string("kind ") + kind, "162", With_Value(Sample("2"), GIRDER_LINE, KIND, kind), FATIGUE_SAMPLE, box,
         line});
}

// The library sections beside the girder are read as the girder is: the
// crossing girder of the 163 sample as a bending girder (line 2, third
// value 0; "Trägerkreuzung", line 42) is HE280A (h 270, t_w 8, b 280, t_f
// 13, r 24 mm, line 44).  Stored with h = 300 mm or as a tube (kind 9), it
// is refused by the field and both values, in batch as after an unchanged
// save at the window, whose profile panel once took the library's values.
TEST_F(Refused_File_Save_Session, ACrossingGirdersValuesThatAreNotTheLibrarysStayRefused) {
  constexpr int SYSTEM_LINE = 2, CROSSING_GIRDER_LINE = 44;
  const std::string bending_girder = With_Value(Sample("3"), SYSTEM_LINE, 3, "0");
  const struct {
    const char* source;
    int value;
    const char* stored;
    const char* box;   // UTF-8
    const char* line;  // UTF-8
  } rows[] = {
      {"HE280A h 300 mm", H, "300.000000", "Fehler: Lastträger HE280A h weicht von der Profilbibliothek ab !",
       "Fehler: Lastträger HE280A h = 300.0 mm weicht von der Profilbibliothek ab (270.0 mm)"},
      {"HE280A stored as a tube", KIND, "9", "Fehler: Lastträger HE280A Profiltyp weicht von der Profilbibliothek ab !",
       "Fehler: Lastträger HE280A Profiltyp = Rohr weicht von der Profilbibliothek ab (H-Profil)"},
  };
  for (const auto& row : rows)
    Expect_Refused_After_An_Unchanged_Save(
        {row.source, "163", With_Value(bending_girder, CROSSING_GIRDER_LINE, row.value, row.stored),
         LOAD_INTRODUCTION_SAMPLE, Cp(row.box) + " " + Box_Text_Of_List_Text(Cp(row.line)), Cp(row.line),
         CROSSING_GIRDER_LINE});
}

}  // namespace
