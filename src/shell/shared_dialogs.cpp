/*
 * Corrects number fields in place through their pointer, leaving null pointers alone, and supplies
 * one tooltip text.
 */
#include "shell/shared_dialogs.h"

#include <cstdio>

#include "shell/cp850_text.h"

void Clamp_Non_Negative(double* value) {
  if (value && *value < 0.0) *value = 0.0;
}

void Clamp_At_Least_One(double* value) {
  if (value && *value < 1.0) *value = 1.0;
}

void Clamp_To_Unit_Range(double* value) {
  if (!value) return;
  if (*value < 0.0) *value = 0.0;
  if (*value > 1.0) *value = 1.0;
}

void Make_Value_Absolute(double* value) {
  if (value && *value < 0.0) *value = -*value;
}

const char* Get_Import_Hint_Text() {
  // Static storage keeps the returned pointer valid after the call; callers must not free it, and
  // each call rewrites it.
  static char hint[128];
  std::snprintf(hint, sizeof hint, "%s",
                "Schnittgrößenimport aus\nZ9-TEKO² (2D-Rahmen)\nZ9-BRIX² (3D-Stabtragwerk)\nZ9-MOVEN (Durchlaufträger)"_cp);
  return hint;
}
