#include "materials/input_error_report.h"

#include <string>

#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "shell/page_notices.h"
#include "shell/program_values.h"
#include "widgets/view_area_events.h"

namespace {

constexpr int TEXT_SIZE = 400;  // the texts are one short line each

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Format(const char* format, const Relation_Texts& numbers) {
  char text[TEXT_SIZE];
  std::snprintf(text, sizeof text, format, numbers.value.c_str(), numbers.limit.c_str());
  return text;
}
#pragma GCC diagnostic pop

}  // namespace

int Report_Input_Problem(const Input_Error_Report& report, const std::string& list_text, List_Marker marker,
                         const std::string* box_text) {
  const char* label = report.label ? report.label : "";
  if (report.list) {
    if (marker)
      Write_List_Text(report.list, "%s%s%s %s\n", List_Line_Prefix, label, list_text.c_str(), marker());
    else
      Write_List_Text(report.list, "%s%s%s\n", List_Line_Prefix, label, list_text.c_str());
  }
  if (box_text && report.message_flag && !Program.batch_mode) Show_Notice(REFUSED_VALUE_TITLE, {label + *box_text});
  return 1;
}

int Report_Input_Error(const Input_Error_Report& report, const Input_Error_Text& text, double value, double limit) {
  // The value as entered: below the precision of its decimals with the
  // digits that show it.
  const Relation_Texts numbers = Format_Against_Limit(
      value, text.relation, limit, Decimals_Showing_Value(value, text.value_decimals), text.limit_decimals);
  // Two blanks before the marker: the list text ends in one.
  const std::string box = Format(text.box_format, numbers);
  return Report_Input_Problem(report, Format(text.list_format, numbers) + " ", Get_Not_Ok_Marker, &box);
}
