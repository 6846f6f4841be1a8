// The input check's findings: each refused input gives exactly its list
// line and, when asked and not in a batch run, its message box.  Limits
// worked by hand from the fixtures (calculation_fixtures.h):
//   E3  crane class S4, flat rail b_k 50, t_w 11, e_y 0:
//       max(b_k/4, t_w/2) = max(12.5, 5.5) = 12.5 mm (EN 1991-3 2.5.2.1(2));
//   E4  form-A rail A45 (b_r 125) "schubfest", M20 with Δd 2: d0 = 22,
//       1.2·d0 = 26.4 mm (EN 1993-1-8 Table 3.3 e_1, e_2 minimum), e_s 25;
//   E5  clamps beside a 100 mm rail foot on a 300 mm flange, e_s 90:
//       e = (300 - 100)/2 - 90 = 10 mm < 26.4 mm;
//   E6  bolts through a 100 mm foot, e_s 30, t_w 11, no welds:
//       m = (50 - 30) - 5.5 = 14.5 mm < d_p/2 = 18.5 mm;
//   E13 rib 200 mm on flanges 300, t_w 11: outstand (300 - 11)/2 = 144.5 mm;
//   E16-E18 girder h 1000, flanges 15, no welds, flat stiffeners w = 20:
//       three at d_st,0 200, d_st 200 leave 200 - 15 - 10 = 175, 200 - 20 =
//       180 and 1000 - 15 - 10 - 600 = 375 mm; five leave 975 - 1000 = -25.
#include "calculation/input_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "calculation/calculation_driver.h"
#include "crane_runway/fatigue_verification.h"
#include "calculation_fixtures.h"
#include "cross_sections/web_geometry.h"
#include "materials/material_record.h"
#include "materials/nad_set.h"
#include "position/open_position.h"
#include "position/position_read_count.h"
#include "position/part_materials.h"
#include "position/position_input_check.h"
#include "plate_buckling/buckling_test_sections.h"
#include "platform/cp850_text.h"
#include "support/code_page_text.h"
#include "widgets/list_text_on_screen.h"

using namespace calculation_test;

namespace {

using Setup = std::function<void(Position_Record&)>;

struct Finding_Row {
  const char* source;
  Edition edition;
  Setup setup;
  std::vector<Expected_Line> lines;  // the whole list
  std::string boxes;                 // the lines of the boxes, one line each
};

// The boxes of the input check as they are shown: each of the lines given
// under the title of an input error, one box each, but for a line that
// begins with a tab, which continues the box before it (a box that names
// no value shows its list line below its text).
std::string Titled_Boxes(const std::string& lines) {
  std::string boxes;
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t end = lines.find('\n', start);
    // A correction's box is titled "Hinweis", a refusal's "Eingabefehler".
    const std::string line = lines.substr(start, end - start + 1);
    if (line[0] == '\t')
      boxes += line.substr(1);
    else
      boxes += (line.rfind("Eingabe geändert"_cp, 0) == 0 ? "Hinweis\n" : "Eingabefehler\n") + line;
    start = end == std::string::npos ? lines.size() : end + 1;
  }
  return boxes;
}

void Crane(Position_Record& p) { p.crane_girder = 1; }

// A crane-runway girder whose flanges are fillet-welded to the web with
// throats of 5 mm: the fatigue edition has notch points at the welds of
// the loaded flange.
void Crane_With_Flange_Welds(Position_Record& p) {
  Crane(p);
  p.girder.a_o = p.girder.a_u = 5.0;
}

// The same girder with the wheel on its bottom flange.
void Wheel_On_Bottom_Flange(Position_Record& p) {
  Crane_With_Flange_Welds(p);
  p.load_flange = LOAD_FLANGE_BOTTOM;
}

void Special_Rail(Position_Record& p, double b_r, double e_s, int connection) {
  p.crane_girder = 1;
  p.crane_rail.kind = RAIL_SPECIAL;
  p.crane_rail.b_r = p.crane_rail.b_k = b_r;
  p.crane_rail.h_r = 50.0;
  p.crane_rail.connection = connection;
  p.crane_rail.means = RAIL_BOLTED;
  p.crane_rail.e_s = e_s;
  Set_M20_Bolts(&p.crane_rail);
}

void Web_Stiffeners(Position_Record& p, int count, double d_st0, double d_st) {
  p.longitudinal_stiffeners = 1;
  p.layouts[LAYOUT_WEB].count = count;
  p.layouts[LAYOUT_WEB].d_st0 = d_st0;
  p.layouts[LAYOUT_WEB].d_st = d_st;
}

// Own strengths of the position's material, those of S235 (235 and 360
// N/mm², E 210000 N/mm²), with the correlation factor beta_w given; every
// part of the position takes the material.
void Own_Strengths(Position_Record& p, double beta_w) {
  p.material.own_values = 1;
  p.material.beta_w = beta_w;
  p.girder.material = p.crane_rail.material = p.transverse_stiffener.material = p.material;
}

void Ribs(Position_Record& p) {
  p.transverse_stiffeners = 1;
  p.load_intro.ribs = 1;
  p.a = 1000.0;
}

const Expected_Line::Form A = Expected_Line::ALARM;
const Expected_Line::Form F = Expected_Line::FAILURE;

