#include "calculation/input_findings.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <utility>

#include "cross_sections/library_profiles.h"
#include "materials/input_error_report.h"
#include "materials/steel_grades.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "output/verdict_reasons.h"
#include "platform/number_words.h"
#include "position/crane_rail.h"
#include "position/load_combinations.h"
#include "position/load_introduction_block.h"
#include "position/part_materials.h"
#include "shell/page_notices.h"
#include "shell/position_file_text.h"
#include "shell/program_values.h"
#include "widgets/list_text_on_screen.h"
#include "widgets/view_area_events.h"

namespace input_findings {

namespace {

// How the window's pages name the position's input fields; none in a batch
// run, which shows no box.
Page_Field_Naming page_field_naming = nullptr;

// The title of the box that says that the check put another value in
// place of one read or entered.
constexpr const char* CHANGED_INPUT_TITLE = "Hinweis";

// The note value of own strengths: this plus the place of their text in
// the texts of own strengths met (no grade number comes near it).
constexpr double OWN_STRENGTHS_NOTE = 1.0e6;

// The texts of the own strengths met in this run of the program, each
// once: a note value stands for its text.
std::vector<std::string>& Own_Strength_Texts() {
  static std::vector<std::string> texts;
  return texts;
}

// A value as the findings write a value entered: the digits that state it,
// up to 3.
std::string Entered_Text(const char* format, double value) {
  return Formatted_List_Text(format, Decimals_Stating_Value(value, 1), value);
}

// The text of a finding, formatted as every list text is (a number beyond
// any girder's takes the exponent form).
std::string Format(const char* format, va_list arguments) {
  char text[600];
  Format_List_Text(text, sizeof text, format, arguments);
  return text;
}

// The value of a correction as the note shows it, a length with the given
// decimals.
std::string Correction_Value(Input_Correction_Kind kind, double value, int decimals) {
  if (Find_Position_Part(kind)) return Material_Note_Text(value);
  const int switch_value = static_cast<int>(value);
  switch (kind) {
    case Input_Correction_Kind::rail_connection:
      return switch_value == RAIL_FLOATING ? "schwimmend" : "schubfest";
    case Input_Correction_Kind::rail_means:
      switch (switch_value) {
        case RAIL_BOLTED: return "mit Schrauben";  // high-strength bolts, or the clamps of a floating rail
        case RAIL_CONTINUOUS_WELDS: return "mit durchlaufenden Kehlnähten"_cp;
        case RAIL_INTERMITTENT_WELDS: return "mit unterbrochenen Kehlnähten"_cp;
        default: return "mit unterbrochenen, versetzten Kehlnähten"_cp;
      }
    case Input_Correction_Kind::load_flange:
      return switch_value == LOAD_FLANGE_BOTTOM ? "am Untergurt" : "am Obergurt";
    case Input_Correction_Kind::load_location:
      return switch_value == LOAD_AT_INTERMEDIATE_SUPPORT ? "am Zwischenauflager"
             : switch_value == LOAD_AT_GIRDER_END         ? "am Trägerende"_cp
                                                          : "im Trägerfeld"_cp;
    case Input_Correction_Kind::rail_width:
    case Input_Correction_Kind::cut_out:
    case Input_Correction_Kind::top_flange_thickness:
    case Input_Correction_Kind::bottom_flange_thickness:
    case Input_Correction_Kind::top_flange_width:
    case Input_Correction_Kind::bottom_flange_width:
      return Formatted_List_Text("%.*lf mm", decimals, value);
    default:
      return std::to_string(switch_value);
  }
}

// The quantity a correction changes, as the note names it.
const char* Correction_Quantity(Input_Correction_Kind kind) {
  if (const Position_Part* part = Find_Position_Part(kind)) return part->grade_of;
  switch (kind) {
    case Input_Correction_Kind::rail_connection: return "Schienenbefestigung";
    case Input_Correction_Kind::rail_means: return "Verbindung der Schiene";
    case Input_Correction_Kind::rail_width: return "Breite der Schiene b╬\\r╬r ="_cp;
    case Input_Correction_Kind::load_flange: return "Lastangriff";
    case Input_Correction_Kind::load_location: return "Nachweis der Querlast";
    case Input_Correction_Kind::cut_out: return "Aussparung der Quersteifen c╬\\st,q╬r ="_cp;
    case Input_Correction_Kind::web_stiffener_count: return "Anzahl der Längssteifen am Steg"_cp;
    case Input_Correction_Kind::top_stiffener_count: return "Anzahl der Längssteifen am Obergurt"_cp;
    case Input_Correction_Kind::bottom_stiffener_count: return "Anzahl der Längssteifen am Untergurt"_cp;
    case Input_Correction_Kind::top_flange_thickness: return "Dicke des Obergurts t╬\\fo╬r ="_cp;
    case Input_Correction_Kind::bottom_flange_thickness: return "Dicke des Untergurts t╬\\fu╬r ="_cp;
    case Input_Correction_Kind::top_flange_width: return "Breite des Obergurts b╬\\fo╬r ="_cp;
    case Input_Correction_Kind::bottom_flange_width: return "Breite des Untergurts b╬\\fu╬r ="_cp;
    default: return "";
  }
}

// The note of one correction of an entered value: "Eingabe geändert:
// <quantity> <value used> statt <value entered> (<reason>)".  The value used
// and the one entered are written apart ("10.0 mm statt 9.96 mm").
std::string Correction_Note(const Input_Correction& correction, const std::string& reason) {
  const List_Relation relation = correction.entered < correction.used ? List_Relation::less : List_Relation::greater;
  const Relation_Decimals d = Against(correction.entered, relation, correction.used);
  std::string text = "Eingabe geändert: "_cp;
  text += Correction_Quantity(correction.kind);
  text += " " + Correction_Value(correction.kind, correction.used, d.limit) + " statt " +
          Correction_Value(correction.kind, correction.entered, d.value);
  if (!reason.empty()) text += " (" + reason + ")";
  return text;
}

// The note line of a correction, in purple.
void Write_Correction_Note(std::FILE* list, const Input_Correction& correction, const std::string& reason) {
  if (!list) return;
  Write_Purple_Note_Line(list, Correction_Note(correction, reason).c_str());
}

// The force components as the list names them, in the order of a
// combination.
const std::pair<unsigned, const char*> LOAD_COMPONENT_NAMES[] = {
    {LOAD_COMPONENT_N, "N"},
    {LOAD_COMPONENT_V_Z, "V╬\\z╬r"_cp},
    {LOAD_COMPONENT_M_Y, "M╬\\y╬r"_cp},
    {LOAD_COMPONENT_V_Y, "V╬\\y╬r"_cp},
    {LOAD_COMPONENT_M_Z, "M╬\\z╬r"_cp},
    {LOAD_COMPONENT_M_X, "M╬\\x╬r"_cp},
};

// The ranges of combination numbers one list line names at most, and the
// bytes their names take at most (a list line holds at most 999: a
// designation of 40 bytes takes up to 200 where its control bytes are
// written by their names).
constexpr std::size_t RANGES_PER_LINE = 40;
constexpr std::size_t RANGE_TEXT_PER_LINE = 700;

// A kind as the finding of a library section names it.
std::string Kind_Text(int kind) {
  if (kind == PROFILE_NONE) return "keiner";
  char name[PROFILE_NAME_SIZE];
  std::snprintf(name, sizeof name, "%s", Get_Profile_Kind_Name(kind));
  Trim_String_Blanks(name);
  return name;
}

// "V_y, M_z" of the components, or with " und " before the last.
std::string Load_Component_Names(unsigned components, const char* last_separator) {
  std::vector<const char*> names;
  for (const auto& [bit, name] : LOAD_COMPONENT_NAMES)
    if (components & bit) names.push_back(name);
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) text += k + 1 == names.size() ? last_separator : ", ";
    text += names[k];
  }
  return text;
}

