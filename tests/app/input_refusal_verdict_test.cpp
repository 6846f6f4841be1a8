// Batch runs of the fatigue sample (B001_02.INP, 162) and the load-
// introduction sample (B001_03.INP, 163), started as scripts/run-example.sh
// starts them, with one change each that the program once took silently
// and then passed: a welded rail without a weld, intermittent welds without
// a length, an upward wheel load, own detail categories that are negative
// or missing, and switches outside their values.  Each run must say why in
// its list (or, for a damaged file, on standard error), end with exit code 1
// and never say "Nachweis erbracht".  A girder refused for its magnitudes
// (the plate-buckling sample, B001_01.INP) leaves no number in its list
// that is not finite.
//
// The 163 fixtures change the sample by the structure of its lines, not by
// its figures, so that they hold whatever web and rail weld the sample has.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using batch_run::Replaced_Once;
using batch_run::SOURCE_ROOT;
using test_support::Read_File;
using test_support::Write_File;

const std::string INPUT_ERROR = "Fehler in den Eingabedaten !!";

// An edition's sample position: the application number and file id.
struct Edition {
  const char* application;
  int file_id;
};
const Edition PLATE_BUCKLING{"160", 1};
const Edition FATIGUE{"162", 2};
const Edition LOAD_INTRODUCTION{"163", 3};

std::string File_Name(const Edition& e, const char* extension) {
  return "B001_0" + std::to_string(e.file_id) + extension;
}
std::string Sample(const Edition& e) { return Read_File(SOURCE_ROOT + "/examples/component/" + File_Name(e, ".INP")); }

// The line of a file refused for the reason (the word by its line).
std::string Unreadable(const Edition& e, const std::string& reason) {
  return "ec3details: Die Positionsdatei " + File_Name(e, ".INP") + " kann nicht gelesen werden: " + reason + ".\n";
}

// ---------------------------------------------------------------------------
// Changes by the structure of the lines

std::vector<std::string> Tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

bool Is_Decimal(const std::string& token) { return token.find('.') != std::string::npos; }

// The text with the tokens of its first line that `is_line` accepts replaced
// (index -> new token); the line must be there.
std::string With_Line_Tokens(const std::string& text, const std::function<bool(const std::vector<std::string>&)>& is_line,
                             const std::map<std::size_t, std::string>& replacements) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t stop = end == std::string::npos ? text.size() : end;
    std::vector<std::string> tokens = Tokens(text.substr(start, stop - start));
    if (is_line(tokens)) {
      std::string line;
      for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto replaced = replacements.find(i);
        line += " " + (replaced == replacements.end() ? tokens[i] : replaced->second);
      }
      return text.substr(0, start) + line + text.substr(stop);
    }
    start = stop + 1;
  }
  ADD_FAILURE() << "no such line";
  return text;
}

// The crane rail's fastening line: connection (1, 2), means (0 to 3), a_w,
// l_w, rail pad (0, 1), e_s.
bool Is_Rail_Fastening_Line(const std::vector<std::string>& t) {
  return t.size() == 6 && (t[0] == "1" || t[0] == "2") && t[1].size() == 1 && t[1][0] >= '0' && t[1][0] <= '3' &&
         Is_Decimal(t[2]) && Is_Decimal(t[3]) && (t[4] == "0" || t[4] == "1") && Is_Decimal(t[5]);
}
std::string With_Rail_Fastening(const std::string& text, const std::map<std::size_t, std::string>& replacements) {
  return With_Line_Tokens(text, Is_Rail_Fastening_Line, replacements);
}
constexpr std::size_t MEANS = 1, A_W = 2, L_W = 3;

// The load block's line of the serviceability wheel: F_GZG, H_GZG, a_R,
// load flange, s_s, e_y, forces at the unstiffened centroid, n_y, wheel
// position, reinforced bottom flange, x_e (the position's only line of 11
// numbers).
bool Is_Wheel_Line(const std::vector<std::string>& t) { return t.size() == 11; }
constexpr std::size_t F_GZG = 0, A_R = 2, LOAD_FLANGE = 3, N_Y = 7;

// The load block's last line, F_GZT and H_GZT, stands before the print
// settings' version 7.
std::string With_Ultimate_Wheel_Load(const std::string& text, const std::string& F) {
  const std::size_t settings = text.find("\n 7\n");
  EXPECT_NE(settings, std::string::npos);
  const std::size_t start = text.rfind('\n', settings - 1) + 1;
  std::vector<std::string> tokens = Tokens(text.substr(start, settings - start));
  EXPECT_EQ(tokens.size(), 2u);
  return text.substr(0, start) + " " + F + " " + (tokens.size() > 1 ? tokens[1] : "0.0") + text.substr(settings);
}

// ---------------------------------------------------------------------------
// Own detail categories of the fatigue sample

