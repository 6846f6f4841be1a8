// What the window keeps of the position open at it beside the position
// record: the entries an option hides while another option is chosen.
//
// An option that hides entries sets them in the position as that option
// says (e_y and H_Ed 0 for a wheel that is not on the top flange of a crane
// girder, the girder a flat bar of the panel for a single buckling panel, a
// parametric section without a library name), so that a position saved
// while it is chosen holds what it says.  What was there before is kept in
// this one record while the position is open, and comes back when the
// option that shows it is chosen again: a trial switch and back, with
// nothing else typed, leaves the position as it was.
//
// The record belongs to one position (by its address) and one read of it:
// it is made anew when a position is read (Position_Read_Count) or another
// position is shown.
#pragma once

#include <vector>

#include "cross_sections/cross_section.h"
#include "position/position_record.h"

// The rail sizes offered for a form not in use, after a read of a
// position: A 100 and F 100.
inline constexpr int DEFAULT_A_RAIL_SIZE = 4;
inline constexpr int DEFAULT_F_RAIL_SIZE = 0;

struct Open_Position_Record {
  const Position_Record* position = nullptr;
  int read = -1;  // Position_Read_Count() of the position

  // The wheel on the top flange of a crane-runway girder: its eccentricity
  // and lateral loads (page units: e_y in mm, H_Ed in kN), kept while the
  // wheel hangs on the bottom flange or the girder is none of a crane
  // runway.
  bool top_flange_wheel_kept = false;
  double e_y = 0.0, H_GZT = 0.0, H_GZG = 0.0;
  // The wheel's distances on the bottom flange typed since it moved there
  // (WHEEL_AWAITS_* bits).
  int distances_typed = 0;

  // Plate buckling: the girder (with its biaxial switch) as "Träger" gave
  // it, kept while the system is a single buckling panel ("Beulfeld").
  bool girder_kept = false;
  Cross_Section girder;
  int biaxial = 0;

  // A section of the position as it stood under the source (library or
  // parametric) the person left for the other one.
  struct Section_Under_Source {
    const Cross_Section* section;
    int source;
    Cross_Section kept;
  };
  std::vector<Section_Under_Source> sections;

  // The size chosen last for each rail form; the form in use shows its own.
  int a_rail_size = DEFAULT_A_RAIL_SIZE;
  int f_rail_size = DEFAULT_F_RAIL_SIZE;

  // The position's material and its parts as the last refresh left them
  // (what the person enters of each; for a part also whether the edition
  // takes it): what differs at the next refresh is the person's change of
  // the material or of a part.  A part whose stored grade was kept as read
  // (weaker than the position's, or none) takes the position's material
  // when the person changes either.  Not kept before the first refresh
  // after a read.
  bool part_materials_kept = false;
  std::vector<double> material_entered;
  std::vector<std::vector<double>> parts_entered;
};

// The record of the position, made anew for another position or after a
// read.
Open_Position_Record& Open_Position(const Position_Record& position);

// The eccentricity and lateral loads of a wheel on the top flange, hidden:
// kept (once: what was entered, not the zeros of an earlier hiding) and set
// to 0 in the position.
void Hide_Top_Flange_Wheel(Position_Record& position);
// Shown again: what was kept comes back.
void Show_Top_Flange_Wheel(Position_Record& position);

// Plate buckling: the girder hidden by a single buckling panel (kept once)
// and shown again when the system is a girder once more.
void Hide_Girder_Of_Beam(Position_Record& position);
void Show_Girder_Of_Beam(Position_Record& position);

// A section whose source the person switches to another one: when it is a
// section of the position open at the window, it is kept under the source
// it leaves, and when it had been kept under the source it comes to it is
// put back as it stood there (with the material and new-manager flag it
// holds now).  Nothing for a section of no open position.
void Switch_Section_Source(Cross_Section& section, int to_source);
