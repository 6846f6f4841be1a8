/*
 * Reads and writes a position's load-introduction settings, gathers the utilisations of its checks
 * and derives the geometry those checks use. A read fills a fresh block of initial values and
 * copies it over only once the whole layout has been accepted. Utilisations enter three maxima
 * that are only ever raised during a run, so they have to be cleared before the next one. The
 * table of checks decides which limit state a utilisation counts for and how it is named. Rib
 * defaults are applied before normalisation and the entered values restored afterwards, through
 * one set of values shared at file scope.
 */
#include "position/load_introduction_block.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/cross_section_block.h"
#include "cross_sections/library_profiles.h"
#include "output/utilisation.h"
#include "platform/cp850_text.h"
#include "shell/position_file_text.h"
#include "shell/block_switches.h"
#include "position/file_version.h"
#include "position/position_record.h"

namespace {

// Every number of the block is read here: one whitespace-separated item,
// which must be there and, for a double, finite; every switch within its
// documented values (see block_switches.h).
bool Read_Items(File_Words& file, int v, Load_Introduction_Block& b) {
  // The layout grows with the version, so each early return leaves the later members at the values
  // the caller's Init gave them. Version 16, for example, stops after two switches and keeps
  // HE280A as the crossing girder.
  if (!Read_On_Off(file, &b.ultimate)) return false;
  if (v <= 13) {  // one meaningful switch
    // The second number must still be consumed to keep the following words in step, but its value
    // is discarded: ultimate 1 gives serviceability 0, whatever stood there.
    if (!Read_Block_Number(file, &b.serviceability)) return false;
    b.serviceability = b.ultimate ? 0 : 1;
    return true;
  }
  if (!Read_On_Off(file, &b.serviceability)) return false;
  if (v <= 17) return true;
  if (!Read_On_Off(file, &b.transverse_load) ||
      !Read_Block_Switch(file, &b.load_kind, LOAD_BY_CROSSING_GIRDER, LOAD_OTHER) ||
      !Read_Block_Switch(file, &b.location, LOAD_IN_SPAN, LOAD_AT_GIRDER_END) ||
      !Read_Block_Number(file, &b.plate_thickness) || !Read_Block_Number(file, &b.plate_weld) ||
      !Read_Block_Number(file, &b.end_distance))
    return false;
  // Unlike the bool helpers around it, this reader reports success as 0.
  if (Read_Cross_Section(file, &b.crossing_girder) != 0) return false;
  // Version 18 ends with the section, so ribs stays 0 there.
  return v < 19 || Read_On_Off(file, &b.ribs);
}

// The web height between the flanges and the larger fillet width at the
// web-flange junctions of the girder.
double Web_Height(const Cross_Section& girder) { return girder.h - girder.t_fo - girder.t_fu; }
double Larger_Fillet(const Cross_Section& girder) {
  double top = 0.0, bottom = 0.0;
  Get_Fillet_Sizes(girder, &top, &bottom, nullptr);
  return std::max(top, bottom);
}

// The rib inputs that Apply_Load_Intro_Defaults keeps for the Restore.
struct Kept_Rib_Inputs {
  double length = 0.0;   // transverse stiffener b_fo (rib length), mm
  double width = 0.0;    // transverse stiffener h (rib width), mm
  double cut_out = 0.0;  // c_st, mm
};
// Not tied to a position, so Restore must get the one that Apply got. A second Apply in between
// would store the filled-in defaults here and lose the entered values.
Kept_Rib_Inputs Kept;

constexpr double ABSENT = 0.01;  // mm: a rib input below it was left empty

// What the list calls a check, and its limit state.
struct Check_Entry {
  Load_Intro_Check check;
  const char* name;  // code page 850
  bool ultimate;
};
// none has no row, which makes its lookup fail: its name is empty and it counts as not ultimate.
constexpr Check_Entry CHECKS[] = {
    {Load_Intro_Check::web_crushing, "Stegpressung (GZT)", true},
    {Load_Intro_Check::elastic_behaviour, "Elastisches Verhalten (GZG)", false},
    {Load_Intro_Check::flange_bending, "Flanschbiegung (GZG)", false},
    {Load_Intro_Check::bottom_flange_capacity, "Unterflanschtragfähigkeit (GZT)"_cp, true},
    {Load_Intro_Check::bottom_flange_bending, "Unterflanschbiegung (GZG)", false},
    {Load_Intro_Check::ribs_ultimate, "Rippen (GZT)", true},
    {Load_Intro_Check::ribs_serviceability, "Rippen (GZG)", false},
    {Load_Intro_Check::rail_welds, "Schienenschweißnähte"_cp, true},
    {Load_Intro_Check::flange_welds, "Halsnähte (GZT)"_cp, true},
    {Load_Intro_Check::rail_bolts, "HV-Schrauben", true},
    {Load_Intro_Check::patch_loading, "Querlastbeulen (GZT)", true},
    {Load_Intro_Check::patch_load_interaction, "Interaktion Querlast/Biegung (GZT)", true},
};

const Check_Entry* Find_Check(Load_Intro_Check check) {
  for (const Check_Entry& entry : CHECKS)
    if (entry.check == check) return &entry;
  return nullptr;
}

// U into one maximum, noting its governing check where it is taken.
void Enter(double& maximum, Load_Intro_Governing& governing, Load_Intro_Check check, double U, int combination,
           const char* failure) {
  // Check, combination and failure text are replaced together, so they always describe the same
  // utilisation. A text passed with a U that did not fail is dropped.
  if (Raise_Utilisation_Maximum(maximum, U))
    governing = {check, combination, Utilisation_Failed(U) ? failure : nullptr};
}

}  // namespace

