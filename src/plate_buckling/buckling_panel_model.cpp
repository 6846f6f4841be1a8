#include "plate_buckling/buckling_panel_model.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cross_sections/web_geometry.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/wke_messages.h"
#include "position/buckling_block.h"
#include "plate_buckling/buckling_units.h"
#include "platform/cp850_text.h"
#include "shell/page_notices.h"

using namespace buckling;

int Init_Buckling_Panel_Model(Buckling_Panel_Model* model) {
  *model = Buckling_Panel_Model{};
  Init_Cross_Section(&model->girder);
  for (Buckling_Stiffener_Group& group : model->groups) Init_Cross_Section(&group.stiffener);
  Init_Cross_Section(&model->transverse_stiffener);
  return 0;
}

void Write_Column_Like_Skipped(std::FILE* list, double a, double b) {
  if (!list) return;
  const double ratio = b > ABSENT ? a / b : 0.0;
  // The digits that keep a ratio below 1 below it (999.5/1000 reads
  // 0.9995, not 1.00), and the ratio on its side of the bound.
  const int decimals = Decimals_Keeping_Relations(
      ratio, {{List_Relation::greater_equal, COLUMN_LIKE_RATIO_BELOW}, {List_Relation::less, 1.0}}, 2);
  const Relation_Texts t =
      Format_Against_Limit(ratio, List_Relation::greater_equal, COLUMN_LIKE_RATIO_BELOW, decimals, 3);
  Write_List_Text(list, "%sknickstabähnliches Verhalten wird nicht untersucht (a/b = %.1lf/%.1lf = %s %s %s)\n"_cp,
                  List_Line_Prefix, a, b, t.value.c_str(), List_Relation_Sign(List_Relation::greater_equal),
                  t.limit.c_str());
}

Transverse_Load_Input* Clear_Transverse_Load_Input(Transverse_Load_Input* record) {
  if (record) *record = Transverse_Load_Input{};
  return record;
}

double Bottom_Flange_Thickness(const Cross_Section& girder) {
  const bool legs_alike = Is_Profile_Family(FAMILY_CHANNELS, girder.kind) || girder.kind == PROFILE_Z;
  return legs_alike ? girder.t_fo : girder.t_fu;
}

Buckling_Group_Plate Get_Group_Plate(const Cross_Section& girder, int group) {
  if (group == BUCKLING_TOP_FLANGE) return {girder.b_fo - 2.0 * girder.t_w, girder.t_fo};
  if (group == BUCKLING_BOTTOM_FLANGE) return {girder.b_fu - 2.0 * girder.t_w, girder.t_fu};
  return {girder.h - girder.t_fo - Bottom_Flange_Thickness(girder), girder.t_w};
}

int Copy_Stiffener_Group(const Buckling_Stiffener_Group* source, Buckling_Stiffener_Group* destination) {
  if (!source || !destination) return 1;
  if (source->count < 0 || source->count > BUCKLING_STIFFENER_CAPACITY) return 1;
  if (source == destination) return 0;
  destination->count = source->count;
  Copy_Cross_Section(&source->stiffener, &destination->stiffener);
  std::copy(std::begin(source->positions), std::end(source->positions), destination->positions);
  destination->side = source->side;
  std::copy(std::begin(source->sub_panel_numbers), std::end(source->sub_panel_numbers),
            destination->sub_panel_numbers);
  destination->sub_panel_alpha_cr = source->sub_panel_alpha_cr;
  destination->foot = source->foot;
  return 0;
}

