/*
 * Keeps the EN 1993 (steel) parameters of a national annex: writes them as two headed sections,
 * reads them back from the current form or from two older list layouts, and compares two groups.
 * Reading searches for a heading line, sets the defaults and then overwrites them as far as the
 * section's version goes. The version left in each block also steers the comparison, which passes
 * over blocks whose version is too low. Separately from that data, the last part fills the global
 * flags that tell which rules are shown for the running application.
 */
#include "materials/nad_ec3_group.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "materials/installed_applications.h"
#include "materials/nad_damage_guard.h"
#include "materials/text_lines.h"

// Indexed by the RULE_ constants. All entries are 0 until Select_NAD_Rules_Shown has run, and each
// later run replaces them.
std::array<int, NAD_EC3_RULE_COUNT> NAD_EC3_Rules_Shown{};

namespace {

// Section search keys of the group body and of the old list.
constexpr const char* EC3_1_KEY = " EC3-1 Parameter";
constexpr const char* EC3_8_KEY = " EC3-8 Parameter";
// The blank after "EC3" keeps this key from matching the " EC3-1 Parameter" and " EC3-8 Parameter"
// lines, which have a hyphen there.
constexpr const char* OLD_EC3_KEY = " EC3 Parameter";
// Searches stop at a line beginning with this, so a section absent from one entry is not taken
// from the entry after it.
constexpr const char* NEXT_ENTRY_KEY = "#NAD";

constexpr std::size_t SECTION_LINE_LENGTH = 299;
constexpr double COMPARE_TOLERANCE = 0.0001;  // values in the annex files carry at most 4 decimals that matter

}  // namespace

void Init_EC3_1_Block(EC3_1_Block* block) {
  if (block) *block = EC3_1_Block{};
}

void Init_EC3_8_Block(EC3_8_Block* block) {
  if (block) *block = EC3_8_Block{};
}

void Init_NAD_EC3_Group(NAD_EC3_Group* group) {
  if (group) *group = NAD_EC3_Group{};
}

// ---------------------------------------------------------------------------
// Writing

void Write_EC3_1_Block(std::FILE* file, const EC3_1_Block* b) {
  // The number is the layout written, not b->version: all items up to version 5 follow, whatever
  // version the block was read from. A new item needs a higher number here and a matching step in
  // Read_EC3_1_Body.
  std::fprintf(file, " %d", 5);
  for (double value : {b->gamma_M0, b->gamma_M1, b->gamma_M2, b->gamma_M0_accidental, b->gamma_M1_accidental,
                       b->gamma_M2_accidental})
    std::fprintf(file, " %lf", value);
  std::fprintf(file, " %d", b->apply_f_to_chi_LT);
  std::fprintf(file, " %lf", b->gamma_M_fi);
  std::fprintf(file, "\n");
  std::fprintf(file, " %lf %lf %d %lf %d %lf\n", b->lambda_LT_0, b->beta, b->f_given, b->f, b->k_c_from_table_6_6,
               b->k_c);
  // All elastic denominators come before the plastic ones; the reader assigns them by position
  // alone.
  for (double value : b->e0_elastic) std::fprintf(file, " %lf", value);
  for (double value : b->e0_plastic) std::fprintf(file, " %lf", value);
  std::fprintf(file, "\n");
}

void Write_EC3_8_Block(std::FILE* file, const EC3_8_Block* b) {
  // As in the EC3-1 block, this is the version of the layout written, and the order below must
  // stay that of Read_EC3_8_Body.
  std::fprintf(file, " %d", 5);
  for (double value : {b->gamma_M3, b->gamma_M4, b->gamma_M5, b->gamma_M6_ser, b->gamma_M7, b->gamma_M3_ser})
    std::fprintf(file, " %lf", value);
  std::fprintf(file, "\n");
  std::fprintf(file, " %d %lf\n", b->shear_lag_note, b->eta);
  // Row by row, so the reader gets [0][0], [0][1], [1][0], [1][1].
  for (const auto& row : b->gamma_Mf)
    for (double value : row) std::fprintf(file, " %lf", value);
  std::fprintf(file, "\n");
  std::fprintf(file, " %lf %lf\n", b->gamma_M_ser, b->gamma_Mu);
}

// The headings are the same constants the reader searches for. The group's header number is not
// written; only the two old list layouts carry one.
void Write_NAD_EC3_Group(std::FILE* file, const NAD_EC3_Group* group) {
  if (!file || !group) return;
  std::fprintf(file, "%s\n", EC3_1_KEY);
  Write_EC3_1_Block(file, &group->ec3_1);
  std::fprintf(file, "%s\n", EC3_8_KEY);
  Write_EC3_8_Block(file, &group->ec3_8);
}

