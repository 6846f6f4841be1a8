#include "materials/input_error_report.h"

#include <string>

#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/wke_messages.h"
#include "shell/program_entry.h"

namespace {

constexpr int TEXT_SIZE = 400;  // the texts are one short line each

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Format(const char* format, double a, double b) {
  char text[TEXT_SIZE];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}
#pragma GCC diagnostic pop

}  // namespace

int Report_Input_Error(const Input_Error_Report& report, const Input_Error_Text& text, double a, double b) {
  const char* label = report.label ? report.label : "";
  if (report.list)
    Write_List_Text(report.list, "%s%s%s  %s\n", List_Line_Prefix, label, Format(text.list_format, a, b).c_str(),
                    Get_Not_Ok_Marker());
  if (report.message_flag && !Program.batch_mode) PrintMessage((label + Format(text.box_format, a, b)).c_str());
  return 1;
}