std::vector<Finding_Row> Rows() {
  return {
      {"E1: fatigue of a T girder", FATIGUE, [](Position_Record& p) { p.girder.kind = PROFILE_T; },
       {{A, "Es können nur Doppel-T-Trägerprofile berücksichtigt werden"_cp}},
       "Fehler: Es können nur Doppel-T-Trägerprofile berücksichtigt werden !\n"_cp},
      {"E2: rail 0.001 mm wider than the flange", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.b_r = 300.001;
       },
       {{A, "Schienenbreite größer als Trägerflanschbreite"_cp}},
       // The box names both widths, with the decimals that tell them apart.
       "Fehler: Schienenbreite Schiene b_r = 300.001 mm größer als Trägerflanschbreite Träger b_fo = 300.0 mm !\n"_cp},
      {"E3: crane class S4 with e_y 0 (limit 12.5 mm)", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.crane_class = 4;
       },
       {{A, "Kranklasse S4: Exzentrizität der Kranbahnlast |e╬\\y╬r| = 0.0 mm < max(b╬\\k╬r/4, t╬\\w╬r/2) = 12.5 mm"_cp}},
       "Fehler: Kranklasse S4: Exzentrizität der Kranbahnlast zu gering !\n"
       "\tKranklasse S4: Exzentrizität der Kranbahnlast |e_y| = 0.0 mm < max(b_k/4, t_w/2) = 12.5 mm\n"_cp},
      {"E4: A45 shear-resistant, M20, e_s 25 < 26.4", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.kind = RAIL_FORM_A;
         p.crane_rail.size_index = 0;
         Update_Crane_Rail_Properties(&p.crane_rail);  // the A 45's dimensions, as a file holds them
         p.crane_rail.means = RAIL_BOLTED;  // as the form is fastened: nothing to correct
         p.crane_rail.e_s = 25.0;
         Set_M20_Bolts(&p.crane_rail);
       },
       {{A, "Fehler: Abstand der Schrauben vom Schienenfußrand e╬\\s╬r = 25.0 mm < 1.2╬/.╬rd╬\\0╬r = 26.4 mm"_cp}},
       "Fehler: Abstand der Schrauben vom Schienenfußrand zu gering !\n"
       "\tFehler: Abstand der Schrauben vom Schienenfußrand e_s = 25.0 mm < 1.2×d_0 = 26.4 mm\n"_cp},
      {"E5: clamps 10 mm from the flange edge", LOAD_INTRODUCTION,
       [](Position_Record& p) { Special_Rail(p, 100.0, 90.0, RAIL_FLOATING); },
       {{A, "Fehler: Abstand der Schrauben vom Profilrand Δe = 10.0 mm < 1.2╬/.╬rd╬\\0╬r = 26.4 mm"_cp}},
       "Fehler: Abstand der Schrauben vom Profilrand zu gering !\n"
       "\tFehler: Abstand der Schrauben vom Profilrand Δe = 10.0 mm < 1.2×d_0 = 26.4 mm\n"_cp},
      {"E6: bolts 14.5 mm from the web", LOAD_INTRODUCTION,
       [](Position_Record& p) { Special_Rail(p, 100.0, 30.0, RAIL_SHEAR_RESISTANT); },
       {{A, "Fehler: Abstand der Schrauben vom Profilsteg Δe = 14.5 mm < d╬\\p╬r/2 = 18.5 mm"_cp}},
       "Fehler: Abstand der Schrauben vom Profilsteg zu gering !\n"
       "\tFehler: Abstand der Schrauben vom Profilsteg Δe = 14.5 mm < d_p/2 = 18.5 mm\n"_cp},
      {"E7: bolts of class 4.6", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Special_Rail(p, 200.0, 40.0, RAIL_SHEAR_RESISTANT);
         p.crane_rail.fastener.strength_class = 0;
       },
       {{A, "Fehler: Schraubenfestigkeit zu gering: Festigkeitsklasse 4.6 statt 8.8 oder 10.9 (keine HV-Schrauben)"_cp}},
       "Fehler: Schraubenfestigkeit zu gering: Festigkeitsklasse 4.6 statt 8.8 oder 10.9 (keine HV-Schrauben) !\n"_cp},
      // Own strengths stand for the class nearest to them (4.6 for f_ub 400
      // N/mm², EN 1993-1-8 Table 3.1): no class stored beside them makes
      // them high-strength bolts.
      {"E7: own strengths 240/400 N/mm² stored with class 8.8", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Special_Rail(p, 200.0, 40.0, RAIL_SHEAR_RESISTANT);
         p.crane_rail.fastener.own_strengths = 1;
         p.crane_rail.fastener.f_yb = 240.0;
         p.crane_rail.fastener.f_ub = 400.0;
       },
       {{A, "Fehler: Schraubenfestigkeit zu gering: eigene Festigkeiten wie Festigkeitsklasse 4.6 statt 8.8 oder 10.9 (keine HV-Schrauben)"_cp}},
       "Fehler: Schraubenfestigkeit zu gering: eigene Festigkeiten wie Festigkeitsklasse 4.6 statt 8.8 oder 10.9 (keine HV-Schrauben) !\n"_cp},
      {"E7: stainless bolts of class 80", FATIGUE,
       [](Position_Record& p) {
         Special_Rail(p, 200.0, 40.0, RAIL_SHEAR_RESISTANT);
         p.crane_rail.fastener.strength_class = CLASS_STAINLESS_80;
       },
       {{A, "Fehler: Schraubenfestigkeit zu gering: Festigkeitsklasse 80 statt 8.8 oder 10.9 (keine HV-Schrauben)"_cp}},
       "Fehler: Schraubenfestigkeit zu gering: Festigkeitsklasse 80 statt 8.8 oder 10.9 (keine HV-Schrauben) !\n"_cp},
      // A field is named as its page names it: the transverse stiffener's
      // flat bar has "Höhe h" and "Dicke t".
      {"a transverse flat bar of a negative thickness", FATIGUE,
       [](Position_Record& p) {
         p.transverse_stiffeners = 1;
         p.a = 2000.0;
         p.transverse_stiffener.source = SECTION_SOURCE_PARAMETRIC;
         p.transverse_stiffener.kind = PROFILE_FLAT_BAR;
         p.transverse_stiffener.h = 100.0;
         p.transverse_stiffener.t_w = -20.0;
       },
       {{A, "Fehler: Quersteife t = -20.0 mm < 0"}},
       "Fehler: Quersteife t negativ !\n"
       "\tFehler: Quersteife t = -20.0 mm < 0\n"},
      {"E8, E9: wheel on the bottom flange without a_R and n_y", FATIGUE,
       [](Position_Record& p) {
         Crane(p);
         p.load_flange = 1;
       },
       {{A, "Fehler: Abstand der Radachsen"_cp}, {A, "Fehler: Abstand der Räder vom seitlichen Flanschrand"_cp}},
       "Fehler: Abstand der Radachsen a_R zu gering !\nFehler: Abstand der Räder vom seitlichen Flanschrand n_y zu gering "
       "!\n"_cp},
      {"E10: plate buckling with a = 0", PLATE_BUCKLING, [](Position_Record& p) { p.a = 0.0; },
       {{F, "Fehler Quersteifen: Abstand der Quersteifen"_cp}}, "Fehler Quersteifen: Abstand a überprüfen!\n"_cp},
      // Flanges 15 mm thick: a panel 14.9 mm long is shorter than they are.
      {"plate buckling with a panel shorter than its plates are thick", PLATE_BUCKLING,
       [](Position_Record& p) { p.a = 14.9; },
       {{A, "Fehler: a = 14.9 mm < 15.0 mm: Beulfeld kürzer als die Blechdicke"_cp}},
       "Fehler: a kürzer als die Blechdicke !\n"
       "\tFehler: a = 14.9 mm < 15.0 mm: Beulfeld kürzer als die Blechdicke\n"_cp},
      {"E10: crane load with eccentricity and no transverse stiffeners", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.e_y = 20.0;
       },
       {{F, "Fehler Quersteifen: Abstand der Quersteifen"_cp}}, "Fehler: Exzentrizität e_y erfordert Quersteifen !\n"_cp},
      // The reduced stress method under biaxial loading takes no shear lag:
      // the two options are refused together, each named, never dropped.
      {"biaxial loading with a shear-lag length, reduced stress method", PLATE_BUCKLING,
       [](Position_Record& p) {
         p.biaxial = 1;
         p.buckling.method = BUCKLING_METHOD_REDUCED_STRESS;
         p.buckling.shear_lag = 1;
         p.buckling.shear_lag_length = 1000.0;
       },
       {{A, "Fehler: Schubverzerrung berücksichtigen (L╬\\e╬r = 100.0 cm) und zweiachsige Beanspruchung können "
            "nicht zusammen nachgewiesen werden"_cp}},
       "Fehler: Schubverzerrung berücksichtigen (L_e = 100.0 cm) und zweiachsige Beanspruchung können nicht zusammen "
       "nachgewiesen werden !\n"_cp},
      {"E12: stiffeners on a T girder", PLATE_BUCKLING,
       [](Position_Record& p) {
         p.girder.kind = PROFILE_T;
         Web_Stiffeners(p, 1, 300.0, 0.0);
       },
       {{A, "Bei diesem Profiltyp können Steifen nicht berücksichtigt werden"_cp}},
       "Bei diesem Profiltyp können Steifen nicht berücksichtigt werden !\n"_cp},
      {"E13: rib 200 mm on an outstand of 144.5 mm", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Ribs(p);
         p.transverse_stiffener.h = 200.0;
       },
       {{F, "Fehler Quersteifen: Profilhöhe b╬\\q╬r = 200.0 > Gurtbreite min b╬\\f╬r = 144.5 mm"_cp}},
       "Fehler Quersteifen: Profilhöhe überprüfen!\n"
       "\tFehler Quersteifen: Profilhöhe b_q = 200.0 > Gurtbreite min b_f = 144.5 mm\n"_cp},
      {"E14: cut-out 120 mm on a rib of 100 mm", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Ribs(p);
         p.c_st = 120.0;
       },
       {{F, "Fehler Quersteifen: Aussparung c╬\\st,q╬r = 120.0 > lichte Profilhöhe b╬\\q╬r' = 100.0 mm"_cp}},
       "Fehler Quersteifen: Aussparung überprüfen!\n"
       "\tFehler Quersteifen: Aussparung c_st,q = 120.0 > lichte Profilhöhe b_q' = 100.0 mm\n"_cp},
      {"E15: longitudinal stiffener 120 mm, rib 100 mm", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Ribs(p);
         Web_Stiffeners(p, 1, 200.0, 0.0);
         p.layouts[LAYOUT_WEB].section.h = 120.0;
       },
       {{F, "Fehler Längs-, Quersteifen: Profilhöhe der Längssteife b╬\\l╬r = 120.0 > lichte Profilhöhe der Quersteifen b╬\\q╬r' = 100.0 mm"_cp}},
       "Fehler Längssteifen - Quersteifen: Profilhöhen überprüfen!\n"
       "\tFehler Längs-, Quersteifen: Profilhöhe der Längssteife b_l = 120.0 > lichte Profilhöhe der Quersteifen b_q' = 100.0 mm\n"_cp},
      {"E16: first stiffener 20 mm below the top", PLATE_BUCKLING,
       [](Position_Record& p) { Web_Stiffeners(p, 3, 20.0, 200.0); },
       {{A, "Fehler: Abstand der Längssteife zum Obergurt"_cp}},
       "Fehler: Abstand der Längssteife zum Obergurt d_st,0 zu gering !\n"_cp},
      {"E17: three stiffeners 15 mm apart: two lines", PLATE_BUCKLING,
       [](Position_Record& p) { Web_Stiffeners(p, 3, 200.0, 15.0); },
       {{A, "Fehler: Abstand der Längssteifen voneinander"_cp}, {A, "Fehler: Abstand der Längssteifen voneinander"_cp}},
       "Fehler: Abstand der Längssteifen voneinander d_st zu gering !\n"_cp},
      {"E18: five stiffeners reach 25 mm beyond the bottom", PLATE_BUCKLING,
       [](Position_Record& p) { Web_Stiffeners(p, 5, 200.0, 200.0); },
       {{A, "Fehler: Abstand der Längssteife zum Untergurt"_cp}},
       "Fehler: Abstand der Längssteife zum Untergurt zu gering !\n"_cp},
      {"two faults: the rail error ends the check before the girder", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.b_r = 301.0;
         p.girder.h = 0.0;
       },
       {{A, "Schienenbreite größer als Trägerflanschbreite"_cp}},
       "Fehler: Schienenbreite Schiene b_r = 301.0 mm größer als Trägerflanschbreite Träger b_fo = 300.0 mm !\n"_cp},
      {"two faults: the spacing error ends the check before the rib", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Ribs(p);
         p.transverse_stiffener.h = 200.0;
         Web_Stiffeners(p, 1, 20.0, 0.0);
       },
       {{A, "Fehler: Abstand der Längssteife zum Obergurt"_cp}},
       "Fehler: Abstand der Längssteife zum Obergurt d_st,0 zu gering !\n"_cp},
      {"partial factor gamma_M1 = 0 of plate buckling", PLATE_BUCKLING,
       [](Position_Record& p) { p.safety_factors.gamma_M1 = 0.0; },
       {{A, "Fehler: Teilsicherheitsbeiwert γ╬\\M1╬r = 0.000 ≤ 0.001 zu gering"_cp}},
       "Fehler: Teilsicherheitsbeiwert γM1 = 0.000 ≤ 0.001 zu gering !\n"_cp},
      {"partial factor gamma_M,ser = 0.001 of the load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) { p.safety_factors.gamma_M_ser = 0.001; },
       {{A, "Fehler: Teilsicherheitsbeiwert γ╬\\M,ser╬r = 0.001 ≤ 0.001 zu gering"_cp}},
       "Fehler: Teilsicherheitsbeiwert γM,ser = 0.001 ≤ 0.001 zu gering !\n"_cp},
      // EN values lie between 1.0 and 1.35; above 10 a resistance vanishes,
      // so that its check could not be made (a weld's f_1w,d of 0.00045
      // N/mm² under gamma_M2 = 10⁶).
      {"partial factor gamma_M2 = 10⁶ of the load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) { p.safety_factors.gamma_M2 = 1e6; },
       {{A, "Fehler: Teilsicherheitsbeiwert γ╬\\M2╬r = 1000000.000 > 10 zu groß"_cp}},
       "Fehler: Teilsicherheitsbeiwert γM2 = 1000000.000 > 10 zu groß !\n"_cp},
      {"partial factor gamma_M0 = 10.5 of plate buckling", PLATE_BUCKLING,
       [](Position_Record& p) { p.safety_factors.gamma_M0 = 10.5; },
       {{A, "Fehler: Teilsicherheitsbeiwert γ╬\\M0╬r = 10.500 > 10 zu groß"_cp}},
       "Fehler: Teilsicherheitsbeiwert γM0 = 10.500 > 10 zu groß !\n"_cp},
      // Magnitudes beyond any girder's, refused before anything is computed
      // with them, each with its own line (from 1e15 on in exponent form).
      {"bounds: a girder 1e308 mm deep", PLATE_BUCKLING, [](Position_Record& p) { p.girder.h = 1e308; },
       {{A, "Fehler: Träger h = 1.0e+308 mm außerhalb der Grenze ±100000 mm"_cp}},
       "Fehler: Träger h = 1.0e+308 mm außerhalb der Grenze ±100000 mm !\n"_cp},
      {"bounds: a web of 1001 mm and a flange of -200 m", PLATE_BUCKLING,
       [](Position_Record& p) { p.girder.t_w = 1001.0, p.girder.b_fu = -2000.0e2; },
       {{A, "Fehler: Träger t╬\\w╬r = 1001.0 mm außerhalb der Grenze ±1000 mm"_cp},
        {A, "Fehler: Träger b╬\\fu╬r = -200000.0 mm außerhalb der Grenze ±100000 mm"_cp}},
       "Fehler: Träger t_w = 1001.0 mm außerhalb der Grenze ±1000 mm !\n"
       "Fehler: Träger b_fu = -200000.0 mm außerhalb der Grenze ±100000 mm !\n"_cp},
      {"bounds: a panel 100.001 m long", PLATE_BUCKLING, [](Position_Record& p) { p.a = 100001.0; },
       {{A, "Fehler: Quersteifenabstand a = 100001.0 mm außerhalb der Grenze ±100000 mm"_cp}},
       "Fehler: Quersteifenabstand a = 100001.0 mm außerhalb der Grenze ±100000 mm !\n"_cp},
      {"bounds: N of 2e7 kN and M_y of 2e9 kNm in combination 2", PLATE_BUCKLING,
       [](Position_Record& p) {
         Init_Load_Lists(&p, 2);
         p.first_list[1].N = -2e10;
         p.first_list[1].M_y = 2e15;
       },
       {{A, "Fehler: Lk 2: N = -20000000.0 kN außerhalb der Grenze ±10000000 kN"_cp},
        {A, "Fehler: Lk 2: M╬\\y╬r = 2000000000.0 kNm außerhalb der Grenze ±1000000000 kNm"_cp}},
       "Fehler: Lk 2: N = -20000000.0 kN außerhalb der Grenze ±10000000 kN !\n"
       "Fehler: Lk 2: M_y = 2000000000.0 kNm außerhalb der Grenze ±1000000000 kNm !\n"_cp},
      {"bounds: a NaN wheel load", LOAD_INTRODUCTION, [](Position_Record& p) { p.F_GZT = std::nan(""); },
       {{A, "Fehler: F╬\\z,Ed,GZT╬r = nan kN außerhalb der Grenze ±10000000 kN"_cp}},
       "Fehler: F_z,Ed,GZT = nan kN außerhalb der Grenze ±10000000 kN !\n"_cp},
      // The position's material, which is the girder's (a file this
      // program writes holds it in both blocks): once the girder's block
      // was held on its own.
      {"bounds: an own yield strength of 20000 N/mm²", PLATE_BUCKLING,
       [](Position_Record& p) {
         p.material.own_values = 1;
         p.material.band[0] = {20000.0, 30000.0};
         p.material.band[1] = p.material.band[2] = {235.0, 360.0};
         p.girder.material = p.material;
       },
       {{A, "Fehler: Material f╬\\y╬r = 20000.0 N/mm² außerhalb der Grenze ±10000 N/mm²"_cp},
        {A, "Fehler: Material f╬\\u╬r = 30000.0 N/mm² außerhalb der Grenze ±10000 N/mm²"_cp}},
       "Fehler: Material f_y = 20000.0 N/mm² außerhalb der Grenze ±10000 N/mm² !\n"
       "Fehler: Material f_u = 30000.0 N/mm² außerhalb der Grenze ±10000 N/mm² !\n"_cp},
      // A welded rail whose welds could not be verified: no throat (its
      // notch points would lose their categories, the rail-weld check would
      // be left out), or intermittent welds of the load introduction
      // without a section length (the lateral force would be dropped).
      {"rail welds of a_w = 0.1 mm, fatigue", FATIGUE,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.a_w = 0.1;
       },
       {{A, "Fehler: Nahtdicke der Schienenschweißnähte a╬\\w╬r = 0.1 mm ≤ 0.1 mm"_cp}},
       "Fehler: Nahtdicke der Schienenschweißnähte a_w zu gering !\n"
       "\tFehler: Nahtdicke der Schienenschweißnähte a_w = 0.1 mm ≤ 0.1 mm\n"_cp},
      // A negative throat is a damaged input, refused with its field (once
      // the line of a throat that is no weld).
      {"rail welds of a_w = -5 mm, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.a_w = -5.0;
       },
       {{A, "Fehler: Schiene a╬\\w╬r = -5.0 mm < 0"_cp}},
       "Fehler: Schiene a_w negativ !\n"
       "\tFehler: Schiene a_w = -5.0 mm < 0\n"},
      {"intermittent rail welds of l_w = 0.001 mm, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.means = RAIL_INTERMITTENT_WELDS;
         p.crane_rail.l_w = 0.001;
       },
       {{A, "Fehler: Abschnittslänge der unterbrochenen Schienenschweißnähte l╬\\w╬r = 0.001 mm ≤ 0.001 mm"_cp}},
       "Fehler: Abschnittslänge der Schienenschweißnähte l_w zu gering !\n"
       "\tFehler: Abschnittslänge der unterbrochenen Schienenschweißnähte l_w = 0.001 mm ≤ 0.001 mm\n"_cp},
      // The fatigue edition carries the wheel on the sections as well (it
      // once took staggered welds without a length as opposite ones).
      {"staggered rail welds without a length, fatigue", FATIGUE,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.means = RAIL_STAGGERED_WELDS;
         p.crane_rail.l_w = 0.0;
       },
       {{A, "Fehler: Abschnittslänge der unterbrochenen Schienenschweißnähte l╬\\w╬r = 0.000 mm ≤ 0.001 mm"_cp}},
       "Fehler: Abschnittslänge der Schienenschweißnähte l_w zu gering !\n"
       "\tFehler: Abschnittslänge der unterbrochenen Schienenschweißnähte l_w = 0.000 mm ≤ 0.001 mm\n"_cp},
      // The girder's own flange welds under the ultimate load could not be
      // verified without a throat (the fixture's girder has none).
      {"flange welds without a throat under a wheel of 100 kN", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.F_GZT = 100.0e3;
       },
       {{A, "Fehler: Halsnähte am Obergurt a╬\\o╬r = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt"_cp}},
       "Fehler: Nahtdicke der Halsnähte am belasteten Gurt a_o zu gering !\n"
       "\tFehler: Halsnähte am Obergurt a_o = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt\n"_cp},
      {"a support on the bottom flange without its throat", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.load_intro.load_kind = LOAD_BY_SUPPORT;
         p.girder.a_o = 4.0;
         p.F_GZT = 100.0e3;
       },
       // The support moves the load to the bottom flange and the transverse
       // load to the intermediate support; both corrections are noted.
       {{A, "Fehler: Halsnähte am Untergurt a╬\\u╬r = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt"_cp},
        {Expected_Line::NOTE,
         "Eingabe geändert: Lastangriff am Untergurt statt am Obergurt (ein Auflager trägt den Untergurt)"_cp},
        {Expected_Line::NOTE,
         "Eingabe geändert: Nachweis der Querlast am Zwischenauflager statt im Trägerfeld (eine Last am Untergurt wird am Auflager eingeleitet)"_cp}},
       // Each correction in force has its box beside the refusal's.
       "Fehler: Nahtdicke der Halsnähte am belasteten Gurt a_u zu gering !\n"
       "\tFehler: Halsnähte am Untergurt a_u = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt\n"
       "Eingabe geändert: Lastangriff am Untergurt statt am Obergurt (ein Auflager trägt den Untergurt)\n"
       "Eingabe geändert: Nachweis der Querlast am Zwischenauflager statt im Trägerfeld (eine Last am Untergurt wird am "
       "Auflager eingeleitet)\n"_cp},
      // The wheel on the bottom flange of a welded crane-runway girder: its
      // welds carry it (once a_u = 0 passed at 0.963, a_u 0.05 mm was
      // raised to 3 mm and verified so).
      {"the wheel on the bottom flange without a_u, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane_With_Flange_Welds(p);
         p.girder.a_u = 0.05;
         p.load_flange = 1;
         p.a_R = 3000.0;
         p.n_y = 20.0;
         p.F_GZT = 100.0e3;
       },
       // The weld is not there: its refusal is its only line (it once
       // followed the raise line "a_u = 0.1 mm < 3.0 mm ... gesetzt", which
       // stated a throat the run does not take).  0.05 mm once read "0.1 mm
       // ≤ 0.1 mm".
       {{A, "Fehler: Halsnähte am Untergurt a╬\\u╬r = 0.05 mm ≤ 0.1 mm, nicht durchgeschweißt"_cp}},
       "Fehler: Nahtdicke der Halsnähte am belasteten Gurt a_u zu gering !\n"
       "\tFehler: Halsnähte am Untergurt a_u = 0.05 mm ≤ 0.1 mm, nicht durchgeschweißt\n"_cp},
      // The fatigue edition's notch points at the welds of the loaded flange
      // (once a_u = 0 made the two bottom-weld points plain web points).
      {"the wheel on the bottom flange without a_u, fatigue", FATIGUE,
       [](Position_Record& p) {
         Crane_With_Flange_Welds(p);
         p.girder.a_u = 0.0;
         p.load_flange = 1;
         p.a_R = 3000.0;
         p.n_y = 20.0;
       },
       {{A, "Fehler: Halsnähte am Untergurt a╬\\u╬r = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt"_cp}},
       "Fehler: Nahtdicke der Halsnähte am belasteten Gurt a_u zu gering !\n"
       "\tFehler: Halsnähte am Untergurt a_u = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt\n"_cp},
      {"the wheel on the top flange without a_o, fatigue", FATIGUE,
       [](Position_Record& p) {
         Crane_With_Flange_Welds(p);
         p.girder.a_o = 0.0;
       },
       {{A, "Fehler: Halsnähte am Obergurt a╬\\o╬r = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt"_cp}},
       "Fehler: Nahtdicke der Halsnähte am belasteten Gurt a_o zu gering !\n"
       "\tFehler: Halsnähte am Obergurt a_o = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt\n"_cp},
      // The fatigue edition verifies the welds of both junctions of a
      // welded girder: a throat of 0.1 mm or less at the junction that
      // carries no wheel is refused as well, one line and one box each
      // (they once became plain plate and passed), on a bending girder at
      // both junctions.
      {"the wheel on the top flange, a_u = 0.1 mm, fatigue", FATIGUE,
       [](Position_Record& p) {
         Crane_With_Flange_Welds(p);
         p.girder.a_u = 0.1;
       },
       {{A, "Fehler: Halsnähte am Untergurt a╬\\u╬r = 0.1 mm ≤ 0.1 mm, nicht durchgeschweißt"_cp}},
       "Fehler: Träger a_u zu gering, Halsnähte nicht durchgeschweißt !\n"
       "\tFehler: Halsnähte am Untergurt a_u = 0.1 mm ≤ 0.1 mm, nicht durchgeschweißt\n"_cp},
      {"a bending girder without throats, fatigue", FATIGUE,
       [](Position_Record& p) { p.girder.a_o = p.girder.a_u = 0.0; },
       {{A, "Fehler: Halsnähte am Obergurt a╬\\o╬r = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt"_cp},
        {A, "Fehler: Halsnähte am Untergurt a╬\\u╬r = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt"_cp}},
       "Fehler: Träger a_o zu gering, Halsnähte nicht durchgeschweißt !\n"
       "\tFehler: Halsnähte am Obergurt a_o = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt\n"
       "Fehler: Träger a_u zu gering, Halsnähte nicht durchgeschweißt !\n"
       "\tFehler: Halsnähte am Untergurt a_u = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt\n"_cp},
      // Once taken as no weld.
      {"the wheel on the top flange with a_o = -5 mm, fatigue", FATIGUE,
       [](Position_Record& p) {
         Crane_With_Flange_Welds(p);
         p.girder.a_o = -5.0;
       },
       {{A, "Fehler: Träger a╬\\o╬r = -5.0 mm < 0"_cp}},
       "Fehler: Träger a_o negativ !\n"
       "\tFehler: Träger a_o = -5.0 mm < 0\n"_cp},
      // Damaged dimensions and grades, each with its field; every one found.
      {"negative stiffener welds and a negative web, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.a_st_w = -4.0;
         p.a_st_f = -0.5;
         p.girder.t_w = -12.0;
       },
       {{A, "Fehler: Träger t╬\\w╬r = -12.0 mm < 0"_cp},
        {A, "Fehler: Nahtdicke a╬\\st,w╬r = -4.0 mm < 0"_cp},
        {A, "Fehler: Nahtdicke a╬\\st,f╬r = -0.5 mm < 0"_cp}},
       "Fehler: Träger t_w negativ !\n"
       "\tFehler: Träger t_w = -12.0 mm < 0\n"
       "Fehler: Nahtdicke a_st,w negativ !\n"
       "\tFehler: Nahtdicke a_st,w = -4.0 mm < 0\n"
       "Fehler: Nahtdicke a_st,f negativ !\n"
       "\tFehler: Nahtdicke a_st,f = -0.5 mm < 0\n"_cp},
      // The position's grade, which is the girder's (a girder block of its
      // own is replaced by it: The_position_material_is_every_parts).
      {"grade -1 of the position's material, plate buckling", PLATE_BUCKLING,
       [](Position_Record& p) { p.material.grade = p.girder.material.grade = -1; },
       {{A, "Fehler: Material Stahlgüte Nr. -1 < 0"_cp}}, "Fehler: Material Stahlgüte Nr. -1 negativ !\n"_cp},
      // Upward loads: they would count as no load.
      {"a wheel load of -50 kN, fatigue", FATIGUE,
       [](Position_Record& p) {
         Crane(p);
         p.F_GZG = -50000.0;
       },
       {{A, "Fehler: vertikale Radlast F╬\\z,Ed╬r = -50.0 kN < 0"_cp}},
       "Fehler: vertikale Radlast F_z,Ed negativ !\n"
       "\tFehler: vertikale Radlast F_z,Ed = -50.0 kN < 0\n"},
      {"a single load of -20 kN on a bending girder, fatigue", FATIGUE, [](Position_Record& p) { p.F_GZG = -20000.0; },
       {{A, "Fehler: vertikale Einzellast F╬\\z,Ed╬r = -20.0 kN < 0"_cp}},
       "Fehler: vertikale Einzellast F_z,Ed negativ !\n"
       "\tFehler: vertikale Einzellast F_z,Ed = -20.0 kN < 0\n"},
      {"both wheel loads negative, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.load_intro.serviceability = p.load_intro.ultimate = 1;
         p.F_GZG = -100000.0;
         p.F_GZT = -135000.0;
       },
       {{A, "Fehler: vertikale Radlast F╬\\z,Ed,GZG╬r = -100.0 kN < 0"_cp},
        {A, "Fehler: vertikale Radlast F╬\\z,Ed,GZT╬r = -135.0 kN < 0"_cp}},
       "Fehler: vertikale Radlast F_z,Ed,GZG negativ !\n"
       "\tFehler: vertikale Radlast F_z,Ed,GZG = -100.0 kN < 0\n"
       "Fehler: vertikale Radlast F_z,Ed,GZT negativ !\n"
       "\tFehler: vertikale Radlast F_z,Ed,GZT = -135.0 kN < 0\n"},
      // An own detail category below 0, carried over to the regenerated
      // point (the third girder point: the top flange at the web weld).
      {"an own category of -71 N/mm²", FATIGUE,
       [](Position_Record& p) {
         Generate_Notch_Points(&p);
         p.fatigue_block.standard_notch_cases = 0;
         p.fatigue_block.points[2].delta_sigma_x_C = -71.0;
       },
       {{A, "Fehler: Kerbpunkt 3: Kerbfall Δσ╬\\x,C╬r = -71.0 N/mm² < 0"_cp}},
       "Fehler: Kerbpunkt 3: negativer Kerbfall !\n"
       "\tFehler: Kerbpunkt 3: Kerbfall Δσ_x,C = -71.0 N/mm² < 0\n"_cp},
      // A negative rail width is damaged input, refused as entered with its
      // field as every negative dimension is (once read as 30 mm and computed
      // without a word); the head width follows it and is not named twice.
      {"a flat-bar rail of b_r = -50 mm, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.b_r = p.crane_rail.b_k = -50.0;
       },
       {{A, "Fehler: Schiene b╬\\r╬r = -50.0 mm < 0"_cp}},
       "Fehler: Schiene b_r negativ !\n"
       "\tFehler: Schiene b_r = -50.0 mm < 0\n"},
      {"a special-form rail of b_r = -0.5 mm, fatigue", FATIGUE,
       [](Position_Record& p) { Special_Rail(p, -0.5, 25.0, RAIL_SHEAR_RESISTANT); },
       {{A, "Fehler: Schiene b╬\\r╬r = -0.5 mm < 0"_cp}},
       "Fehler: Schiene b_r negativ !\n"
       "\tFehler: Schiene b_r = -0.5 mm < 0\n"},
      // What a page once clamped, refused as entered with its field: a
      // count of stiffeners below 0 (once taken as none), a rail of no
      // height (once verified so), a bending girder's own damage-equivalence
      // factor of 0 (once a failed notch point without a word), lengths of
      // plate buckling whose sign would make another input, a negative
      // transverse stress, the bolts' own strengths and a wheel's distance
      // from the girder end.
      {"a count of -2 web stiffeners", PLATE_BUCKLING, [](Position_Record& p) { Web_Stiffeners(p, -2, 200.0, 200.0); },
       {{A, "Fehler: Längssteife Steg n╬\\st╬r = -2 < 0"_cp}},
       "Fehler: Längssteife Steg n_st negativ !\n"
       "\tFehler: Längssteife Steg n_st = -2 < 0\n"_cp},
      {"a flat-bar rail of no height, fatigue", FATIGUE,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.h = 0.0;
       },
       {{A, "Fehler: Schiene h = 0.0 mm < 0.001 mm: Abmessung fehlt"_cp}},
       "Fehler: Schiene h fehlt !\n"
       "\tFehler: Schiene h = 0.0 mm < 0.001 mm: Abmessung fehlt\n"},
      {"lambda_sigma of 0 on a bending girder, fatigue", FATIGUE,
       [](Position_Record& p) { p.fatigue_block.lambda_sigma = 0.0; },
       {{A, "Fehler: Schadensäquivalenzfaktor λ╬\\σ╬r = 0.000 ≤ 0"_cp}},
       "Fehler: Schadensäquivalenzfaktor λ_σ zu gering !\n"
       "\tFehler: Schadensäquivalenzfaktor λ_σ = 0.000 ≤ 0\n"_cp},
      {"a single load's s_s of -5 mm, fatigue", FATIGUE, [](Position_Record& p) { p.s_s = -5.0; },
       {{A, "Fehler: s╬\\s╬r = -5.0 mm < 0"_cp}},
       "Fehler: s_s negativ !\n"
       "\tFehler: s_s = -5.0 mm < 0\n"},
      {"plate buckling: c, L_e, a_R below 0 and alpha_cr of 0", PLATE_BUCKLING,
       [](Position_Record& p) {
         Buckling_Block& b = p.buckling;
         b.location = PANEL_AT_GIRDER_END;
         b.edge_distance_c = -10.0;
         b.shear_lag = 1;
         b.shear_lag_length = -100.0;
         b.transverse_load = 1;
         p.a_R = -20.0;
         b.coefficient_source = CRITICAL_STRESS_GIVEN;
       },
       {{A, "Fehler: c = -10.0 mm < 0"_cp},
        {A, "Fehler: L╬\\e╬r = -100.0 mm < 0"_cp},
        {A, "Fehler: a╬\\R╬r = -20.0 mm < 0"_cp},
        {A, "Fehler: Vergrößerungsfaktor α╬\\cr╬r = 0.000 ≤ 0"_cp}},
       "Fehler: c negativ !\n"
       "\tFehler: c = -10.0 mm < 0\n"
       "Fehler: L_e negativ !\n"
       "\tFehler: L_e = -100.0 mm < 0\n"
       "Fehler: a_R negativ !\n"
       "\tFehler: a_R = -20.0 mm < 0\n"
       "Fehler: Vergrößerungsfaktor α_cr zu gering !\n"
       "\tFehler: Vergrößerungsfaktor α_cr = 0.000 ≤ 0\n"_cp},
      {"plate buckling: a transverse stress of -20 N/mm² in combination 2", PLATE_BUCKLING,
       [](Position_Record& p) {
         p.direct_stress_input = 1;
         p.girder = Flat_Bar(1000.0, 10.0);
         Buckling_Block& b = p.buckling;
         b.method = BUCKLING_METHOD_REDUCED_STRESS;
         b.stress_combinations = b.transverse_load = 1;
         b.combination_stresses[STRESS_SIGMA_Z][1] = -20.0;
       },
       {{A, "Fehler: Spannungskombination 2 σ╬\\Ed,z╬r = -20.0 N/mm² < 0"_cp}},
       "Fehler: Spannungskombination 2 σ_Ed,z negativ !\n"
       "\tFehler: Spannungskombination 2 σ_Ed,z = -20.0 N/mm² < 0\n"_cp},
      {"clamp bolts of an own yield strength of -640 N/mm², fatigue", FATIGUE,
       [](Position_Record& p) {
         Special_Rail(p, 100.0, 30.0, RAIL_FLOATING);
         p.crane_rail.fastener.own_strengths = 1;
         p.crane_rail.fastener.f_yb = -640.0;
         p.crane_rail.fastener.f_ub = 800.0;
       },
       {{A, "Fehler: Schraube f╬\\yb╬r = -640.0 N/mm² < 0"_cp}},
       "Fehler: Schraube f_yb negativ !\n"
       "\tFehler: Schraube f_yb = -640.0 N/mm² < 0\n"_cp},
      {"a wheel -10 mm from the buffer, fatigue", FATIGUE,
       [](Position_Record& p) {
         Wheel_On_Bottom_Flange(p);
         p.a_R = 3000.0;
         p.n_y = 20.0;
         p.wheel_position = 2;
         p.x_e = -10.0;
       },
       {{A, "Fehler: x╬\\e╬r = -10.0 mm < 0"_cp}},
       "Fehler: x_e negativ !\n"
       "\tFehler: x_e = -10.0 mm < 0\n"},
      // A negative cut-out is refused as every dimension is (it once moved
      // the fatigue edition's notch points onto the corner and took the
      // ribs' cut-out away, without a word).
      {"a cut-out c_st of -13 mm, fatigue", FATIGUE,
       [](Position_Record& p) {
         p.transverse_stiffeners = 1;
         p.a = 2000.0;
         p.c_st = -13.0;
       },
       {{A, "Fehler: Aussparung c╬\\st╬r = -13.0 mm < 0"_cp}},
       "Fehler: Aussparung c_st negativ !\n"
       "\tFehler: Aussparung c_st = -13.0 mm < 0\n"},
      {"a cut-out c_st of -1 mm, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Ribs(p);
         p.c_st = -1.0;
       },
       {{A, "Fehler: Aussparung c╬\\st╬r = -1.0 mm < 0"_cp}},
       "Fehler: Aussparung c_st negativ !\n"
       "\tFehler: Aussparung c_st = -1.0 mm < 0\n"},
      // Partial factors just beyond their bounds, written with the digits
      // that show them beyond (once "10.000 > 10").
      {"partial factor gamma_M0 = 10.0000001 of plate buckling", PLATE_BUCKLING,
       [](Position_Record& p) { p.safety_factors.gamma_M0 = 10.0000001; },
       {{A, "Fehler: Teilsicherheitsbeiwert γ╬\\M0╬r = 10.0000001 > 10 zu groß"_cp}},
       "Fehler: Teilsicherheitsbeiwert γM0 = 10.0000001 > 10 zu groß !\n"_cp},
      {"partial factor gamma_Mf = 10.0004 of the fatigue edition", FATIGUE,
       [](Position_Record& p) { p.fatigue_block.gamma_Mf = 10.0004; },
       {{A, "Fehler: Teilsicherheitsbeiwert γ╬\\Mf╬r = 10.0004 > 10 zu groß"_cp}},
       "Fehler: Teilsicherheitsbeiwert γMf = 10.0004 > 10 zu groß !\n"_cp},
      {"partial factor gamma_M2 = 10.0000001 of the load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) { p.safety_factors.gamma_M2 = 10.0000001; },
       {{A, "Fehler: Teilsicherheitsbeiwert γ╬\\M2╬r = 10.0000001 > 10 zu groß"_cp}},
       "Fehler: Teilsicherheitsbeiwert γM2 = 10.0000001 > 10 zu groß !\n"_cp},
      {"partial factor gamma_M1 = 0.0009999 of plate buckling", PLATE_BUCKLING,
       [](Position_Record& p) { p.safety_factors.gamma_M1 = 0.0009999; },
       {{A, "Fehler: Teilsicherheitsbeiwert γ╬\\M1╬r = 0.0009999 ≤ 0.001 zu gering"_cp}},
       "Fehler: Teilsicherheitsbeiwert γM1 = 0.0009999 ≤ 0.001 zu gering !\n"_cp},
      // The correlation factor beta_w of the fillet welds that the load
      // introduction verifies (here the loaded flange's, a_o 5 mm, under a
      // wheel of 100 kN), own values of a file no page shows: the weld check
      // divides by it (it once failed the calculation naming nothing the
      // window shows).
      {"beta_w = 0 of own values, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane_With_Flange_Welds(p);
         p.F_GZT = 100.0e3;
         Own_Strengths(p, 0.0);
       },
       {{A, "Fehler: Material β╬\\w╬r = 0.00 ≤ 0.001"_cp}},
       "Fehler: Material β_w zu gering !\n"
       "\tFehler: Material β_w = 0.00 ≤ 0.001\n"_cp},
      {"beta_w = -13 of own values, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane_With_Flange_Welds(p);
         p.F_GZT = 100.0e3;
         Own_Strengths(p, -13.0);
       },
       {{A, "Fehler: Material β╬\\w╬r = -13.00 ≤ 0.001"_cp}},
       "Fehler: Material β_w zu gering !\n"
       "\tFehler: Material β_w = -13.00 ≤ 0.001\n"_cp},
      // The ribs of a bending girder (flat bars 100 mm wide, 10 mm thick,
      // the girder 500 high with flanges 19 mm): one without a thickness,
      // and one 12.35 mm long, shorter than its cut-out of 30 mm, so that its
      // section at the web has l_1 = l_R - r_R = 12.35 - 30 = -17.65 mm (it
      // once failed the run "keine Lastübertragung durch Quersteifen").
      {"a rib 0 mm thick, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Ribs(p);
         p.transverse_stiffener.t_w = 0.0;
       },
       {{A, "Fehler: Quersteife t╬\\st╬r = 0.0 mm < 0.01 mm: Abmessung fehlt"_cp}},
       "Fehler: Quersteife t_st fehlt !\n"
       "\tFehler: Quersteife t_st = 0.0 mm < 0.01 mm: Abmessung fehlt\n"},
      {"a rib 0.0001 mm thick, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Ribs(p);
         p.transverse_stiffener.t_w = 0.0001;
       },
       {{A, "Fehler: Quersteife t╬\\st╬r = 0.0001 mm < 0.01 mm: Abmessung fehlt"_cp}},
       "Fehler: Quersteife t_st fehlt !\n"
       "\tFehler: Quersteife t_st = 0.0001 mm < 0.01 mm: Abmessung fehlt\n"},
      {"a rib 12.35 mm long beside a cut-out of 30 mm, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Ribs(p);
         p.transverse_stiffener.b_fo = 12.35;
         p.c_st = 30.0;
       },
       {{A, "Fehler: Quersteife l╬\\st╬r = 12.35 mm, Aussparung r╬\\R╬r = 30.0 mm: Querschnitt am Steg "
            "l╬\\1╬r = l╬\\R╬r - r╬\\R╬r = -17.65 mm < 0.01 mm"_cp}},
       "Fehler: Quersteife l_st zu kurz für die Aussparung !\n"
       "\tFehler: Quersteife l_st = 12.35 mm, Aussparung r_R = 30.0 mm: Querschnitt am Steg l_1 = l_R - r_R = -17.65 mm < 0.01 mm\n"_cp},
      {"bounds: a rail 1e9 mm wide on a crane-runway girder", FATIGUE,
       [](Position_Record& p) { p.crane_girder = 1, p.crane_rail.b_r = 1e9; },
       {{A, "Fehler: Schiene b╬\\r╬r = 1000000000.0 mm außerhalb der Grenze ±100000 mm"_cp}},
       "Fehler: Schiene b_r = 1000000000.0 mm außerhalb der Grenze ±100000 mm !\n"_cp},
  };
}

}  // namespace

