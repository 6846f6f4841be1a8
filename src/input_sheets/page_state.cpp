#include "input_sheets/page_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "calculation/input_check.h"
#include "cross_sections/cross_section_check.h"
#include "crane_runway/fatigue_parameters.h"
#include "input_sheets/buckling_page.h"
#include "input_sheets/fastener_block.h"
#include "input_sheets/load_tables.h"
#include "position/open_position.h"
#include "position/window_save.h"
#include "platform/cp850_text.h"
#include "position/position_init.h"
#include "widgets/screen_colours.h"

Details_Page_State Details_Page;
Fatigue_Head_Page_State Fatigue_Head_Page;

Choice_Entry Rail_Form_Choices[RAIL_FORM_CHOICES];
Choice_Entry A_Rail_Size_Choices[A_RAIL_COUNT];
Choice_Entry F_Rail_Size_Choices[F_RAIL_COUNT];
Choice_Entry Crane_Class_Choices[CRANE_CLASS_CHOICES];
Choice_Entry Rail_Wear_Choices[RAIL_WEAR_CHOICES];
Choice_Entry Load_Intro_Kind_Choices[LOAD_INTRO_KIND_CHOICES];
Choice_Entry Flange_Choices[2];
Choice_Entry Wheel_Load_Side_Choices[2];

namespace {

// The A-rails from this index on have the head width of the larger F-rail
// (A 120 and A 150: F 120), those below it that of the smaller (F 100).
constexpr int FIRST_A_RAIL_OF_LARGE_F = 5;

// A stiffener count typed as a number is cut to a whole number after this
// is added to its magnitude, so that 2.95 gives 3 and 2.85 gives 2, -2
// stays -2 (for the input check to refuse) and -2.95 gives -3.
constexpr double COUNT_ROUNDING = 0.1;

// The texts of the rail sizes' lists ("%.0f" of the head widths).
std::array<std::array<char, 8>, A_RAIL_COUNT> a_rail_texts{};
std::array<std::array<char, 8>, F_RAIL_COUNT> f_rail_texts{};
std::array<std::array<char, 4>, CRANE_CLASS_CHOICES> crane_class_texts{};

// The position the page copies were filled from (none: not filled, or
// written back already): only its copies go back.
const Position_Record* page_copies_of = nullptr;

// One of the seven fields of the position (context) scaled, its digits
// kept by the window for the way back.
const double* Dialog_Unit_Field_Of(int field, void* context) {
  return &(static_cast<const Position_Record*>(context)->*DIALOG_UNIT_FIELDS[field].field);
}

double To_Dialog_Field(double, double factor, int field, void* context) {
  return Kept_Dialog_Value(Dialog_Unit_Field_Of(field, context), factor);
}

double To_Calculation_Field(double, double factor, int field, void* context) {
  return Kept_Calculation_Value(Dialog_Unit_Field_Of(field, context), factor);
}

// The whole count of a count typed (COUNT_ROUNDING), within the range of an
// int: a count beyond it is taken as the largest (the input check corrects
// any count above 5, or 15, with its note).  NaN is no count: 0.
int Whole_Count(double typed) {
  if (std::isnan(typed)) return 0;
  const double most = std::numeric_limits<int>::max();
  const double whole = std::trunc(std::fabs(typed) + COUNT_ROUNDING);
  return static_cast<int>(std::copysign(std::min(whole, most), typed));
}

// The fastening means of a shear-resistant rail from the page's switches.
int Fastening_Means(const Details_Page_State& d) {
  if (!d.rail_welded) return RAIL_BOLTED;
  if (!d.rail_intermittent) return RAIL_CONTINUOUS_WELDS;
  return d.rail_staggered ? RAIL_STAGGERED_WELDS : RAIL_INTERMITTENT_WELDS;
}

// The rail's bolts are shown on the crane-runway pages of the fatigue and
// load-introduction editions only.  Plate buckling keeps them as read: their
// conversion back runs the admissibility check, which would complete the
// empty bolt record of a position without rail, so that an untouched
// position would not be saved as it was read.  The edition never changes in
// a run, so both directions always agree.
bool Shows_Rail_Bolts(const Position_Record& p) { return !p.plate_buckling; }

// The page plate back in the section it stands for: its width as h and its
// thickness as t_w (the rib's length as b_fo, Convert_Details_From_Dialog).
// The section's other input stays as it is (what a file holds there is
// saved as read, and the input check says what it takes of it); its
// material and derived values are the refresh's.
void Put_Plate_Into_Section(Cross_Section* section, const Plate_Record& plate) {
  section->h = plate.b;
  section->t_w = plate.t;
}

// The sizes the page offers for the two rail forms (Check_Details_Page_
// Options): the form not in use offers the size of the head width nearest
// the one in use.  What fastens the rail is the position's (the fastening
// each form takes is the option's and the input check's to set, as in a
// batch run of the file): the bolts of a shear-resistant rail stay as
// entered, bolts that are no high-strength bolts are refused by the input
// check, never raised to another class or strength unseen.
void Match_Rail_Sizes(const Crane_Rail_Record& rail, Details_Page_State& d) {
  if (rail.kind == RAIL_FORM_A) {
    d.f_rail_size = d.a_rail_size >= FIRST_A_RAIL_OF_LARGE_F ? 1 : 0;
  } else if (rail.kind == RAIL_FORM_F) {
    if (d.f_rail_size == 0 && d.a_rail_size >= FIRST_A_RAIL_OF_LARGE_F) d.a_rail_size = FIRST_A_RAIL_OF_LARGE_F - 1;
    if (d.f_rail_size == 1 && d.a_rail_size < FIRST_A_RAIL_OF_LARGE_F) d.a_rail_size = FIRST_A_RAIL_OF_LARGE_F;
  }
}

}  // namespace