// The combinations of the numbers (ascending, from 1) as "1, 3-5, 9", one
// text for each list line, each of at most RANGES_PER_LINE ranges and
// RANGE_TEXT_PER_LINE bytes: each number as the loads tab's table names its
// row, by its number and the designation where it has one ("2 «Import Lk
// 1»", Combination_Number_Name), so that the line names the row the table
// shows; a run of numbers without designation in one range.
std::vector<std::string> Number_Ranges(const std::vector<int>& numbers, const Load_Combination* combinations) {
  const auto designated = [combinations](int number) {
    return combinations && !Get_Trimmed_Designation(&combinations[number - 1]).empty();
  };
  std::vector<std::string> line_texts;
  std::size_t ranges = 0;
  for (std::size_t k = 0; k < numbers.size();) {
    std::size_t end = k;
    if (!designated(numbers[k]))
      while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1 && !designated(numbers[end + 1])) ++end;
    std::string range = combinations ? Combination_Number_Name(numbers[k], combinations[numbers[k] - 1])
                                     : std::to_string(numbers[k]);
    if (end > k) range += "-" + std::to_string(numbers[end]);
    if (line_texts.empty() || ranges == RANGES_PER_LINE ||
        line_texts.back().size() + range.size() > RANGE_TEXT_PER_LINE) {
      line_texts.emplace_back();
      ranges = 0;
    }
    std::string& line_text = line_texts.back();
    if (!line_text.empty()) line_text += ", ";
    line_text += range;
    ++ranges;
    k = end + 1;
  }
  return line_texts;
}

