// How the input pages write each number field of the position, for the
// boxes of the input check (Page_Field_Naming, calculation/input_check.h):
// a box names the field that the person typed as its page shows it -- the
// symbol with its index ("t_w" on the girder's panel, "t" for a flat bar's
// thickness, "t_st" for a rib's, "a_st,f", "F_z,Ed (GZT)") -- and states a
// bound in the page's unit (cm for the spacing a, a_R, x_e and L_e, kN for
// the loads).  The naming follows the position, not the page shown, so
// that a finding's box reads alike on every tab.
#pragma once

#include "calculation/input_check.h"

// The page's name of an input field of the position (its address within
// it); an empty symbol for a field no page shows.
Page_Field_Name Page_Name_Of_Field(const Position_Record& position, const void* field);

// Gives the input check the pages' names (Set_Page_Field_Naming).
void Register_Page_Field_Names();