// ---------------------------------------------------------------------------
// Reading

namespace {

// Since the defaults are set first, items an older version lacks keep them. Version 3, for
// example, supplies eight numbers: three factors, three accidental ones, the chi_LT switch and
// gamma_M_fi; lambda_LT_0 and what follows stay at their defaults.
int Read_EC3_1_Body(File_Words& file, EC3_1_Block* b) {
  Init_EC3_1_Block(b);
  // If the version cannot be read, the block is left with 0, which the comparison passes over.
  b->version = 0;
  int v = 0;
  if (Scan_Annex_Version(file, &v) != 1) return 1;
  // Stored before the values, so a block that ends early still shows the version it was written
  // with.
  b->version = v;
  // What each version added; a version above 5 is read like version 5.
  if (!Read_Annex_Numbers(file, {&b->gamma_M0, &b->gamma_M1, &b->gamma_M2})) return 1;
  if (v >= 1 && !Read_Annex_Numbers(file, {&b->gamma_M0_accidental, &b->gamma_M1_accidental, &b->gamma_M2_accidental}))
    return 1;
  if (v >= 2 && !Read_Annex_Number(file, &b->apply_f_to_chi_LT)) return 1;
  if (v >= 3 && !Read_Annex_Number(file, &b->gamma_M_fi)) return 1;
  if (v >= 4 && !(Read_Annex_Numbers(file, {&b->lambda_LT_0, &b->beta}) && Read_Annex_Number(file, &b->f_given) &&
                  Read_Annex_Number(file, &b->f) && Read_Annex_Number(file, &b->k_c_from_table_6_6) &&
                  Read_Annex_Number(file, &b->k_c)))
    return 1;
  // The ten denominators of the bow imperfection, elastic then plastic:
  // each read as every other number; a block written without their line
  // keeps the recommended ones.
  if (v >= 5) {
    auto& el = b->e0_elastic;
    auto& pl = b->e0_plastic;
    if (!Read_Annex_Numbers_Or_None(file, {&el[0], &el[1], &el[2], &el[3], &el[4], &pl[0], &pl[1], &pl[2], &pl[3], &pl[4]}))
      return 1;
  }
  return 0;
}

int Read_EC3_8_Body(File_Words& file, EC3_8_Block* b) {
  Init_EC3_8_Block(b);
  b->version = 0;
  int v = 0;
  if (Scan_Annex_Version(file, &v) != 1) return 1;
  if (!Read_Annex_Numbers(file, {&b->gamma_M3, &b->gamma_M4, &b->gamma_M5, &b->gamma_M6_ser, &b->gamma_M7, &b->gamma_M3_ser}))
    return 1;
  // What each version added; a version above 5 is read like version 5.
  if (v >= 2 && !(Read_Annex_Number(file, &b->shear_lag_note) && Read_Annex_Number(file, &b->eta))) return 1;
  if (v >= 3 && !Read_Annex_Numbers(file, {&b->gamma_Mf[0][0], &b->gamma_Mf[0][1], &b->gamma_Mf[1][0], &b->gamma_Mf[1][1]}))
    return 1;
  if (v >= 4 && !Read_Annex_Number(file, &b->gamma_M_ser)) return 1;
  if (v >= 5 && !Read_Annex_Number(file, &b->gamma_Mu)) return 1;
  // Stored only after the last item, unlike in the EC3-1 block: a body that ends early leaves 0
  // and takes no part in the comparison.
  b->version = v;
  return 0;
}

}  // namespace

int Read_EC3_1_Block(File_Words& file, EC3_1_Block* block) {
  return Read_Refusing_Damaged_Words(file, block, [&] { return Read_EC3_1_Body(file, block); });
}

int Read_EC3_8_Block(File_Words& file, EC3_8_Block* block) {
  return Read_Refusing_Damaged_Words(file, block, [&] { return Read_EC3_8_Body(file, block); });
}

// Reads line by line for one beginning with wanted. On success the position is just after that
// line, ready for the numbers; otherwise it goes back to where the search began, so the caller can
// try another key over the same lines. A null stop lets the search run to the end of the file.
int Seek_NAD_Section(File_Words& file, const char* wanted, const char* stop, std::string* found_line) {
  if (!wanted) return SECTION_END_OF_FILE;
  const File_Words::Mark start = file.Here();
  if (!start.valid) return SECTION_END_OF_FILE;
  std::string line;
  while (file.Read_Line(&line, SECTION_LINE_LENGTH)) {
    if (Begins_With(line, wanted)) {
      if (found_line) *found_line = line;
      return SECTION_FOUND;
    }
    if (stop && Begins_With(line, stop)) {
      file.Return_To(start);
      return SECTION_NEXT_ENTRY;
    }
  }
  file.Return_To(start);  // also clears the end-of-file state
  return SECTION_END_OF_FILE;
}