// The refused lever arm and its operands as the line writes them.
struct Lever_Arm_Texts {
  std::string m, b_fu, t_w, s, n;
};

// The lever arm written against its limit 0 with its operands
// (Format_Formed_Against_Limit: a tiny m reads "-0.00001", an m of 0 "0.0";
// the operands with the fewest decimals, from one on, that give that m
// again: 320.0 mm, 4.24264 mm, 150.6059 mm).  A dimension of a library
// profile is read in single precision (27.0000005 mm for a radius of 27
// mm): the operands are taken as the few decimals that state them
// (Stated_Value), and m as formed of those, where that m is refused as well
// (HE 400 A with n = 122.9 mm: m = 144.5 - 21.6 - 122.9 = 0).
Lever_Arm_Texts Lever_Arm_Line(double b_fu, double t_w, double s, double n) {
  const auto lever_arm = [](const std::vector<double>& x) { return (x[0] - x[1]) / 2.0 - 0.8 * x[2] - x[3]; };
  std::vector<double> operands{b_fu, t_w, s, n};
  std::vector<double> stated;
  for (const double x : operands) stated.push_back(Stated_Value(x));
  if (Relation_Le(lever_arm(stated), 0.0) != List_Relation::greater) operands = stated;
  Formed_Texts t = Format_Formed_Against_Limit(lever_arm, operands, List_Relation::less_equal, 0.0, 1, 0, 1);
  return {t.value, t.operands[0], t.operands[1], t.operands[2], t.operands[3]};
}

// Whether a finding's text names a value: "<name> = <value>".
bool Names_A_Value(const std::string& text) { return text.find(" = ") != std::string::npos; }

}  // namespace

std::string Named_Field::Box(const Position_Record& p) const {
  const Page_Field_Name page = Page_Name(p);
  const std::string symbol_text = page.symbol.empty() ? Box_Text_Of_List_Text(symbol) : page.symbol;
  return part.empty() ? symbol_text : Box_Text_Of_List_Text(part) + " " + symbol_text;
}

Page_Field_Name Named_Field::Page_Name(const Position_Record& p) const {
  return page_field_naming && field ? page_field_naming(p, field) : Page_Field_Name{};
}

std::string Dimension_Symbol(const Section_Input_Dimension& d) {
  return *d.subscript ? std::string(d.symbol) + "╬\\"_cp + d.subscript + "╬r"_cp : std::string(d.symbol);
}

std::string Library_Profile_Name(const Cross_Section& s) {
  if (s.source != SECTION_SOURCE_LIBRARY) return "";
  char name[PROFILE_NAME_SIZE];
  std::snprintf(name, sizeof name, "%s", s.name);
  Trim_String_Blanks(name);
  return std::strcmp(name, PROFILE_NOT_FOUND_NAME) == 0 ? "" : name;
}

