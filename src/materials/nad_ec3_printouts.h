// The list tables of the EN 1993 annex values in force.
//
// The calculation driver calls them, when the print setting for the annex
// parameters is on, under the heading "Ausgewählte Bemessungsparameter des
// nationalen Anhangs": always the EN 1993-1-1 table, the others when the
// edition and the position need them.  Each table is a title block naming
// the standard and the annex in force, moved up by 0.5 cm, and a table
// block with the columns "Kapitel", "Wert" and "Bedeutung".  Which rows are
// printed depends on the running application (Select_NAD_Rules_Shown).
//
// Each takes the open list stream; without one nothing is written.  The
// open text block is closed first.
#pragma once

#include <cstdio>

// The note that the annex in force could not be read from its file and the
// recommended values are in force under its name (nad_set.h,
// Get_NAD_Load_Problem), as a red line with the alarm marker; nothing when
// the annex was read.  Belongs beside every printout of the annex values.
void Write_NAD_Load_Note(std::FILE* list);

// The load note, then the EN 1993-1-1 table (imperfections 5.3.2(3)b),
// partial factors 6.1(1), lateral-torsional buckling 6.3.2.2 and 6.3.2.3, as
// far as their rules are shown; the title and the column line always) and,
// when its rule is shown, the EN 1993-1-2 table (gamma_M,fi, 2.3(1)).
void Print_NAD_EN1993_1_1_Table(std::FILE* list);

// The EN 1993-1-5 table (shear lag note of 3.1(1), eta of 5.1(2)), when its
// rule is shown.
void Print_NAD_EN1993_1_5_Table(std::FILE* list);

// The EN 1993-1-9 table (gamma_Mf of 3(7) by consequence and assessment
// method), when its rule is shown.
void Print_NAD_EN1993_1_9_Table(std::FILE* list);

// The EN 1993-6 table (gamma_M,ser of 7.5(1)), when its rule is shown.
void Print_NAD_EN1993_6_Table(std::FILE* list);