void Init_Load_Introduction_Block(Load_Introduction_Block* block) {
  if (!block) return;
  *block = Load_Introduction_Block{};
  // Has to follow the assignment, which would otherwise reset the section.
  Set_Profile_HE280A(&block->crossing_girder);
}

void Copy_Load_Introduction_Block(const Load_Introduction_Block* source, Load_Introduction_Block* destination) {
  if (!source || !destination || source == destination) return;
  // The copy is completed here first, so the destination is written in a single assignment at the
  // end.
  Load_Introduction_Block copy = *source;
  Copy_Cross_Section(&source->crossing_girder, &copy.crossing_girder);
  *destination = copy;
}

void Clear_Load_Introduction_Result(Position_Record* position) {
  if (!position) return;
  Load_Introduction_Block& b = position->load_intro;
  // Only the combined maxima are reset; results of single checks, such as U_ribs and
  // U_interaction, keep their values.
  b.max_U = b.max_U_ultimate_checks = b.max_U_serviceability_checks = 0.0;
  b.governing = b.governing_ultimate = b.governing_serviceability = Load_Intro_Governing{};
  b.connections_verified = 0;
}

bool Is_Ultimate_Load_Intro_Check(Load_Intro_Check check) {
  const Check_Entry* entry = Find_Check(check);
  return entry && entry->ultimate;
}

void Enter_Load_Intro_Utilisation(Load_Introduction_Block* block, Load_Intro_Check check, double U, int combination,
                                  const char* failure) {
  if (!block) return;
  if (check == Load_Intro_Check::rail_welds || check == Load_Intro_Check::rail_bolts ||
      check == Load_Intro_Check::flange_welds)
    block->connections_verified = 1;
  Enter(block->max_U, block->governing, check, U, combination, failure);
  if (check == Load_Intro_Check::none) {
    // The run as a whole: a limit state whose checks computed a utilisation
    // keeps it, as its list line does; one without fails with the run.
    if (!Utilisation_Computed(block->max_U_ultimate_checks))
      Enter(block->max_U_ultimate_checks, block->governing_ultimate, check, U, combination, failure);
    if (!Utilisation_Computed(block->max_U_serviceability_checks))
      Enter(block->max_U_serviceability_checks, block->governing_serviceability, check, U, combination, failure);
    // Without this return, none would go on to the serviceability branch, since it is not an
    // ultimate check.
    return;
  }
  if (Is_Ultimate_Load_Intro_Check(check))
    Enter(block->max_U_ultimate_checks, block->governing_ultimate, check, U, combination, failure);
  else
    Enter(block->max_U_serviceability_checks, block->governing_serviceability, check, U, combination, failure);
}

std::string Load_Intro_Check_Name(const Load_Intro_Governing& governing) {
  const Check_Entry* entry = Find_Check(governing.check);
  if (!entry) return "";
  std::string name = entry->name;
  if (governing.combination > 0) name += ", Lk " + std::to_string(governing.combination);
  return name;
}

int Write_Load_Introduction_Block(std::FILE* file, const Load_Introduction_Block* block) {
  if (!file || !block) return 1;
  const Load_Introduction_Block& b = *block;
  // The order of all writes must match Read_Items in its newest layout: ultimate first, the ribs
  // switch last, after the section.
  if (std::fprintf(file, " %d %d\n", b.ultimate, b.serviceability) < 0) return 1;
  if (Write_Position_Items(file, " %d %d %d %lf %lf %lf\n", b.transverse_load, b.load_kind, b.location,
                           b.plate_thickness, b.plate_weld, b.end_distance) < 0)
    return 1;
  if (Write_Cross_Section(file, &b.crossing_girder) != 0) return 1;
  return std::fprintf(file, " %d\n", b.ribs) < 0 ? 1 : 0;
}

