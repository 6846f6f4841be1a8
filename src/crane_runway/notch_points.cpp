#include "crane_runway/notch_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <numbers>
#include <vector>

#include "cross_sections/cross_section.h"
#include "cross_sections/web_geometry.h"
#include "cross_sections/weld_throat_text.h"
#include "shell/position_file_text.h"

namespace {

constexpr int WHEEL_ON_BOTTOM_FLANGE = 1;   // Position_Record::load_flange
constexpr double R2_PRESENT = 0.01;         // a second radius counts above this, mm
constexpr double CUT_OUT_PRESENT = 0.1;     // a stiffener's corner cut counts above this, mm
constexpr double CATEGORY_PRESENT = 0.1;    // a raised vertical category is marked above this, N/mm²
constexpr double LIMIT_TOLERANCE = 0.001;   // length limits of the category tables, mm
constexpr double SIDE_TOLERANCE = 0.001;    // a point lies on one side beyond this, mm
constexpr double SQRT2 = std::numbers::sqrt2;
constexpr int GIRDER_POINTS_WITHOUT_R2 = 16;  // the girder's points without a second radius

// Whether a wheel load hangs on the bottom flange of a crane-runway girder.
bool Wheel_Hangs_On_Bottom_Flange(const Position_Record& p) {
  constexpr double LOAD_PRESENT = 0.001;  // N
  return p.crane_girder && p.load_flange == WHEEL_ON_BOTTOM_FLANGE && p.F_GZG > LOAD_PRESENT;
}

bool One_Of(int offset, std::initializer_list<int> offsets) {
  return std::find(offsets.begin(), offsets.end(), offset) != offsets.end();
}

// ---------------------------------------------------------------------------
// Generation

struct Candidate {
  double y;
  double z;
  int flags;
};

// Collects the generated points in their order, every one of them: the
// block takes the first MAX_NOTCH_POINTS.
class Point_Sink {
 public:
  // The place as the position file holds it: a run whose check ends
  // before it generates the points again takes them from the file.
  void Add(int kind, const Candidate& c) {
    points_.push_back({kind, Position_File_Value(c.y), Position_File_Value(c.z), c.flags});
  }
  const std::vector<Notch_Candidate>& Points() const { return points_; }