namespace {

const char* const TWO_WEBS_TEXT = "Querlastbeulen: Träger mit zwei Stegen können nicht berechnet werden"_cp;

// The width a stiffener takes on its plate of thickness t, which the
// positions are held against: web width mode 1 (a flat's, an angle's or a
// T's web thickness, a channel's or U's outer width, a trapezoid's web
// spacing), whatever mode the method run before left, so that one layout
// is accepted or refused alike in every run.
double Stiffener_Width_On_Plate(const Cross_Section* stiffener, double t) {
  const int mode = Get_Web_Width_Mode();
  Set_Web_Width_Mode(1);
  const double w = Get_Web_Spacing(stiffener, t);
  Set_Web_Width_Mode(mode);
  return w;
}

// Walks the stiffeners of one group with the running count k over all
// groups (never reset) and cuts the group where k reaches the limit d, so
// that at most d - 1 counted stiffeners remain; then tests that the
// stiffeners lie inside the plate and do not overlap: a spacing below the
// width w on the plate overlaps, one of w touches (two flats back to back,
// feet side by side) and is computed, its sub-panel between them without
// width.  Returns 1 when they do not fit.
int Check_Group_Positions(Buckling_Panel_Model* model, int g, int d, int* k, int show_messages, std::FILE* list) {
  Buckling_Stiffener_Group& group = model->groups[g];
  const bool box = model->girder.kind == PROFILE_BOX;
  const int step = box && g == BUCKLING_WEB ? 2 : 1;
  const Buckling_Group_Plate plate = Get_Group_Plate(model->girder, g);
  const double w = Stiffener_Width_On_Plate(&group.stiffener, plate.t);
  double remaining = plate.width;
  for (int j = 0; j < group.count; ++j) {
    *k += step;
    if (*k >= d) {
      // k stays at d or above: every later stiffener is cut as well.
      group.count = j;
      if (show_messages) {
        Show_Notice("Steifen", {"Max. Anzahl Steifen > " + std::to_string(d) + ": Wird angepasst!"});
      }
      break;
    }
    remaining -= group.positions[j];
  }
  if (group.count < 1) return 0;
  int result = 0;
  if (group.positions[0] - w / 2.0 < ABSENT || remaining - w / 2.0 < ABSENT) {
    Write_Red_Alarm_Line(list, "Mindestens eine Steife liegt außerhalb des Beulfelds"_cp);
    result = 1;
  }
  for (int j = 1; j < group.count; ++j) {
    if (group.positions[j] < w) {
      Write_Red_Alarm_Line(list, "Steifen überlappen sich"_cp);
      result = 1;
      break;
    }
  }
  return result;
}

// Corrections of the transverse load: the stiff bearing length at most a;
// a second load only where Is_Transverse_Load_Pair says there is one; two
// loads whose bearing lengths overlap (s_s > a_R) always a pair on
// max(a_R, s_s) = s_s (a pair never bears on less than one of its loads,
// and two loads that share their bearing act together however far apart
// their centres stand); two loads apart a pair only where it fits into the
// panel (a_R up to a and h_w).
void Check_Transverse_Load(Buckling_Panel_Model* model, std::FILE* list) {
  if (std::fabs(model->F_z_Ed) <= ABSENT) return;
  if (model->girder.kind == PROFILE_BOX) {
    Write_Red_Alarm_Line(list, TWO_WEBS_TEXT);
    model->F_z_Ed = 0.0;
    return;
  }
  if (model->s_s > model->a + ABSENT) {
    Write_Purple_Alarm_Line(list, "Querlastbeulen: Lasteinleitungslänge > Beulfeldlänge, wird angepasst"_cp);
    model->s_s = model->a;
  }
  if (!Is_Transverse_Load_Pair(model->a_R)) {
    model->a_R = 0.0;
    return;
  }
  if (model->s_s > model->a_R + ABSENT) {
    const Relation_Texts t = Format_Against_Limit(model->s_s, List_Relation::greater, model->a_R, 1, 1);
    Write_Purple_Note_Line(
        list, Formatted_List_Text("Querlastbeulen: Lasteinleitungslänge s╬\\s╬r = %s mm > Abstand zweier "
                                  "Einzellasten a╬\\R╬r = %s mm  →  Doppellast auf max(a╬\\R╬r, s╬\\s╬r) = "
                                  "%s mm"_cp,
                                  t.value.c_str(), t.limit.c_str(), t.value.c_str())
                  .c_str());
    model->a_R = Transverse_Load_Pair_Length(model->a_R, model->s_s);
    return;
  }
  const double h_w = model->girder.h - (model->girder.t_fo + Bottom_Flange_Thickness(model->girder));
  const char* reason = nullptr;
  if (model->a_R > model->a + ABSENT)
    reason = "Querlastbeulen: Abstand zweier Einzellasten > Beulfeldlänge, Doppellast wird nicht untersucht"_cp;
  else if (model->a_R > h_w + ABSENT)
    reason = "Querlastbeulen: Abstand zweier Einzellasten > Beulfeldhöhe, Doppellast wird nicht untersucht"_cp;
  if (reason) {
    Write_Purple_Alarm_Line(list, reason);
    model->a_R = 0.0;
  }
}

}  // namespace

int Stiffener_Model_Points(int kind) {
  switch (kind) {
    case PROFILE_FLAT_BAR:
      return 2;
    case PROFILE_ANGLE:
      return 3;
    case PROFILE_T:
    case PROFILE_HALF_I:
      return 4;
    case PROFILE_CHANNEL:
    case PROFILE_U:
    case PROFILE_TRAPEZOID:
      return 5;
    default:
      return 0;
  }
}

int Check_Panel_Stiffener_Layout(Buckling_Panel_Model* model, std::FILE* list, int show_messages) {
  const char* internal_error = "interner Datenfehler";
  int c = 0;
  for (const Buckling_Stiffener_Group& group : model->groups) {
    if (group.count < 0 || group.count > BUCKLING_STIFFENER_CAPACITY) {
      Write_Red_Alarm_Line(list, internal_error);
      return 1;
    }
    if (group.count == 0) continue;
    const int points = Stiffener_Model_Points(group.stiffener.kind);
    if (points == 0) {
      Write_Red_Alarm_Line(list, internal_error);
      return 1;
    }
    c = std::max(c, points);
  }
  const bool box = model->girder.kind == PROFILE_BOX;
  const int limit = box ? 92 : 95;
  const int d = c > 0 ? limit / c : limit;

  if (model->girder.kind == PROFILE_RHS) {
    if (std::fabs(model->F_z_Ed) > ABSENT) {
      Write_Red_Alarm_Line(list, TWO_WEBS_TEXT);
      model->F_z_Ed = 0.0;
    }
    return 0;
  }
  int k = 0;
  int result = 0;
  const int groups = box ? BUCKLING_GROUP_COUNT : 1;
  for (int g = 0; g < groups; ++g) result |= Check_Group_Positions(model, g, d, &k, show_messages, list);
  Check_Transverse_Load(model, list);
  return result;
}