std::string Section_Label(const std::string& part, const Cross_Section& s) {
  const std::string name = Library_Profile_Name(s);
  return name.empty() ? part : part + " " + List_Name_Text(name);
}


Relation_Decimals Against(double value, List_Relation relation, double limit, int decimals) {
  const int value_decimals = std::max(Decimals_Showing_Value(value, decimals), Decimals_Stating_Value(value, decimals));
  return Decimals_Against_Limit(value, relation, limit, value_decimals, decimals);
}

int Below_Zero(double value) { return Against(value, List_Relation::less, 0.0).value; }

double Material_Note_Value(const Material_Record& m) {
  if (!m.own_values) return static_cast<double>(m.grade);
  const std::string text = "eigene Werte "_cp + Entered_Text("f╬\\y╬r = %.*lf N/mm²"_cp, m.band[0].f_y) + ", " +
                           Entered_Text("f╬\\u╬r = %.*lf N/mm²"_cp, m.band[0].f_u);
  std::vector<std::string>& texts = Own_Strength_Texts();
  auto at = std::find(texts.begin(), texts.end(), text);
  if (at == texts.end()) at = texts.insert(texts.end(), text);
  return OWN_STRENGTHS_NOTE + static_cast<double>(at - texts.begin());
}

std::string Material_Note_Text(double value) {
  if (value >= OWN_STRENGTHS_NOTE) {
    const std::vector<std::string>& texts = Own_Strength_Texts();
    const auto at = static_cast<std::size_t>(value - OWN_STRENGTHS_NOTE);
    return at < texts.size() ? texts[at] : "eigene Werte";
  }
  const int grade = static_cast<int>(value);
  const std::string name = Get_Steel_Grade_Name(0, grade);
  return name.empty() ? Formatted_List_Text("Nr. %d", grade) : name;
}


void Check_Run::Start() {
  std::copy(std::begin(p->input_corrections), std::end(p->input_corrections), std::begin(earlier));
  for (Input_Correction& c : p->input_corrections) c = {};
}

void Check_Run::Restore_Earlier() {
  std::copy(std::begin(earlier), std::end(earlier), std::begin(p->input_corrections));
}

void Check_Run::Keep(Input_Correction correction, const std::string& reason) {
  Input_Correction* corrections = p->input_corrections;
  int slot = 0;
  while (slot < INPUT_CORRECTION_CAPACITY && corrections[slot].kind != Input_Correction_Kind::none &&
         corrections[slot].kind != correction.kind)
    ++slot;
  if (slot == INPUT_CORRECTION_CAPACITY) return;  // one slot per kind: cannot happen
  if (corrections[slot].kind == correction.kind) {
    correction.entered = corrections[slot].entered;
    correction.saved = corrections[slot].saved;
  }
  if (correction.entered == correction.used) {
    // Back at the value entered: no correction.
    for (int k = slot; k + 1 < INPUT_CORRECTION_CAPACITY; ++k) {
      corrections[k] = corrections[k + 1];
      reasons[k] = reasons[k + 1];
    }
    corrections[INPUT_CORRECTION_CAPACITY - 1] = {};
    return;
  }
  corrections[slot] = correction;
  reasons[slot] = reason;
}

void Check_Run::Write_Correction_Notes() {
  if (notes_written) return;
  notes_written = true;
  for (int k = 0; k < INPUT_CORRECTION_CAPACITY; ++k)
    if (p->input_corrections[k].kind != Input_Correction_Kind::none)
      Write_Correction_Note(list, p->input_corrections[k], reasons[k]);
}

void Check_Run::Report(const Alarm_Message& message, Line_Form form, ...) {
  va_list arguments;
  va_start(arguments, form);
  va_list copy;
  va_copy(copy, arguments);
  const std::string text = Format(message.list, arguments);
  va_end(arguments);
  std::vector<std::string> box;
  if (message.box) box.push_back(Box_Text_Of_List_Text(Format(message.box, copy)));
  va_end(copy);
  Finding(text, box, form);
}