TEST(Input_Check, Each_finding_gives_its_list_line_and_its_box) {
  const Batch_Mode_Scope interactive(false);
  for (const Finding_Row& row : Rows()) {
    SCOPED_TRACE(row.source);
    Test_Position position;
    Init_Edition(&position.p, row.edition);
    row.setup(position.p);
    const output_test::List_Capture list;
    int result = -1;
    // Each position's findings are new: no box of the row before stands.
    Forget_Shown_Input_Boxes();
    const std::string boxes = Boxes_Of([&] { result = Check_Position_Input(&position.p, list.get(), 1, 1); });
    EXPECT_EQ(result, 1);
    EXPECT_NE(list.text(), "");
    EXPECT_EQ(list.text(), Expected_List(row.lines));
    EXPECT_EQ(boxes, Titled_Boxes(row.boxes));
    EXPECT_EQ(Get_Web_Width_Mode(), 1);
  }
}

// The boxes at the window answer what the person did: a box is shown when
// its finding arises, not again while it stands (each check with boxes
// after a change of the page found it once more, so every entry brought the
// boxes of every finding still open), and again once it has gone and come
// back.  The list has the finding's line at every check.  A wheel on the
// bottom flange of the load introduction's girder (a_u 5 mm, n_y 100 mm).
TEST(Input_Check, A_finding_has_its_box_once_while_it_stands) {
  const Batch_Mode_Scope interactive(false);
  Forget_Shown_Input_Boxes();
  Test_Position position;
  Init_Edition(&position.p, LOAD_INTRODUCTION);
  Wheel_On_Bottom_Flange(position.p);
  position->n_y = 100.0;
  const std::string box = "Eingabefehler\nFehler: Abstand der Radachsen a_R zu gering !\n";
  const struct {
    const char* step;
    double a_R;
    std::string boxes;
  } steps[] = {
      {"a_R = 0: the finding arises", 0.0, box},
      {"checked again: it stands", 0.0, ""},
      {"and again", 0.0, ""},
      {"a_R = 4000 mm: gone", 4000.0, ""},
      {"a_R = 0 once more: it arises again", 0.0, box},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    position->a_R = step.a_R;
    const output_test::List_Capture list;
    const std::string boxes = Boxes_Of([&] { Check_Position_Input(&position.p, list.get(), 1, 1); });
    EXPECT_EQ(boxes, step.boxes);
    EXPECT_EQ(list.text().find("Fehler: Abstand der Radachsen"_cp) != std::string::npos, step.a_R == 0.0)
        << list.text();
  }
}