 private:
  std::vector<Notch_Candidate> points_;
};

// The girder's own points: ten candidates on the left side (y <= 0), eight
// without a second radius, in the order of the flange tip at the top face
// down to the flange tip at the bottom face, then the same mirrored in
// reverse order.
void Add_Girder_Points(const Cross_Section& g, Point_Sink& sink) {
  double s_o = 0.0, s_u = 0.0, r2 = 0.0;
  Get_Fillet_Sizes(g, &s_o, &s_u, &r2);
  const bool with_r2 = r2 > R2_PRESENT;
  if (!with_r2) r2 = 0.0;
  const bool rolled = g.rolled == 1;
  const double half_web = g.t_w / 2.0;
  const double bottom_face = g.h - g.t_fu;
  std::vector<Candidate> left;
  left.push_back({-g.b_fo / 2.0, 0.0, NOTCH_TOP_FLANGE});
  left.push_back({-g.b_fo / 2.0, g.t_fo - r2, NOTCH_TOP_FLANGE});
  if (with_r2) left.push_back({r2 - g.b_fo / 2.0, g.t_fo, NOTCH_TOP_FLANGE});
  left.push_back(rolled ? Candidate{-half_web - s_o, g.t_fo, NOTCH_TOP_FLANGE}
                        : Candidate{-half_web, g.t_fo, NOTCH_WEB});
  left.push_back({-half_web, g.t_fo + s_o, NOTCH_WEB});
  left.push_back({-half_web, bottom_face - s_u, NOTCH_WEB});
  left.push_back(rolled ? Candidate{-half_web - s_u, bottom_face, NOTCH_BOTTOM_FLANGE}
                        : Candidate{-half_web, bottom_face, NOTCH_WEB});
  left.push_back({r2 - g.b_fu / 2.0, bottom_face, NOTCH_BOTTOM_FLANGE});
  if (with_r2) left.push_back({-g.b_fu / 2.0, bottom_face + r2, NOTCH_BOTTOM_FLANGE});
  left.push_back({-g.b_fu / 2.0, g.h, NOTCH_BOTTOM_FLANGE});
  for (const Candidate& c : left) sink.Add(NOTCH_GIRDER, c);
  for (auto c = left.rbegin(); c != left.rend(); ++c) sink.Add(NOTCH_GIRDER, {-c->y, c->z, c->flags});
}

// The points where a transverse stiffener meets the flanges and the web:
// six on the left side from the top flange down, then the same on the right
// from the bottom flange up; under a wheel on the bottom flange the two
// where the wheel's line crosses the stiffener's weld on that flange.
void Add_Transverse_Stiffener_Points(const Position_Record& p, Point_Sink& sink) {
  const Cross_Section& g = p.girder;
  const Cross_Section& s = p.transverse_stiffener;
  const double half_web = g.t_w / 2.0;
  const double b_s = Is_Profile_Family(FAMILY_CHANNELS, s.kind) ? s.b_fo : s.h;
  double e = half_web + b_s;
  if (s.kind == PROFILE_ANGLE || Is_Profile_Family(FAMILY_T_LIKE, s.kind)) e -= s.t_fo;
  double c_top = 0.0, c_bottom = 0.0;
  if (p.c_st > CUT_OUT_PRESENT) {
    c_top = c_bottom = p.c_st;
  } else if (g.rolled == 1) {
    c_top = c_bottom = g.r;
  } else {
    c_top = SQRT2 * g.a_o;
    c_bottom = SQRT2 * g.a_u;
  }
  const double bottom_face = g.h - g.t_fu;
  // y as a distance from the web axis; the bottom-flange point beside the
  // stiffener keeps the corner distance of the top.
  const std::array<Candidate, 6> side = {{{e, g.t_fo, NOTCH_TOP_FLANGE},
                                          {half_web + c_top, g.t_fo, NOTCH_TOP_FLANGE},
                                          {half_web, g.t_fo + c_top, NOTCH_WEB},
                                          {half_web, bottom_face - c_bottom, NOTCH_WEB},
                                          {half_web + c_top, bottom_face, NOTCH_BOTTOM_FLANGE},
                                          {e, bottom_face, NOTCH_BOTTOM_FLANGE}}};
  for (const Candidate& c : side) sink.Add(NOTCH_TRANSVERSE_STIFFENER, {-c.y, c.z, c.flags});
  for (auto c = side.rbegin(); c != side.rend(); ++c) sink.Add(NOTCH_TRANSVERSE_STIFFENER, *c);
  // A wheel hanging on the bottom flange bends it most under the wheel
  // (EN 1993-6 Table 5.2, its place 1): where the wheel's line crosses the
  // stiffener's flange weld, between its end at the web and its edge, the
  // weld's toe gets a point there on either side (offsets 12 and 13).
  if (p.crane_girder && p.load_flange == WHEEL_ON_BOTTOM_FLANGE) {
    const double wheel = g.b_fu / 2.0 - p.n_y;
    // The weld's end at the web as the point beside the web stands there.
    const double web_end = side[4].y;
    if (wheel > web_end + NOTCH_POSITION_TOLERANCE && wheel < e - NOTCH_POSITION_TOLERANCE) {
      sink.Add(NOTCH_TRANSVERSE_STIFFENER, {-wheel, bottom_face, NOTCH_BOTTOM_FLANGE});
      sink.Add(NOTCH_TRANSVERSE_STIFFENER, {wheel, bottom_face, NOTCH_BOTTOM_FLANGE});
    }
  }
}

// The weld toes above and below each longitudinal web stiffener, on the web
// face that carries the stiffeners (STIFFENERS_ONE_SIDE_RIGHT: +y), the
// left face first when both carry them.
void Add_Longitudinal_Stiffener_Points(const Position_Record& p, Point_Sink& sink) {
  const Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  const Cross_Section& s = web.section;
  double width = s.t_w;
  double angle = 0.0;
  if (Is_Profile_Family(FAMILY_CHANNELS, s.kind)) {
    width = s.h;
  } else if (s.kind == PROFILE_TRAPEZOID) {
    width = s.b_fu;
    double web_thickness = 0.0;
    Get_Trapezoid_Geometry(&s, 0.0, &angle, &web_thickness, nullptr, nullptr);
  }
  // The fillet's leg on the web: the throat over the cosine of half the
  // angle between the stiffener's face and the web.
  const double leg = web.a_w / std::cos((angle + std::numbers::pi / 2.0) / 2.0);
  const double reach = width / 2.0 + leg;
  auto face = [&](double y) {
    for (int k = 0; k < web.count; ++k) {
      const double z_k = web.d_st0 + k * web.d_st;
      sink.Add(NOTCH_LONGITUDINAL_STIFFENER, {y, z_k - reach, NOTCH_WEB});
      sink.Add(NOTCH_LONGITUDINAL_STIFFENER, {y, z_k + reach, NOTCH_WEB});
    }
  };
  const double half_web = p.girder.t_w / 2.0;
  if (web.side == STIFFENERS_ONE_SIDE_LEFT || web.side == STIFFENERS_BOTH_SIDES) face(-half_web);
  if (web.side != STIFFENERS_ONE_SIDE_LEFT) face(half_web);
}

bool Is_Welded_Rail(const Crane_Rail_Record& rail) {
  return rail.connection == RAIL_SHEAR_RESISTANT && rail.means >= RAIL_CONTINUOUS_WELDS &&
         rail.means <= RAIL_STAGGERED_WELDS;
}

// Bolts of a shear-resistant rail or clamps of a floating one.
bool Is_Bolted_Rail(const Crane_Rail_Record& rail) {
  return rail.means == RAIL_BOLTED && (rail.connection == RAIL_SHEAR_RESISTANT || rail.connection == RAIL_FLOATING);
}

// The points of the crane runway: under a wheel on the bottom flange, at the
// bolts or clamps of the rail, or at the rail welds and their toes.
//   A wheel on the bottom flange bends the flange locally, and that bending
//   acts on both of its faces (EN 1993-6 5.8): the points under the wheels
//   on the flange's upper face (offsets 0, 1), the underside below them
//   (2, 3) and the underside at the web junction (4, 5), where the local
//   bending is largest for a wheel near the web: below the upper face's
//   points at the web's fillet on a rolled girder (the girder's points 6
//   and 11 of its 16 take the flange's stress at the web there), below
//   the flange's toes of the flange-to-web welds on a welded one, whose
//   upper face gets those toes as points of their own (6, 7; the girder's
//   points at the junction lie on the web and in the welds).  The
//   underside below the tips is the girder's own point at the flange tip
//   (offsets 7 and 8 of its run).  Each underside point has its own z = h
//   and so its own global stress range.
void Add_Crane_Runway_Points(const Position_Record& p, Point_Sink& sink) {
  const Cross_Section& g = p.girder;
  const Crane_Rail_Record& rail = p.crane_rail;
  const double half_rail = rail.b_r / 2.0;
  std::vector<Candidate> points;
  if (p.load_flange == WHEEL_ON_BOTTOM_FLANGE) {
    const double wheel = g.b_fu / 2.0 - p.n_y;
    const double upper_face = g.h - g.t_fu;
    points = {{-wheel, upper_face, NOTCH_BOTTOM_FLANGE},
              {wheel, upper_face, NOTCH_BOTTOM_FLANGE},
              {-wheel, g.h, NOTCH_BOTTOM_FLANGE},
              {wheel, g.h, NOTCH_BOTTOM_FLANGE}};
    // The junction's fillet: the root radius, or the leg √2·a_u of the
    // welds (none for a through-welded flange).
    double s_o = 0.0, s_u = 0.0, r2 = 0.0;
    Get_Fillet_Sizes(g, &s_o, &s_u, &r2);
    const double fillet = g.t_w / 2.0 + s_u;
    points.push_back({-fillet, g.h, NOTCH_BOTTOM_FLANGE});
    points.push_back({fillet, g.h, NOTCH_BOTTOM_FLANGE});
    if (g.rolled != 1) {
      points.push_back({-fillet, upper_face, NOTCH_BOTTOM_FLANGE});
      points.push_back({fillet, upper_face, NOTCH_BOTTOM_FLANGE});
    }
  } else if (rail.connection == RAIL_SHEAR_RESISTANT && rail.means == RAIL_BOLTED) {
    points = {{rail.e_s - half_rail, 0.0, NOTCH_TOP_FLANGE}, {half_rail - rail.e_s, 0.0, NOTCH_TOP_FLANGE}};
  } else if (Is_Welded_Rail(rail)) {
    const double leg = SQRT2 * rail.a_w;
    points = {{-half_rail, 0.0, NOTCH_TOP_FLANGE},
              {-half_rail - leg, 0.0, NOTCH_TOP_FLANGE},
              {half_rail, 0.0, NOTCH_TOP_FLANGE},
              {half_rail + leg, 0.0, NOTCH_TOP_FLANGE}};
  } else if (rail.connection == RAIL_FLOATING && rail.means == RAIL_BOLTED) {
    points = {{-half_rail - rail.e_s, 0.0, NOTCH_TOP_FLANGE}, {half_rail + rail.e_s, 0.0, NOTCH_TOP_FLANGE}};
  }
  for (const Candidate& c : points) sink.Add(NOTCH_CRANE_RUNWAY, c);
}

// [first, first + length) is the first run of points of the kind.
struct Run {
  int first = 0;
  int length = 0;
};

template <typename Point>
Run First_Run(const Point* points, int count, int kind) {
  Run run;
  while (run.first < count && points[run.first].kind != kind) ++run.first;
  while (run.first + run.length < count && points[run.first + run.length].kind == kind) ++run.length;
  return run;
}

// Whether the point at this offset of its kind's first run is one of the
// governing points that the option "maßgebende Kerbpunkte" switches on: no
// point that can give the largest utilisation is left out.
//   Girder: the flange tips at both faces (0, 7, 8, 15) and, at both
//   flanges whatever flange the wheel runs on, the web toes and the
//   flange-to-web weld points (2 to 5, 10 to 13): the bottom junction
//   governs where the top flange is the larger one or a_u the thinner
//   throat; under a wheel on the bottom flange of a welded crane-runway
//   girder also the flange's inner face at its tips (6, 9).
//   Transverse stiffener, on every girder: the flange points at the
//   stiffener's edge on both sides of both flanges (0, 5, 6, 11; the range
//   across a flange face is largest at its outermost points) and the web
//   points at both junctions (2, 3, 8, 9: the shear is larger at the bottom
//   one where the bottom flange is the larger); under a wheel on the bottom
//   flange also the bottom flange's points next to the web (4, 7), which
//   take the flange's local bending at the web, largest for a wheel near
//   the web, and those where the wheel's line crosses the weld (12, 13).
//   Longitudinal stiffeners: every point (on a rolled girder their category
//   100 lies below the web toes' 160, so that a stiffener near a flange
//   governs).
//   A girder with a second radius has 20 points, whose offsets fall on
//   other places: every one of them is governing.
bool Is_Governing_Point(const Position_Record& p, int kind, int offset, int run_length) {
  const bool on_bottom = p.load_flange == WHEEL_ON_BOTTOM_FLANGE;
  const bool rolled = p.girder.rolled == 1;
  const bool crane = p.crane_girder != 0;
  switch (kind) {
    case NOTCH_GIRDER:
      if (run_length != GIRDER_POINTS_WITHOUT_R2) return true;
      if (One_Of(offset, {0, 7, 8, 15, 2, 3, 4, 5, 10, 11, 12, 13})) return true;
      return on_bottom && crane && !rolled && One_Of(offset, {6, 9});
    case NOTCH_TRANSVERSE_STIFFENER:
      if (One_Of(offset, {0, 2, 3, 5, 6, 8, 9, 11, 12, 13})) return true;
      return on_bottom && crane && One_Of(offset, {4, 7});
    case NOTCH_LONGITUDINAL_STIFFENER:
      return true;
    case NOTCH_CRANE_RUNWAY: {
      const Crane_Rail_Record& rail = p.crane_rail;
      return on_bottom || (rail.connection == RAIL_SHEAR_RESISTANT && rail.means >= 0) ||
             (rail.connection == RAIL_FLOATING && rail.means == RAIL_BOLTED);
    }
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------
// Category assignment

struct Assignment {
  const Fatigue_Work_Record& work;
  bool rolled;
  bool on_bottom;
  bool crane;
};

void Append_Reference(Fatigue_Work_Point& point, const char* reference) {
  const std::size_t used = std::strlen(point.table_reference);
  std::strncat(point.table_reference, reference, sizeof point.table_reference - used - 1);
}

// Sets the vertical category; a raised one is remembered for its mark.
void Set_Z(Fatigue_Work_Point& point, double category, bool raised, bool& starred) {
  point.delta_sigma_z_C = category;
  starred = raised;
}

void Assign_Girder_Point(const Assignment& a, int o, Fatigue_Work_Point& point, bool& starred) {
  const Cross_Section& g = a.work.girder;
  const bool top_wheel = !a.on_bottom;  // also a girder without a wheel
  const bool bottom_wheel = a.on_bottom && a.crane;
  if (a.rolled) {
    point.delta_sigma_x_C = 160.0;
    point.flags |= NOTCH_LONGITUDINAL_CATEGORY | NOTCH_UNWELDED;
    Append_Reference(point, " 8.1(2)");
    if (One_Of(o, {3, 4, 11, 12})) {
      point.delta_tau_C = 100.0;
      Append_Reference(point, " 8.1(6)");
    }
    if ((One_Of(o, {3, 12}) && top_wheel) || (One_Of(o, {4, 11}) && bottom_wheel)) {
      Set_Z(point, 160.0, false, starred);
      point.flags |= NOTCH_WHEEL_STRESSES;
      Append_Reference(point, " 8.10(1)");
    }
    if (One_Of(o, {5, 10}) && bottom_wheel) {
      point.delta_sigma_y_C = point.delta_sigma_x_C;
      point.flags |= NOTCH_BOTTOM_FLANGE_POINT_0 | NOTCH_WHEEL_STRESSES;
    }
    // The flange's local bending at its tip acts on both faces: the upper
    // face (6, 9) and the underside (7, 8).
    if (One_Of(o, {6, 9, 7, 8}) && bottom_wheel) {
      point.delta_sigma_y_C = point.delta_sigma_x_C;
      point.flags |= NOTCH_WHEEL_STRESSES;
    }
    return;
  }
  if ((One_Of(o, {2, 13}) && g.a_o > NO_WELD_THROAT) || (One_Of(o, {5, 10}) && g.a_u > NO_WELD_THROAT)) {
    point.delta_tau_C = 80.0;
    point.flags |= NOTCH_WELD;
    Append_Reference(point, " 8.5(8)");
  } else if (One_Of(o, {3, 4, 11, 12})) {
    point.delta_sigma_x_C = 100.0;
    point.delta_tau_C = 100.0;
    point.flags |= NOTCH_LONGITUDINAL_CATEGORY;
    Append_Reference(point, " 8.2(7)");
    Append_Reference(point, " 8.1(6)");
  } else {
    point.delta_sigma_x_C = 160.0;
    point.flags |= NOTCH_LONGITUDINAL_CATEGORY | NOTCH_UNWELDED;
    Append_Reference(point, " 8.1(1)");
  }
  // Wheel stresses at the toe of the web-to-flange welds: a full-penetration
  // weld 71, fillet welds 36 raised by one category to 40.
  auto wheel_at_weld_toe = [&](int through_welded) {
    if (through_welded) {
      Set_Z(point, 71.0, false, starred);
      Append_Reference(point, " 8.10(2)");
    } else {
      Set_Z(point, 40.0, true, starred);
      Append_Reference(point, " 8.10(4)*");
    }
    point.flags |= NOTCH_WHEEL_STRESSES;
  };
  if (One_Of(o, {3, 12}) && top_wheel) wheel_at_weld_toe(g.through_welded_top);
  if (One_Of(o, {4, 11}) && bottom_wheel) wheel_at_weld_toe(g.through_welded_bottom);
  if (One_Of(o, {6, 9, 7, 8}) && bottom_wheel) {
    point.delta_sigma_y_C = point.delta_sigma_x_C;
    point.flags |= NOTCH_WHEEL_STRESSES;
  }
}

void Assign_Transverse_Stiffener_Point(const Assignment& a, int o, Fatigue_Work_Point& point) {
  // The transverse attachment's length in the direction of the stress
  // l = t_s + 2·√2·a (stiffener thickness and both legs of the welds the
  // point lies at: the web welds a_st,w at the stiffener's ends on the web,
  // the flange welds a_st,f on a flange).
  const Fatigue_Work_Record& w = a.work;
  const bool web_end = One_Of(o, {2, 3, 8, 9});
  const double throat = web_end ? w.transverse_stiffener_web_weld : w.transverse_stiffener_data[1];
  const Stiffener_Attachment attachment = w.has_transverse_stiffeners
                                              ? Transverse_Stiffener_Attachment(w.transverse_stiffener, throat)
                                              : Stiffener_Attachment{};
  const double category = Transverse_Attachment_Category(attachment.l);
  if (web_end) {
    // The stiffener's weld ends on the web: the web's shear, and the range
    // of the principal stress in the web against the stiffener's category
    // (Table 8.4 detail 7, "principal stresses if the stiffener terminates
    // in the web"), held as the point's normal-stress category.
    point.delta_tau_C = 100.0;
    point.delta_sigma_x_C = category;
    Append_Reference(point, " 8.1(6)");
    Append_Reference(point, " 8.4(7)");
    return;
  }
  // Flange with a transverse attachment.
  point.delta_sigma_x_C = category;
  point.flags |= NOTCH_LONGITUDINAL_CATEGORY;
  Append_Reference(point, " 8.4(7)");
}

void Assign_Longitudinal_Stiffener_Point(const Assignment& a, Fatigue_Work_Point& point) {
  point.delta_sigma_x_C = 100.0;
  point.flags |= NOTCH_LONGITUDINAL_CATEGORY;
  Append_Reference(point, " 8.2(7)");
  if (a.rolled) {
    point.delta_tau_C = 100.0;
    Append_Reference(point, " 8.1(6)");
  }
}

void Assign_Crane_Runway_Point(const Assignment& a, int o, Fatigue_Work_Point& point, bool& starred) {
  const Fatigue_Work_Record& w = a.work;
  const Crane_Rail_Record& rail = w.crane_rail;
  if (a.on_bottom) {
    // The points at the web junction (the underside below the fillet or the
    // weld toe, the flange's side of a weld toe) take the flange's stresses
    // at the web (its point 0), the others those under the wheel.
    if (One_Of(o, {4, 5, 6, 7})) point.flags |= NOTCH_BOTTOM_FLANGE_POINT_0;
    if (!a.rolled && One_Of(o, {6, 7})) {
      // The flange at the toe of its fillet weld to the web: the weld
      // toe's category, as the web's toe at that weld (Table 8.2).
      point.delta_sigma_x_C = 100.0;
      point.delta_sigma_y_C = point.delta_sigma_x_C;
      point.flags |= NOTCH_LONGITUDINAL_CATEGORY | NOTCH_WHEEL_STRESSES;
      Append_Reference(point, " 8.2(7)");
      return;
    }
    point.delta_sigma_x_C = a.rolled ? 160.0 : 125.0;
    point.delta_sigma_y_C = point.delta_sigma_x_C;
    point.flags |= NOTCH_LONGITUDINAL_CATEGORY | NOTCH_WHEEL_STRESSES | NOTCH_UNWELDED;
    Append_Reference(point, a.rolled ? " 8.1(2)" : " 8.1(5)");
  } else if (Is_Bolted_Rail(rail)) {
    point.delta_sigma_x_C = 90.0;
    point.delta_tau_C = 100.0;
    point.flags |= NOTCH_LONGITUDINAL_CATEGORY | NOTCH_WHEEL_STRESSES | NOTCH_BOLT | NOTCH_UNWELDED;
    Append_Reference(point, " 8.1(11)");
    Append_Reference(point, " 8.1(15)");
  } else if (Is_Welded_Rail(rail)) {
    if (One_Of(o, {0, 2}) && rail.a_w > NO_WELD_THROAT) {
      // The rail weld itself: 36 raised by one category to 40 for σ_z.
      Set_Z(point, 40.0, true, starred);
      point.delta_tau_C = 80.0;
      point.flags |= NOTCH_WELD | NOTCH_WHEEL_STRESSES;
      Append_Reference(point, " 8.5(3)*");
      Append_Reference(point, " 8.5(8)");
    } else if (One_Of(o, {1, 3}) && rail.means == RAIL_CONTINUOUS_WELDS) {
      point.delta_sigma_x_C = 100.0;
      point.flags |= NOTCH_LONGITUDINAL_CATEGORY | NOTCH_WHEEL_STRESSES;
      Append_Reference(point, " 8.2(7)");
    } else if (One_Of(o, {1, 3})) {
      const Cross_Section& g = w.girder;
      const double l = g.t_fo + SQRT2 * rail.a_w + (a.rolled ? 0.0 : g.a_o);
      point.delta_sigma_x_C = Get_Attachment_Category(l, rail.b_r);
      point.flags |= NOTCH_LONGITUDINAL_CATEGORY | NOTCH_WHEEL_STRESSES;
      // Lengths beyond 300 mm are Table 8.5 detail 6.
      Append_Reference(point, point.delta_sigma_x_C <= 40.0 ? " 8.5(6)" : " 8.5(1)");
    }
  }
}

// ---------------------------------------------------------------------------
// Carry-over of the user's settings

// The first previous point at the same place with the same flags, or none.
const Notch_Point* Find_Previous(const Notch_Point& point, const Notch_Point* previous, int previous_count) {
  for (int i = 0; i < previous_count; ++i) {
    const Notch_Point& old = previous[i];
    if (Notch_Points_At_One_Place(old, point)) return &old;
  }
  return nullptr;
}

void Reset_Points(Fatigue_Block& block) {
  for (Notch_Point& point : block.points) point = Notch_Point{};
}

}  // namespace

std::vector<Notch_Candidate> Notch_Point_Candidates(const Position_Record& p) {
  Point_Sink sink;
  if (!Is_I_Like(p.girder.kind)) return {};
  Add_Girder_Points(p.girder, sink);
  if (p.transverse_stiffeners) Add_Transverse_Stiffener_Points(p, sink);
  if (p.longitudinal_stiffeners && p.layouts[LAYOUT_WEB].count > 0) Add_Longitudinal_Stiffener_Points(p, sink);
  if (p.crane_girder) Add_Crane_Runway_Points(p, sink);
  return sink.Points();
}

Stiffener_Attachment Transverse_Stiffener_Attachment(const Cross_Section& stiffener, double a) {
  return {stiffener.t_w, a, stiffener.t_w + 2.0 * SQRT2 * a};
}

double Transverse_Attachment_Category(double l) {
  return l < TRANSVERSE_ATTACHMENT_LIMIT_80 + LIMIT_TOLERANCE ? 80.0 : 71.0;
}

double Get_Attachment_Category(double l, double t) {
  auto at_most = [](double value, double limit) { return value < limit + LIMIT_TOLERANCE; };
  if (at_most(l, 50.0)) return 80.0;
  if (at_most(l, 80.0)) return 71.0;
  if (at_most(l, 100.0)) return 63.0;
  if (at_most(l, 120.0)) return 56.0;
  if (at_most(t, 20.0)) return 56.0;
  if (at_most(l, 200.0)) return 50.0;
  if (at_most(t, 30.0)) return 50.0;
  if (at_most(l, 300.0)) return 45.0;
  if (at_most(t, 50.0)) return 40.0;
  return 36.0;
}

int Assign_Notch_Categories(Fatigue_Work_Record* work) {
  if (!work) return 1;
  Fatigue_Work_Record& w = *work;
  const int count = std::clamp(w.point_count, 0, MAX_NOTCH_POINTS);
  for (int i = 0; i < count; ++i) {
    Fatigue_Work_Point& point = w.points[i];
    point.delta_sigma_x_C = point.delta_sigma_y_C = point.delta_sigma_z_C = point.delta_tau_C = 0.0;
    point.flags &= ~NOTCH_ASSIGNED_BITS;
    point.table_components = 0;
  }
  if (!Is_I_Like(w.girder.kind)) return 0;
  const Assignment a{w, w.girder.rolled == 1, w.wheel_on_bottom_flange != 0, w.has_crane_rail != 0};
  std::array<bool, MAX_NOTCH_POINTS> starred{};
  for (int kind = NOTCH_GIRDER; kind <= NOTCH_CRANE_RUNWAY; ++kind) {
    const Run run = First_Run(w.points, count, kind);
    for (int o = 0; o < run.length; ++o) {
      const int i = run.first + o;
      Fatigue_Work_Point& point = w.points[i];
      point.table_reference[0] = '\0';
      switch (kind) {
        case NOTCH_GIRDER:
          Assign_Girder_Point(a, o, point, starred[i]);
          break;
        case NOTCH_TRANSVERSE_STIFFENER:
          Assign_Transverse_Stiffener_Point(a, o, point);
          break;
        case NOTCH_LONGITUDINAL_STIFFENER:
          Assign_Longitudinal_Stiffener_Point(a, point);
          break;
        default:
          Assign_Crane_Runway_Point(a, o, point, starred[i]);
          break;
      }
    }
  }
  for (int i = 0; i < count; ++i) {
    Fatigue_Work_Point& point = w.points[i];
    if (starred[i] && point.delta_sigma_z_C > CATEGORY_PRESENT) point.flags |= NOTCH_RAISED_SIGMA_Z;
    point.table_components = (point.delta_sigma_x_C > 0.0 ? NOTCH_COMPONENT_SIGMA_X : 0) |
                             (point.delta_sigma_z_C > 0.0 ? NOTCH_COMPONENT_SIGMA_Z : 0) |
                             (point.delta_tau_C > 0.0 ? NOTCH_COMPONENT_TAU : 0);
  }
  return 0;
}

int Build_Notch_Points(Position_Record* position) {
  if (!position) return 1;
  Position_Record& p = *position;
  Fatigue_Block& block = p.fatigue_block;

  // 1. The previous points for the carry-over.
  std::array<Notch_Point, MAX_NOTCH_POINTS> previous;
  std::copy(std::begin(block.points), std::end(block.points), previous.begin());
  const int previous_count = std::clamp(block.point_count, 0, MAX_NOTCH_POINTS);
  Reset_Points(block);

  // 2. The points of a double-T girder, group by group; other girders get
  // none (their count stands, every point of kind NOTCH_NONE).
  const bool double_t = Is_I_Like(p.girder.kind);
  block.stiffener_attachment = block.web_end_attachment = {};
  if (double_t) {
    const std::vector<Notch_Candidate> candidates = Notch_Point_Candidates(p);
    block.point_count = std::min(static_cast<int>(candidates.size()), MAX_NOTCH_POINTS);
    if (p.transverse_stiffeners) {
      block.stiffener_attachment = Transverse_Stiffener_Attachment(p.transverse_stiffener, p.a_st_f);
      block.web_end_attachment = Transverse_Stiffener_Attachment(p.transverse_stiffener, p.a_st_w);
    }
    for (int i = 0; i < block.point_count; ++i) {
      Notch_Point& point = block.points[i];
      point.kind = candidates[static_cast<std::size_t>(i)].kind;
      point.flags = candidates[static_cast<std::size_t>(i)].flags;
      point.y = candidates[static_cast<std::size_t>(i)].y;
      point.z = candidates[static_cast<std::size_t>(i)].z;
    }
  }

  // 3. Categories on a work record of the new points.
  int failed = 0;
  try {
    auto work = std::make_unique<Fatigue_Work_Record>();
    // The categories need no stresses: the work record without the
    // combinations.
    failed = Build_Fatigue_Work(&p, work.get(), Fatigue_Work_Combinations::left_out) ||
             Assign_Notch_Categories(work.get());
    if (!failed) {
      // 4. The points as the assignment left them.
      Reset_Points(block);
      block.point_count = work->point_count;
      for (int i = 0; i < block.point_count; ++i) {
        Copy_Notch_Point_Fields(work->points[i], block.points[i]);
        std::snprintf(block.points[i].table_reference, sizeof block.points[i].table_reference, "%s",
                      work->points[i].table_reference);
      }
    }
  } catch (const std::bad_alloc&) {
    failed = 1;
  }

  if (!failed) {
    // 5. The user's on/off state of an unchanged point; the user's
    // categories when the built-in table is off (the components the table
    // gives a category stay noted: the verification does not pass a point
    // whose own category is missing for one of them).
    const bool standard = block.standard_notch_cases != 0;
    for (int i = 0; i < block.point_count; ++i) {
      Notch_Point& point = block.points[i];
      const Notch_Point* old = Find_Previous(point, previous.data(), previous_count);
      if (old) point.active = old->active;
      if (!standard) {
        point.delta_sigma_x_C = old ? old->delta_sigma_x_C : 0.0;
        point.delta_sigma_z_C = old ? old->delta_sigma_z_C : 0.0;
        point.delta_tau_C = old ? old->delta_tau_C : 0.0;
        point.table_reference[0] = '\0';
      }
      point.utilisation = 0.0;
      point.verification = NOTCH_NOT_VERIFIED;
      // A wheel hanging on the bottom flange gives the web above it a
      // vertical stress that the run does not compute: a category for it
      // stands in the notch-case table as not verified.
      point.unverified_components =
          Wheel_Hangs_On_Bottom_Flange(p) && point.delta_sigma_z_C > CATEGORY_PRESENT ? NOTCH_COMPONENT_SIGMA_Z : 0;
    }

    // 6. Only the governing points of each group switched on.
    if (block.governing_points_only != 0) {
      for (int i = 0; i < block.point_count; ++i) block.points[i].active = 0;
      if (double_t) {
        for (int kind = NOTCH_GIRDER; kind <= NOTCH_CRANE_RUNWAY; ++kind) {
          const Run run = First_Run(block.points, block.point_count, kind);
          for (int o = 0; o < run.length; ++o)
            if (Is_Governing_Point(p, kind, o, run.length)) block.points[run.first + o].active = 1;
        }
      }
    }
  }

  // 7. One side of the girder only: the other side's points keep their
  // kind aside, for the run to verify those whose ranges differ from their
  // mirror points'.
  for (int i = 0; i < block.point_count; ++i) {
    Notch_Point& point = block.points[i];
    point.other_side_kind = NOTCH_NONE;
    if ((block.point_side == NOTCH_POINTS_RIGHT_SIDE && point.y > SIDE_TOLERANCE) ||
        (block.point_side == NOTCH_POINTS_LEFT_SIDE && point.y < -SIDE_TOLERANCE)) {
      point.other_side_kind = point.kind;
      point.kind = NOTCH_NONE;
    }
  }
  block.points_of_run = failed ? 0 : 1;
  return failed;
}
