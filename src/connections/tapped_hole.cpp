#include "connections/tapped_hole.h"

#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

constexpr double STRENGTH_TOLERANCE = 0.001;  // N/mm² by which the plate may be stronger
constexpr double DEPTH_TOLERANCE = 0.01;      // mm by which Delta e may fall short of l_min
constexpr double GIVEN_DEPTH = 0.01;          // mm: a Delta e up to it is not given

}  // namespace

int Check_Tapped_Hole_Depth(const Plate_Record* plate, const Bolted_Connection* record, std::FILE* list, int depth) {
  if (!plate || !record || record->fastener.type == FASTENER_PIN) return 0;
  const Fastener_Record& f = record->fastener;
  const double f_u = plate->material.f_u;
  const double f_ub = f.f_ub;
  if (f_ub + STRENGTH_TOLERANCE < f_u) {
    if (list) {
      const Relation_Line r = Format_Relation(f_u, List_Relation::greater, f_ub, 1, 1);
      Write_List_Text(list, "%sFestigkeiten f╬\\u╬r = %s N/mm² %s f╬\\ub╬r = %s N/mm² nicht zugelassen %s\n"_cp,
                      List_Line_Prefix, r.value.c_str(), r.sign, r.limit.c_str(), Get_Red_Alarm_Marker());
    }
    return 1;
  }
  const double engagement = f.engagement;
  double l_min = f.d * (600.0 / f_u) * (0.3 + 0.0008 * f_ub);
  // Written so that a minimum that cannot be formed (NaN) fails.
  const bool fails = !(engagement >= l_min) && !(engagement + DEPTH_TOLERANCE > l_min);
  if (!fails && engagement < l_min) l_min = engagement;
  if (list) {
    Write_List_Text(list, "%smin Δe"_cp, List_Line_Prefix);
    if (depth >= 1)
      Write_List_Text(list, " = d%s600/f╬\\u╬r%s(0.3+0.4%sf╬\\ub╬r/500)"_cp, Multiplication_Dot, Multiplication_Dot,
                      Multiplication_Dot);
    // The minimum against the engagement as the check found it.
    const Relation_Line r =
        Format_Relation(l_min, fails ? List_Relation::greater : Relation_Le(l_min, engagement), engagement, 2, 1);
    Write_List_Text(list, " = %s mm", r.value.c_str());
    // A missing Delta e fails: the comparison shows why.
    if (engagement > GIVEN_DEPTH || fails)
      Write_List_Text(list, "  %s  Δe = %s mm  %s"_cp, r.sign, r.limit.c_str(),
                      fails ? Get_Not_Ok_Marker() : Get_Ok_Marker());
    if (depth >= 2)
      Write_List_Text(list, "╬r, d = %.1lf mm, f╬\\u╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm²"_cp, f.d, f_u, f_ub);
    Write_List_Text(list, "\n");
  }
  return fails ? 1 : 0;
}
