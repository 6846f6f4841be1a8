// What the window holds of the position open at it beyond the position
// file: the one record of it.
//
// An option of a page (a choice list, a radio group, a switch) decides
// what the position holds for what it hides or derives: the eccentricity
// and lateral loads of a wheel that is not on the top flange of a crane
// girder are 0, a single buckling panel stands for the girder as a flat
// bar of its plate, the rail's dimensions follow its form, a butt weld's
// throat is half the web, ...  A position saved while a value is chosen
// holds what that value says.  What the position held under the value the
// person left is kept in this record while the position is open, and comes
// back when that value is chosen again: an option switched to another value
// and back, with nothing else typed, leaves the position as it was
// (Take_Option_Changes, at each refresh of the derived input, which sees
// what the person changed since the refresh before).
//
// What the window saves of the position is what the file read held, but for
// what the person changed and what follows from a change: the record keeps
// the values as read (before the input check puts anything right), the
// values as the last refresh of the derived input left them, and which of
// them the person changed since the read, with what followed from each
// change (window_save.h, which makes and reads these; this unit keeps
// them).  At each refresh the position becomes what the window would
// save, read back as a batch run reads it: the window checks and computes
// that.
//
// Besides, the record holds what the window knows of the position that the
// file does not say: the library profile of a section while its parametric
// input is shown (and the reverse), the rail size offered for the form not
// in use, the switches of the stress combinations of a single buckling
// panel and the stresses of those switched off, whether the wheel moved
// onto the bottom flange at the window and which of its distances the
// person has typed since, the materials of the parts as the last refresh
// left them, the boxes of the input check standing, the library sections as
// their panels last showed them, and the digits of the values shown in
// other units than the position holds them.
//
// The record belongs to one position (by its address) and one read of it:
// it is made anew when a position is read (Position_Read_Count) or another
// position is shown (but for what belongs to the read: the values read,
// the digits of the values on the pages and the switches of the stress
// combinations).  Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cross_sections/cross_section.h"
#include "position/position_file_pieces.h"
#include "position/position_record.h"
#include "position/unit_round_trip.h"

// The rail sizes offered for a form not in use, after a read of a
// position: A 100 and F 100.
inline constexpr int DEFAULT_A_RAIL_SIZE = 4;
inline constexpr int DEFAULT_F_RAIL_SIZE = 0;

// The stress combinations of a single buckling panel
// (Buckling_Block::combination_stresses) and their components.
inline constexpr int STRESS_COMBINATIONS = 4;
inline constexpr int STRESS_COMPONENTS = 4;

// A box of the input check shown at the window: its title and lines.
struct Input_Box {
  std::string title;
  std::vector<std::string> lines;
  bool operator==(const Input_Box&) const = default;
};

struct Open_Position_Record {
  const Position_Record* position = nullptr;
  int read = -1;  // Position_Read_Count() of the position

  // What the window saves of the position (window_save.h), kept with the
  // read.  The position file as read, as an image (position_file_pieces.h):
  // the values the reader gave, before the input check; none for a
  // position not read from a file (a new one, the defaults).  The record
  // as read (its lists in as_read), for the values the input check
  // corrects.
  Position_File_Image as_read;
  std::unique_ptr<Position_Record> read_record;
  // The position as the last refresh of its derived input left it, in the
  // same image; before the first refresh after a read, as the read left it
  // (checked); none for a position never read nor refreshed.
  Position_File_Image refreshed_file;
  // The position as the first refresh after the read left it: a value
  // that holds again what it held then is saved as read.
  Position_File_Image as_opened;
  // The values the person changed since the read, and those that changed
  // with them at a refresh, and the values the input check corrected with
  // a box: a save writes these as the position holds them (the changed
  // ones where they differ from the position as opened), every other
  // value as read.
  Position_File_Image_Marks changed, corrected;