// The position as read (the window's record of it made anew); then, for
// awaited bits, the wheel moved onto the bottom flange at the window, the
// distances of those bits (WHEEL_AWAITS_*) not typed since, the others
// typed.
void Await_Wheel_Distances_Of(Position_Record& p, int awaited) {
  Count_Position_Read();
  if (!awaited) return;
  Await_Wheel_Distances(p);
  if (!(awaited & WHEEL_AWAITS_N_Y)) Note_Wheel_Distance_Typed(&p.n_y);
  if (!(awaited & WHEEL_AWAITS_A_R)) Note_Wheel_Distance_Typed(&p.a_R);
}

// A wheel moved onto the bottom flange at the window awaits its distances
// n_y and a_R from the person: no value is made up for them, the list
// refuses them as missing, and no box asks for one before the person has
// typed it (the wheel once arrived with two boxes about fields the person
// had not seen).  A distance typed, even 0, has its box.
TEST(Input_Check, A_wheel_distance_still_awaited_is_refused_without_a_box) {
  const Batch_Mode_Scope interactive(false);
  const struct {
    const char* source;
    int awaited;
    std::string boxes;
  } rows[] = {
      {"both awaited", WHEEL_AWAITS_N_Y | WHEEL_AWAITS_A_R, ""},
      {"a_R typed as 0", WHEEL_AWAITS_N_Y, "Eingabefehler\nFehler: Abstand der Radachsen a_R zu gering !\n"},
      {"n_y typed as 0", WHEEL_AWAITS_A_R,
       "Eingabefehler\nFehler: Abstand der Räder vom seitlichen Flanschrand n_y zu gering !\n"_cp},
      {"both typed", 0,
       "Eingabefehler\nFehler: Abstand der Radachsen a_R zu gering !\n"
       "Eingabefehler\nFehler: Abstand der Räder vom seitlichen Flanschrand n_y zu gering !\n"_cp},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Forget_Shown_Input_Boxes();
    Test_Position position;
    Init_Edition(&position.p, LOAD_INTRODUCTION);
    Crane(position.p);
    position->load_flange = LOAD_FLANGE_BOTTOM;
    Await_Wheel_Distances_Of(position.p, row.awaited);
    const output_test::List_Capture list;
    const std::string boxes = Boxes_Of([&] { EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 1), 1); });
    EXPECT_EQ(boxes, row.boxes);
    EXPECT_EQ(list.text(), Expected_List({{A, "Fehler: Abstand der Radachsen"_cp},
                                          {A, "Fehler: Abstand der Räder vom seitlichen Flanschrand"_cp}}));
    EXPECT_EQ(position->n_y, 0.0);
    EXPECT_EQ(position->a_R, 0.0);
  }
}

// The box of a wheel beyond the bottom flange's fillet names the values as
// its list line does: its second line is that line's own text (the list's
// indices joined with "_", its dot as "×"), so that box and list cannot
// tell two stories.  By hand (EN 1993-6 Table 6.2): b_fu 300, t_w 11, a_u
// 5 mm welded, s = √2·5 = 7.07 mm, n = 140 mm: m = (300 - 11)/2 - 0.8·7.07
// - 140 = -1.157 mm.
TEST(Input_Check, The_lever_arm_box_names_the_values_of_its_list_line) {
  const Batch_Mode_Scope interactive(false);
  Forget_Shown_Input_Boxes();
  Test_Position position;
  Init_Edition(&position.p, LOAD_INTRODUCTION);
  Wheel_On_Bottom_Flange(position.p);
  position->a_R = 4000.0;
  position->n_y = 140.0;
  const output_test::List_Capture list;
  const std::string boxes = Boxes_Of([&] { EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 1), 1); });
  const std::string text = list.text();
  const std::size_t start = text.find("Fehler: Hebelarm des Rads am Untergurt"_cp);
  ASSERT_NE(start, std::string::npos) << text;
  const std::size_t end = text.find(std::string(" ") + Get_Red_Alarm_Marker(), start);
  ASSERT_NE(end, std::string::npos) << text;
  const std::string line = Box_Text_Of_List_Text(text.substr(start, end - start));
  EXPECT_EQ(boxes, "Eingabefehler\nFehler: Abstand der Räder vom seitlichen Flanschrand zu groß !\n"_cp + line + "\n");
  const std::string m = "m = (b_fu - t_w)/2 - 0.8×s - n = "_cp;
  ASSERT_EQ(line.find(m), line.find("m = ")) << line;
  EXPECT_NEAR(std::stod(line.substr(line.find(m) + m.size())), 144.5 - 0.8 * std::sqrt(2.0) * 5.0 - 140.0, 0.05)
      << line;
  // The operands, named at the line's end, to the digits the line gives.
  const struct {
    const char* name;
    double value;
  } operands[] = {{"b_fu = ", 300.0}, {"t_w = ", 11.0}, {"s = ", std::sqrt(2.0) * 5.0}, {"n = ", 140.0}};
  for (const auto& operand : operands) {
    const std::size_t at = line.rfind(operand.name);
    ASSERT_NE(at, std::string::npos) << operand.name << " in " << line;
    EXPECT_NEAR(std::stod(line.substr(at + std::string(operand.name).size())), operand.value, 0.05) << line;
  }
}

// The wheel's lever arm is checked on the n_y given whether a_R is given
// or not: a missing a_R is refused beside it (it once ended the check
// before the lever arm, so that n_y's box came only with the next entry of
// a_R).  The hand values of the test above (m = -1.157 mm); a_R awaited
// has no box, a_R typed as 0 its own, and the lever arm's box comes in
// either case, in both crane-runway editions.
TEST(Input_Check, The_lever_arm_is_checked_beside_a_missing_axle_distance) {
  const Batch_Mode_Scope interactive(false);
  const std::string axle_box = "Eingabefehler\nFehler: Abstand der Radachsen a_R zu gering !\n";
  const std::string lever_box = "Eingabefehler\nFehler: Abstand der Räder vom seitlichen Flanschrand zu groß !\n"_cp;
  for (const Edition edition : {LOAD_INTRODUCTION, FATIGUE}) {
    for (const int awaited : {WHEEL_AWAITS_A_R, 0}) {
      SCOPED_TRACE(testing::Message() << (edition == FATIGUE ? "fatigue, " : "load introduction, ")
                                      << (awaited ? "a_R awaited" : "a_R typed as 0"));
      Forget_Shown_Input_Boxes();
      Test_Position position;
      Init_Edition(&position.p, edition);
      Wheel_On_Bottom_Flange(position.p);
      Await_Wheel_Distances_Of(position.p, awaited);
      position->a_R = 0.0;
      position->n_y = 140.0;
      const output_test::List_Capture list;
      const std::string boxes =
          Boxes_Of([&] { EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 1), 1); });
      const std::string text = list.text();
      EXPECT_NE(text.find("Fehler: Abstand der Radachsen"_cp), std::string::npos) << text;
      const std::size_t lever = text.find("Fehler: Hebelarm des Rads am Untergurt"_cp);
      ASSERT_NE(lever, std::string::npos) << text;
      EXPECT_NEAR(std::stod(text.substr(text.find(" - n = ", lever) + 7)), 144.5 - 0.8 * std::sqrt(2.0) * 5.0 - 140.0,
                  0.05);
      EXPECT_EQ(boxes.find(axle_box) != std::string::npos, awaited == 0) << boxes;
      EXPECT_NE(boxes.find(lever_box), std::string::npos) << boxes;
    }
  }
}

