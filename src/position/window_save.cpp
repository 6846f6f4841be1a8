#include "position/window_save.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "position/load_combinations.h"
#include "position/open_position.h"
#include "position/part_materials.h"
#include "position/position_file.h"
#include "position/position_results.h"
#include "shell/position_file_text.h"

namespace {

// The values a save writes as the position holds them: those changed (the
// marks given), but for those that hold again what they held when the
// window opened the file (changed and changed back, or derived anew as
// then), and the corrections said in their boxes.
Position_File_Image_Marks Marks_Of_The_Save(const Open_Position_Record& r, const Position_File_Image& now,
                                            Position_File_Image_Marks changed) {
  Unmark_Values_Held(r.as_opened, now, &changed);
  Add_Marks(r.corrected, &changed);
  return changed;
}

// Whether the marks of the person's changes already hold what differs
// between the last refresh and the image to save (Take_Window_Changes has
// just added it: marking it again adds nothing).
enum class Changes_Since_Refresh { to_mark, marked };

// The image of the file the window saves of the position, whose image as
// it stands is `now`: each value as the file read held it, but where it is
// marked; the lists as that file gives them back.  Empty when it cannot be
// made.
Position_File_Image Image_To_Save(const Position_Record& p, const Position_File_Image& now,
                                  Changes_Since_Refresh since_refresh = Changes_Since_Refresh::to_mark) {
  if (now.empty()) return {};
  const Open_Position_Record& r = Open_Position_Of_This_Read();
  if (r.position != &p) return Merged_Position_File({}, now, {});
  // What the person changed since the last refresh without one (the load
  // tables, which go into the position before a calculation; the icons'
  // online switch and print settings) counts as well; a calculation since
  // changes nothing the refresh's check did not.
  Position_File_Image_Marks changed = r.changed;
  if (since_refresh == Changes_Since_Refresh::to_mark && !r.refreshed_file.empty())
    Mark_Changed_Values(r.refreshed_file, now, &changed);
  return Merged_Position_File(r.as_read, now, Marks_Of_The_Save(r, now, std::move(changed)));
}

// Read_Position_As_Saved of the image to save.
int Read_Image_As_Saved(const Position_Record& record, const Position_File_Image& to_save, Position_Record* saved) {
  if (!saved || to_save.empty() || Read_Position_Image(to_save, saved) != 0) return 1;
  // The corrections the read's own check made, as a batch run of the file
  // makes them, and those in force of the record's check of other kinds,
  // each with its values as the file gives them back (a value saved
  // corrected is read as it was put right: its correction is the window's).
  Input_Correction* const begin = std::begin(saved->input_corrections);
  Input_Correction* const end = std::end(saved->input_corrections);
  for (const Input_Correction& made : record.input_corrections) {
    if (made.kind == Input_Correction_Kind::none ||
        std::any_of(begin, end, [&made](const Input_Correction& c) { return c.kind == made.kind; }))
      continue;
    Input_Correction* const free =
        std::find_if(begin, end, [](const Input_Correction& c) { return c.kind == Input_Correction_Kind::none; });
    if (free != end) *free = {made.kind, Position_File_Value(made.entered), Position_File_Value(made.used), 1};
  }
  return 0;
}

}  // namespace

int Read_Position_File_For_The_Window(std::FILE* file, Position_Record* record, Word_Refusal* refusal) {
  Position_As_Read read;
  if (Read_Position_File(file, record, &read, refusal) != 0) return 1;
  if (!read.data) return 0;
  // The values as the file holds them, before the check puts anything
  // right: what a save writes where the person changes nothing; and as the
  // read leaves them: what differs at the first refresh was changed since.
  Open_Position_Record& r = Open_Position_Of_This_Read();
  r.as_read = {Position_File_Image_Of(read.record).text, std::move(read.lists)};
  r.read_record = std::make_unique<Position_Record>(read.record);
  r.refreshed_file = Position_File_Image_Of(*record);
  return 0;
}

