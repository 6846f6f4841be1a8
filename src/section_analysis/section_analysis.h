// The analysis driver: turns the one section model (section_model.h) into
// the section values of its Section_Results.
//
// The parts analysis works on the line outlines with their root fillets
// (line_outlines.h): the area values are exact integrals over the outlines,
// the shear flows, torsion and warping follow thin-walled theory along the
// centre lines.  It groups the lines into connected parts and keeps per-line
// and per-part sums in the result buffer (part_results.h), in this order:
// topology and outlines; the records of the buffer and the walk order of
// every part; the sums of every line, summed up through the parts to the
// section; the unit and warping shear flows with the closed cells, the shear
// centre and warping constant (part_shear_flows.h); the export into
// Section_Results (section_export.h); the plates of the c/t check
// (plate_groups.h).
//
// A model analysed without outlines (neither option 4096 nor the outline
// switch) gets the thin-line analysis instead (thin_line_analysis.h).
//
// Diagnostics go to standard output (printf style) and never stop the
// analysis; an analysis of a sound model writes none.  Main thread only; not
// re-entrant.
#pragma once

#include "section_analysis/part_results.h"

// Analyses the model: returns the model's status when it is not 0 at entry
// (nothing is computed then), else SECTION_STATUS_NO_NODES_OR_LINES,
// SECTION_STATUS_ZERO_LENGTH (a line of length 0), SECTION_STATUS_NO_THICKNESS
// (a line of mean thickness 0 or less), SECTION_STATUS_NOT_CONNECTED (thin-line
// analysis of a model that is not connected) or SECTION_STATUS_TOPOLOGY_LIMIT
// (a node of more than 100 lines; in the thin-line analysis also closed
// cells beyond the tables of Find_Closed_Cells), each of which stays in the
// model until Init_Section_Model, or 0 with every value of Section_Results
// and the plate data of the lines written (the parts analysis also writes
// the model arrays).  The values a caller has
// put into Section_Results before are kept where the options
// SECTION_OPTION_GIVEN_* ask for it.  Every line's length and area t l are
// stored.  The buffers grow as needed and never shrink; running out of
// memory ends the program (Abort_Out_Of_Memory).
int Analyse_Section_Model();

// Analyse_Section_Model, then Invalidate_Section_Cache of the cross-sections
// (the model no longer holds the section analysed last through a section
// descriptor); returns the analysis result.  The entry for a model built
// from a cross-section.
int Compute_Section_Model();

// The result buffer of the model's parts: the two top records, one part
// record per connected part (in the order of their first lines) with the
// line results of its lines in list order, and the walk order of every
// part.  The walk order is the order in which the shear flows are
// integrated: chains of lines from free ends, through nodes where one line
// is left; where no free end is left, a closed cell is cut open at one of
// its lines (WALK_CELL_CUT), preferring lines that border few cells.  Needs
// the topology and the nodes' marks set to their line counts (they count
// the lines not yet placed).  A line that cannot be placed ends the walk
// order with "_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe
// eingefuegt werden\n"; counts that do not match the model are reported
// with "_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d
// Teile, %d Linien, %d Schub-Linien)\n".  The sums are left cleared.
void Init_Result_Buffer();

// The sums of a line result: the area sums and box of its outline (with the
// root fillets), its outline lengths facing outwards and facing closed
// cells, its thickness range, its thin-line sums along the centre line, its
// plate torsion constant (t³ + t Δt²/4) l/3 and its torsion constant with
// root fillets (line_torsion.h).  Needs the outlines.
void Calc_Line_Sums(Line_Result& result);