// The twenty notch points that the fatigue sample's girder and rail give
// (EN 1993-1-9 Tables 8.1, 8.2, 8.5, 8.10): the rolled HE 400 A (h 390, t_w
// 11, b 300, t_f 19, r 27) from the top flange's left tip round the section
// and back, every point Δσ_C 160 (8.1(2)) with Δτ_C 100 on the web at the
// root radius (8.1(6)) and Δσ_z,C 160 below the wheel (8.10(1)); then the
// flat rail 50 mm wide on continuous fillet welds a_w 5: its welds at
// y = ∓25 (Δσ_z,C 36 raised to 40, Δτ_C 80: 8.5(3)*, 8.5(8)) and the
// flange at their toes y = ∓(25 + √2·5) (Δσ_C 100: 8.2(7)).  The flags are
// those the category assignment gives (part of a point's identity): 0x20
// top flange, 0x40 bottom flange, 0x80 web, 0x1 a σ_x category, 0x800
// unwelded, 0x8 wheel stresses, 0x4 weld, 0x200 raised Δσ_z,C.
struct Own_Point {
  int flags;
  double y, z;
  double x, tau, z_category;
};
const Own_Point SAMPLE_POINTS[] = {
    {0x821, -150.0, 0.0, 160, 0, 0},       {0x821, -150.0, 19.0, 160, 0, 0},    {0x821, -32.5, 19.0, 160, 0, 0},
    {0x889, -5.5, 46.0, 160, 100, 160},    {0x881, -5.5, 344.0, 160, 100, 0},   {0x841, -32.5, 371.0, 160, 0, 0},
    {0x841, -150.0, 371.0, 160, 0, 0},     {0x841, -150.0, 390.0, 160, 0, 0},   {0x841, 150.0, 390.0, 160, 0, 0},
    {0x841, 150.0, 371.0, 160, 0, 0},      {0x841, 32.5, 371.0, 160, 0, 0},     {0x881, 5.5, 344.0, 160, 100, 0},
    {0x889, 5.5, 46.0, 160, 100, 160},     {0x821, 32.5, 19.0, 160, 0, 0},      {0x821, 150.0, 19.0, 160, 0, 0},
    {0x821, 150.0, 0.0, 160, 0, 0},        {0x22C, -25.0, 0.0, 0, 80, 40},      {0x29, -32.071068, 0.0, 100, 0, 0},
    {0x22C, 25.0, 0.0, 0, 80, 40},         {0x29, 32.071068, 0.0, 100, 0, 0},
};
constexpr std::size_t GIRDER_POINTS = 16;
constexpr int POINT_17 = 16;  // the rail weld at y = -25, the sample's governing point

// The fatigue sample with its points and own categories (the built-in
// table switched off); `change` edits the points first.
std::string With_Own_Categories(const std::function<void(std::vector<Own_Point>&)>& change) {
  std::vector<Own_Point> points(std::begin(SAMPLE_POINTS), std::end(SAMPLE_POINTS));
  if (change) change(points);
  std::string block = " 0 1 0 " + std::to_string(points.size()) + "\n";
  char line[200];
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Own_Point& p = points[i];
    const int kind = i < GIRDER_POINTS ? 0 : 3;  // the girder's own points, then the crane runway's
    std::snprintf(line, sizeof line, " 1 %d %d %lf %lf %lf %lf %lf\n", kind, p.flags, p.y, p.z, p.x, p.tau,
                  p.z_category);
    block += line;
  }
  // The switch line (standard categories, governing points, side, count)
  // and the points before the verification switches.
  return Replaced_Once(Sample(FATIGUE), " 1 1 0 0\n 0 1\n", block + " 0 1\n");
}

// The fatigue sample's girder welded instead of rolled (h 390, t_w 11,
// flanges 300 × 19) with the throats a_o and a_u given.
std::string Welded_Fatigue_Girder(const std::string& a_o, const std::string& a_u) {
  return Replaced_Once(
      Sample(FATIGUE),
      " 1 5 390.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000 0.000000 0.000000\n",
      " 0 4 390.000000 11.000000 300.000000 19.000000 300.000000 19.000000 0 0.000000 " + a_o + " " + a_u + "\n");
}

// The same with a_o = 5 mm and the wheel on its bottom flange, a_R = 400
// mm, n = 20 mm.
std::string Welded_Fatigue_Girder_With_Bottom_Wheel(const std::string& a_u) {
  return With_Line_Tokens(Welded_Fatigue_Girder("5.000000", a_u), Is_Wheel_Line,
                          {{A_R, "400.000000"}, {LOAD_FLANGE, "1"}});
}

// ---------------------------------------------------------------------------

// A position the input check refuses, and the line that says why.
struct Refused_Row {
  const char* source;
  Edition edition;
  std::function<std::string()> position;
  std::string line;
};

class Refused_Input_Run : public ::testing::Test {
 protected:
  // The run of the edition on the position text.
  test_support::Process_Result Run(const Edition& edition, const std::string& position) {
    tree_ = std::make_unique<test_support::Temporary_Directory>();
    const auto environment = batch_run::Example_Environment(*tree_, edition.application);
    Write_File(tree_->file("work/" + File_Name(edition, ".TXT")),
               Read_File(SOURCE_ROOT + "/examples/component/" + File_Name(edition, ".TXT")));
    Write_File(tree_->file("work/" + File_Name(edition, ".OLI")), " alte Liste: Nachweis erbracht\n");
    Write_File(tree_->file("work/" + File_Name(edition, ".INP")), position);
    list_file_ = tree_->file("work/" + File_Name(edition, ".OLI"));
    return batch_run::Run_Batch(environment, *tree_, edition.file_id);
  }
  std::string List() const { return Read_File(list_file_); }

