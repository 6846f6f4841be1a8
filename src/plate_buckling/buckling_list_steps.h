// Small list helpers the plate-buckling formula steps share: the 0.3 cm
// paragraph indent of their sub-steps and the relation sign of two values
// compared in single precision (as the list prints them).
#pragma once

#include "output/list_text_writer.h"

namespace buckling {

inline constexpr double LIST_INDENT_STEP = 0.3;  // cm

inline void Indent_List() { Set_Paragraph_Indent(Get_Paragraph_Indent() + LIST_INDENT_STEP); }
inline void Indent_List_Back() { Set_Paragraph_Indent(Get_Paragraph_Indent() - LIST_INDENT_STEP); }

// "<", ">" or the list's ≤ for a against b.
inline const char* Relation_Sign_Le(double a, double b) {
  return Get_Relation_Sign_Le(static_cast<float>(a), static_cast<float>(b));
}

}  // namespace buckling