int Read_Load_Introduction_Block(File_Words& file, Load_Introduction_Block* block, int version) {
  if (!block || !Is_Readable_File_Version(version)) return 1;
  Load_Introduction_Block read;
  Init_Load_Introduction_Block(&read);
  if (!Read_Items(file, Layout_Version(version), read)) return 1;
  Copy_Load_Introduction_Block(&read, block);
  return 0;
}

bool Patch_Loading_Asked_For(const Position_Record& position) {
  // The loaded flange matters only for a crane-runway girder; a bending girder qualifies with
  // either.
  return position.load_intro.transverse_load && (position.load_flange == LOAD_FLANGE_TOP || !position.crane_girder);
}

bool Bending_Girder_Loaded_Below(const Position_Record& position) {
  // A support counts as below even when load_flange says top.
  return !position.crane_girder &&
         (position.load_intro.load_kind == LOAD_BY_SUPPORT || position.load_flange == LOAD_FLANGE_BOTTOM);
}

Web_Root_Load_Length Get_Web_Root_Load_Length(const Position_Record& position, double s_s, double t_f, double r) {
  Web_Root_Load_Length l;
  l.spread = t_f + r;
  // With s_s = 100, t_f = 13 and r = 24 the spread is 37 and the length 174.
  l.length = s_s + 2.0 * l.spread;
  const Load_Introduction_Block& b = position.load_intro;
  if (position.crane_girder || b.location != LOAD_AT_GIRDER_END) return l;
  l.c = std::max(b.end_distance, 0.0);
  // At c equal to the spread both formulas agree, so the length does not jump. In the example
  // above, c = 10 gives 100 + 37 + 10 = 147.
  if (!(l.c < l.spread)) return l;
  l.cut_by_end = true;
  l.length = s_s + l.spread + l.c;
  return l;
}

Load_Rib_Extent Get_Load_Rib_Extent(const Cross_Section& girder, double l_st) {
  Load_Rib_Extent rib;
  rib.l_st = l_st;
  rib.h_w = Web_Height(girder);
  // The lower bound matters for a section without fillets: the strict comparison below would
  // otherwise treat a rib of exactly h_w as short.
  rib.fillet = std::max(Larger_Fillet(girder), LOAD_RIB_LENGTH_TOLERANCE);
  // With h_w = 270 and a fillet of 27 the limit is 243: a rib of 250 is verified with 270, one of
  // 200 with 200. The negated comparison also takes a NaN length as not given.
  rib.full_height = !(l_st >= LOAD_RIB_LENGTH_GIVEN) || l_st > rib.h_w - rib.fillet;
  rib.length = rib.full_height ? rib.h_w : l_st;
  return rib;
}

int Normalize_Load_Introduction(Position_Record* position) {
  if (!position) return 0;
  Load_Introduction_Block& b = position->load_intro;
  if (position->crane_girder) {
    b.ribs = 0;
    b.ribs_full_height = 0;
    return 0;
  }
  if (position->transverse_stiffeners && b.ribs) {
    // A reference, so the assignment below changes the stiffener of the position itself.
    double& length = position->transverse_stiffener.b_fo;
    const Load_Rib_Extent rib = Get_Load_Rib_Extent(position->girder, length);
    // A length not given stays as it is, though the rib is still marked full height. Repeating the
    // call changes nothing, as h_w again counts as full height.
    if (rib.full_height && length >= LOAD_RIB_LENGTH_GIVEN) length = rib.length;
    b.ribs_full_height = rib.full_height ? 1 : 0;
  } else {
    b.ribs_full_height = 0;
  }
  // Only a location in the span is moved; a load at the girder end stays there.
  if (Bending_Girder_Loaded_Below(*position) && b.location == LOAD_IN_SPAN) b.location = LOAD_AT_INTERMEDIATE_SUPPORT;
  return 0;
}

void Apply_Load_Intro_Defaults(Position_Record* position) {
  if (!position) return;
  Cross_Section& rib = position->transverse_stiffener;
  const Cross_Section& girder = position->girder;
  // Must come before the defaults, which overwrite these same members.
  Kept = {rib.b_fo, rib.h, position->c_st};
  if (rib.b_fo < ABSENT) rib.b_fo = Web_Height(girder);
  // The narrower flange limits the width: flanges of 300 and 280 with a web of 10 give (280 - 10)
  // / 2 = 135.
  if (rib.h < ABSENT) rib.h = std::max(0.0, (std::min(girder.b_fo, girder.b_fu) - girder.t_w) / 2.0);
  if (position->c_st < ABSENT) position->c_st = 1.5 * Larger_Fillet(girder);
}

void Restore_Load_Intro_Inputs(Position_Record* position) {
  if (!position) return;
  // All three are written back unconditionally, which also undoes a length that normalisation set
  // to h_w. Without an earlier Apply this would write zeros.
  position->transverse_stiffener.b_fo = Kept.length;
  position->transverse_stiffener.h = Kept.width;
  position->c_st = Kept.cut_out;
}
