// The plate-buckling section of the effective cross-section method (EN
// 1993-1-5 4.3, 4.4, 4.5, 4.6): the compressed plates of the gross section
// reduced to their effective widths (the flange outstands of an I girder
// and a box flange's overhangs as outstands, their ineffective parts at the
// free tips), the ineffective zones cut out, the
// stress distribution iterated on the effective section, and A_eff, I_eff,
// W_eff,o and W_eff,u (referred to both flanges, also with A_eff and W_eff
// apart), N_Rd, M_Rd,o, M_Rd,u and eta_1 = U_p at the flange of the larger
// stress, with the precondition checks of the web and the sketch of the
// effective section.
#pragma once

#include <cstdio>
#include <string>

#include "output/print_settings.h"
#include "plate_buckling/buckling_panel_model.h"

// What the method hands to the section.
struct Effective_Section_Input {
  Cross_Section* S = nullptr;  // gross section after shear lag, with its values; its flanges may narrow
  double z_s0 = 0.0;           // centroid of the gross stiffened section from the top, mm
  double fillet_top = 0.0;     // widths of fillets or welds at the web ends, mm
  double fillet_bottom = 0.0;
  double corner = 0.0;         // corner value of a rectangular hollow section, mm
  double gamma = 0.0;          // gamma_M0, or gamma_M1 with the stability check (gamma_M0 where N and M
                               //   compress no flange)
  bool gross_section = false;  // no plate is reduced for buckling: A_eff = A, W_eff = W_el (a girder of
                               //   class 3 or lower with the option "class 4 only")
  const Print_Settings* settings = nullptr;  // sketches, extra information and scale (none: all off)
};

// What the section leaves for the shear section.
struct Effective_Section_Output {
  double b_f1 = 0.0;    // flange widths: b_f,V of a box girder, else the widths of S, mm
  double b_f2 = 0.0;
  double A_st_1 = 0.0;  // flange stiffener areas: effective for a box girder, else gross, mm²
  double A_st_2 = 0.0;
  std::string U_p_check;  // the check of U_p with the flange of its fibre, as the final result names it
                          //   ("Plattenbeulen (M-N-Interaktion) Flansch oben"); set with U_p
};

// The flange widths of S and the gross stiffener areas of the model's flange
// groups: what the shear section takes for a flange the section does not
// reduce.
Effective_Section_Output Gross_Flange_Values(const Buckling_Panel_Model* model, const Cross_Section* S);

// Runs the section: sets model->U_p and the model's hole arrays, *error
// when an effective width, rho_c or section values cannot be found, and
// *not_met when a precondition fails.  Returns 0, or 1 with *error.
int Verify_Effective_Section(Buckling_Panel_Model* model, const Effective_Section_Input* input, std::FILE* list,
                             int depth, int* error, int* not_met, Effective_Section_Output* output);

// The sketch of the effective section is drawn through this hook, at start
// the system sketch of the sketches (Draw_System_Sketch); a test may put its
// own routine in (none: nothing is drawn).  scale is read back: the sketch
// reports the scale it used.
struct Sketch_Record;
using System_Sketch_Drawer = void (*)(Sketch_Record* sketch, double dy, double z_s, std::FILE* list, double scale,
                                      double width, double height, int mode, double sigma_o, double sigma_u);
void Set_System_Sketch_Drawer(System_Sketch_Drawer drawer);

// Heading of a section of the method: at depth 1 and more after 0.3 cm of
// space and in the heading style, at depth 0 plain.  Nothing without a list.
void Write_Method_Section_Heading(std::FILE* list, int depth, const char* title);