void Init_Details_Choice_Lists(int active) {
  Details_Page_State& d = Details_Page;
  if (d.choice_lists_filled) return;
  d.choice_lists_filled = 1;
  const int colour = active ? Screen_Colours.black : Screen_Colours.silver;
  const auto fill = [colour](Choice_Entry* entries, std::initializer_list<const char*> texts) {
    for (const char* text : texts) *entries++ = {colour, text};
  };
  fill(Rail_Form_Choices, {"Flachstahl", "Form A", "Form F", "Sonderform"});
  for (int i = 0; i < A_RAIL_COUNT; ++i) {
    std::snprintf(a_rail_texts[i].data(), a_rail_texts[i].size(), "%.0f", Get_A_Rail_Size(i));
    A_Rail_Size_Choices[i] = {colour, a_rail_texts[i].data()};
  }
  for (int i = 0; i < F_RAIL_COUNT; ++i) {
    std::snprintf(f_rail_texts[i].data(), f_rail_texts[i].size(), "%.0f", Get_F_Rail_Size(i));
    F_Rail_Size_Choices[i] = {colour, f_rail_texts[i].data()};
  }
  for (int i = 0; i < CRANE_CLASS_CHOICES; ++i) {
    std::snprintf(crane_class_texts[i].data(), crane_class_texts[i].size(), "S%d", i);
    Crane_Class_Choices[i] = {colour, crane_class_texts[i].data()};
  }
  fill(Rail_Wear_Choices, {"neuwertig", "12.5%    ", "25%      "});
  fill(Load_Intro_Kind_Choices, {"Trägerkreuzung      "_cp, "aufgeschweißtes Blech"_cp, "Auflager            ",
                                 "Sonstiges           "});
  fill(Flange_Choices, {"Obergurt ", "Untergurt"});
  fill(Wheel_Load_Side_Choices, {"Radlast am Obergurt ", "Radlast am Untergurt"});
}

void Convert_Details_To_Dialog(Position_Record* position) {
  if (!position) return;
  Position_Record& p = *position;
  Details_Page_State& d = Details_Page;

  Init_Plate(&d.plate);
  Copy_Material(&p.material, &d.plate.material);
  if (p.load_introduction) {
    d.plate.t = p.transverse_stiffener.t_w;
    d.plate.b = p.transverse_stiffener.h;
    d.plate.l = p.transverse_stiffener.b_fo;
    Check_Plate(&d.plate, nullptr, 0, PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH, "");
  } else {
    d.plate.t = p.girder.t_w;
    d.plate.b = p.girder.h;
    Check_Plate(&d.plate, nullptr, 0, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL, "");
  }

  Scale_Dialog_Unit_Fields(position, true, To_Dialog_Field, position);

  // The index of the form in use comes from the rail; the other form's is
  // the window's memory of the person's choice, set anew after a read.
  const Crane_Rail_Record& rail = p.crane_rail;
  const Open_Position_Record& open = Open_Position(p);
  d.a_rail_size = rail.kind == RAIL_FORM_A ? rail.size_index : open.a_rail_size;
  d.f_rail_size = rail.kind == RAIL_FORM_F ? rail.size_index : open.f_rail_size;
  d.rail_welded = rail.means > RAIL_BOLTED;
  d.rail_intermittent = rail.means > RAIL_CONTINUOUS_WELDS;
  d.rail_staggered = rail.means > RAIL_INTERMITTENT_WELDS;

  if (Shows_Rail_Bolts(p)) Convert_Fastener_To_Dialog(&p.crane_rail.fastener);
  Convert_Buckling_To_Dialog(&p.buckling);
  Load_Fatigue_Head_Fields(&p.fatigue_block);
  for (int g = 0; g < 3; ++g) d.stiffener_counts[g] = p.layouts[g].count;
  page_copies_of = position;
}

