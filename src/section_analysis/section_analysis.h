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
// Diagnostics go to standard output (printf style, Print_Section_Diagnostic)
// and never stop the analysis; an analysis of a sound model writes none.
//
// Compute_Section_Model analyses a model met before only once: the section
// memo (section_memo.h) gives a model of the same content the section
// values of its earlier analysis, and the rest of the analysis (the line
// results, the shear flows, the model arrays) is made only when something
// reads it (Complete_Section_Analysis).  Main thread only; not re-entrant.
#pragma once

#include <cstdint>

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

// Analyse_Section_Model, then one more in Section_Model_Changes (the model
// may no longer hold the section a caller remembered, whatever the result);
// returns the analysis result.  The entry for a model built from a
// cross-section.  A model as it was built (not analysed since
// Init_Section_Model) whose content the section memo holds is not analysed
// again: it gets the memo's Section_Results, equal to the last bit to what
// its analysis gives, with status 0 and every line's length and area
// stored, and the rest of its analysis waits for Complete_Section_Analysis.
// A model analysed here is kept in the memo when the analysis succeeds
// without a diagnostic.
int Compute_Section_Model();

// Makes the rest of the analysis of a model that Compute_Section_Model gave
// the memo's values (the line results, the shear centre and section values
// of the parts, the model arrays and plates), which then hold what an
// analysis of the model holds; nothing for any other model.  Returns the
// model's status.  Every reader of more than Section_Results calls it
// first: the stress points and their coefficients (stress_points.h), the
// walks over the parts (part_walker.h), the line stress tables and plate
// table, and the plastic capacities do; a caller that reads the line
// results or the model's records of the analysis itself does too.
int Complete_Section_Analysis();

// Writes a diagnostic of the analysis to standard output (printf style) and
// counts it (Section_Diagnostics_Written): an analysis that wrote one is
// not kept in the section memo.
void Print_Section_Diagnostic(const char* format, ...) __attribute__((format(printf, 1, 2)));
uint64_t Section_Diagnostics_Written();

// The model was edited (a node or line added, the model moved): a model
// whose analysis waits for Complete_Section_Analysis gets it first, from
// the content it was given the values for; the model is no longer the
// memo's.  Called by the functions of section_model.h that edit the model.
void Section_Model_Edited();

// The number of analyses through Compute_Section_Model since the program
// started.  A caller that remembers the count when it put a section into the
// one model knows that the model still holds that section while the count is
// unchanged (the cross-sections' descriptor route compares it,
// cross_sections/section_cache.h).
extern uint64_t Section_Model_Changes;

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