void Check_Run::Report_Boxed(const Alarm_Message& message, Line_Form form, const std::string& box, ...) {
  va_list arguments;
  va_start(arguments, box);
  const std::string text = Format(message.list, arguments);
  va_end(arguments);
  Finding(text, {box}, form);
}

void Check_Run::Report_Missing(const Alarm_Message& message, const Named_Field& field, double value, double limit) {
  const Relation_Decimals d = Against(value, List_Relation::less, limit);
  Report_Field(message, Line_Form::ALARM, field, field.List().c_str(), d.value, value, d.limit, limit);
}

void Check_Run::Report_Not_Positive(const Named_Field& field, double value) {
  Report_Field(FACTOR_MISSING, Line_Form::ALARM, field, field.List().c_str(), Decimals_Showing_Value(value, 3), value);
}

void Check_Run::Report_Beyond_Bound(const Named_Field& f, double value, double bound_calc, const char* line_unit,
                                    double to_unit) {
  const double shown = value * to_unit, bound = bound_calc * to_unit;
  const Relation_Decimals d = Decimals_Against_Limit(std::fabs(shown), List_Relation::greater, bound, 1, 0);
  const Page_Field_Name page = f.Page_Name(*p);
  const double to_page = page.unit ? page.to_page : to_unit;
  const char* unit = page.unit ? page.unit : line_unit;
  const double page_value = value * to_page, page_bound = bound_calc * to_page;
  const Relation_Decimals b = Decimals_Against_Limit(std::fabs(page_value), List_Relation::greater, page_bound, 1, 0);
  Report_Boxed(OUT_OF_BOUNDS, Line_Form::ALARM,
               Box_Text(OUT_OF_BOUNDS.box, f.Box(*p).c_str(), b.value, page_value, unit, b.limit, page_bound, unit),
               f.List().c_str(), d.value, shown, line_unit, d.limit, bound, line_unit);
}

std::string Check_Run::Box_Text(const char* box_format, ...) const {
  va_list arguments;
  va_start(arguments, box_format);
  const std::string text = Format(box_format, arguments);
  va_end(arguments);
  return Box_Text_Of_List_Text(text);
}

void Check_Run::Finding(const std::string& text, const std::vector<std::string>& box_text, Line_Form form) {
  // A box that names no value ("... überprüfen!", "... zu gering !") takes
  // the line, which names the value refused and its limit.
  std::vector<std::string> box = box_text;
  if (!box.empty() && !Names_A_Value(box.front()) && Names_A_Value(text)) box.push_back(Box_Text_Of_List_Text(text));
  if (form == Line_Form::ALARM) {
    // The refusal is the reason of the failed run, as its line names it.
    Note_Verdict_Reason(text);
    Report_Input_Problem({list, 0, ""}, text, Get_Red_Alarm_Marker, nullptr);
  } else {
    Write_Failure_Line(list, text.c_str());
  }
  if (!box.empty() && show_boxes && !Program.batch_mode) boxes.push_back({REFUSED_VALUE_TITLE, box});
  error = 1;
}

void Check_Run::Show_Correction(Input_Correction_Kind kind) {
  if (!show_boxes || Program.batch_mode) return;
  for (int k = 0; k < INPUT_CORRECTION_CAPACITY; ++k)
    if (p->input_corrections[k].kind == kind)
      boxes.push_back({CHANGED_INPUT_TITLE,
                       {Box_Text_Of_List_Text(Correction_Note(p->input_corrections[k], reasons[k]))}});
}

void Check_Run::Show_Boxes(bool whole_check) {
  if (!show_boxes || Program.batch_mode) return;
  std::vector<Input_Box>& standing = Open_Position(*p).standing_boxes;
  std::vector<Input_Box> shown;
  for (const Input_Box& box : boxes) {
    if (std::find(shown.begin(), shown.end(), box) != shown.end()) continue;
    shown.push_back(box);
    if (std::find(standing.begin(), standing.end(), box) != standing.end()) continue;
    Show_Notice(box.title, box.lines);
    if (!whole_check) standing.push_back(box);
  }
  if (whole_check) standing = boxes;
}

