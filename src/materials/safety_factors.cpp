/*
 * Moves the gamma_M block between the annex in force, the position file and the printed list. Two
 * lists of pointers into a block fix the order in which factors are loaded, written and read.
 * Annex values and file values are first gathered in a temporary array or copy and then stored in
 * the caller's block. The printout is driven by a table that pairs selection bits with a text and
 * a factor.
 */
#include "materials/safety_factors.h"

#include "materials/nad_set.h"
#include "output/list_text_writer.h"
#include "platform/cp850_text.h"
#include "shell/position_file_text.h"

namespace {

// The nine factors of a block that come from the annex, in block order.
std::array<double*, 9> Annex_Factors(Partial_Safety_Factors& f) {
  // Same order as the array filled by Get_NAD_Safety_Factors, and as the first nine entries of
  // All_Factors: writing goes through that list, reading through this one. The pointers lead into
  // f and are usable only while f exists.
  return {&f.gamma_M0, &f.gamma_M1, &f.gamma_M2,     &f.gamma_M3,    &f.gamma_M4,
          &f.gamma_M5, &f.gamma_M6_ser, &f.gamma_M7, &f.gamma_M3_ser};
}

// The eleven factors of a block, in file order.
std::array<double*, 11> All_Factors(Partial_Safety_Factors& f) {
  return {&f.gamma_M0, &f.gamma_M1,     &f.gamma_M2, &f.gamma_M3,    &f.gamma_M4,   &f.gamma_M5,
          &f.gamma_M6_ser, &f.gamma_M7, &f.gamma_M3_ser, &f.gamma_M_ser, &f.gamma_M_fi};
}

// The block version from which each trailing number is present; a version 2 block, for example,
// ends after gamma_M_fi.
constexpr int VERSION_GAMMA_M_SER = 1;
constexpr int VERSION_GAMMA_M_FI = 2;
constexpr int VERSION_RESERVED = 3;

// One line of the list: the selection bits that print it, its text and the
// factor.
struct Factor_Line {
  // Bits of different lines may overlap, so one selection bit can print several lines. The format
  // takes the line prefix first, then the factor.
  unsigned mask;
  const char* format;
  double Partial_Safety_Factors::*factor;
};

// Printed in this order, which is not the block order. Selection 0x40, for example, shares a bit
// with 0x154, 0x73 and 0x40 and prints gamma_M0, gamma_M2 and gamma_M6_ser.
const Factor_Line FACTOR_LINES[] = {
    {0x154, "%sBeanspruchbarkeit von Querschnitten γ╬\\M0╬r = %.2lf\n"_cp, &Partial_Safety_Factors::gamma_M0},
    {0x8, "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen γ╬\\M1╬r = %.2lf\n"_cp,
     &Partial_Safety_Factors::gamma_M1},
    {0x73, "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung γ╬\\M2╬r = %.2lf\n"_cp,
     &Partial_Safety_Factors::gamma_M2},
    {0x100, "%sGleitfestigkeit (Kategorie C) γ╬\\M3╬r = %.2lf\n"_cp, &Partial_Safety_Factors::gamma_M3},
    {0x80, "%sGleitfestigkeit im GZG (Kategorie B) γ╬\\M3,ser╬r = %.2lf\n"_cp, &Partial_Safety_Factors::gamma_M3_ser},
    {0x20, "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben γ╬\\M4╬r = %.2lf\n"_cp,
     &Partial_Safety_Factors::gamma_M4},
    {0x40, "%sBeanspruchbarkeit von Bolzen im GZG γ╬\\M6,ser╬r = %.2lf\n"_cp, &Partial_Safety_Factors::gamma_M6_ser},
    {0x1000, "%sBeanspruchbarkeit von Hohlprofilverbindungen γ╬\\M5╬r = %.2lf\n"_cp, &Partial_Safety_Factors::gamma_M5},
    {0x200, "%sVorspannung hochfester Schrauben γ╬\\M7╬r = %.2lf\n"_cp, &Partial_Safety_Factors::gamma_M7},
    {0x400, "%sGebrauchstauglichkeit γ╬\\M,ser╬r = %.2lf\n"_cp, &Partial_Safety_Factors::gamma_M_ser},
    {0x800, "%sBeanspruchbarkeit von Bauteilen im Brandfall γ╬\\M,fi╬r = %.2lf\n"_cp,
     &Partial_Safety_Factors::gamma_M_fi},
};
constexpr unsigned GAMMA_M5_LINE = 0x1000;  // left out of selection 0

}  // namespace

