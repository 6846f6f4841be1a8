/*
 * Turns the outcome of the checks into text held in three character fields of the model, which
 * Write_Failed_Point_Line later reads back for the list. Name_Failed_Check replaces its two fields
 * at each call, so the last call decides what stands there, whereas Name_Failed_Precondition keeps
 * the first entry until Clear_Failed_Checks empties it. A combination therefore has to start with
 * the clearing, or the precondition of the one before stays.
 */
#include "plate_buckling/failed_check.h"

#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "plate_buckling/stiffener_checks.h"

namespace {

// Copies the text into a field of the model, cut to the field's size.
template <std::size_t N>
void Set_Text(char (&field)[N], const std::string& text) {
  // The fixed "%s" keeps a percent sign in the text from being read as a format, and the result is
  // terminated even when cut.
  std::snprintf(field, N, "%s", text.c_str());
}

}  // namespace

const char* Buckling_Plate_Name(int group) {
  switch (group) {
    case BUCKLING_WEB:
      return "Steg";
    case BUCKLING_TOP_FLANGE:
      return "Flansch oben";
    case BUCKLING_BOTTOM_FLANGE:
      return "Flansch unten";
    default:
      return "";
  }
}

const char* Longitudinal_Stiffener_Check_Name() {
  return Get_Stiffener_Stiffness_Flag() ? "Mindeststeifigkeit der Längssteifen"_cp : "Drillknicken der Längssteifen"_cp;
}

void Clear_Failed_Checks(Buckling_Panel_Model* model) {
  model->failed_check[0] = '\0';
  model->failed_point[0] = '\0';
  model->failed_precondition[0] = '\0';
}

void Name_Failed_Check(Buckling_Panel_Model* model, const std::string& check, const std::string& values, double U) {
  model->failed_check[0] = '\0';
  model->failed_point[0] = '\0';
  // Both fields are emptied before this return, so a passing check also removes the name an
  // earlier failing one left.
  if (!Utilisation_Exceeds_One(U) || check.empty()) return;
  std::string point = check;
  if (!values.empty()) point += ":  " + values;
  point += ",  U " + Format_List_Utilisation_Relation(U) + "  " + Utilisation_Relation_Sign(U) + "  1";
  Set_Text(model->failed_check, check);
  Set_Text(model->failed_point, point);
}

void Name_Failed_Precondition(Buckling_Panel_Model* model, const char* check, const char* plate) {
  if (model->failed_precondition[0] || !check || !*check) return;
  std::string name = check;
  if (plate && *plate) name += std::string(" ") + plate;
  Set_Text(model->failed_precondition, name);
}

void Write_Failed_Point_Line(std::FILE* list, int depth, const Buckling_Panel_Model* model, double U) {
  if (!list || depth < 1 || !model->failed_point[0]) return;
  Write_List_Text(list, "%s%s  %s\n", List_Line_Prefix, model->failed_point, Get_Utilisation_Marker(U));
}