void Report_Below(Check_Run& run, const Alarm_Message& message, double value, double limit, const char* dot) {
  const Relation_Decimals d = Against(value, List_Relation::less, limit);
  if (dot)
    run.Report(message, Line_Form::ALARM, d.value, value, dot, d.limit, limit);
  else
    run.Report(message, Line_Form::ALARM, d.value, value, d.limit, limit);
}

void Report_Above(Check_Run& run, const Alarm_Message& message, double value, double limit) {
  const Relation_Decimals d = Against(value, List_Relation::greater, limit);
  run.Report(message, Line_Form::FAILURE, d.value, value, d.limit, limit);
}

void Report_Library_Difference(Check_Run& run, const char* part, const Cross_Section& s, bool detailed,
                               const Library_Difference& d) {
  using What = Library_Difference::What;
  std::string field = Section_Label(part, s) + " ";
  std::string stored, library;
  if (d.what == What::kind) {
    field += "Profiltyp";
    stored = Kind_Text(static_cast<int>(d.stored));
    library = Kind_Text(static_cast<int>(d.library));
  } else if (d.what == What::rolled) {
    field += "Herstellung";
    stored = "geschweißt"_cp;
    library = "gewalzt";
  } else {
    field += Dimension_Symbol(Page_Named_Dimension(s.kind, detailed, d.dimension));
    const Relation_Decimals decimals =
        Against(d.stored, d.stored < d.library ? List_Relation::less : List_Relation::greater, d.library);
    stored = Formatted_List_Text("%.*lf mm", decimals.value, d.stored);
    library = Formatted_List_Text("%.*lf mm", decimals.limit, d.library);
  }
  run.Report(LIBRARY_VALUE, Line_Form::ALARM, field.c_str(), stored.c_str(), library.c_str());
}

void Report_Wheel_Lever_Arm(Check_Run& run, double b_fu, double t_w, double s, double n) {
  const Lever_Arm_Texts t = Lever_Arm_Line(b_fu, t_w, s, n);
  run.Report(WHEEL_LEVER_ARM, Line_Form::ALARM, Multiplication_Dot, t.m.c_str(), t.b_fu.c_str(), t.t_w.c_str(),
             t.s.c_str(), t.n.c_str());
}

std::string Combination_Number_Name(int number, const Load_Combination& combination) {
  const std::string designation = Get_Trimmed_Designation(&combination);
  std::string name = std::to_string(number);
  if (!designation.empty()) name += " «"_cp + Visible_Word(designation) + "»"_cp;
  return name;
}

std::string Combination_Name(const char* list_name, int number, const Load_Combination& combination) {
  return std::string(list_name) + " " + Combination_Number_Name(number, combination);
}

namespace {

constexpr const char* LEFT_OUT_HEAD = "Nicht berücksichtigt: "_cp;

// "(der Nachweis berücksichtigt nur N, V_z und M_y)" of the components taken.
std::string Components_Taken_Text(unsigned taken) {
  return " (der Nachweis berücksichtigt nur "_cp + Load_Component_Names(taken, " und ") + ")";
}

// "V_y, M_z in Lk 1, 3-5" of a group and one text of its ranges.
std::string Group_Text(const char* list_name, unsigned components, const std::string& ranges) {
  return Load_Component_Names(components, ", ") + " in " + list_name + " " + ranges;
}

}  // namespace

std::vector<std::string> Components_Left_Out_Texts(const char* list_name, const Load_Combination* combinations,
                                                   unsigned components, const std::vector<int>& numbers,
                                                   unsigned taken) {
  std::vector<std::string> texts;
  for (const std::string& line_text : Number_Ranges(numbers, combinations))
    texts.push_back(LEFT_OUT_HEAD + Group_Text(list_name, components, line_text) + Components_Taken_Text(taken));
  return texts;
}

