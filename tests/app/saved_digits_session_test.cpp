// A position file written elsewhere may hold a number with more than the six
// decimals this program writes; where the digits decide a verdict, a save
// that changed nothing must keep them.  Sessions over the real pages played
// by an interaction script on the screen of 1280 × 1024 pixels (places of
// the icons in main_sheet_places.h): the position opened and saved at once
// ("Ende", "speichern und beenden").
//
// Hand values, the load-introduction sample (examples/component/
// B001_03.INP, S235: f_1w,d = f_u/(β_w·γ_M2) = 360/(0.8·1.25) = 360 N/mm²;
// rail 50 × 22.5, b_r = 50 mm, s_s = 66.73 mm; rail welds a_w = 7 mm):
// - staggered weld sections of l_w = 50 mm under F_z,Ed = 60 kN, H = 0: the
//   rail foot stays on the flange while e = M/F = |e_y| <= b_r/2 = 25 mm;
//   one section takes the whole wheel on l = min(s_s, l_w) = 50 mm,
//   σ_⊥ = τ_⊥ = F/(√2·a_w·l) = 121.22 N/mm², σ_1,w,Ed = (σ_⊥² + 3τ_⊥²)^½ =
//   √2·F/(a_w·l) = 242.44 N/mm², U = 0.673 (EN 1993-1-8 4.5.3.2).  With
//   e_y = 25.0000001 mm the foot lifts off and nothing holds the rail.
// - opposite weld sections of l_w = 42 mm under F = 80 kN, H = 8 kN, e_y =
//   12.5 mm: a section carries from max(30 mm, 6·a_w) = 42 mm on (EN
//   1993-1-8 4.5.1(2)); the pair takes M = F·e_y + H·h_r = 1000 + 180 = 1180
//   kNmm over d = b_r as N = ±23.6 kN, weld 1 N = -40 - 23.6 = -63.6 kN, V =
//   -4 kN on l = 42 mm: σ_⊥ = 67.6 kN/(√2·7·42) = 162.59, τ_⊥ = 59.6
//   kN/(√2·7·42) = 143.34, σ_1,w,Ed = 296.78 N/mm², U = 0.824.  With l_w =
//   41.9999999 mm the sections carry nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using batch_run::Replaced_Once;
using test_support::Read_File;

// A printed utilisation is good to half a unit of its last digit.
constexpr double PRINTED_U_TOLERANCE = 0.0005;

constexpr double F_1W_D = 360.0 / (0.8 * 1.25);
const double STAGGERED_U = std::sqrt(2.0) * 60000.0 / (7.0 * 50.0) / F_1W_D;
const double OPPOSITE_U = std::hypot(67600.0, std::sqrt(3.0) * 59600.0) / (std::sqrt(2.0) * 7.0 * 42.0) / F_1W_D;

// The sample's lines that the positions change: the rail fastening
// (connection, means, a_w, l_w, pad, e_s), the serviceability wheel (e_y
// sixth) and the ultimate wheel (F, H).
const std::string RAIL = "\n 1 1 7.000000 60.000000 0 25.000000\n";
const std::string WHEEL = " 100000.000000 10000.000000 0.000000 0 66.732503 12.500000 0 0.000000 0 0 0.000000\n";
const std::string ULTIMATE = " 135000.000000 13500.000000\n";

std::string Sample(const std::string& file) { return Read_File(COMPONENT + "B001_0" + file + ".INP"); }

// The 163 sample with the rail fastening, e_y and the ultimate wheel given.
std::string Load_Intro_Position(const std::string& rail, const std::string& e_y, const std::string& ultimate) {
  std::string s = Replaced_Once(Sample("3"), RAIL, "\n " + rail + "\n");
  s = Replaced_Once(s, WHEEL, " 100000.000000 10000.000000 0.000000 0 66.732503 " + e_y + " 0 0.000000 0 0 0.000000\n");
  return Replaced_Once(s, ULTIMATE, " " + ultimate + "\n");
}

// The rail welds' maximum utilisation as the list prints it; -1 when the
// list names none.
double Rail_Weld_U(const std::string& list) {
  const std::string head = "Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = "_cp;
  const std::size_t at = list.find(head);
  return at == std::string::npos ? -1.0 : std::stod(list.substr(at + head.size(), 5));
}

