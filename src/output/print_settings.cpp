#include "output/print_settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/wke_environment.h"
#include "shell/block_switches.h"
#include "shell/position_file_text.h"
#include "shell/program_values.h"

Print_Settings Current_Print_Settings;

namespace {

// Remarks of at most this many characters typed into the editor are dropped.
constexpr std::size_t MIN_EDITED_REMARKS_LENGTH = 5;

// Remarks lines longer than this are wrapped for the list.
constexpr std::size_t REMARKS_LINE_LENGTH = 110;

// Block versions and what they added.
constexpr int VERSION_INTERMEDIATE_RESULTS = 1;
constexpr int VERSION_SKETCHES = 2;
constexpr int VERSION_DETAILED_COMBINATION = 3;
constexpr int VERSION_NO_NUMBERING = 4;
constexpr int VERSION_REMARKS = 5;
constexpr int VERSION_FURTHER_SWITCH = 6;
constexpr int VERSION_TOLERANCE = 7;

// The block read whole: the record takes the values read.  Returns 0.
int Commit(Print_Settings& read, Print_Settings* settings) {
  *settings = std::move(read);
  return 0;
}

}  // namespace

void Init_Print_Settings(Print_Settings* settings) {
  if (!settings) return;
  *settings = Print_Settings{};
  settings->detail_level =
      CurOb_Application_Number() == EDITION_FATIGUE ? DETAIL_STANDARD : DETAIL_TABLE;
}

void Copy_Print_Settings(const Print_Settings* source, Print_Settings* target) {
  if (!source || !target || source == target) return;
  Init_Print_Settings(target);
  *target = *source;
}

int Write_Print_Settings(std::FILE* file, const Print_Settings* settings) {
  if (!file || !settings) return 1;
  const Print_Settings& s = *settings;
  if (s.remarks.size() > static_cast<std::size_t>(MAX_REMARKS_LENGTH)) return 1;
  if (std::fprintf(file, " %d\n", PRINT_SETTINGS_VERSION) < 0) return 1;
  if (Write_Position_Items(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", s.graphic, s.extra_information,
                           s.safety_factors, s.input_parameters, s.detail_level, s.scale, s.annex_parameters,
                           s.regulations, s.design_values, s.intermediate_results, s.sketches, s.detailed_combination,
                           s.no_numbering, s.further_switch, s.tolerance) < 0)
    return 1;
  const int length = static_cast<int>(s.remarks.size());
  if (std::fprintf(file, " %d", length) < 0) return 1;
  if (length > 0) {
    std::string encoded = s.remarks;
    Encode_Blanks_As_Tildes(encoded.data());
    if (std::fprintf(file, " %s", encoded.c_str()) < 0) return 1;
  }
  return std::fprintf(file, "\n") < 0 ? 1 : 0;
}

