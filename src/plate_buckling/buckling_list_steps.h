// Small list helpers the plate-buckling formula steps share: the 0.3 cm
// paragraph indent of their sub-steps.  A value against its limit is
// written by output/limit_relation.h.
#pragma once

#include "output/list_text_writer.h"

namespace buckling {

inline constexpr double LIST_INDENT_STEP = 0.3;  // cm

inline void Indent_List() { Set_Paragraph_Indent(Get_Paragraph_Indent() + LIST_INDENT_STEP); }
inline void Indent_List_Back() { Set_Paragraph_Indent(Get_Paragraph_Indent() - LIST_INDENT_STEP); }

}  // namespace buckling
