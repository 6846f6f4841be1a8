#include "crane_runway/rib_load_transfer.h"

#include <algorithm>
#include <cmath>

#include "crane_runway/load_intro_list.h"
#include "crane_runway/load_intro_units.h"
#include "crane_runway/load_ribs.h"
#include "materials/plate_record.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "position/load_introduction_block.h"

using namespace load_intro;

namespace {

constexpr const char* P = List_Line_Prefix;

// The line of a rib entered shorter or longer than the web that the run
// takes as one of the full web height, naming both lengths.  Nothing for a
// rib that ends short of the far flange or whose length is not given (the
// rib verification names the clear web height itself).
void Write_Full_Height_Rib_Line(std::FILE* list, const Load_Rib_Extent& rib) {
  if (!list || !rib.full_height || !(rib.l_st >= LOAD_RIB_LENGTH_GIVEN)) return;
  const Relation_Texts t = Format_Against_Limit(rib.l_st, List_Relation::greater, rib.h_w - rib.fillet, 1, 1);
  Write_List_Text(list,
                  "%sRippenlänge l╬\\st╬r = %s mm > h╬\\w╬r - c = %s mm (bis in die Ausrundung bzw. Halsnaht am "
                  "gegenüberliegenden Gurt): Rippe über die ganze Steghöhe nachgewiesen, l╬\\R╬r = h╬\\w╬r = "
                  "%.1lf mm\n"_cp,
                  P, t.value.c_str(), t.limit.c_str(), rib.h_w);
}

}  // namespace

Rib_Transfer Take_Rib_Load_Share(const Rib_Load_Share& share, int ultimate, Load_Introduction_Block* block,
                                 std::FILE* list, int printing) {
  Rib_Transfer t{share.F, 0.0};
  const double U_R = share.U_R;
  const bool writes = list && printing;
  const bool failed = share.failed || Utilisation_Failed(U_R);
  if (block && ultimate) block->U_ribs = share.failed ? UTILISATION_FAILED : Stored_Utilisation(U_R);

  if (failed) {
    if (writes)
      Write_List_Text(list, "%sFehler beim Nachweis der Rippen: keine Lastübertragung durch Quersteifen\n"_cp, P);
  } else if (!Utilisation_Computed(U_R)) {
    // The ribs take nothing worth counting.
  } else if (!Utilisation_Exceeds_One(U_R)) {
    // The ribs alone are not overloaded: a U_R up to the band counts as 1.
    t.F_z_Ed = share.F_web;
    t.U_R = Round_Utilisation(U_R);
    if (writes) {
      Write_List_Text(list, "%s╬_Gesamt╬r: Ausnutzung der Rippen  U╬\\R╬r"_cp, P);
      Write_Utilisation_Tail(list, t.U_R);
    }
    // A failure of an earlier check stays governing.
    Enter_Load_Intro_Utilisation(block, ultimate ? Load_Intro_Check::ribs_ultimate : Load_Intro_Check::ribs_serviceability,
                                 t.U_R);
  } else {
    // The ribs carry what they can, F/U_R; the rest goes to the web.
    const double F_x = share.F * (1.0 - 1.0 / U_R);
    t.F_z_Ed = F_x + share.F_web;
    // The ribs are verified under the whole load: their U_R above 1 is the
    // utilisation of their check, which the maxima of the run and of its
    // limit state hold as the verdict does.
    t.U_R = U_R;
    Enter_Load_Intro_Utilisation(block, ultimate ? Load_Intro_Check::ribs_ultimate : Load_Intro_Check::ribs_serviceability,
                                 U_R);
    if (writes) {
      Write_List_Text(list, "%s╬_Gesamt╬r: Ausnutzung der Rippen bei voller Lastübertragung  U╬\\R╬r"_cp, P);
      Write_Utilisation_Tail(list, U_R);
      Write_List_Text(list,
                      "%sU╬\\R╬r > 1: Rippen übertragen nur einen Teil der Belastung (F╬\\R╬r = %.1lf kN  →  "
                      "U╬\\R╬r = 1  %s),\n"_cp,
                      P, (share.F - F_x) * N_TO_KN, Get_Ok_Marker());
      Write_List_Text(list, "%sfür den Steg bleibt F╬\\z,Ed╬r = "_cp, P);
      if (std::fabs(share.F_web * N_TO_KN) > COUNTS)
        Write_List_Text(list, "%.1lf+%.1lf = ", share.F_web * N_TO_KN, F_x * N_TO_KN);
      Write_List_Text(list, "%.1lf kN.\n", t.F_z_Ed * N_TO_KN);
    }
  }
  if (writes) Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
  return t;
}

Rib_Transfer Transfer_Load_To_Ribs(Position_Record* position, const Cross_Section* section, double F, int ultimate,
                                   std::FILE* list, int depth, int* error_flag) {
  Rib_Load_Share share;
  share.F = F;
  if (!position || !section) {
    if (error_flag) *error_flag = 1;
    share.failed = 1;
    return Take_Rib_Load_Share(share, ultimate, position ? &position->load_intro : nullptr, list, 0);
  }
  Position_Record& p = *position;
  const Cross_Section& stiffener = p.transverse_stiffener;
  // A rib that reaches the far flange is one of the full web height in
  // every check of the run (no patch loading): verified so, with the clear
  // web height and its cut-outs at both flanges.
  const Load_Rib_Extent extent = Get_Load_Rib_Extent(*section, stiffener.b_fo);
  Plate_Record rib;
  Init_Plate(&rib);
  Copy_Material(&section->material, &rib.material);
  rib.t = stiffener.t_w;
  rib.b = stiffener.h;
  rib.l = extent.full_height ? 0.0 : stiffener.b_fo;

  if (list) {
    const char* title = "Lastübertragung durch Quersteifen (Rippen)"_cp;
    if (depth >= 2)
      Write_List_Text(list, "%s╬_%s\n"_cp, P, title);
    else
      Write_List_Text(list, "%s%s:\n", P, title);
    Write_Full_Height_Rib_Line(list, extent);
    // The ribs are verified for their cross-sections and welds; as a
    // column with the web beside them (EN 1993-1-5 9.4) they are not.
    if (ultimate)
      Write_Purple_Note_Line(list, "Die Rippen werden als Druckstab mit mittragendem Stegblech auf Knicken hier nicht "
                                   "nachgewiesen, sie sind gesondert nachzuweisen"_cp);
  }
  share.failed = Verify_Load_Ribs(section, F, &rib, p.c_st, p.a_st_f, p.a_st_w, p.safety_factors.gamma_M0,
                                  p.safety_factors.gamma_M2, &share.U_R, &share.F_web, list, depth);
  if (Rib_Welds_Given(p.a_st_f, p.a_st_w)) p.load_intro.connections_verified = 1;
  if (share.failed && error_flag) *error_flag = 1;
  return Take_Rib_Load_Share(share, ultimate, &p.load_intro, list, list && depth >= 1);
}