void Write_Components_Left_Out(std::FILE* list, const char* list_name, const Load_Combination* combinations,
                               unsigned components, const std::vector<int>& numbers, unsigned taken, bool failure) {
  for (const std::string& text : Components_Left_Out_Texts(list_name, combinations, components, numbers, taken)) {
    if (failure)
      Write_Red_Alarm_Line(list, text.c_str());
    else
      Write_Purple_Note_Line(list, text.c_str());
  }
}

std::string Components_Left_Out_Summary(const char* list_name, const Load_Combination* combinations,
                                        const std::vector<Components_Left_Out_Group>& groups, unsigned taken) {
  if (groups.empty()) return "";
  std::string text = LEFT_OUT_HEAD;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    const std::vector<std::string> lines = Number_Ranges(groups[k].numbers, combinations);
    if (lines.empty()) continue;
    if (k > 0) text += "; ";
    text += Group_Text(list_name, groups[k].components, lines.front());
    if (lines.size() > 1) text += ", ...";
  }
  return text + Components_Taken_Text(taken);
}

std::string Cut_Out_Reason(bool rolled, double minimum, int decimals) {
  return rolled ? Formatted_List_Text("mindestens der Ausrundungsradius r = %.*lf mm", decimals, minimum)
                : Formatted_List_Text("mindestens 2%smax(a╬\\o╬r, a╬\\u╬r) = %.*lf mm"_cp, Multiplication_Dot,
                                      decimals, minimum);
}

void Write_Crane_Runway_Length_Heading(std::FILE* list, int depth) {
  Write_List_Text(list, "%s", List_Line_Prefix);
  if (depth == 1)
    Write_List_Text(list, "%s:", "wirksame Lasteinleitungslänge aus der Kranbahn"_cp);
  else
    Write_List_Text(list, "╬_%s"_cp, "wirksame Lasteinleitungslänge aus der Kranbahn"_cp);
  Write_List_Text(list, "\n");
}

void Write_Bearing_Pressure(std::FILE* list, bool ultimate, double F_GZT, bool serviceability, double F_GZG,
                            double area) {
  Write_List_Text(list, "%sZur Info: Lagerpressung ", List_Line_Prefix);
  if (ultimate)
    Write_List_Text(list, "F╬\\z,Ed,GZT╬r/(s╬\\s╬r%ss╬\\s╬r') = %.2lf N/mm²"_cp, Multiplication_Dot, F_GZT / area);
  if (serviceability) {
    if (ultimate) Write_List_Text(list, ",  ");
    Write_List_Text(list, "F╬\\z,Ed,GZG╬r/(s╬\\s╬r%ss╬\\s╬r') = %.2lf N/mm²"_cp, Multiplication_Dot, F_GZG / area);
  }
  Write_List_Text(list, "\n");
}

void Write_Effective_Length(std::FILE* list, int depth, bool named_s_s, double s_s, double t_f,
                            const Web_Root_Load_Length* end) {
  if (end && end->cut_by_end)
    Write_List_Text(list,
                    "%swirksame Lasteinleitungslänge am Trägerende l╬\\eff╬r = s╬\\s╬r + t╬\\f╬r + c = %.1lf mm "
                    "(c = %s mm < t╬\\f╬r)"_cp,
                    List_Line_Prefix, end->length,
                    Format_Against_Limit(end->c, List_Relation::less, end->spread, 1, 1).value.c_str());
  else
    Write_List_Text(list, "%swirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2%st╬\\f╬r = %.1lf mm"_cp,
                    List_Line_Prefix, Multiplication_Dot, s_s + 2.0 * t_f);
  if (depth >= 2 && named_s_s)
    Write_List_Text(list, ",  s╬\\s╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, s_s, t_f);
  else if (depth >= 2)
    Write_List_Text(list, ",  t╬\\f╬r = %.1lf mm"_cp, t_f);
  Write_List_Text(list, "\n");
}

}  // namespace input_findings

void Set_Page_Field_Naming(Page_Field_Naming naming) { input_findings::page_field_naming = naming; }

void Forget_Shown_Input_Boxes() { Open_Position_Of_This_Read().standing_boxes.clear(); }