int Read_Print_Settings(File_Words& file, Print_Settings* settings) {
  if (!settings) return 1;
  // Read into a copy: the caller's record changes only with the whole block.
  Print_Settings s = *settings;
  int version = 0;
  if (!Read_Block_Version(file, &version, PRINT_SETTINGS_VERSION)) return 1;

  for (int* value : {&s.graphic, &s.extra_information, &s.safety_factors, &s.input_parameters})
    if (!Read_On_Off(file, value)) return 1;
  if (!Read_Block_Switch(file, &s.detail_level, DETAIL_MINIMAL, DETAIL_GOVERNING)) return 1;
  if (!Read_Block_Number(file, &s.scale)) return 1;
  for (int* value : {&s.annex_parameters, &s.regulations, &s.design_values})
    if (!Read_On_Off(file, value)) return 1;

  // Each older version ends after the value it introduced.
  struct Added_Value {
    int version;
    int* value;
    int lowest, highest;  // the switch's values
  };
  const Added_Value added[] = {
      {VERSION_INTERMEDIATE_RESULTS, &s.intermediate_results, SWITCH_OFF, SWITCH_ON},
      {VERSION_SKETCHES, &s.sketches, SWITCH_OFF, SWITCH_ON},
      {VERSION_DETAILED_COMBINATION, &s.detailed_combination, -MAX_DETAILED_COMBINATION, 1},
      {VERSION_NO_NUMBERING, &s.no_numbering, SWITCH_OFF, SWITCH_ON},
  };
  for (const Added_Value& a : added) {
    if (version < a.version) return Commit(s, settings);
    if (!Read_Block_Switch(file, a.value, a.lowest, a.highest)) return 1;
  }
  if (version >= VERSION_FURTHER_SWITCH && !Read_Block_Number(file, &s.further_switch)) return 1;
  if (version >= VERSION_TOLERANCE) {
    if (!Read_Block_Number(file, &s.tolerance)) return 1;
    // The dialog keeps the tolerance of the final verdict within 0 to 10 %;
    // so does the file, or a damaged tolerance would let any utilisation pass.
    s.tolerance = Clamp_Tolerance_Percent(s.tolerance);
  }
  if (version < VERSION_REMARKS) return Commit(s, settings);

  int length = 0;
  if (!Read_Block_Number(file, &length)) return 1;
  s.remarks.clear();
  if (length < 1) return Commit(s, settings);
  if (length > MAX_REMARKS_LENGTH) {
    file.Refuse(Word_Fault::out_of_bounds, 0, MAX_REMARKS_LENGTH);
    return 1;
  }
  const File_Words::Place place = file.Last_Place();
  const auto refuse_length = [&] {
    file.Refuse_At(place, Word_Fault::wrong_length);
    return 1;
  };
  const auto file_ends = [&] {
    file.Refuse_End();
    return 1;
  };
  if (file.Get() == EOF) return file_ends();  // the blank between length and text
  std::string remarks;
  for (int i = 0; i < length; ++i) {
    const int c = file.Get();
    if (c == EOF) return file_ends();
    // The writer turns every blank into '~': a blank inside the length says
    // that the length reaches beyond the remarks.
    if (c == ' ') return refuse_length();
    remarks.push_back(static_cast<char>(c));
  }
  // The remarks end where the length says: a character other than the line
  // end (or the end of the file) after them says that the length falls
  // short, and the blocks after it would be misread.
  const int after = file.Get();
  if (after != EOF) {
    if (!std::isspace(static_cast<unsigned char>(after))) return refuse_length();
    file.Unget(after);
  }
  Decode_Tildes_To_Blanks(remarks.data());
  s.remarks = std::move(remarks);
  return Commit(s, settings);
}

double Clamp_Tolerance_Percent(double value) { return std::clamp(value, 0.0, MAX_TOLERANCE_PERCENT); }

void Take_Detailed_Combination(const Print_Settings* settings, Print_Control_Dialog_State* state) {
  if (!settings || !state) return;
  const int detailed = settings->detailed_combination;
  if (detailed < 0) {
    state->detailed_mode = 2;
    state->combination_number = -static_cast<double>(detailed);
  } else {
    state->detailed_mode = detailed != 0 ? 1 : 0;
  }
  if (state->combination_number < 0.1) state->combination_number = 1;
}

void Store_Detailed_Combination(const Print_Control_Dialog_State* state, Print_Settings* settings) {
  if (!settings || !state) return;
  switch (state->detailed_mode) {
    case 1:
      settings->detailed_combination = 1;
      break;
    case 2:
      settings->detailed_combination = -static_cast<int>(std::lround(
          std::min(state->combination_number + 0.1, static_cast<double>(std::numeric_limits<int>::max()))));
      break;
    default:
      settings->detailed_combination = 0;
      break;
  }
}

void Accept_Edited_Remarks(Print_Settings* settings, const std::string& edited) {
  if (!settings) return;
  settings->remarks = edited.size() >= MIN_EDITED_REMARKS_LENGTH ? edited : std::string();
}

int Wrap_Remarks_For_List(std::string* remarks) {
  if (!remarks) return 0;
  std::string& r = *remarks;
  std::size_t start = 0;
  for (std::size_t end; (end = r.find('\n', start)) != std::string::npos;) {
    if (end - start > REMARKS_LINE_LENGTH) {
      const std::size_t blank = r.rfind(' ', start + REMARKS_LINE_LENGTH - 1);
      if (blank != std::string::npos && blank >= start) {
        r[blank] = '\n';
        start = blank + 1;
        continue;
      }
    }
    start = end + 1;
  }
  return static_cast<int>(std::count(r.begin(), r.end(), '\n'));
}