  // The position as the last refresh of its derived input left it
  // (calculation units); none before the first refresh after a read.
  std::unique_ptr<Position_Record> refreshed;
  // For each field that comes back with a value of an option
  // (open_position.cpp), the last refresh whose choices changed it, with
  // the options of the table changed then (none: choices of the pages
  // alone; at 0: none since the read).
  struct Field_Change {
    int at = 0;
    std::vector<std::size_t> options;
    bool derived = false;  // a choice the check corrected, not the person or what came back or was hidden with one
  };
  // What the position held under a value of an option the person left:
  // the position as the refresh before the change left it, and what had
  // changed its fields then.
  struct Option_Value_Kept {
    std::size_t option;  // index into the table of options (open_position.cpp)
    int value;
    std::unique_ptr<Position_Record> position;
    int kept_at;         // the refresh that kept it (refreshes)
    std::vector<Field_Change> field_changes;
  };
  std::vector<Option_Value_Kept> option_values;
  // The refreshes that took the person's changes since the read, counted;
  // whether the last one found a choice of the person (a switch, radio
  // group or choice list of a page; open_position.cpp), the options of the
  // table it found changed and the fields that came back in it; and the
  // changes of the fields: by the options changed that keep the field, or
  // by a choice of a page that is no option of the table (what the check
  // derives late, after an option that does not keep it, is no change of
  // anyone's).  A value of an option that comes back never takes back a
  // field that another option's change or another choice changed after
  // the value was kept; a field that comes back comes back with what had
  // changed it; what was typed under a value comes back with it.
  int refreshes = 0;
  bool choice_made = false;
  // The position as the person's choices of this refresh and what their
  // options hide left it, before the check (none outside a refresh).
  std::unique_ptr<Position_Record> chosen;
  struct Option_Changed {
    std::size_t option;
    int from, to;
  };
  std::vector<Option_Changed> options_changed;
  std::vector<std::size_t> fields_brought_back;
  std::vector<Field_Change> field_changes;

  // The wheel moved onto the bottom flange at the window (its distances n_y
  // and a_R are then awaited from the person), and the distances typed
  // since it moved there or since the read (WHEEL_AWAITS_* bits).
  bool wheel_moved_below = false;
  int distances_typed = 0;

  // A section of the position as it stood under the source (library or
  // parametric) the person left for the other one.
  struct Section_Under_Source {
    const Cross_Section* section;
    int source;
    Cross_Section kept;
  };
  std::vector<Section_Under_Source> sections;

  // The size chosen last for each rail form; the form in use shows its own.
  int a_rail_size = DEFAULT_A_RAIL_SIZE;
  int f_rail_size = DEFAULT_F_RAIL_SIZE;

  // The position's material and its parts as the last refresh left them
  // (what the person enters of each; for a part also whether the edition
  // takes it): what differs at the next refresh is the person's change of
  // the material or of a part.  Not kept before the first refresh after a
  // read.
  bool part_materials_kept = false;
  std::vector<double> material_entered;
  std::vector<std::vector<double>> parts_entered;

  // The switches of the four stress combinations of a single buckling
  // panel, derived from the stresses stored at the first conversion to page
  // units after the read, and the stresses of a combination switched off,
  // N/mm² ([component][combination] as Buckling_Block holds them): the
  // page shows them, and they come back when it is switched on again.
  bool combination_switches_derived = false;
  int combination_switches[STRESS_COMBINATIONS] = {};
  double switched_off_stresses[STRESS_COMPONENTS][STRESS_COMBINATIONS] = {};

  // The notch points of the fatigue edition as they stood at a refresh
  // (with their on/off switch and, with the built-in categories off, the
  // person's categories), each the last of its place: a point that an
  // option takes away (transverse stiffeners off, another rail) and brings
  // back gets its switch and categories again (Take_Notch_Points_Back).
  std::vector<Notch_Point> notch_points;

  // The boxes of the input check whose findings stand: each is shown once
  // while its finding stands (Check_Position_Input).
  std::vector<Input_Box> standing_boxes;

  // The sections whose parametric input a profile panel shows (by their
  // addresses), and whether in full (detailed) or the simplified input,
  // whose copies follow the fields they copy (Take_Option_Changes).
  struct Section_Input {
    const Cross_Section* section;
    bool detailed;
  };
  std::vector<Section_Input> section_inputs;

  // The library sections of the position as their profile panels last
  // showed them (by their addresses): a name that differs at the next
  // build, the values unchanged, is one the person typed, whose profile
  // the library gives.
  struct Section_Named {
    const Cross_Section* section;
    Cross_Section as_shown;
  };
  std::vector<Section_Named> named_sections;