namespace {

// The oldest layout of the old list: after " EC3-8 Parameter" the header, an
// EC3_1 block and the six EN 1993-1-8 factors without a version.
int Read_Oldest_EC3_Layout(File_Words& file, NAD_EC3_Group* group) {
  const int found = Seek_NAD_Section(file, EC3_8_KEY, NEXT_ENTRY_KEY);
  if (found != SECTION_FOUND) return found;
  // A section without its header number is damaged, at the end of the file
  // too: a failed read.
  if (!Read_Annex_Number(file, &group->header)) return 1;
  // In this layout the EC3-1 values stand under the EC3-8 heading, so no second search is made.
  const int result = Read_EC3_1_Body(file, &group->ec3_1);
  if (result == 0) {
    // There is no version to store: ec3_8.version stays at the 0 set by Read_EC3_Body, and the
    // comparison leaves these six factors out.
    EC3_8_Block& b = group->ec3_8;
    Read_Annex_Numbers(file, {&b.gamma_M3, &b.gamma_M4, &b.gamma_M5, &b.gamma_M6_ser, &b.gamma_M7, &b.gamma_M3_ser});
  }
  return result;
}

int Read_EC3_Body(File_Words& file, NAD_EC3_Group* group, int format) {
  Init_NAD_EC3_Group(group);
  // Set to 0 so that a block whose section is never reached counts as not read, although it holds
  // usable defaults.
  group->ec3_1.version = 0;
  group->ec3_8.version = 0;

  if (format == NAD_FORMAT_OLD_LIST) {
    // The failed search has returned to its starting point, so the oldest layout is looked for
    // from the same place.
    if (Seek_NAD_Section(file, OLD_EC3_KEY, NEXT_ENTRY_KEY) != SECTION_FOUND) return Read_Oldest_EC3_Layout(file, group);
    if (!Read_Annex_Number(file, &group->header)) return 1;  // as in the oldest layout
  }

  // Both the current form and the newer old-list layout continue here; they differ only in the
  // heading and header number read above. EC3-1 must come before EC3-8, as the second search
  // starts where the first block ended.
  int found = Seek_NAD_Section(file, EC3_1_KEY, NEXT_ENTRY_KEY);
  if (found != SECTION_FOUND) return found;
  if (Read_EC3_1_Body(file, &group->ec3_1) != 0) return 1;
  found = Seek_NAD_Section(file, EC3_8_KEY, NEXT_ENTRY_KEY);
  if (found != SECTION_FOUND) return found;
  return Read_EC3_8_Body(file, &group->ec3_8);
}

}  // namespace

// One guard spans the whole group, which is why Read_EC3_Body calls the unguarded body readers: a
// damaged word in the EC3-8 block also takes back the header and the EC3-1 values already read.
int Read_NAD_EC3_Group(File_Words& file, NAD_EC3_Group* group, int format) {
  if (!group) return format;
  return Read_Refusing_Damaged_Words(file, group, [&] { return Read_EC3_Body(file, group, format); });
}

// ---------------------------------------------------------------------------
// Comparison

