// The results of the parts analysis as the cross-section code reads them:
// the 49 section values of Section_Results, with the values a caller has
// given before the analysis (options 2, 4, 8, 16, 32) taking the place of
// the computed ones, and the flat copy of the model in the fixed arrays of
// 100 nodes and 100 lines (Section_Model_Arrays).  Units cm.
#pragma once

// Copies the model into the model arrays: every node's mark becomes its
// index in the arrays; then ids, coordinates, the lines' node indices (-1
// for a missing node) and mean thicknesses.  Returns 0, or 1 when there are
// more than 100 nodes (the first 100 stored and no lines) or more than 100
// lines (the first 100 stored).
int Export_Model_Arrays();

// The end of the parts analysis: the model arrays, the working copy of the
// whole section's values with the given values of option 2 (kept in the
// model as export_values), and, when the analysis built a first top record,
// every slot of Section_Results: the torsion constant I_T = I_T,plate +
// I_T,cell, the shear centre and warping values, the shear deformation
// factors, the extreme unit shear flows and stresses, the extents and the
// plastic axes, each replaced by the given value where its option asks for
// it.  Without a first top record Section_Results keeps its values.
void Export_Section_Results();