  // The list is this run's and ends with the failed verdict.
  void Expect_Failed_Verdict() const {
    const std::string list = List();
    EXPECT_EQ(list.find(PROOF_DONE), std::string::npos) << list;
    EXPECT_NE(list.find(CAPACITY_FAILED), std::string::npos) << list;
  }

  // The run of the position is refused by the input check with the line:
  // the input error, the failed verdict, nothing on standard error.
  void Expect_Refused(const Edition& edition, const std::string& position, const std::string& line) {
    const auto result = Run(edition, position);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    const std::string list = List();
    EXPECT_NE(list.find(line), std::string::npos) << list;
    EXPECT_NE(list.find(INPUT_ERROR), std::string::npos) << list;
    Expect_Failed_Verdict();
  }

  std::unique_ptr<test_support::Temporary_Directory> tree_;
  std::string list_file_;
};

// The control: both samples pass as shipped, the fatigue sample with the
// max U = 0.826 of its hand calculation (tests/calculation/
// fatigue_example_position_test.cpp), and so does the fatigue sample with
// its categories given as its own, equal to the built-in table's: an own
// category of 0 where the table gives none (Δσ_x at the rail welds, Δτ at
// the flange points) means "not relevant".
TEST_F(Refused_Input_Run, TheSamplesAndOwnCategoriesEqualToTheTablePass) {
  struct Row {
    const char* source;
    Edition edition;
    std::string position;
    const char* in_list;
  } rows[] = {
      {"fatigue sample", FATIGUE, Sample(FATIGUE), "max U = 0.826"},
      {"fatigue sample, own categories", FATIGUE, With_Own_Categories(nullptr), "max U = 0.826"},
      {"load-introduction sample", LOAD_INTRODUCTION, Sample(LOAD_INTRODUCTION), "max U = "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const auto result = Run(row.edition, row.position);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    const std::string list = List();
    EXPECT_NE(list.find(row.in_list), std::string::npos) << list;
    EXPECT_NE(list.find(PROOF_DONE), std::string::npos) << list;
    EXPECT_EQ(list.find("nicht angegeben"), std::string::npos) << list;
  }
}

// Inputs the input check refuses, each with its own list line: the run
// verifies nothing and fails.
TEST_F(Refused_Input_Run, TheInputCheckRefusesAndTheRunFails) {
  const Refused_Row rows[] = {
      // A welded rail needs a weld: the rail-foot points would lose their
      // categories and move inside the rail foot (once a pass at 0.189).
      {"fatigue: rail welds of a_w = 0.1 mm", FATIGUE,
       [] { return With_Rail_Fastening(Sample(FATIGUE), {{A_W, "0.100000"}}); },
       "Fehler: Nahtdicke der Schienenschweißnähte a╬\\w╬r = 0.1 mm ≤ 0.1 mm"_cp},
      // A negative throat is a damaged input, refused with its field
      // before the rail is looked at (once the line of a throat that is
      // no weld).
      {"fatigue: rail welds of a_w = -5 mm", FATIGUE,
       [] { return With_Rail_Fastening(Sample(FATIGUE), {{A_W, "-5.000000"}}); },
       "Fehler: Schiene a╬\\w╬r = -5.0 mm < 0"_cp},
      // The rail-weld chapter once disappeared (a pass at 0.701).
      {"load introduction: rail welds of a_w = 0.1 mm", LOAD_INTRODUCTION,
       [] { return With_Rail_Fastening(Sample(LOAD_INTRODUCTION), {{A_W, "0.100000"}}); },
       "Fehler: Nahtdicke der Schienenschweißnähte a╬\\w╬r = 0.1 mm ≤ 0.1 mm"_cp},
      // Intermittent welds of no length once dropped the lateral force (a
      // pass at 0.722, better than continuous welds).
      {"load introduction: intermittent rail welds of l_w = 0.001 mm", LOAD_INTRODUCTION,
       [] { return With_Rail_Fastening(Sample(LOAD_INTRODUCTION), {{MEANS, "2"}, {L_W, "0.001000"}}); },
       "Fehler: Abschnittslänge der unterbrochenen Schienenschweißnähte l╬\\w╬r = 0.001 mm ≤ 0.001 mm"_cp},
      {"load introduction: staggered rail welds of l_w = 0", LOAD_INTRODUCTION,
       [] { return With_Rail_Fastening(Sample(LOAD_INTRODUCTION), {{MEANS, "3"}, {L_W, "0.000000"}}); },
       "Fehler: Abschnittslänge der unterbrochenen Schienenschweißnähte l╬\\w╬r = 0.000 mm ≤ 0.001 mm"_cp},
      // An upward wheel load was printed and then ignored (a pass at 0.189).
      {"fatigue: a wheel load of -50 kN", FATIGUE,
       [] { return With_Line_Tokens(Sample(FATIGUE), Is_Wheel_Line, {{F_GZG, "-50000.000000"}}); },
       "Fehler: vertikale Radlast F╬\\z,Ed╬r = -50.0 kN < 0"_cp},
      {"load introduction: an ultimate wheel load of -50 kN", LOAD_INTRODUCTION,
       [] { return With_Ultimate_Wheel_Load(Sample(LOAD_INTRODUCTION), "-50000.000000"); },
       "Fehler: vertikale Radlast F╬\\z,Ed,GZT╬r = -50.0 kN < 0"_cp},
      {"load introduction: a serviceability wheel load of -50 kN", LOAD_INTRODUCTION,
       [] { return With_Line_Tokens(Sample(LOAD_INTRODUCTION), Is_Wheel_Line, {{F_GZG, "-50000.000000"}}); },
       "Fehler: vertikale Radlast F╬\\z,Ed,GZG╬r = -50.0 kN < 0"_cp},
      // A welded girder whose loaded flange has no throat: its welds under
      // the wheel are not there.  The fatigue edition once made the two
      // bottom-weld notch points plain web points and passed.
      {"fatigue: the wheel on the bottom flange of a welded girder with a_u = 0", FATIGUE,
       [] { return Welded_Fatigue_Girder_With_Bottom_Wheel("0.000000"); },
       "Fehler: Halsnähte am Untergurt a╬\\u╬r = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt"_cp},
      {"fatigue: the wheel on the bottom flange of a welded girder with a_u = 0.05 mm", FATIGUE,
       [] { return Welded_Fatigue_Girder_With_Bottom_Wheel("0.050000"); },
       "Fehler: Halsnähte am Untergurt a╬\\u╬r = "_cp},
      // A wheel on the bottom flange beyond the flange's fillet: the lever
      // arm m = (b_fu - t_w)/2 - 0.8·s - n of EN 1993-6 Table 6.2 is 0 or
      // less, and no model of the flange applies (the weld beside it once
      // showed U_w = 530.330 and the flange's maximum the failure value
      // -1.000).  Rolled HE 400 A of the fatigue sample (s = r = 27 mm):
      // m = (300 - 11)/2 - 0.8·27 - 130 = 144.5 - 21.6 - 130 = -7.1 mm;
      // the load-introduction sample welded (b_fu 320, t_w 12, a_u 5: s =
      // √2·5 = 7.07 mm): m = 154 - 5.657 - 150 = -1.657 mm.
      {"fatigue: the wheel on the bottom flange of a rolled girder at n = 130 mm", FATIGUE,
       [] {
         return With_Line_Tokens(Sample(FATIGUE), Is_Wheel_Line,
                                 {{A_R, "400.000000"}, {LOAD_FLANGE, "1"}, {N_Y, "130.000000"}});
       },
       "Fehler: Hebelarm des Rads am Untergurt m = (b╬\\fu╬r - t╬\\w╬r)/2 - 0.8╬/.╬rs - n = -7.1 mm ≤ 0 "
       "(b╬\\fu╬r = 300.0 mm, t╬\\w╬r = 11.0 mm, s = 27.0 mm, n = 130.0 mm)"_cp},
      {"load introduction: the wheel on the bottom flange of the welded girder at n = 150 mm", LOAD_INTRODUCTION,
       [] {
         return With_Line_Tokens(Sample(LOAD_INTRODUCTION), Is_Wheel_Line,
                                 {{A_R, "400.000000"}, {LOAD_FLANGE, "1"}, {N_Y, "150.000000"}});
       },
       "Fehler: Hebelarm des Rads am Untergurt m = (b╬\\fu╬r - t╬\\w╬r)/2 - 0.8╬/.╬rs - n = -1.7 mm ≤ 0 "
       "(b╬\\fu╬r = 320.0 mm, t╬\\w╬r = 12.0 mm, s = 7.1 mm, n = 150.0 mm)"_cp},
      // A negative own category once skipped the point's check (a pass at
      // 0.239 instead of 0.826).
      {"fatigue: an own category of -40 at the governing rail weld", FATIGUE,
       [] { return With_Own_Categories([](std::vector<Own_Point>& p) { p[POINT_17].z_category = -40.0; }); },
       "Fehler: Kerbpunkt 17: Kerbfall Δσ╬\\z,C╬r = -40.0 N/mm² < 0"_cp},
  };
  for (const Refused_Row& row : rows) {
    SCOPED_TRACE(row.source);
    Expect_Refused(row.edition, row.position(), row.line);
  }
}

// The girder line of a sample: source, kind, h, t_w, b_fo, t_fo, b_fu,
// t_fu, rolled, r, a_o, a_u (the first line of 12 numbers that starts with
// a parametric I, kind 4).
bool Is_Girder_Line(const std::vector<std::string>& t) { return t.size() == 12 && t[0] == "0" && t[1] == "4"; }
std::string With_Girder(const std::string& text, const std::map<std::size_t, std::string>& replacements) {
  return With_Line_Tokens(text, Is_Girder_Line, replacements);
}
constexpr std::size_t H = 2, T_W = 3, T_FO = 5, T_FU = 7, A_O = 10, A_U = 11;
// The position's material after the partial factors of the plate-buckling
// sample.
const std::string MATERIAL_160 = " 1.000000 1.000000 0.000000\n 3\n 0 0 ";
// The last line of a position: c_st, a_st,w, a_st,f, a (163 sample).
const std::string STIFFENER_WELDS_163 = "\n 30.000000 6.000000 6.000000 2000.000000\n";

// Damaged dimensions, throats and grades, each refused with a line naming
// its field: the run verifies nothing and fails.  Each was once taken
// silently and passed: a negative flange thickness became the other
// flange's, a negative throat no weld (a_u = -5 mm under the wheel on top
// is not even verified), negative stiffener welds were never looked at, and
// grade -1 was computed as S235.  (A girder material block of its own is
// no input: the position's grade replaces it, noted in the list,
// position_material_session_test.cpp.)
TEST_F(Refused_Input_Run, ADamagedDimensionThroatOrGradeFailsTheRunWithItsField) {
  const Refused_Row rows[] = {
      {"163: t_fu = -12 mm", LOAD_INTRODUCTION,
       [] { return With_Girder(Sample(LOAD_INTRODUCTION), {{T_FU, "-12.000000"}}); },
       "Fehler: Träger t╬\\fu╬r = -12.0 mm < 0"_cp},
      {"160: t_fo = -16 mm", PLATE_BUCKLING, [] { return With_Girder(Sample(PLATE_BUCKLING), {{T_FO, "-16.000000"}}); },
       "Fehler: Träger t╬\\fo╬r = -16.0 mm < 0"_cp},
      {"160: h = -1032 mm", PLATE_BUCKLING, [] { return With_Girder(Sample(PLATE_BUCKLING), {{H, "-1032.000000"}}); },
       "Fehler: Träger h = -1032.0 mm < 0"_cp},
      {"160: t_w = -6 mm", PLATE_BUCKLING, [] { return With_Girder(Sample(PLATE_BUCKLING), {{T_W, "-6.000000"}}); },
       "Fehler: Träger t╬\\w╬r = -6.0 mm < 0"_cp},
      {"163: a_u = -5 mm with the wheel on top", LOAD_INTRODUCTION,
       [] { return With_Girder(Sample(LOAD_INTRODUCTION), {{A_U, "-5.000000"}}); },
       "Fehler: Träger a╬\\u╬r = -5.0 mm < 0"_cp},
      {"163: a_o = -5 mm", LOAD_INTRODUCTION, [] { return With_Girder(Sample(LOAD_INTRODUCTION), {{A_O, "-5.000000"}}); },
       "Fehler: Träger a╬\\o╬r = -5.0 mm < 0"_cp},
      {"163: stiffener welds a_st,w = -6 mm", LOAD_INTRODUCTION,
       [] {
         return Replaced_Once(Sample(LOAD_INTRODUCTION), STIFFENER_WELDS_163,
                              "\n 30.000000 -6.000000 6.000000 2000.000000\n");
       },
       "Fehler: Nahtdicke a╬\\st,w╬r = -6.0 mm < 0"_cp},
      {"163: stiffener welds a_st,f = -6 mm", LOAD_INTRODUCTION,
       [] {
         return Replaced_Once(Sample(LOAD_INTRODUCTION), STIFFENER_WELDS_163,
                              "\n 30.000000 6.000000 -6.000000 2000.000000\n");
       },
       "Fehler: Nahtdicke a╬\\st,f╬r = -6.0 mm < 0"_cp},
      {"163: rail welds a_w = -7 mm", LOAD_INTRODUCTION,
       [] { return With_Rail_Fastening(Sample(LOAD_INTRODUCTION), {{A_W, "-7.000000"}}); },
       "Fehler: Schiene a╬\\w╬r = -7.0 mm < 0"_cp},
      {"160: position's grade -1", PLATE_BUCKLING,
       [] { return Replaced_Once(Sample(PLATE_BUCKLING), MATERIAL_160, " 1.000000 1.000000 0.000000\n 3\n -1 0 "); },
       "Fehler: Material Stahlgüte Nr. -1 < 0"_cp},
  };
  for (const Refused_Row& row : rows) {
    SCOPED_TRACE(row.source);
    Expect_Refused(row.edition, row.position(), row.line);
  }
}

// The lever arm of a wheel on the bottom flange, m = (b_fu - t_w)/2 - 0.8·s
// - n (EN 1993-6 Table 6.2), is refused at 0 or less with its operands
// written so that m formed of them reads as m does:
//   163 welded (b_fu 320, t_w 12, a_u 3: s = √2·3 = 4.242641 mm), n =
//     150.6059 mm: m = 154 - 3.394113 - 150.6059 = -0.0000126 mm.  With one
//     decimal it read "-0.0 mm ≤ 0 (…, s = 4.2 mm, n = 150.6 mm)", whose
//     operands give +0.04 mm; s = 4.2426 mm would still give +0.00002 mm,
//     4.24264 mm gives -0.000012 mm;
//   162 rolled HE 400 A (b 300, t_w 11, r 27 read in single precision), n =
//     122.9 mm: m = 144.5 - 21.6 - 122.9 = 0, which read "-0.0 mm".
TEST_F(Refused_Input_Run, TheLeverArmRefusalWritesOperandsThatGiveItsSign) {
  const Refused_Row rows[] = {
      {"163 welded, a_u = 3 mm, n = 150.6059 mm", LOAD_INTRODUCTION,
       [] {
         return With_Line_Tokens(With_Girder(Sample(LOAD_INTRODUCTION), {{A_U, "3.000000"}}), Is_Wheel_Line,
                                 {{A_R, "400.000000"}, {LOAD_FLANGE, "1"}, {N_Y, "150.605900"}});
       },
       "Fehler: Hebelarm des Rads am Untergurt m = (b╬\\fu╬r - t╬\\w╬r)/2 - 0.8╬/.╬rs - n = -0.00001 mm ≤ 0 "
       "(b╬\\fu╬r = 320.0 mm, t╬\\w╬r = 12.0 mm, s = 4.24264 mm, n = 150.6059 mm)"_cp},
      {"162 rolled, n = 122.9 mm: m = 0", FATIGUE,
       [] {
         return With_Line_Tokens(Sample(FATIGUE), Is_Wheel_Line,
                                 {{A_R, "400.000000"}, {LOAD_FLANGE, "1"}, {N_Y, "122.900000"}});
       },
       "Fehler: Hebelarm des Rads am Untergurt m = (b╬\\fu╬r - t╬\\w╬r)/2 - 0.8╬/.╬rs - n = 0.0 mm ≤ 0 "
       "(b╬\\fu╬r = 300.0 mm, t╬\\w╬r = 11.0 mm, s = 27.0 mm, n = 122.9 mm)"_cp},
  };
  for (const Refused_Row& row : rows) {
    SCOPED_TRACE(row.source);
    Expect_Refused(row.edition, row.position(), row.line);
  }
}

// With own categories, a point whose built-in table gives a category for a
// component but whose own category is 0 (or was cleared by a change of
// geometry) is not verified: the list names the point and the component,
// and the run fails.
TEST_F(Refused_Input_Run, AMissingOwnCategoryFailsItsPoint) {
  struct Row {
    const char* source;
    std::function<std::string()> position;
    std::vector<std::string> lines;
  } rows[] = {
      {"the governing rail weld without its Δσ_z,C",
       [] { return With_Own_Categories([](std::vector<Own_Point>& p) { p[POINT_17].z_category = 0.0; }); },
       {"17:"}},
      // The rail 60 mm wide moves its four points (y = ∓30, ∓37.07): no
      // point of the file is there, their own categories are 0 (once a
      // pass at 0.118).
      {"the rail widened to 60 mm",
       [] {
         return With_Line_Tokens(With_Own_Categories(nullptr),
                                 [](const std::vector<std::string>& t) {
                                   return t.size() == 8 && t[0] == "0" && t[2] == "50.000000";
                                 },
                                 {{2, "60.000000"}});
       },
       {"17:", "18:", "19:", "20:"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const auto result = Run(FATIGUE, row.position());
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    const std::string list = List();
    for (const std::string& point : row.lines) {
      // The point's failure line: its number, its place and the missing
      // components.
      const std::size_t at = list.find("Pkt.╬t"_cp + point);
      const std::size_t line_end = list.find('\n', at);
      ASSERT_NE(at, std::string::npos) << point << "\n" << list;
      const std::string line = list.substr(at, line_end - at);
      EXPECT_NE(line.find("nicht angegeben: Punkt nicht nachgewiesen"), std::string::npos) << line;
    }
    EXPECT_EQ(list.find(INPUT_ERROR), std::string::npos) << list;
    Expect_Failed_Verdict();
  }
}

// A throat below the 3 mm of EN 1993-1-8 4.5.2(2) is no error: the fatigue
// list gets the note the connection welds print, and the run computes.
TEST_F(Refused_Input_Run, AThinRailWeldGetsTheNoteOfTheConnectionWelds) {
  const auto result = Run(FATIGUE, With_Rail_Fastening(Sample(FATIGUE), {{A_W, "2.000000"}}));
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "");
  const std::string list = List();
  EXPECT_NE(list.find("Schienenschweißnähte: Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm"_cp), std::string::npos) << list;
  EXPECT_NE(list.find("Bedingung nach EC 3-1-8 sollte eingehalten werden"), std::string::npos) << list;
  EXPECT_EQ(list.find(INPUT_ERROR), std::string::npos) << list;
  EXPECT_NE(list.find("Nachweis der Kerbspannungen"), std::string::npos) << list;
}

// A throat of 2.9 mm below the loaded flange computes: the section check
// notes its raise to 3 mm for the section values and that the welds are
// verified with 2.9 mm (its line once said only "wird auf a_o = 3.0 mm
// gesetzt" above the weld verified with 2.9 mm), the input check notes it
// against EN 1993-1-8 4.5.2(2) as the rail welds' is, no input error, and
// the weld's notch points take 2.9 mm.  By hand (the sample's l_eff =
// 107.12 mm, tests/calculation/fatigue_example_position_test.cpp; the
// welded web s_w = l_eff): under the wheel on top the stress in the two
// throats of 8.10(4) at point 4 (z = 19 + √2·2.9 = 23.1 mm) σ_oz = -50
// 000/(2·2.9·107.12) = -80.48 N/mm², λ+·Δσ_z = 0.397·80.48 = 31.95 against
// 40/1.15 = 34.78: U_z = 0.919 (with the raised 3 mm once -77.80, 0.888).
TEST_F(Refused_Input_Run, AThinFlangeWeldUnderTheWheelIsNotedAndVerifiedAsEntered) {
  struct Row {
    const char* source;
    std::string position;
    std::vector<std::string> in_list;
  } rows[] = {
      {"a_o 2.9 mm under the wheel on top", Welded_Fatigue_Girder("2.900000", "5.000000"),
       {"wirksame Nahtdicke a╬\\o╬r = 2.9 mm < 3.0 mm: für die Querschnittswerte wird a╬\\o╬r = 3.0 mm gesetzt, die "
        "Halsnähte werden mit a╬\\o╬r = 2.9 mm nachgewiesen: Bedingung nach EC 3-1-8 sollte eingehalten werden.\n"_cp,
        "Halsnähte: Nahtdicke a = 2.9 mm < a╬\\min╬r = 3 mm"_cp,
        "... an der Schweißnaht σ╬\\oz╬r = -80.5 N/mm²"_cp, "max U = 0.919"}},
      // The bottom welds' points are weld points (°, Δτ_C 80 of 8.5(8)).
      // The wheel of 15 kN: the sample's 50 kN, its neighbour 400 mm away
      // adding its own (EN 1993-6 5.8, μ = 40/289), bends the flange across
      // by σ_uy = 0.75·2·(5.6 - 3.225μ - 2.8μ³)·F/19² = 1069.2 N/mm², far
      // above 1.5·f_y = 352.5 N/mm², and that run fails on the range limit
      // before its verification chapter; 15 kN gives 320.8 N/mm².
      {"a_u 2.9 mm under the wheel on the bottom flange",
       With_Line_Tokens(Welded_Fatigue_Girder_With_Bottom_Wheel("2.900000"), Is_Wheel_Line,
                        {{F_GZG, "15000.000000"}}),
       {"wirksame Nahtdicke a╬\\u╬r = 2.9 mm < 3.0 mm: für die Querschnittswerte wird a╬\\u╬r = 3.0 mm gesetzt, die "
        "Halsnähte werden mit a╬\\u╬r = 2.9 mm nachgewiesen: Bedingung nach EC 3-1-8 sollte eingehalten werden\n"_cp,
        "Halsnähte: Nahtdicke a = 2.9 mm < a╬\\min╬r = 3 mm"_cp, " 8.5(8)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const auto result = Run(FATIGUE, row.position);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    const std::string list = List();
    for (const std::string& text : row.in_list) EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
    EXPECT_NE(list.find("Bedingung nach EC 3-1-8 sollte eingehalten werden"), std::string::npos) << list;
    EXPECT_EQ(list.find(INPUT_ERROR), std::string::npos) << list;
    EXPECT_NE(list.find("Nachweis der Kerbspannungen"), std::string::npos) << list;
  }
}

// The words of the samples that a damaged or hand-made file holds, each
// refused by the batch run naming its line, the word as written and its
// own reason, in the line on standard error and the list (each was once
// refused with "... kann nicht gelesen werden." alone): a whole number
// written "1.0" (the 162 sample's line 26, the girder's source), "22.0" as
// the file's version, the method 0 of line 35, the 163 sample cut after
// 1,500 bytes (its line 35 holds 16 of its 18 values), and the words of no
// number in V_z of the 163 sample's first combination (line 57).
TEST_F(Refused_Input_Run, EveryDamagedWordIsNamedByItsLineAsWrittenWithItsReason) {
  struct Row {
    const char* source;
    const Edition* edition;
    std::function<std::string()> position;
    std::string reason;
  };
  std::vector<Row> rows = {
      {"1.0 where a whole number stands", &FATIGUE, [] { return app_test::With_Value(Sample(FATIGUE), 26, 1, "1.0"); },
       "Zeile 26: \xAE" "1.0\xAF ist keine ganze Zahl"},
      {"22.0 as the version", &LOAD_INTRODUCTION, [] { return app_test::With_Value(Sample(LOAD_INTRODUCTION), 1, 1, "22.0"); },
       "Zeile 1: \xAE" "22.0\xAF ist keine ganze Zahl"},
      {"the method 0", &LOAD_INTRODUCTION, [] { return app_test::With_Value(Sample(LOAD_INTRODUCTION), 35, 11, "0"); },
       "Zeile 35: \xAE" "0\xAF ist kein angebotener Wert (1 bis 2)"},
      {"cut after 1,500 bytes", &LOAD_INTRODUCTION, [] { return Sample(LOAD_INTRODUCTION).substr(0, 1500); },
       "Zeile 35: die Datei endet hier, der Zeile fehlen 2 Werte"},
  };
  for (const char* word : {"0x10", "12abc", "nan", "1e999", "+-1500000", "-+1500000", "e5", ".",
                           "\x84" "100000", "\xEF\xBC\x91\xEF\xBC\x90"})
    rows.push_back({word, &LOAD_INTRODUCTION, [word] { return app_test::With_Value(Sample(LOAD_INTRODUCTION), 57, 2, word); },
                    "Zeile 57: \xAE" + std::string(word) + "\xAF ist keine g\x81ltige Zahl"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    ASSERT_NE(row.position(), Sample(*row.edition));
    const auto result = Run(*row.edition, row.position());
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, Unreadable(*row.edition, row.reason));
    // The list names the line (the reason may be broken to its width).
    EXPECT_NE(List().find("kann nicht gelesen werden: " + row.reason.substr(0, row.reason.find(':') + 1)),
              std::string::npos)
        << List();
    Expect_Failed_Verdict();
  }
}

// A switch outside its values makes the file a damaged one: the reader
// refuses it, the run says so on standard error and in the list, naming
// the line, the value as written and the values offered.  Each was once
// taken (a crane-girder switch of 2 computed as a crane girder, a load
// flange of -1 as the bottom flange, a remark length of 2 let the blocks
// after it be misread).
TEST_F(Refused_Input_Run, ASwitchOutsideItsValuesIsADamagedFile) {
  struct Row {
    const char* source;
    std::function<std::string()> position;
    std::string reason;
  } rows[] = {
      {"head line: crane girder 2", [] { return Replaced_Once(Sample(FATIGUE), " 22\n 0 0 1 0 0\n", " 22\n 0 0 2 0 0\n"); },
       "Zeile 2: \xAE" "2\xAF ist kein angebotener Wert (0 bis 1)"},
      {"load block: load flange -1",
       [] { return With_Line_Tokens(Sample(FATIGUE), Is_Wheel_Line, {{LOAD_FLANGE, "-1"}}); },
       "Zeile 60: \xAE-1\xAF ist kein angebotener Wert (0 bis 1)"},
      {"load block: wheel position 4",
       [] { return With_Line_Tokens(Sample(FATIGUE), Is_Wheel_Line, {{8, "4"}}); },
       "Zeile 60: \xAE" "4\xAF ist kein angebotener Wert (0 bis 3)"},
      {"material: own values 2",
       [] {
         return Replaced_Once(Sample(FATIGUE), " 3\n 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 0.000000",
                              " 3\n 0 2 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 0.000000");
       },
       "Zeile 8: \xAE" "2\xAF ist kein angebotener Wert (0 bis 1)"},
      {"section: rolled 2",
       [] {
         return Replaced_Once(Sample(FATIGUE), " 1 5 390.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 ",
                              " 1 5 390.000000 11.000000 300.000000 19.000000 300.000000 19.000000 2 ");
       },
       "Zeile 26: \xAE" "2\xAF ist kein angebotener Wert (0 bis 1)"},
      {"print settings: a remark length of 2 for five characters",
       [] {
         return Replaced_Once(Sample(FATIGUE), " 1 0 1 1 1 0.000000 0 1 0 1 1 1 0 0 0.000000\n 0\n",
                              " 1 0 1 1 1 0.000000 0 1 0 1 1 1 0 0 0.000000\n 2 Hallo\n");
       },
       "Zeile 65: \xAE" "2\xAF ist nicht die L\x84nge des folgenden Texts"},
      {"print settings: graphic 2",
       [] {
         return Replaced_Once(Sample(FATIGUE), " 1 0 1 1 1 0.000000 0 1 0 1 1 1 0 0 0.000000\n",
                              " 2 0 1 1 1 0.000000 0 1 0 1 1 1 0 0 0.000000\n");
       },
       "Zeile 64: \xAE" "2\xAF ist kein angebotener Wert (0 bis 1)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const auto result = Run(FATIGUE, row.position());
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, Unreadable(FATIGUE, row.reason));
    const std::string list = List();
    // The list names the line (the reason may be broken to its width).
    EXPECT_NE(list.find("Die Positionsdatei B001_02.INP kann nicht gelesen werden: " +
                        row.reason.substr(0, row.reason.find(':') + 1)),
              std::string::npos)
        << list;
    Expect_Failed_Verdict();
  }
}

// The plate-buckling sample with a web of 1e300 mm: the input check refuses
// it, and the list's drawing records of the girder's section (its centroid
// axes once came out as "-nan" in six records) hold no number that is not
// finite.
TEST_F(Refused_Input_Run, ARefusedSectionLeavesNothingNonFiniteInTheList) {
  const auto result = Run(PLATE_BUCKLING, Replaced_Once(Sample(PLATE_BUCKLING), " 0 4 1032.000000 6.000000 280.000000",
                                                        " 0 4 1032.000000 1e300 280.000000"));
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "");
  const std::string list = List();
  EXPECT_NE(list.find("Fehler: Träger t╬\\w╬r = 1.0e+300 mm außerhalb der Grenze ±1000 mm"_cp), std::string::npos)
      << list;
  EXPECT_NE(list.find("#SHOWGRAFIC"), std::string::npos) << list;
  std::istringstream words(list);
  for (std::string word; words >> word;) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.erase(0, 1);
    EXPECT_TRUE(word != "nan" && word != "inf" && word != "infinity") << word;
  }
  Expect_Failed_Verdict();
}

}  // namespace