// What the rail and load checks accept: a throat above 0.1 mm (below 3 mm
// with the note of EN 1993-1-8 4.5.2(2) in the fatigue edition, where no
// weld check follows), intermittent welds of 0.002 mm (the verification
// finds the sections too short itself), a rail
// on a girder whose wheel runs on the bottom flange, a load of 0 and a
// negative ultimate load where no ultimate check uses it.
// A throat of 2.9 mm is raised to 3 mm by the section check with its line;
// the position keeps 2.9 mm in every edition (a stored position once held
// 3 mm after its first check, and every later run computed 3 mm without
// the line; plate buckling kept the raise), so every check lists the raise
// and the welds are verified as entered.
TEST(Input_Check, A_throat_below_3mm_stays_as_entered_in_every_edition) {
  const std::string line =
      "wirksame Nahtdicke a╬\\o╬r = 2.9 mm < 3.0 mm: für die Querschnittswerte wird a╬\\o╬r = 3.0 mm gesetzt"_cp;
  for (const Edition edition : {LOAD_INTRODUCTION, FATIGUE, PLATE_BUCKLING}) {
    SCOPED_TRACE(edition);
    Test_Position position;
    Init_Edition(&position.p, edition);
    Crane_With_Flange_Welds(position.p);
    position.p.girder.a_o = 2.9;
    Check_Position_Input(&position.p, nullptr, 0, 0);  // silently, as after reading a file
    EXPECT_DOUBLE_EQ(position.p.girder.a_o, 2.9);
    const output_test::List_Capture list;
    Check_Position_Input(&position.p, list.get(), 1, 0);  // the calculation's check
    EXPECT_DOUBLE_EQ(position.p.girder.a_o, 2.9);
    EXPECT_NE(list.text().find(line), std::string::npos) << list.text();
  }
}

// The first check of a throat below 3 mm lists its raise in every edition;
// the line says that the welds are verified with the throat entered at
// every junction whose welds the edition verifies, and names the section
// values alone at every other:
//   the fatigue edition verifies notch points at the welds of both
//   junctions of a welded girder, whichever flange the wheel runs on and on
//   a bending girder too (the weld points of offsets 2, 13 at the top and
//   5, 10 at the bottom, with the throat of their junction as entered);
//   the load introduction verifies the welds of the loaded flange alone,
//   under F_z,Ed,GZT (its other junction carries no load: the line names
//   no weld check that does not take place);
//   plate buckling verifies no flange weld.
// (The fatigue edition once said it of the loaded flange alone, though it
// verifies the other junction's welds with the throat entered as well.)
TEST(Input_Check, The_raise_line_names_the_welds_verified_with_the_throat_entered) {
  const struct Row {
    const char* source;
    Edition edition;
    bool crane_girder;
    int load_flange;
    bool bottom;  // the junction of the throat below 3 mm
    bool welds_verified;
  } rows[] = {
      {"load introduction, wheel on top: the top junction", LOAD_INTRODUCTION, true, LOAD_FLANGE_TOP, false, true},
      {"load introduction, wheel on top: the bottom junction", LOAD_INTRODUCTION, true, LOAD_FLANGE_TOP, true, false},
      {"load introduction, bending girder on a support: the bottom junction", LOAD_INTRODUCTION, false,
       LOAD_FLANGE_BOTTOM, true, true},
      {"load introduction, bending girder on a support: the top junction", LOAD_INTRODUCTION, false,
       LOAD_FLANGE_BOTTOM, false, false},
      {"fatigue, wheel on top: the top junction", FATIGUE, true, LOAD_FLANGE_TOP, false, true},
      {"fatigue, wheel on top: the bottom junction", FATIGUE, true, LOAD_FLANGE_TOP, true, true},
      {"fatigue, wheel on the bottom flange: the top junction", FATIGUE, true, LOAD_FLANGE_BOTTOM, false, true},
      {"fatigue, wheel on the bottom flange: the bottom junction", FATIGUE, true, LOAD_FLANGE_BOTTOM, true, true},
      {"fatigue, bending girder: the top junction", FATIGUE, false, LOAD_FLANGE_TOP, false, true},
      {"fatigue, bending girder: the bottom junction", FATIGUE, false, LOAD_FLANGE_TOP, true, true},
      {"plate buckling: the top junction", PLATE_BUCKLING, false, LOAD_FLANGE_TOP, false, false},
      {"plate buckling: the bottom junction", PLATE_BUCKLING, false, LOAD_FLANGE_TOP, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::string a = row.bottom ? "u" : "o";
    const std::string raise = "wirksame Nahtdicke a╬\\"_cp + a + "╬r = 2.9 mm < 3.0 mm: für die Querschnittswerte wird a╬\\"_cp +
                              a + "╬r = 3.0 mm gesetzt"_cp;
    const std::string welds = ", die Halsnähte werden mit a╬\\"_cp + a +
                              "╬r = 2.9 mm nachgewiesen: Bedingung nach EC 3-1-8 sollte eingehalten werden"_cp;
    Test_Position position;
    Init_Edition(&position.p, row.edition);
    Crane_With_Flange_Welds(position.p);
    position.p.crane_girder = row.crane_girder ? 1 : 0;
    position.p.load_flange = row.load_flange;
    position.p.n_y = position.p.a_R = 100.0;  // a wheel on the bottom flange beside the fillet
    if (!row.crane_girder && row.edition == LOAD_INTRODUCTION) position.p.load_intro.load_kind = LOAD_BY_SUPPORT;
    (row.bottom ? position.p.girder.a_u : position.p.girder.a_o) = 2.9;
    position.p.load_intro.ultimate = 1;
    position.p.F_GZT = 100.0e3;
    const output_test::List_Capture list;
    Check_Position_Input(&position.p, list.get(), 1, 0);
    const std::string text = list.text();
    EXPECT_NE(text.find(raise), std::string::npos) << text;
    EXPECT_EQ(text.find(raise + welds) != std::string::npos, row.welds_verified) << text;
    EXPECT_EQ(text.find(raise + (row.bottom ? "\n" : ".")) != std::string::npos, !row.welds_verified) << text;
  }
}

// A flange thickness at or above 0 and below 0.001 mm is missing: the
// section check takes the other flange's, and the list says so in the note
// of a correction, also when a silent check (after reading the file) took
// it before.  Every edition, the edition's default girder.  The thickness
// entered is written with the digits that show it below the note's one
// decimal (0.0009 mm read "0.0 mm"); 1e-9 mm is 0 within the list's notion
// of equal.
TEST(Input_Check, A_missing_flange_thickness_takes_the_other_flanges_with_a_note) {
  struct Row {
    Edition edition;
    bool top;
    double entered;
    const char* written;
  } rows[] = {{LOAD_INTRODUCTION, true, 0.0, "0.0"}, {LOAD_INTRODUCTION, false, 1e-9, "0.0"},
              {FATIGUE, false, 0.0, "0.0"}, {PLATE_BUCKLING, true, 0.0009, "0.0009"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.edition) + (row.top ? " t_fo " : " t_fu ") + std::to_string(row.entered));
    Test_Position position;
    Init_Edition(&position.p, row.edition);
    Cross_Section& g = position.p.girder;
    g.source = SECTION_SOURCE_PARAMETRIC;
    g.kind = PROFILE_I;
    g.t_fo = 18.0;
    g.t_fu = 14.0;
    (row.top ? g.t_fo : g.t_fu) = row.entered;
    const double other = row.top ? 14.0 : 18.0;
    EXPECT_EQ(Check_Position_Input(&position.p, nullptr, 0, 0), 0);  // silently, as after reading a file
    EXPECT_EQ(row.top ? g.t_fo : g.t_fu, other);
    const output_test::List_Capture list;
    EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 0), 0);  // the calculation's check
    EXPECT_EQ(row.top ? g.t_fo : g.t_fu, other);
    const std::string note =
        row.top ? std::string("Eingabe geändert: Dicke des Obergurts t╬\\fo╬r = 14.0 mm statt "_cp) + row.written +
                      " mm (Dicke unter 0.001 mm fehlt, die des Untergurts gilt)"
                : std::string("Eingabe geändert: Dicke des Untergurts t╬\\fu╬r = 18.0 mm statt "_cp) + row.written +
                      " mm (Dicke unter 0.001 mm fehlt, die des Obergurts gilt)";
    EXPECT_NE(list.text().find(note), std::string::npos) << list.text();
    EXPECT_EQ(list.text().find("Fehler"), std::string::npos) << list.text();
  }
}

// The position's material is the girder's and every other part's, each
// with the strengths of its own thickness, on every check: the silent one
// after reading a file and the calculation's.  A part whose material the
// list states and which held another grade (a file written elsewhere) is
// noted with the grade replaced, and at the window once in a box titled
// "Hinweis"; a part the edition does not use (the top flange's stiffeners,
// none in use) is replaced without a word.
TEST(Input_Check, The_position_material_is_every_parts) {
  const Batch_Mode_Scope interactive(false);
  const auto note = [](const char* part, const char* used, const char* entered) {
    return std::string("Eingabe geändert: Stahlgüte "_cp) + part + " " + used + " statt " + entered +
           " (das Material der Position gilt für alle Bauteile)"_cp;
  };
  struct Row {
    const char* source;
    Edition edition;
    std::function<void(Position_Record&)> setup;
    std::vector<std::string> notes;
  } rows[] = {
      {"160: web stiffeners, transverse stiffeners and the top flange's of S355", PLATE_BUCKLING,
       [](Position_Record& p) {
         Web_Stiffeners(p, 3, 200.0, 200.0);
         p.transverse_stiffeners = 1;
         for (Cross_Section* s : {&p.layouts[LAYOUT_WEB].section, &p.layouts[LAYOUT_TOP_FLANGE].section,
                                  &p.transverse_stiffener})
           s->material.grade = 2;
       },
       {note("der Längssteifen am Steg"_cp, "S235", "S355"), note("der Quersteifen", "S235", "S355")}},
      {"163: the crossing girder of S355 under a bending girder", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.load_intro.load_kind = LOAD_BY_CROSSING_GIRDER;
         p.load_intro.crossing_girder = Welded_I(300.0, 8.0, 200.0, 12.0);
         p.load_intro.crossing_girder.material.grade = 2;
       },
       {note("des Lastträgers"_cp, "S235", "S355")}},
      // Own strengths below S235's 235/360 N/mm²: the girder's block S235 is
      // the stronger grade (under own strengths of 300/420 it would be the
      // weaker, refused: Every_part_of_the_table_is_noted_or_refused).
      {"162: own strengths of the position, the girder's block S235", FATIGUE,
       [](Position_Record& p) {
         p.material.own_values = 1;
         p.material.band[0] = p.material.band[1] = p.material.band[2] = {230.0, 350.0};
       },
       // Own strengths are named by both (once f_y alone, which could not
       // tell own strengths apart that differ in f_u).
       {note("des Trägers"_cp, "eigene Werte f╬\\y╬r = 230.0 N/mm², f╬\\u╬r = 350.0 N/mm²"_cp, "S235")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Forget_Shown_Input_Boxes();
    Test_Position position;
    Init_Edition(&position.p, row.edition);
    row.setup(position.p);
    Position_Record& p = position.p;
    Check_Position_Input(&p, nullptr, 0, 0);  // silently, as after reading a file
    const Cross_Section* parts[] = {&p.girder, &p.layouts[0].section, &p.layouts[1].section, &p.layouts[2].section,
                                    &p.transverse_stiffener, &p.load_intro.crossing_girder};
    for (const Cross_Section* part : parts) {
      Material_Record expected;
      Copy_Material_For_Thickness(&p.material, &expected, Get_Max_Plate_Thickness(*part));
      EXPECT_EQ(part->material.grade, expected.grade);
      EXPECT_EQ(part->material.own_values, expected.own_values);
      EXPECT_EQ(part->material.band[0].f_y, expected.band[0].f_y);
    }
    const output_test::List_Capture list;
    const std::string boxes = Boxes_Of([&] { Check_Position_Input(&p, list.get(), 1, 1); });  // the window's run
    std::string expected_boxes;
    for (const std::string& text : row.notes) {
      EXPECT_NE(list.text().find(text), std::string::npos) << list.text();
      expected_boxes += "Hinweis\n" + Box_Text_Of_List_Text(text) + "\n";
    }
    EXPECT_EQ(boxes, expected_boxes);
    EXPECT_EQ(Boxes_Of([&] { Check_Position_Input(&p, nullptr, 0, 1); }), "");  // once
    EXPECT_EQ(list.text().find("Stahlgüte des Trägers"_cp) != std::string::npos, row.edition == FATIGUE)
        << list.text();
  }
}

// The one table of the position's parts (Position_Parts) serves the copy
// of the position's material, the note of a stored grade replaced and the
// refusal of a stored grade weaker than the position's or below 0: each
// part of the table, in a position whose edition takes it, with its grade
// stored S355 under an S235 position is noted and takes S235; stored S235
// under S355 (235 < 355 N/mm², EN 1993-1-1 Table 3.1) is refused naming it
// and both grades, with its box, and stays S235; stored -1 is refused
// naming it and stays -1.  A part added to the table without its note or
// refusal fails here.
TEST(Input_Check, Every_part_of_the_table_is_noted_or_refused) {
  const Batch_Mode_Scope interactive(false);
  // Positions that take every part: 160 with stiffeners on the web and both
  // flanges and transverse stiffeners, 163 of a crane-runway girder, 163 of
  // a bending girder loaded by a crossing girder.
  const std::function<void(Position_Record&)> positions[] = {
      [](Position_Record& p) {
        Init_Edition(&p, PLATE_BUCKLING);
        p.longitudinal_stiffeners = 1;
        for (Stiffener_Layout& layout : p.layouts) layout.count = 1;
        p.transverse_stiffeners = 1;
      },
      [](Position_Record& p) {
        Init_Edition(&p, LOAD_INTRODUCTION);
        p.crane_girder = 1;
      },
      [](Position_Record& p) {
        Init_Edition(&p, LOAD_INTRODUCTION);
        p.load_intro.load_kind = LOAD_BY_CROSSING_GIRDER;
        p.load_intro.crossing_girder = Welded_I(300.0, 8.0, 200.0, 12.0);
      },
  };
  constexpr int S235 = 0, S355 = 2;
  for (const Position_Part& part : Position_Parts()) {
    SCOPED_TRACE(part.grade_of);
    const std::string grade_of = part.grade_of;
    const struct {
      const char* source;
      int position_grade, stored;
      Expected_Line line;
      std::string box;  // title and line
      int kept;         // the part's grade after the check
    } cases[] = {
        {"stored S355 under S235", S235, S355,
         {Expected_Line::NOTE,
          "Eingabe geändert: "_cp + grade_of + " S235 statt S355 (das Material der Position gilt für alle Bauteile)"_cp},
         "Hinweis\n" + Box_Text_Of_List_Text("Eingabe geändert: "_cp + grade_of +
                                              " S235 statt S355 (das Material der Position gilt für alle Bauteile)"_cp),
         S235},
        {"stored S235 under S355", S355, S235,
         {Expected_Line::ALARM, "Fehler: " + grade_of + " S235 schwächer als das Material der Position S355"_cp},
         "Eingabefehler\n" +
             Box_Text_Of_List_Text("Fehler: " + grade_of + " S235 schwächer als das Material der Position S355 !"_cp),
         S235},
        {"stored -1", S235, -1,
         {Expected_Line::ALARM, "Fehler: " + std::string(part.label) + " Stahlgüte Nr. -1 < 0"_cp},
         "Eingabefehler\n" + Box_Text_Of_List_Text("Fehler: " + std::string(part.label) + " Stahlgüte Nr. -1 negativ !"_cp),
         -1},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.source);
      Forget_Shown_Input_Boxes();
      Test_Position position;
      Position_Record& p = position.p;
      bool taken = false;
      for (const auto& setup : positions) {
        setup(p);
        if ((taken = part.verified(p))) break;
      }
      ASSERT_TRUE(taken) << "no position takes the part";
      p.material.grade = c.position_grade;
      Update_Material_Strengths(&p.material, 0.0, nullptr, 0, nullptr);
      for (const Position_Part& each : Position_Parts()) Give_Position_Material(p, each);
      part.material(p).grade = c.stored;
      const output_test::List_Capture list;
      int result = 0;
      const std::string boxes = Boxes_Of([&] { result = Check_Position_Input(&p, list.get(), 1, 1); });
      const std::string expected = Expected_List({c.line});
      const std::string line = expected.substr(expected.rfind("\n", expected.size() - 2) + 1);
      EXPECT_NE(list.text().find(line), std::string::npos) << list.text();
      EXPECT_NE(boxes.find(c.box + "\n"), std::string::npos) << boxes;
      if (c.line.form == Expected_Line::ALARM) {
        EXPECT_EQ(result, 1);
      }
      EXPECT_EQ(part.material(p).grade, c.kept);
    }
  }
}