void Convert_Details_From_Dialog(Position_Record* position) {
  if (!position) return;
  Position_Record& p = *position;
  const Details_Page_State& d = Details_Page;
  // Only the copies made from this position go back into it: copies of
  // another (or none at all) would overwrite its girder and rail.
  const bool copies_are_its_own = page_copies_of == position;
  page_copies_of = nullptr;

  if (copies_are_its_own) {
    Open_Position_Record& open = Open_Position(p);
    open.a_rail_size = d.a_rail_size;
    open.f_rail_size = d.f_rail_size;
    if (p.plate_buckling && p.direct_stress_input) {
      // The girder of "Träger" is kept by the window while the panel
      // stands for it (Take_Option_Changes): the panel is a parametric
      // flat bar.
      p.girder.source = SECTION_SOURCE_PARAMETRIC;
      p.girder.kind = PROFILE_FLAT_BAR;
      Put_Plate_Into_Section(&p.girder, d.plate);
    } else if (p.load_introduction) {
      Put_Plate_Into_Section(&p.transverse_stiffener, d.plate);
      p.transverse_stiffener.b_fo = d.plate.l;
    }
  }

  Scale_Dialog_Unit_Fields(position, false, To_Calculation_Field, position);

  if (copies_are_its_own) {
    Crane_Rail_Record& rail = p.crane_rail;
    if (rail.kind == RAIL_FORM_A) rail.size_index = d.a_rail_size;
    if (rail.kind == RAIL_FORM_F) rail.size_index = d.f_rail_size;
    rail.means = Fastening_Means(d);
  }
  if (Shows_Rail_Bolts(p)) Convert_Fastener_From_Dialog(&p.crane_rail.fastener);
  Convert_Buckling_From_Dialog(&p.buckling);
  if (copies_are_its_own) {
    Store_Fatigue_Head_Fields(&p.fatigue_block);
    for (int g = 0; g < 3; ++g) p.layouts[g].count = Whole_Count(d.stiffener_counts[g]);
  }
}

int Check_Details_Page_Options(Position_Record* position, int show_messages) {
  if (!position) return 1;
  Position_Record& p = *position;
  if (p.crane_girder) Match_Rail_Sizes(p.crane_rail, Details_Page);
  Convert_Details_From_Dialog(&p);
  // What the person changed of the options: what the value left held is
  // kept, what the value chosen held comes back.
  Take_Option_Changes(p);
  // A material the person changed goes to the parts first: the position
  // read back as the window would save it would otherwise hold them with
  // the material they had, which its check corrects or refuses.  Then the
  // position as the window would save it, read as a batch run reads it,
  // with what the refresh derives of it.
  Give_Changed_Parts_The_Position_Material(p);
  // The notch points as the person left them: those the check (the read's
  // as well) generates anew take back the switches and categories of the
  // points that stood at their places.
  Keep_Notch_Points(p);
  const auto before_check = std::make_unique<Position_Record>(p);
  Take_Window_Changes(p);
  Derive_Refreshed_Materials(p);
  const int result = Check_Position_Input(&p, nullptr, 0, show_messages);
  Take_Notch_Points_Back(p, *before_check);
  Keep_Corrections_For_The_Save(p);
  Set_Damage_Equivalence_Factors(&p, nullptr);
  Remember_Refreshed_Position(p);
  Convert_Details_To_Dialog(&p);
  return result;
}

void Load_Fatigue_Head_Fields(const Fatigue_Block* block) {
  if (!block) return;
  Fatigue_Head_Page_State& h = Fatigue_Head_Page;
  h.design_concept = block->design_concept;
  h.consequence = block->consequence_class;
  h.standardised = block->gamma_Mf_standard;
  h.gamma_Mf = block->gamma_Mf;
}

void Store_Fatigue_Head_Fields(Fatigue_Block* block) {
  if (!block) return;
  const Fatigue_Head_Page_State& h = Fatigue_Head_Page;
  block->design_concept = h.design_concept;
  block->consequence_class = h.consequence;
  block->gamma_Mf_standard = h.standardised;
  block->gamma_Mf = h.gamma_Mf;
}

void Register_Page_Unit_Conversion() {
  Unit_Conversion_Hook hook;
  hook.to_calculation = [](Position_Record* position) {
    Store_Load_Tables(position);
    Convert_Details_From_Dialog(position);
  };
  hook.to_dialog = Convert_Details_To_Dialog;
  Set_Unit_Conversion_Hook(hook);
}
