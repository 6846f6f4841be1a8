// The check that fails a combination, named where the list and the pages
// name it: the final result after the combination ("Maximale Ausnutzung
// [Lk 2] [Plattenbeulen (M-N-Interaktion) Flansch oben]"), the line beside
// the method's verdict and the maximum of the "Beulfeld" page.
//
// A name is the check followed by its plate and, where the check stands at
// a point of the plate, that point: "Schubbeulen Steg", "Nachweis (10.5)
// Steg, Rand u", "Nachweis (10.5) Flansch oben, Einzelfeld 2",
// "flanschinduziertes Stegbeulen Steg".  The texts are list text (code page
// 850) and stand in the panel model's text fields, which both methods clear
// first (Clear_Failed_Checks) and fill as they verify.
#pragma once

#include <cstdio>
#include <string>

#include "plate_buckling/buckling_panel_model.h"
#include "platform/cp850_text.h"

// The preconditions of the methods as the final result names them (EN
// 1993-1-5 8, 9.1, 9.2).
inline constexpr const char* FLANGE_INDUCED_WEB_BUCKLING_NAME = "flanschinduziertes Stegbeulen";
inline constexpr const char* WEB_INDUCED_FLANGE_BUCKLING_NAME = "steginduziertes Flanschbeulen";
inline constexpr const char* TRANSVERSE_STIFFENER_CHECK_NAME = "Quersteife";
inline constexpr const char* CLOSED_STIFFENER_LOCAL_BUCKLING_NAME = "lokales Beulen der Längssteifen"_cp;

// The requirement of Check_Longitudinal_Stiffeners that failed, read right
// after it returned 1: the minimum stiffness where the stiffness-missed
// flag is set, else torsional buckling.
const char* Longitudinal_Stiffener_Check_Name();

// The plate of a stiffener group as the lists name it: "Steg", "Flansch
// oben", "Flansch unten"; "" for no group.
const char* Buckling_Plate_Name(int group);

// Empties the model's failed_check, failed_point and failed_precondition.
void Clear_Failed_Checks(Buckling_Panel_Model* model);

// Names the check whose utilisation U governs the combination, where U
// exceeds 1 (Utilisation_Exceeds_One): failed_check := check; failed_point
// := check, ":  " and the values of its point where given ("σx,Ed = -333.0
// N/mm² (Zug)"), and ",  U = 1.559  >  1".  A U that does not exceed 1, or
// a failed one, names nothing and empties both.
void Name_Failed_Check(Buckling_Panel_Model* model, const std::string& check, const std::string& values, double U);

// Names the first precondition found not met: the check and its plate
// ("flanschinduziertes Stegbeulen" "Steg"; an empty plate adds nothing).  A
// precondition named before in the combination stays.
void Name_Failed_Precondition(Buckling_Panel_Model* model, const char* check, const char* plate);

// Beside the method's verdict (list, depth at least 1): the failed point
// with the utilisation's marker; nothing when no check is named.
void Write_Failed_Point_Line(std::FILE* list, int depth, const Buckling_Panel_Model* model, double U);