void Take_Corrected_Values(Input_Correction_Kind kind, const Position_Record& from, Position_Record* to) {
  if (!to) return;
  using Kind = Input_Correction_Kind;
  Position_Record& p = *to;
  switch (kind) {
    case Kind::none: return;
    case Kind::rail_connection: p.crane_rail.connection = from.crane_rail.connection; return;
    case Kind::rail_means: p.crane_rail.means = from.crane_rail.means; return;
    case Kind::rail_width: p.crane_rail.b_r = from.crane_rail.b_r; return;
    case Kind::load_flange: p.load_flange = from.load_flange; return;
    case Kind::load_location: p.load_intro.location = from.load_intro.location; return;
    case Kind::cut_out: p.c_st = from.c_st; return;
    case Kind::web_stiffener_count: p.layouts[LAYOUT_WEB].count = from.layouts[LAYOUT_WEB].count; return;
    case Kind::top_stiffener_count:
      p.layouts[LAYOUT_TOP_FLANGE].count = from.layouts[LAYOUT_TOP_FLANGE].count;
      return;
    case Kind::bottom_stiffener_count:
      p.layouts[LAYOUT_BOTTOM_FLANGE].count = from.layouts[LAYOUT_BOTTOM_FLANGE].count;
      return;
    case Kind::top_flange_thickness: p.girder.t_fo = from.girder.t_fo; return;
    case Kind::bottom_flange_thickness: p.girder.t_fu = from.girder.t_fu; return;
    case Kind::top_flange_width: p.girder.b_fo = from.girder.b_fo; return;
    case Kind::bottom_flange_width: p.girder.b_fu = from.girder.b_fu; return;
    default: break;
  }
  // A part's material: the check gives it the position's whole.
  if (const Position_Part* part = Find_Position_Part(kind)) part->material(p) = Stored_Material(from, *part);
}

void Keep_Corrections_For_The_Save(const Position_Record& checked) {
  Open_Position_Record& r = Open_Position(checked);
  if (r.as_read.empty() || !r.read_record) return;
  // The position as checked, but with the values the corrections put right
  // as the file read held them (the check has corrected them already when
  // the file is read, so that what it put right can only be told from the
  // record as read): the values that differ from the position's are those
  // corrected to another value than read.
  const auto now = Copy_Without_Lists(checked);
  auto read_where_corrected = Copy_Without_Lists(checked);
  bool any = false;
  for (const Input_Correction& c : checked.input_corrections)
    if (c.kind != Input_Correction_Kind::none) {
      Take_Corrected_Values(c.kind, *r.read_record, read_where_corrected.get());
      any = true;
    }
  if (!any) return;
  Mark_Changed_Values(Position_File_Image_Of(*read_where_corrected), Position_File_Image_Of(*now), &r.corrected);
}

void Take_Window_Changes(Position_Record& p) {
  Open_Position_Record& r = Open_Position(p);
  const Position_File_Image now = Position_File_Image_Of(p);
  if (now.empty()) return;
  if (!r.refreshed_file.empty()) Mark_Changed_Values(r.refreshed_file, now, &r.changed);
  // Read back onto a copy of the position that owns none of its lists, so
  // that what no file holds stays as the window holds it.
  const auto saved = Copy_Without_Lists(p);
  if (Read_Image_As_Saved(p, Image_To_Save(p, now, Changes_Since_Refresh::marked), saved.get()) != 0) return;
  // The edition is the window's, and the results of the last calculation
  // stay with the position: the utilisations shown on the pages belong to
  // it, not to a read.
  saved->plate_buckling = p.plate_buckling;
  saved->fatigue = p.fatigue;
  saved->load_introduction = p.load_introduction;
  Take_Calculation_Results(*saved, p);
  Free_Load_Lists(&p);
  p = *saved;
}

void Remember_Refreshed_Position(const Position_Record& p) {
  Open_Position_Record& r = Open_Position(p);
  // What this refresh changed of the file the window saves (the person's
  // changes and what followed from them) counts as changed for the save;
  // what the first refresh after the read derives is the window's own, not
  // a change.
  Position_File_Image file = Position_File_Image_Of(p);
  if (r.refreshed && !r.refreshed_file.empty()) Mark_Changed_Values(r.refreshed_file, file, &r.changed);
  if (!r.refreshed && r.as_opened.empty() && !r.as_read.empty()) r.as_opened = file;
  r.refreshed_file = std::move(file);
  Remember_Refreshed_Options(p);
}

std::string Position_Text_To_Save(const Position_Record& p) {
  return Position_File_Text(Image_To_Save(p, Position_File_Image_Of(p)));
}

int Read_Position_As_Saved(const Position_Record& record, Position_Record* saved) {
  return Read_Image_As_Saved(record, Image_To_Save(record, Position_File_Image_Of(record)), saved);
}