  // The values shown in other units than the position holds them (by
  // their addresses), each beside the page value it became
  // (Kept_Dialog_Value).
  struct Kept_Digits {
    const double* value;
    Kept_Unit_Value kept;
  };
  std::vector<Kept_Digits> kept_digits;
};

// The record of the position, made anew for another position or after a
// read.
Open_Position_Record& Open_Position(const Position_Record& position);

// The record as it stands after the last read, whatever position it
// belongs to (none yet: none).
Open_Position_Record& Open_Position_Of_This_Read();

// ---------------------------------------------------------------------------
// Options

// At the refresh of the derived input, with the position in calculation
// units and the page copies written back, before the input check: each
// option of the table whose value differs from the last refresh's was
// changed by the person.  What the position held under the value left is
// kept (the position as the last refresh left it); what it held under the
// value chosen, when that was kept, comes back; and what the value chosen
// hides is set as it says.  Nothing before the first refresh after a read.
//
// Each option keeps its own last choice: what comes back with a value of
// one option is each field it held when it was left, but for a field that
// a later choice of the person changed (another option's value, or a
// switch, radio group or choice list of any page, and what came back or
// followed with it): that choice stays.  What was typed under the value
// comes back with it.  So options crossed (one changed, another, the first
// back, the second back, in either order) leave the position as it was.
//
// The options and what their values hide or derive:
// - crane-runway girder ("Kranbahnträger"/"Biegeträger"): off hides the
//   wheel's eccentricity e_y and lateral loads H_Ed (0); each value keeps
//   its loaded flange, stiff bearing length, place of the patch loading,
//   damage equivalence factors of the next crane class and ribs (those of a
//   bending girder only);
// - the loaded flange of a crane girder: the bottom hides e_y and H_Ed and
//   awaits the wheels' distances from the person; the top brings them back;
// - a wheel load F_z,Ed of at most 0.1 kN of a limit state hides its H_Ed;
// - the rail's form: its dimensions, worn section, size, fastening (welds,
//   bolts or clamps) and the stiff bearing length;
// - a shear-resistant or floating rail: the means of fastening, the welds,
//   the elastic pad and the stiff bearing length; the bolts of a rail
//   welded on are hidden, and each state keeps its bolts with their
//   distance e_s (bolts switched on start within the room the girder
//   leaves them, Give_Missing_Rail_Values);
// - the load kind of a bending girder: the loaded flange, the place of the
//   patch loading and the stiff bearing length;
// - a single buckling panel ("Beulfeld"/"Träger"): the girder, its
//   biaxial bending and the sides of its stiffeners (one side for a panel);
// - of every section (girder, stiffeners, crossing girder): its kind keeps
//   its dimensions, radii and welds (and, for the girder, the stiffener
//   switches, which a T or hollow girder hides, the sides of the stiffeners,
//   which a girder outside the I family has on one side, and its biaxial
//   bending, which only a box girder has); rolled or welded its radii
//   and throats; each junction's weld kind its fillet throat (a butt weld's
//   is half the web);
// - the transverse stiffeners: their section, cut-out and throats (0 in
//   plate buckling while they are on); the longitudinal stiffeners: their
//   layouts; either is refused (off) for a T or hollow girder;
// - the buckling method: the source of the critical stresses (the
//   eigenvalue tool only with the reduced stress method);
// - switches between values of the person's own and values derived
//   (safety factors, own strengths of the material, gamma_Mf, the damage
//   equivalence factors, the notch cases, the notch points switched on
//   besides the governing ones, the bolts' own strengths and dimensions):
//   the own values come back.
// Then the copies of a simplified input (Section_Input_Copies, and the
// bottom weld of the I family, which follows the top one) follow the
// fields they copy where the person changed those, and all of them where
// the kind changed: a value a file holds in a copy stays until then; so do
// the other bands of the material's own strengths, which follow the first
// (the one the page shows).  And an A or F rail whose form or size changed
// takes its table's dimensions.
void Take_Option_Changes(Position_Record& position);

// At the end of the refresh, after the save has taken what changed
// (Remember_Refreshed_Position, window_save.h): the position as it leaves
// it, for the next, and what the person's choices of this refresh changed.
void Remember_Refreshed_Options(const Position_Record& position);