class Saved_Digits_Session : public Program_Session {
 protected:
  // The position file of the edition's sample (file id) written into work.
  void Start_With(const char* edition, const std::string& file, const std::string& position) {
    environment_["WKE_APPLICATION_NUMBER"] = edition;
    const std::string name = "B001_0" + file;
    test_support::Write_File(tree_.file("work/" + name + ".INP"), position);
    test_support::Write_File(tree_.file("work/" + name + ".TXT"), Read_File(COMPONENT + name + ".TXT"));
  }
  // The position opened and saved unchanged: the file saved.
  std::string Saved_Unchanged(const char* edition, const std::string& file, const std::string& position) {
    Start_With(edition, file, position);
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", END, END_SAVE}), file);
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    return Work_File("B001_0" + file + ".INP");
  }
};

// Each position fails in batch on the digits beyond the sixth decimal; the
// same rounded to six passes with the hand value.  Opened and saved
// unchanged, the file keeps the digits (it once held 25.000000 and
// 42.000000 and passed), and the window's list is the batch list of the
// file saved, failed for the same reason.
TEST_F(Saved_Digits_Session, ANumberReadWhoseDigitsDecideTheVerdictKeepsThemWhenSaved) {
  struct Case {
    const char* source;
    std::string entered, rounded;
    std::string kept_line;  // the line of the file entered that the save must keep
    std::string reason;     // why the list entered fails
    double hand_U;          // the rounded position's rail-weld maximum
  };
  const Case cases[] = {
      {"staggered welds, e_y = 25.0000001 mm",
       Load_Intro_Position("1 3 7.000000 50.000000 0 25.000000", "25.0000001", "60000.000000 0.000000"),
       Load_Intro_Position("1 3 7.000000 50.000000 0 25.000000", "25.000000", "60000.000000 0.000000"),
       " 100000.000000 10000.000000 0.000000 0 66.732503 25.0000001 0 0.000000 0 0 0.000000\n",
       "Bedingung e = M/F ≤ b╬\\r╬r/2 nicht erfüllt"_cp, STAGGERED_U},
      {"opposite weld sections, l_w = 41.9999999 mm",
       Load_Intro_Position("1 2 7.000000 41.9999999 0 25.000000", "12.500000", "80000.000000 8000.000000"),
       Load_Intro_Position("1 2 7.000000 42.000000 0 25.000000", "12.500000", "80000.000000 8000.000000"),
       "\n 1 2 7.000000 41.9999999 0 25.000000\n", "statisch nicht wirksam", OPPOSITE_U},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "163";
    const std::string rounded = Batch_List_Of(c.rounded, "3");
    EXPECT_NEAR(Rail_Weld_U(rounded), c.hand_U, PRINTED_U_TOLERANCE);
    EXPECT_TRUE(Contains(rounded, PROOF_DONE)) << rounded;
    const std::string entered = Batch_List_Of(c.entered, "3");
    EXPECT_TRUE(Contains(entered, c.reason)) << entered;
    EXPECT_TRUE(Contains(entered, CAPACITY_FAILED)) << entered;

    const std::string saved = Saved_Unchanged("163", "3", c.entered);
    EXPECT_TRUE(Contains(saved, c.kept_line)) << saved;
    const std::string window_list = Work_File("B001_03.OLI");
    EXPECT_EQ(window_list, Batch_List_Of(saved, "3"));
    EXPECT_TRUE(Contains(window_list, c.reason)) << window_list;
    EXPECT_FALSE(Contains(window_list, PROOF_DONE));
  }
}

// Whether every number of a position file that has a decimal point has six
// decimals (the fastener block's spare "0.0" aside).
bool Six_Decimals_Throughout(const std::string& file, std::string* other) {
  std::istringstream tokens(file);
  for (std::string token; tokens >> token;) {
    const std::size_t point = token.find('.');
    if (point == std::string::npos || token == "0.0") continue;
    if (token.size() - point - 1 != 6 || token.find_first_not_of("-0123456789.") != std::string::npos) {
      *other = token;
      return false;
    }
  }
  return true;
}

// The three samples, written by this program, saved unchanged keep six
// decimals in every number, as before; the plate-buckling sample is saved
// as it stands, byte for byte, and a file saved once is saved again as it
// stands.
TEST_F(Saved_Digits_Session, TheSamplesSavedUnchangedKeepSixDecimals) {
  for (const auto& [edition, file] : {std::pair{"160", "1"}, {"162", "2"}, {"163", "3"}}) {
    SCOPED_TRACE(edition);
    SetUp();
    const std::string saved = Saved_Unchanged(edition, file, Sample(file));
    std::string other;
    EXPECT_TRUE(Six_Decimals_Throughout(saved, &other)) << other;
    if (std::string(file) == "1") {
      EXPECT_EQ(saved, Sample(file));
    }
    EXPECT_EQ(Saved_Unchanged(edition, file, saved), saved);
  }
}

}  // namespace