namespace {

// Absorbs rounding from the text form: 1.1 and 1.10005 agree, 1.1 and 1.1002 differ.
bool Differ(double a, double b) { return std::fabs(a - b) > COMPARE_TOLERANCE; }

bool Differ(const EC3_1_Block& a, const EC3_1_Block& b) {
  // Versions 0 and 1 lack the chi_LT switch, so a block of either is not held against a newer one.
  if (a.version < 2 || b.version < 2) return false;
  if (a.apply_f_to_chi_LT != b.apply_f_to_chi_LT || a.f_given != b.f_given ||
      a.k_c_from_table_6_6 != b.k_c_from_table_6_6)
    return true;
  // Both arrays must list the same members in the same order, since they are compared by index; a
  // new value has to go into both.
  const double values_a[] = {a.gamma_M0, a.gamma_M1, a.gamma_M2, a.gamma_M0_accidental, a.gamma_M1_accidental,
                             a.gamma_M2_accidental, a.gamma_M_fi, a.lambda_LT_0, a.beta, a.f, a.k_c};
  const double values_b[] = {b.gamma_M0, b.gamma_M1, b.gamma_M2, b.gamma_M0_accidental, b.gamma_M1_accidental,
                             b.gamma_M2_accidental, b.gamma_M_fi, b.lambda_LT_0, b.beta, b.f, b.k_c};
  for (std::size_t i = 0; i < std::size(values_a); ++i)
    if (Differ(values_a[i], values_b[i])) return true;
  for (std::size_t i = 0; i < a.e0_elastic.size(); ++i)
    if (Differ(a.e0_elastic[i], b.e0_elastic[i]) || Differ(a.e0_plastic[i], b.e0_plastic[i])) return true;
  return false;
}

bool Differ(const EC3_8_Block& a, const EC3_8_Block& b) {
  // Covers blocks not found, not read to their end, or read without a version.
  if (a.version <= 0 || b.version <= 0) return false;
  if (a.shear_lag_note != b.shear_lag_note) return true;
  const double values_a[] = {a.gamma_M3, a.gamma_M4, a.gamma_M5, a.gamma_M6_ser, a.gamma_M7, a.gamma_M3_ser,
                             a.eta, a.gamma_Mf[0][0], a.gamma_Mf[0][1], a.gamma_Mf[1][0], a.gamma_Mf[1][1],
                             a.gamma_M_ser, a.gamma_Mu};
  const double values_b[] = {b.gamma_M3, b.gamma_M4, b.gamma_M5, b.gamma_M6_ser, b.gamma_M7, b.gamma_M3_ser,
                             b.eta, b.gamma_Mf[0][0], b.gamma_Mf[0][1], b.gamma_Mf[1][0], b.gamma_Mf[1][1],
                             b.gamma_M_ser, b.gamma_Mu};
  for (std::size_t i = 0; i < std::size(values_a); ++i)
    if (Differ(values_a[i], values_b[i])) return true;
  return false;
}

}  // namespace

// Two null groups are equal, one null group differs from any other. The header is compared
// whatever the block versions are.
int Compare_NAD_EC3_Groups(const NAD_EC3_Group* a, const NAD_EC3_Group* b) {
  if (!a || !b) return a == b ? 0 : 1;
  if (a->header != b->header) return 1;
  return Differ(a->ec3_1, b->ec3_1) || Differ(a->ec3_8, b->ec3_8) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Rule flags

namespace {

// The lists refer to arrays that live as long as the table, because its entries are
// brace-initialised at namespace scope; a list kept from a temporary entry would not outlast it.
struct Built_In_Rule_Choice {
  int application_number;
  std::initializer_list<int> rules;
};

// Applications registered without masks get their rules by number.
const Built_In_Rule_Choice BUILT_IN_RULE_CHOICES[] = {
    {150, {RULE_STEEL_FACTORS, RULE_GAMMA_M2, RULE_BOLTS_WELDS_PLATES, RULE_EN1993_1_8}},
    {151, {RULE_STEEL_FACTORS, RULE_GAMMA_M2, RULE_ACCIDENTAL, RULE_LATERAL_TORSIONAL}},
    {152, {RULE_STEEL_FACTORS, RULE_GAMMA_M2, RULE_BOLTS_WELDS_PLATES}},
    {153, {RULE_STEEL_FACTORS, RULE_GAMMA_M2, RULE_BOLTS_WELDS_PLATES}},
    {154, {RULE_STEEL_FACTORS, RULE_GAMMA_M2, RULE_BOLTS_WELDS_PLATES, RULE_EN1993_1_5}},
    {34, {RULE_STEEL_FACTORS, RULE_ACCIDENTAL}},
    {242, {RULE_STEEL_FACTORS, RULE_ACCIDENTAL}},
};

}  // namespace

void Select_NAD_Rules_Shown() {
  // Cleared first, so that flags of an earlier run do not remain; an application without masks and
  // not in the table shows none.
  NAD_EC3_Rules_Shown.fill(0);
  if (Running_Application_Has_Masks()) {
    for (int k = 0; k < NAD_EC3_RULE_COUNT; ++k) NAD_EC3_Rules_Shown[k] = Is_NAD_Rule_Shown(EUROCODE_EN1993, k);
    return;
  }
  // Number 34, for example, sets RULE_STEEL_FACTORS and RULE_ACCIDENTAL to 1 and leaves the others
  // at 0.
  const int number = Find_Running_Application();
  for (const Built_In_Rule_Choice& choice : BUILT_IN_RULE_CHOICES)
    if (choice.application_number == number)
      for (int rule : choice.rules) NAD_EC3_Rules_Shown[rule] = 1;
}