// ---------------------------------------------------------------------------
// Sections as their panels show them

// The section's parametric input is shown by a profile panel, in full
// (detailed) or simplified (Take_Option_Changes makes its copies).
void Note_Section_Input(const Cross_Section& section, bool detailed);

// The library section (by its address) as its panel showed it last since
// the read; none for a section not shown since.
const Cross_Section* Section_As_Shown(const Cross_Section& section);

// Keeps the library section as its panel shows it now.
void Keep_Section_As_Shown(const Cross_Section& section);

// The notch points of the fatigue edition are generated anew by every input
// check from the girder, its stiffeners and the rail, and a point keeps the
// switch and categories of a point that stood at its place (the same place
// within 0.001 mm, the same kind and flags) before the check
// (Generate_Notch_Points).  At a refresh, before the check and before the
// position is read back as the window saves it (Take_Window_Changes, whose
// read checks it too): the points as they stand are kept
// (Keep_Notch_Points); after the check, a point that stood nowhere before
// them but at a place kept from an earlier refresh gets
// that point's switch and, with the built-in categories off, its
// categories (Take_Notch_Points_Back): a point an option took away comes
// back as it was.
void Keep_Notch_Points(const Position_Record& position);
void Take_Notch_Points_Back(Position_Record& position, const Position_Record& before_check);

// ---------------------------------------------------------------------------
// Sections under their source

// A section whose source the person switches to another one: when it is a
// section of the position open at the window, it is kept under the source
// it leaves, and when it had been kept under the source it comes to it is
// put back as it stood there (with the material and new-manager flag it
// holds now).  Nothing for a section of no open position.
void Switch_Section_Source(Cross_Section& section, int to_source);

// ---------------------------------------------------------------------------
// The wheel on the bottom flange

// The distances of the wheels on the bottom flange (WHEEL_AWAITS_* bits)
// that the person has not given since the wheel moved there at the window:
// the input check refuses such a one without a box.  0 for a position not
// open at the window.
int Wheel_Distances_Awaited(const Position_Record& position);

// The wheel moved onto the bottom flange at the window: both distances are
// awaited and none counts as typed.
void Await_Wheel_Distances(Position_Record& position);

// A distance typed into its field (the value's address, n_y or a_R of the
// position open at the window): given from now on, whatever it is.
void Note_Wheel_Distance_Typed(const double* value);

// Whether the distance (its WHEEL_AWAITS_* bit) was typed since the wheel
// moved onto the bottom flange or since the read.
bool Wheel_Distance_Typed(const Position_Record& position, int distance);

// ---------------------------------------------------------------------------
// Materials of the parts

// Gives the position's material to every part that the person changed
// since the last refresh, and to all when the person changed the material.
// Returns true, changing nothing, when the position was read since.
bool Give_Changed_Parts_The_Position_Material(Position_Record& position);

// Keeps the material and the parts as this refresh leaves them.
void Remember_Part_Materials(const Position_Record& position);

// What a refresh derives of the annex and the material before anything is
// checked: the partial factors of the annex in force (unless they are the
// person's own), the strengths of the position's material (one of a grade
// below 0 stays as read), its material
// given to the parts the person changed (Give_Changed_Parts_The_Position_
// Material) and every part's material for its governing thickness
// (Derive_Part_Materials).  Returns true, giving no part the material,
// when the position was read since the last refresh.
bool Derive_Refreshed_Materials(Position_Record& position);

// ---------------------------------------------------------------------------
// Digits of the values shown in other units

// A value of the position shown on the pages in other units (kN for N, cm
// for mm, cm² for mm²) goes back bit for bit when the person did not edit
// it (position/unit_round_trip.h).  The values kept are those of the record
// of this read (Open_Position_Of_This_Read), by their addresses: each read
// empties them.
//
// The page value of *value (calculation units) times to_dialog; the value
// and its page value are kept.
double Kept_Dialog_Value(const double* value, double to_dialog);

// The calculation value of *value (page units): the kept one while *value
// has the bits of the page value kept with it, else *value times
// to_calculation; what was kept for the address is forgotten.
double Kept_Calculation_Value(const double* value, double to_calculation);