// A load carrier of a bending girder stays on the flange it is entered on
// (one entered on the bottom flange was once moved to the top flange,
// "Lastangriff am Obergurt statt am Untergurt (ein Lastträger liegt auf dem
// Obergurt)"), with the stiff bearing length of the carrier's flange that
// touches the girder (EN 1993-1-5 6.3, hand calculation: s_s = t_w + 2 t_f
// + 2√2 a of a welded section).  A welded crossing girder 300 × 8 with the
// top flange 200 × 12 (a_o 4 mm) and the bottom flange 200 × 20 (a_u 6 mm):
// under the girder its top flange, 8 + 24 + 2√2·4 = 43.31 mm; on it its
// bottom flange, 8 + 40 + 2√2·6 = 64.97 mm; a plate t_p 20 mm with a_w 5 mm
// 20 + 2√2·5 = 34.14 mm on either flange.  The girder 500 × 11 with the top
// flange 300 × 19 and the bottom flange 300 × 25: l_eff = s_s + 2 t_f of
// the loaded flange, 93.3, 103.0, 84.1 and 72.1 mm.  A load below entered
// in the span is verified at a support, as a load "Sonstiges" there is.
TEST(Input_Check, A_load_carrier_stays_on_its_flange_with_its_own_bearing_length) {
  const struct {
    const char* source;
    int load_kind, flange;
    double s_s;
    const char* s_s_line;
    const char* l_eff;
    int location;
  } rows[] = {
      {"a crossing girder under the girder", LOAD_BY_CROSSING_GIRDER, LOAD_FLANGE_BOTTOM,
       8.0 + 24.0 + 8.0 * std::sqrt(2.0),
       "Lasteinzugslänge durch den Lastträger s╬\\s╬r = 2╬/.╬rt╬\\f╬r + t╬\\w╬r + 2.828╬/.╬ra╬\\w╬r = 43.3 mm"_cp,
       "93.3", LOAD_AT_INTERMEDIATE_SUPPORT},
      {"a crossing girder on the girder", LOAD_BY_CROSSING_GIRDER, LOAD_FLANGE_TOP, 8.0 + 40.0 + 12.0 * std::sqrt(2.0),
       "Lasteinzugslänge durch den Lastträger s╬\\s╬r = 2╬/.╬rt╬\\f╬r + t╬\\w╬r + 2.828╬/.╬ra╬\\w╬r = 65.0 mm"_cp,
       "103.0", LOAD_IN_SPAN},
      {"a plate welded under the girder", LOAD_BY_WELDED_PLATE, LOAD_FLANGE_BOTTOM, 20.0 + 10.0 * std::sqrt(2.0),
       "Lasteinzugslänge durch das aufgeschweißte Blech s╬\\s╬r = t╬\\p╬r + 2.828╬/.╬ra╬\\w╬r = 34.1 mm"_cp, "84.1",
       LOAD_AT_INTERMEDIATE_SUPPORT},
      {"a plate welded on the girder", LOAD_BY_WELDED_PLATE, LOAD_FLANGE_TOP, 20.0 + 10.0 * std::sqrt(2.0),
       "Lasteinzugslänge durch das aufgeschweißte Blech s╬\\s╬r = t╬\\p╬r + 2.828╬/.╬ra╬\\w╬r = 34.1 mm"_cp, "72.1",
       LOAD_IN_SPAN},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position position;
    Init_Edition(&position.p, LOAD_INTRODUCTION);
    Position_Record& p = position.p;
    p.girder.t_fu = 25.0;
    p.girder.through_welded_top = p.girder.through_welded_bottom = 1;
    Cross_Section& crossing = p.load_intro.crossing_girder;
    crossing = Welded_I(300.0, 8.0, 200.0, 12.0);
    crossing.t_fu = 20.0;
    crossing.a_o = 4.0;
    crossing.a_u = 6.0;
    p.load_intro.load_kind = row.load_kind;
    p.load_intro.plate_thickness = 20.0;
    p.load_intro.plate_weld = 5.0;
    p.load_flange = row.flange;
    p.F_GZT = 100000.0;
    const output_test::List_Capture list;
    EXPECT_EQ(Check_Position_Input(&p, list.get(), 1, 0), 0) << list.text();
    EXPECT_EQ(p.load_flange, row.flange);
    EXPECT_NEAR(p.s_s, row.s_s, 1e-9);
    EXPECT_EQ(p.load_intro.location, row.location);
    const std::string text = list.text();
    EXPECT_EQ(text.find("Lastangriff"), std::string::npos) << text;
    EXPECT_NE(text.find(row.s_s_line), std::string::npos) << text;
    EXPECT_NE(text.find("wirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2╬/.╬rt╬\\f╬r = "_cp +
                        std::string(row.l_eff) + " mm"),
              std::string::npos)
        << text;
  }
}

// Every rail form with every fastening a position file can hold, on the
// top flange of the load introduction's girder (flanges 300 mm, t_w 11 mm,
// no welds): the fastening the page offers the form is taken as entered;
// a fastening of another form whose place the form's own would take with
// values nobody entered for this rail (the file's bolts for an A rail
// welded, its welds for a flat bar bolted or on clamps) is refused, the
// form and the fastening named in line and box; a connection the form
// cannot have is corrected with its note where nothing unentered is
// verified (a flat bar floating on the welds entered is welded on
// shear-resistant; an F rail, or any rail floating, is held by clamps,
// assumed and not verified).  (An A rail stored welded was once verified
// on the file's bolts, a flat bar stored bolted on the file's welds.)
TEST(Input_Check, Every_rail_form_with_every_fastening_a_file_can_hold) {
  const Batch_Mode_Scope interactive(false);
  struct Fastening {
    const char* name;
    int connection, means;
  };
  const Fastening fastenings[] = {
      {"shear-resistant, bolts", RAIL_SHEAR_RESISTANT, RAIL_BOLTED},
      {"shear-resistant, continuous welds", RAIL_SHEAR_RESISTANT, RAIL_CONTINUOUS_WELDS},
      {"shear-resistant, intermittent welds", RAIL_SHEAR_RESISTANT, RAIL_INTERMITTENT_WELDS},
      {"shear-resistant, staggered welds", RAIL_SHEAR_RESISTANT, RAIL_STAGGERED_WELDS},
      {"floating on clamps", RAIL_FLOATING, RAIL_BOLTED},
      {"floating with welds", RAIL_FLOATING, RAIL_CONTINUOUS_WELDS},
  };
  // Per form, per fastening above: the connection and means computed, or
  // the refusal's line (the refused rail stays as read).
  struct Expected {
    int connection, means;
    const char* refusal;
  };
  constexpr int S = RAIL_SHEAR_RESISTANT, FL = RAIL_FLOATING;
  const char* a_rail = "eine A-Kranschiene wird schubfest mit HV-Schrauben oder schwimmend mit Klemmen befestigt";
  const char* flat = "eine Flachstahlschiene wird schubfest mit Kehlnähten befestigt";
  struct Form {
    const char* name;
    int kind;
    double b_r;
    Expected expected[6];
  };
  const Form forms[] = {
      {"flat bar 100 mm", RAIL_FLAT_BAR, 100.0,
       {{S, 0, "Fehler: Flachstahlschiene schubfest mit HV-Schrauben: "},
        {S, 1, nullptr},
        {S, 2, nullptr},
        {S, 3, nullptr},
        {FL, 0, "Fehler: Flachstahlschiene schwimmend mit Klemmen: "},
        {S, 1, nullptr}}},
      {"A 45", RAIL_FORM_A, 0.0,
       {{S, 0, nullptr},
        {S, 1, "Fehler: A-Kranschiene 45 schubfest mit durchlaufenden Kehlnähten: "},
        {S, 2, "Fehler: A-Kranschiene 45 schubfest mit unterbrochenen Kehlnähten, gegenüberliegend: "},
        {S, 3, "Fehler: A-Kranschiene 45 schubfest mit unterbrochenen Kehlnähten, versetzt: "},
        {FL, 0, nullptr},
        {FL, 0, nullptr}}},
      {"F 100", RAIL_FORM_F, 0.0,
       {{FL, 0, nullptr}, {FL, 0, nullptr}, {FL, 0, nullptr}, {FL, 0, nullptr}, {FL, 0, nullptr}, {FL, 0, nullptr}}},
      {"special form 150 mm", RAIL_SPECIAL, 150.0,
       {{S, 0, nullptr}, {S, 1, nullptr}, {S, 2, nullptr}, {S, 3, nullptr}, {FL, 0, nullptr}, {FL, 0, nullptr}}},
  };
  for (const Form& form : forms) {
    for (int i = 0; i < 6; ++i) {
      const Fastening& fastening = fastenings[i];
      const Expected& expected = form.expected[i];
      SCOPED_TRACE(std::string(form.name) + ", " + fastening.name);
      Test_Position position;
      Init_Edition(&position.p, LOAD_INTRODUCTION);
      Position_Record& p = position.p;
      Crane(p);
      Crane_Rail_Record& rail = p.crane_rail;
      rail.kind = form.kind;
      rail.size_index = 0;
      if (form.b_r > 0.0) rail.b_r = rail.b_k = form.b_r;
      Update_Crane_Rail_Properties(&rail);  // the table's dimensions, as a file holds them
      rail.connection = fastening.connection;
      rail.means = fastening.means;
      rail.a_w = 5.0;
      rail.l_w = 60.0;
      rail.e_s = 30.0;
      Set_M20_Bolts(&rail);
      const output_test::List_Capture list;
      Forget_Shown_Input_Boxes();
      int result = -1;
      std::string boxes = Boxes_Of([&] { result = Check_Position_Input(&p, list.get(), 1, 1); });
      std::replace(boxes.begin(), boxes.end(), '\n', ' ');  // a box's lines wrapped
      EXPECT_EQ(result, expected.refusal ? 1 : 0) << list.text();
      EXPECT_EQ(rail.connection, expected.connection);
      EXPECT_EQ(rail.means, expected.means);
      if (expected.refusal) {
        const std::string allowed = form.kind == RAIL_FORM_A ? a_rail : flat;
        const std::string line = cp850::Utf8_To_Cp850(expected.refusal + allowed);
        EXPECT_NE(list.text().find(line), std::string::npos) << list.text();
        EXPECT_NE(boxes.find(cp850::Utf8_To_Cp850(expected.refusal + allowed + " !")), std::string::npos) << boxes;
      }
    }
  }
}

