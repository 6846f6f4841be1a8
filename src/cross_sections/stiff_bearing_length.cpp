// Kept in a file of its own: the scripted tests of the calculation link a
// double of this function in place of this object.
#include "cross_sections/stiff_bearing_length.h"

#include "output/list_text_writer.h"
#include "platform/cp850_text.h"

double Calc_Stiff_Bearing_Length(const Cross_Section* section, int top_flange, std::FILE* list, int depth) {
  if (!section || !Is_I_Like(section->kind)) return 0.0;
  const Cross_Section& s = *section;
  const double t_f = top_flange == 1 ? s.t_fo : s.t_fu;
  const double a = top_flange == 1 ? s.a_o : s.a_u;
  const bool rolled = s.rolled != 0;
  const double factor = rolled ? ROOT_RADIUS_BEARING_FACTOR : WELD_THROAT_BEARING_FACTOR;
  const double s_s = s.t_w + 2.0 * t_f + factor * (rolled ? s.r : a);
  if (!list || depth < 1) return s_s;

  Write_List_Text(list, "2%st╬\\f╬r + t╬\\w╬r + "_cp, Multiplication_Dot);
  Write_List_Text(list, "%.3lf%s%s", factor, Multiplication_Dot, rolled ? "r" : "a╬\\w╬r"_cp);
  Write_List_Text(list, " = %.1lf mm", s_s);
  if (depth >= 2) Write_List_Text(list, ",  t╬\\f╬r = %.1lf mm, t╬\\w╬r = %.1lf mm"_cp, t_f, s.t_w);
  return s_s;
}