int Get_NAD_Safety_Factors(int kind, NAD_Safety_Factor_Array* factors) {
  if (kind == SAFETY_FACTORS_STEEL) {
    const NAD_EC3_Group& group = Get_NAD_EC3_Parameters();
    if (factors)
      *factors = {group.ec3_1.gamma_M0, group.ec3_1.gamma_M1, group.ec3_1.gamma_M2,
                  group.ec3_8.gamma_M3, group.ec3_8.gamma_M4, group.ec3_8.gamma_M5,
                  group.ec3_8.gamma_M6_ser, group.ec3_8.gamma_M7, group.ec3_8.gamma_M3_ser};
    return 1;
  }
  if (kind == SAFETY_FACTORS_ALUMINIUM) {
    const NAD_EC9_Group& group = Get_NAD_EC9_Parameters();
    // Places 2 to 8 keep what the caller put there; Update_Safety_Factors_From_NAD relies on this.
    if (factors) {
      (*factors)[0] = group.gamma_M0;
      (*factors)[1] = group.gamma_M1;
    }
    return 1;
  }
  if (factors) factors->fill(0.0);
  return 0;
}

void Update_Safety_Factors_From_NAD(Partial_Safety_Factors* factors) {
  if (!factors || factors->mode == 0) return;
  // The set of an annex that is not in force holds the recommended values
  // under its name: they are not the position's factors, which stay as they
  // are (and are saved so) until the annex is in force.
  if (Get_NAD_Load_Problem()) return;
  const std::array<double*, 9> places = Annex_Factors(*factors);
  NAD_Safety_Factor_Array values;
  // The array starts with the block's present values because an aluminium annex fills only two
  // places. A gamma_M2 of 1.25 then goes in and comes back unchanged instead of being replaced by
  // an unset number.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = *places[i];
  Get_NAD_Safety_Factors(factors->kind, &values);
  for (std::size_t i = 0; i < values.size(); ++i) *places[i] = values[i];
  // These two factors are not part of the nine-place array and are taken from the EN 1993 group
  // even when the kind is aluminium.
  const NAD_EC3_Group& group = Get_NAD_EC3_Parameters();
  factors->gamma_M_ser = group.ec3_8.gamma_M_ser;
  factors->gamma_M_fi = group.ec3_1.gamma_M_fi;
}

void Clear_Safety_Factors(Partial_Safety_Factors* factors) {
  if (!factors) return;
  *factors = Partial_Safety_Factors{};
}

void Copy_Safety_Factors(const Partial_Safety_Factors* source, Partial_Safety_Factors* destination) {
  if (!destination) return;
  // Source and destination must be two different blocks, since the destination is cleared before
  // the source is read. Without a source it stays cleared.
  Clear_Safety_Factors(destination);
  if (source) *destination = *source;
}

int Write_Safety_Factors(std::FILE* file, const Partial_Safety_Factors* factors) {
  if (!file || !factors) return 1;
  // All_Factors needs a modifiable block, so the pointers are taken from a copy.
  Partial_Safety_Factors f = *factors;
  if (std::fprintf(file, " %d\n", SAFETY_FACTORS_BLOCK_VERSION) < 0) return 1;
  if (std::fprintf(file, " %d\n", f.mode) < 0) return 1;
  for (const double* factor : All_Factors(f))
    if (Write_Position_Items(file, " %lf", *factor) < 0) return 1;
  return Write_Position_Items(file, " %lf\n", 0.0) < 0 ? 1 : 0;
}

int Read_Safety_Factors(File_Words& file, Partial_Safety_Factors* factors) {
  if (!factors) return 1;
  int version = 0;
  if (!Read_Block_Version(file, &version, SAFETY_FACTORS_BLOCK_VERSION)) return 1;

  // Starting from the caller's values lets factors that an older version lacks survive, and an
  // early return leaves the caller's block as it was.
  Partial_Safety_Factors f = *factors;
  if (!Read_Block_Number(file, &f.mode)) return 1;
  for (double* factor : Annex_Factors(f))
    if (!Read_Block_Number(file, factor)) return 1;
  // What each version added.
  if (version >= VERSION_GAMMA_M_SER && !Read_Block_Number(file, &f.gamma_M_ser)) return 1;
  if (version >= VERSION_GAMMA_M_FI && !Read_Block_Number(file, &f.gamma_M_fi)) return 1;
  // Read only to move past the number, so that the next block starts at its own first word.
  double reserved = 0.0;
  if (version >= VERSION_RESERVED && !Read_Block_Number(file, &reserved)) return 1;
  *factors = f;
  return 0;
}

void Print_Safety_Factors(const Partial_Safety_Factors* factors, std::FILE* list, unsigned selection) {
  if (!factors || !list) return;
  if (factors->mode == 0)
    Write_List_Text(list, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"_cp, List_Line_Prefix);
  for (const Factor_Line& line : FACTOR_LINES) {
    // Selection 0 shares no bit with any mask and would print nothing by the bit test, so it is
    // handled separately.
    const bool printed = selection == SAFETY_FACTORS_ALL ? line.mask != GAMMA_M5_LINE : (selection & line.mask) != 0;
    if (printed) Write_List_Text(list, line.format, List_Line_Prefix, factors->*line.factor);
  }
}