// A "Sonstiges" load of s_s = 100 mm on the top flange: its effective
// length l_eff = s_s + 2 t_f in the span and at an intermediate support;
// at the girder end the spread stops at the end, l_eff = s_s + t_f +
// min(c, t_f) (EN 1993-1-5 6.3 type c), the line saying so where c < t_f.
TEST(Input_Check, The_effective_length_at_the_girder_end_stops_at_the_end) {
  struct Row {
    const char* source;
    int location;
    double c;
  } rows[] = {
      {"girder end, c = 0", LOAD_AT_GIRDER_END, 0.0},   {"girder end, c = 10", LOAD_AT_GIRDER_END, 10.0},
      {"girder end, c = 100", LOAD_AT_GIRDER_END, 100.0}, {"span", LOAD_IN_SPAN, 0.0},
      {"intermediate support", LOAD_AT_INTERMEDIATE_SUPPORT, 0.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position position;
    Init_Edition(&position.p, LOAD_INTRODUCTION);
    Position_Record& p = position.p;
    p.girder.through_welded_top = p.girder.through_welded_bottom = 1;
    p.load_intro.load_kind = LOAD_OTHER;
    p.load_intro.location = row.location;
    p.load_intro.end_distance = row.c;
    p.load_flange = LOAD_FLANGE_TOP;
    p.s_s = 100.0;
    p.F_GZT = 100000.0;
    const output_test::List_Capture list;
    EXPECT_EQ(Check_Position_Input(&p, list.get(), 1, 0), 0) << list.text();
    const std::string text = list.text();
    const double t_f = p.girder.t_fo;
    ASSERT_GT(t_f, 10.0);
    char line[200];
    if (row.location == LOAD_AT_GIRDER_END && row.c < t_f)
      std::snprintf(line, sizeof line,
                    "wirksame Lasteinleitungslänge am Trägerende l╬\\eff╬r = s╬\\s╬r + t╬\\f╬r + c = %.1lf mm "
                    "(c = %.1lf mm < t╬\\f╬r)",
                    100.0 + t_f + row.c, row.c);
    else
      std::snprintf(line, sizeof line, "wirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2╬/.╬rt╬\\f╬r = %.1lf mm",
                    100.0 + 2.0 * t_f);
    EXPECT_NE(text.find(Cp(line)), std::string::npos) << line << "\n" << text;
  }
}

TEST(Input_Check, Rail_welds_and_wheel_loads_that_pass) {
  const std::string note = "Schienenschweißnähte: Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm"_cp;
  struct Row {
    const char* source;
    Edition edition;
    std::function<void(Position_Record&)> setup;
    bool with_note;
  } rows[] = {
      {"a_w 2 mm, fatigue", FATIGUE,
       [](Position_Record& p) {
         Crane_With_Flange_Welds(p);
         p.crane_rail.a_w = 2.0;
       },
       true},
      {"a_w 2 mm, load introduction: the weld check writes the rule", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.a_w = 2.0;
       },
       false},
      {"intermittent welds of l_w 0.002 mm, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.crane_rail.means = RAIL_STAGGERED_WELDS;
         p.crane_rail.l_w = 0.002;
       },
       false},
      {"no throat, the wheel on the bottom flange", FATIGUE,
       [](Position_Record& p) {
         Crane_With_Flange_Welds(p);
         p.crane_rail.a_w = 0.0;
         p.load_flange = 1;
         p.a_R = 3000.0;
         p.n_y = 20.0;
       },
       false},
      {"a load of -0.0005 N", FATIGUE, [](Position_Record& p) { p.F_GZG = -0.0005; }, false},
      // A through-welded junction needs no throat: a bending girder's and
      // a crane-runway girder's under the wheel.
      {"through-welded junctions without a throat, fatigue", FATIGUE,
       [](Position_Record& p) {
         p.girder.a_o = p.girder.a_u = 0.0;
         p.girder.through_welded_top = p.girder.through_welded_bottom = 1;
       },
       false},
      {"a through-welded top flange under the wheel, a_u 5 mm, fatigue", FATIGUE,
       [](Position_Record& p) {
         Crane_With_Flange_Welds(p);
         p.girder.a_o = 0.0;
         p.girder.through_welded_top = 1;
       },
       false},
      // The load introduction verifies the loaded flange's welds alone.
      {"no throat at the bottom flange, the wheel on top, load introduction", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane_With_Flange_Welds(p);
         p.girder.a_u = 0.0;
         p.F_GZT = 100.0e3;
       },
       false},
      {"a negative ultimate load without the ultimate check", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         Crane(p);
         p.load_intro.ultimate = 0;
         p.load_intro.transverse_load = 0;
         p.F_GZT = -1000.0;
       },
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position position;
    Init_Edition(&position.p, row.edition);
    row.setup(position.p);
    const output_test::List_Capture list;
    EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 0), 0) << list.text();
    EXPECT_EQ(list.text().find("Fehler"), std::string::npos) << list.text();
    EXPECT_EQ(list.text().find(note) != std::string::npos, row.with_note) << list.text();
    EXPECT_EQ(list.text().find("Bedingung nach EC 3-1-8 sollte eingehalten werden") != std::string::npos,
              row.with_note)
        << list.text();
  }
}

// The table references and components the notch points' generation
// derived belong to the input it was made for, and so does the transverse
// stiffeners' attachment length (flat bar 10 mm, a_st,f 5 mm: l = 10 + 2 ·
// √2 · 5 = 24.14 mm, EN 1993-1-9 Table 8.4, by hand): a check that refuses
// before it generates the points of its input keeps none of them, as a run
// of the file saved (whose points come without them) has none.
TEST(Input_Check, A_refused_check_keeps_no_notch_references_of_another_input) {
  constexpr double BY_HAND = 0.01;  // mm
  Test_Position position;
  Init_Edition(&position.p, FATIGUE);
  Crane_With_Flange_Welds(position.p);
  position->transverse_stiffeners = 1;
  position->a = 2000.0;
  position->a_st_f = 5.0;
  position->a_st_w = 5.0;  // the stiffeners welded to the web as well: verified at their weld ends
  ASSERT_EQ(Check_Position_Input(&position.p, nullptr, 0, 0), 0);
  const Fatigue_Block& block = position->fatigue_block;
  ASSERT_GT(block.point_count, 0);
  ASSERT_STRNE(block.points[0].table_reference, "");
  ASSERT_NE(block.points[0].table_components, 0);
  ASSERT_NEAR(block.stiffener_attachment.l, 10.0 + 2.0 * std::sqrt(2.0) * 5.0, BY_HAND);
  position->girder.t_w = -11.0;
  ASSERT_EQ(Check_Position_Input(&position.p, nullptr, 0, 0), 1);
  for (int i = 0; i < MAX_NOTCH_POINTS; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(block.points[i].table_reference, "");
    EXPECT_EQ(block.points[i].table_components, 0);
  }
  EXPECT_EQ(block.stiffener_attachment, Stiffener_Attachment{});
  position->girder.t_w = 11.0;
  ASSERT_EQ(Check_Position_Input(&position.p, nullptr, 0, 0), 0);
  EXPECT_STRNE(block.points[0].table_reference, "");
  EXPECT_NEAR(block.stiffener_attachment.l, 10.0 + 2.0 * std::sqrt(2.0) * 5.0, BY_HAND);
}

// The transverse stiffeners' points are verified by the fatigue edition
// with the attachment length of their welds (EN 1993-1-9 Table 8.4 detail
// 7): the weld ends on the web with the web welds a_st,w, the points on the
// flanges with the flange welds a_st,f.  A throat of 0.1 mm or less is no
// weld there and is refused, one line and one box naming the throat with
// the values, wherever a point of that place is verified; above 0.1 mm it
// is taken as entered (a stiffener without those welds is not a detail the
// program verifies: a_st,f 0 once passed, its points taken with l = t_s).
// Not refused: the stiffeners switched off, the points of that place
// switched off by the person.
TEST(Input_Check, A_stiffeners_weld_of_no_throat_is_refused_where_its_points_are_verified) {
  const Batch_Mode_Scope interactive(false);
  const struct Weld {
    const char* source;
    bool web;
    double Position_Record::*throat;
    const char* index;  // of the field
    const char* place;  // of the welds, as the line and the box say it
  } welds[] = {{"web welds", true, &Position_Record::a_st_w, "w", "am Steg"},
               {"flange welds", false, &Position_Record::a_st_f, "f", "an den Gurten"}};
  enum Points { ON, SWITCHED_OFF };
  const struct Row {
    const char* source;
    double a;
    int stiffeners;
    Points points;
    const char* refused;  // the throat as the line writes it; null: none
  } rows[] = {
      {"0", 0.0, 1, ON, "0.0"},
      {"0.1", 0.1, 1, ON, "0.1"},
      {"0.05: the digits that show it", 0.05, 1, ON, "0.05"},
      {"0.11", 0.11, 1, ON, nullptr},
      {"0, the stiffeners switched off", 0.0, 0, ON, nullptr},
      {"0, their points there switched off", 0.0, 1, SWITCHED_OFF, nullptr},
  };
  for (const Weld& weld : welds) {
    for (const Row& row : rows) {
      SCOPED_TRACE(weld.source);
      SCOPED_TRACE(row.source);
      const std::string refused =
          row.refused ? std::string("Fehler: Schweißnähte der Quersteifen "_cp) + weld.place + " a╬\\st,"_cp +
                            weld.index + "╬r = "_cp + row.refused + " mm ≤ 0.1 mm, Nahtdicke fehlt"_cp
                      : std::string();
      Forget_Shown_Input_Boxes();
      Test_Position position;
      Init_Edition(&position.p, FATIGUE);
      Crane_With_Flange_Welds(position.p);
      position->transverse_stiffeners = 1;
      position->a = 2000.0;
      position->a_st_f = 5.0;
      position->a_st_w = 5.0;
      if (row.points == SWITCHED_OFF) {
        Fatigue_Block& block = position->fatigue_block;
        block.governing_points_only = 0;
        ASSERT_EQ(Check_Position_Input(&position.p, nullptr, 0, 0), 0);
        for (int i = 0; i < block.point_count; ++i)
          if (block.points[i].kind == NOTCH_TRANSVERSE_STIFFENER && ((block.points[i].flags & NOTCH_WEB) != 0) == weld.web)
            block.points[i].active = 0;
      }
      position->transverse_stiffeners = row.stiffeners;
      position.p.*weld.throat = row.a;
      const output_test::List_Capture list;
      int result = -1;
      const std::string boxes = Boxes_Of([&] { result = Check_Position_Input(&position.p, list.get(), 1, 1); });
      EXPECT_EQ(result, refused.empty() ? 0 : 1);
      EXPECT_EQ(list.text().find("Schweißnähte der Quersteifen"_cp) != std::string::npos, !refused.empty())
          << list.text();
      if (refused.empty()) continue;
      EXPECT_NE(list.text().find(refused), std::string::npos) << list.text();
      // The box names the field as the window does, with the line's values.
      std::string values = refused.substr(refused.find(" = "));
      values = values.substr(0, values.find(","));
      EXPECT_EQ(boxes, std::string("Eingabefehler\nFehler: a_st,") + weld.index + Box_Text_Of_List_Text(values) +
                           ", Schweißnähte der Quersteifen "_cp + weld.place + " fehlen !\n");
      EXPECT_EQ(position.p.*weld.throat, row.a);  // kept as entered
    }
  }
}

TEST(Input_Check, No_box_without_the_switch_or_in_a_batch_run) {
  for (const bool batch : {false, true}) {
    for (const int show_boxes : {0, 1}) {
      if (!batch && show_boxes) continue;
      SCOPED_TRACE(std::string(batch ? "batch" : "interactive") + (show_boxes ? " boxes asked" : " no boxes"));
      const Batch_Mode_Scope mode(batch);
      Test_Position position;
      Init_Edition(&position.p, PLATE_BUCKLING);
      Web_Stiffeners(position.p, 3, 200.0, 15.0);
      const output_test::List_Capture list;
      const std::string boxes = Boxes_Of([&] { EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, show_boxes), 1); });
      EXPECT_EQ(boxes, "");
      EXPECT_EQ(list.text(), Expected_List({{A, "Fehler: Abstand der Längssteifen voneinander"_cp},
                                            {A, "Fehler: Abstand der Längssteifen voneinander"_cp}}));
    }
  }
}

// The dimension that makes the section check refuse the girder is named
// before E11, in a line and the one box (E11 has none): a web of 0 once
// brought only the section check's general lines and no box at all.
TEST(Input_Check, E11_follows_the_section_checks_own_lines_and_the_dimensions_line_with_its_box) {
  const Batch_Mode_Scope interactive(false);
  // The dimension named: missing, or out of proportion with the others (a
  // height below its flanges' 15 + 15 mm).
  const struct {
    const char* source;
    double Cross_Section::*dimension;
    double value;
    std::string line, box;
  } rows[] = {
      {"no web", &Cross_Section::t_w, 0.0, "Fehler: Träger t╬\\w╬r = 0.0 mm < 0.001 mm: Abmessung fehlt"_cp,
       "Eingabefehler\nFehler: Träger t_w fehlt !\n"_cp},
      {"no height", &Cross_Section::h, 0.0, "Fehler: Träger h = 0.0 mm < 0.001 mm: Abmessung fehlt"_cp,
       "Eingabefehler\nFehler: Träger h fehlt !\n"_cp},
      {"a height of 25 mm", &Cross_Section::h, 25.0,
       "Fehler: Träger h = 25.0 mm passt nicht zu den übrigen Abmessungen des Profils"_cp,
       "Eingabefehler\nFehler: Träger h passt nicht zu den übrigen Abmessungen des Profils !\n"_cp},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Forget_Shown_Input_Boxes();
    Test_Position position;
    Init_Edition(&position.p, PLATE_BUCKLING);
    position->girder.*row.dimension = row.value;
    const output_test::List_Capture list;
    const std::string boxes = Boxes_Of([&] { EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 1), 1); });
    // The box names the value as the line does: the line below its text.
    EXPECT_EQ(boxes, row.box + Box_Text_Of_List_Text(row.line) + "\n");
    EXPECT_NE(list.text().find(row.line), std::string::npos) << list.text();
    const std::string expected_end = Expected_List({{A, "Fehler bei Bestimmung des Profiltyps"_cp}});
    const std::string text = list.text();
    // The section check writes its own line first; the E11 line ends the list.
    const std::string last_line = expected_end.substr(expected_end.rfind("\n", expected_end.size() - 2) + 1);
    ASSERT_GE(text.size(), last_line.size());
    EXPECT_EQ(text.substr(text.size() - last_line.size()), last_line);
    EXPECT_NE(text.find("Fehler bei der Querschnittsbeschreibung"), std::string::npos) << text;
  }
}

// A grade without values for the girder's thickest plate (S420 N/NL beyond
// 80 mm, EN 1993-1-1 3.2.1(1)) is refused by the material's own line alone:
// E11 would name a fault of the profile that is not there.  The refused
// girder keeps its throats as entered (a_o = 2 mm once came out of the
// refusal as 3 mm, which a save then wrote).
TEST(Input_Check, A_grade_without_values_for_the_thickness_is_refused_without_E11) {
  const Batch_Mode_Scope interactive(false);
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  position->girder.t_fo = 90.0;
  position->material.grade = position->girder.material.grade = 6;
  position->girder.a_o = 2.0;
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 0), 1);
  EXPECT_EQ(position->girder.a_o, 2.0);
  const std::string text = list.text();
  EXPECT_NE(text.find("keine Festigkeitswerte der Stahlgüte für t = 90.0 mm > 80 mm"_cp), std::string::npos) << text;
  EXPECT_EQ(text.find("Fehler bei Bestimmung des Profiltyps"_cp), std::string::npos) << text;
}

TEST(Input_Check, Plate_buckling_stiffeners_at_their_margins_pass) {
  // Margins 175, 180, 375 mm (hand values in the head comment).
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Web_Stiffeners(position.p, 3, 200.0, 200.0);
  const output_test::List_Capture list;
  const std::string boxes = Boxes_Of([&] { EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 1), 0); });
  EXPECT_EQ(boxes, "");
  EXPECT_EQ(list.text(), "");
  EXPECT_EQ(Get_Web_Width_Mode(), 1);
}

// The web stiffeners' spacing in every edition that takes them, each kind
// beside its width w across the web at its face, by hand: a flat's, an
// angle's and a T's web thickness (12, 10, 10 mm), a U's outer width h (200
// mm), a trapezoid's foot b_fu (250 mm).  Three stiffeners d_st apart from
// d_st,0 200 mm: below w they overlap, refused with one line per further
// stiffener (E17); touching (d_st = w: flats back to back, feet side by
// side) and 0.001 mm apart they pass.  The margins to the flanges (E16,
// E18) stay 60 mm or more in every row: the girder h 1000 with flanges 15
// takes every kind (the trapezoids' edges 200 - 15 - 125 = 60 mm below the
// top flange, the last at 700 mm 1000 - 15 - 125 - 700 = 160 mm above the
// bottom one), the girders h 500 with flanges 19 (in the fatigue edition
// welds 5 mm: d_w 7.07 mm) the narrow kinds only.
TEST(Input_Check, Web_stiffeners_are_refused_below_their_width_and_pass_from_touching) {
  using namespace buckling_test;
  const struct {
    const char* name;
    Cross_Section section;
    double w;
  } kinds[] = {
      {"flat 120 × 12", Flat_Stiffener(120, 12), 12.0},
      {"angle 120 × 10, leg 60 × 10", Checked_Stiffener(PROFILE_ANGLE, 120, 10, 60, 10), 10.0},
      {"T 120 × 10, flange 80 × 10", Checked_Stiffener(PROFILE_T, 120, 10, 80, 10), 10.0},
      {"trapezoid, foot 250", Trapezoid_Stiffener(), 250.0},
      {"U 200", U_Stiffener_200(), 200.0},
  };
  const Expected_Line E17_LINE{A, "Fehler: Abstand der Längssteifen voneinander"_cp};
  for (const Edition edition : {PLATE_BUCKLING, FATIGUE, LOAD_INTRODUCTION}) {
    SCOPED_TRACE(edition);
    for (const auto& kind : kinds) {
      if (edition != PLATE_BUCKLING && kind.w > 100.0) continue;  // wider than the 500 mm girders take
      SCOPED_TRACE(kind.name);
      for (const double d_st : {kind.w / 2.0, kind.w - 0.001, kind.w, kind.w + 0.001}) {
        SCOPED_TRACE(testing::Message() << "d_st " << d_st);
        Test_Position position;
        Init_Edition(&position.p, edition);
        Web_Stiffeners(position.p, 3, 200.0, d_st);
        position->layouts[LAYOUT_WEB].section = kind.section;
        position->layouts[LAYOUT_WEB].section.material = position->material;
        const output_test::List_Capture list;
        const int result = Check_Position_Input(&position.p, list.get(), 1, 0);
        if (d_st < kind.w) {
          EXPECT_EQ(result, 1);
          EXPECT_EQ(list.text(), Expected_List({E17_LINE, E17_LINE}));
        } else {
          EXPECT_EQ(result, 0) << list.text();
          EXPECT_EQ(list.text().find("Abstand der Längssteife"_cp), std::string::npos) << list.text();
        }
      }
    }
  }
}

// The distances to the flanges, each from just below to just above its
// bound, with and without welds (throats 5 mm: d_w = 5 √2 = 7.071 mm):
// flats 20 mm thick (w/2 = 10) below the top flange (15 mm) of the girder
// h 1000 and above its bottom flange.  The first stiffener's edge must
// stand 0.001 mm clear of the flange's face or weld (E16), the last's
// likewise (E18): an edge on the face or the weld's toe is refused, as the
// run's own check refuses an edge on its plate's edge.
TEST(Input_Check, Web_stiffeners_keep_clear_of_the_flanges_junctions) {
  for (const double throat : {0.0, 5.0}) {
    SCOPED_TRACE(testing::Message() << "throats " << throat << " mm");
    const double clear = 15.0 + 10.0 + std::sqrt(2.0) * throat;  // the first edge on the face or the toe
    for (const double beyond : {-0.001, 0.0, 0.002}) {
      SCOPED_TRACE(testing::Message() << "edge " << beyond << " mm beyond the junction");
      const bool refused = beyond < 0.001;
      for (const bool top : {true, false}) {
        SCOPED_TRACE(top ? "E16: below the top flange" : "E18: above the bottom flange");
        Test_Position position;
        Init_Edition(&position.p, PLATE_BUCKLING);
        position->girder.a_o = position->girder.a_u = throat;
        // Three stiffeners 200 mm apart, the last as far from the bottom
        // as the first from the top where that one is walked.
        const double d_st0 = top ? clear + beyond : 1000.0 - (clear + beyond) - 400.0;
        Web_Stiffeners(position.p, 3, d_st0, 200.0);
        const output_test::List_Capture list;
        EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 0), refused ? 1 : 0) << list.text();
        const std::string line = top ? "Fehler: Abstand der Längssteife zum Obergurt"_cp
                                     : "Fehler: Abstand der Längssteife zum Untergurt"_cp;
        EXPECT_EQ(list.text(), refused ? Expected_List({{A, line}}) : "");
      }
    }
  }
}

// Shear lag is refused with biaxial loading only where both count: the
// reduced stress method (the effective cross-section method takes no
// biaxial loading), the shear-lag option on and a length L_e given.
TEST(Input_Check, Biaxial_loading_refuses_shear_lag_only_where_both_count) {
  const Batch_Mode_Scope interactive(false);
  struct Row {
    const char* source;
    int biaxial, method, shear_lag;
    double L_e;
    int refused;
  } rows[] = {
      {"both count", 1, BUCKLING_METHOD_REDUCED_STRESS, 1, 1000.0, 1},
      {"no biaxial loading", 0, BUCKLING_METHOD_REDUCED_STRESS, 1, 1000.0, 0},
      {"effective cross-section method", 1, BUCKLING_METHOD_EFFECTIVE_AREA, 1, 1000.0, 0},
      {"shear-lag option off", 1, BUCKLING_METHOD_REDUCED_STRESS, 0, 1000.0, 0},
      {"no length", 1, BUCKLING_METHOD_REDUCED_STRESS, 1, 0.0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position position;
    Init_Edition(&position.p, PLATE_BUCKLING);
    position.p.biaxial = row.biaxial;
    position.p.buckling.method = row.method;
    position.p.buckling.shear_lag = row.shear_lag;
    position.p.buckling.shear_lag_length = row.L_e;
    const output_test::List_Capture list;
    Forget_Shown_Input_Boxes();
    const std::string boxes = Boxes_Of([&] { EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 1), row.refused); });
    EXPECT_EQ(!boxes.empty(), row.refused == 1) << boxes;
    EXPECT_EQ(list.text().find("zweiachsige Beanspruchung") != std::string::npos, row.refused == 1) << list.text();
  }
}

TEST(Input_Check, Crane_class_S3_never_asks_for_an_eccentricity) {
  Test_Position position;
  Init_Edition(&position.p, LOAD_INTRODUCTION);
  position->crane_girder = 1;
  position->crane_rail.crane_class = 3;
  const output_test::List_Capture list;
  Check_Position_Input(&position.p, list.get(), 0, 0);
  EXPECT_EQ(list.text().find("Kranklasse"), std::string::npos);
}

TEST(Input_Check, Fatigue_of_a_T_girder_returns_before_the_detail_level_changes) {
  Test_Position position;
  Init_Edition(&position.p, FATIGUE);
  position->girder.kind = PROFILE_T;
  position->print_settings.detail_level = DETAIL_TABLE;
  EXPECT_EQ(Check_Position_Input(&position.p, nullptr, 0, 0), 1);
  EXPECT_EQ(position->print_settings.detail_level, DETAIL_TABLE);
}

TEST(Input_Check, Without_a_position_it_refuses) { EXPECT_EQ(Check_Position_Input(nullptr, nullptr, 0, 0), 1); }

TEST(Input_Check, Registered_it_is_the_check_the_position_runs_on_its_own) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  position->biaxial = 1;  // an I girder: the check clears it
  const Position_Input_Check previous = Set_Position_Input_Check(nullptr);
  EXPECT_EQ(Run_Position_Input_Check(&position.p), 0);
  EXPECT_EQ(position->biaxial, 1);
  Register_Position_Input_Check();
  EXPECT_EQ(Run_Position_Input_Check(&position.p), 0);
  EXPECT_EQ(position->biaxial, 0);
  Set_Position_Input_Check(previous);
}

namespace {

// The bounds refuse no real girder: a 12 m deep welded box girder of 150 mm
// plates (flanges 6000 mm, overhangs 100 mm) under N = -200,000 kN and
// M_y = 1,000,000 kNm passes the check and is computed, its utilisation a
// finite number (the magnitudes by themselves: well inside every bound).
TEST(Input_Check, A_12_m_box_girder_of_150_mm_plates_under_200000_kN_is_computed) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Cross_Section& g = position->girder;
  g = Welded_I(12000.0, 150.0, 6000.0, 150.0);
  g.kind = PROFILE_BOX;
  g.b_uo = g.b_uu = 100.0;
  position->a = 12000.0;
  Init_Load_Lists(&position.p, 1);
  position->first_list[0].N = -2.0e8;
  position->first_list[0].M_y = 1.0e12;
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 0), 0);
  EXPECT_EQ(list.text().find("außerhalb der Grenze"_cp), std::string::npos) << list.text();
  // Under the recommended values, which are built in: no annex file needed.
  Activate_Linked_NAD(NAD_NAME_STANDARD);
  Calculate_Position(&position.p, nullptr);
  EXPECT_EQ(position->result_error, 0);
  ASSERT_NE(position->first_results, nullptr);
  EXPECT_TRUE(std::isfinite(position->max_U));
  EXPECT_GT(position->max_U, 0.0);
  Free_Calculation_Results(&position.p);
}

}  // namespace

namespace {

// The relation "<value> <sign> <limit>" that a finding's text states after
// "<name> = ", read as written (code page 850): whether the sign holds
// between the two numbers; false where the text states none.
bool States_A_True_Relation(const std::string& text, const std::string& name) {
  const std::size_t at = text.find(name + " = ");
  if (at == std::string::npos) return false;
  char* end = nullptr;
  const double value = std::strtod(text.c_str() + at + name.size() + 3, &end);
  const std::string rest(end);
  const std::size_t sign_at = rest.find_first_not_of(' ');
  if (sign_at == std::string::npos) return false;
  const std::size_t sign_end = rest.find(' ', sign_at);
  const std::string sign = rest.substr(sign_at, sign_end - sign_at);
  const double limit = std::strtod(rest.c_str() + sign_end, nullptr);
  if (sign == "<") return value < limit;
  if (sign == ">") return value > limit;
  if (sign == "≤"_cp) return value <= limit;
  if (sign == "≥"_cp) return value >= limit;
  return false;
}

}  // namespace

// Every value the check holds against a bound is decided as its line and
// box state it, and the numbers they print bear the relation out: the
// partial factors each edition divides by (160 gamma_M0, gamma_M1; 162
// gamma_Mf; 163 gamma_M0, gamma_M1, gamma_M2, gamma_M,ser) at, just above and
// just below their bounds 10 and 0.001 (10.0000001 and 10.0004 once read
// "10.000 > 10"; a factor no digits show above 10 is 10), and magnitudes
// at the bound of their kind (the girder's height, 100 m).
TEST(Input_Check, Every_relation_line_at_its_bound_reads_as_the_check_decided) {
  const Batch_Mode_Scope interactive(false);
  struct Factor {
    Edition edition;
    const char* subscript;
    double* (*field)(Position_Record& p);
  };
  const Factor factors[] = {
      {PLATE_BUCKLING, "M0", [](Position_Record& p) { return &p.safety_factors.gamma_M0; }},
      {PLATE_BUCKLING, "M1", [](Position_Record& p) { return &p.safety_factors.gamma_M1; }},
      {FATIGUE, "Mf", [](Position_Record& p) { return &p.fatigue_block.gamma_Mf; }},
      {LOAD_INTRODUCTION, "M0", [](Position_Record& p) { return &p.safety_factors.gamma_M0; }},
      {LOAD_INTRODUCTION, "M1", [](Position_Record& p) { return &p.safety_factors.gamma_M1; }},
      {LOAD_INTRODUCTION, "M2", [](Position_Record& p) { return &p.safety_factors.gamma_M2; }},
      {LOAD_INTRODUCTION, "M,ser", [](Position_Record& p) { return &p.safety_factors.gamma_M_ser; }},
  };
  const struct {
    double value;
    bool refused;
  } values[] = {{10.0, false},      {9.9996, false},  {10.0000000001, false}, {10.0000001, true}, {10.0004, true},
                {11.0, true},       {0.0010001, false}, {0.001, true},        {0.0009999, true}, {0.0, true},
                {-1.0, true}};
  for (const Factor& f : factors) {
    for (const auto& v : values) {
      SCOPED_TRACE(std::string("gamma_") + f.subscript + " = " + std::to_string(v.value) + " of edition " +
                   std::to_string(f.edition));
      Test_Position position;
      Init_Edition(&position.p, f.edition);
      *f.field(position.p) = v.value;
      const output_test::List_Capture list;
      Forget_Shown_Input_Boxes();
      int result = -1;
      const std::string boxes = Boxes_Of([&] { result = Check_Position_Input(&position.p, list.get(), 1, 1); });
      EXPECT_EQ(result, v.refused ? 1 : 0) << list.text();
      if (!v.refused) continue;
      // The list writes the subscript as such ("γ_M0"), the box beside the
      // letter ("γM0").
      EXPECT_TRUE(States_A_True_Relation(Box_Text_Of_List_Text(list.text()),
                                         "Teilsicherheitsbeiwert γ_"_cp + std::string(f.subscript)))
          << list.text();
      EXPECT_TRUE(States_A_True_Relation(boxes, "Teilsicherheitsbeiwert γ"_cp + std::string(f.subscript))) << boxes;
    }
  }
  // The girder's height against its bound of 100 m: 1e-7 beyond it is
  // refused and printed beyond it, 1e-12 beyond it no digits show and it is
  // the bound.
  for (const auto& v : std::initializer_list<std::pair<double, bool>>{
           {100000.0, false}, {100000.0 * (1.0 + 1e-12), false}, {100000.0 * (1.0 + 1e-7), true}, {100000.01, true}}) {
    SCOPED_TRACE("h = " + std::to_string(v.first));
    Test_Position position;
    Init_Edition(&position.p, PLATE_BUCKLING);
    position->girder.h = v.first;
    const output_test::List_Capture list;
    Check_Position_Input(&position.p, list.get(), 1, 0);
    const std::string text = Box_Text_Of_List_Text(list.text());
    const std::size_t at = text.find("Träger h = "_cp);
    EXPECT_EQ(at != std::string::npos, v.second) << text;
    if (at != std::string::npos) {
      EXPECT_GT(std::strtod(text.c_str() + at + std::string("Träger h = "_cp).size(), nullptr), 100000.0) << text;
    }
  }
}
