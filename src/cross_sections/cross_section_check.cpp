#include "cross_sections/cross_section_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "cross_sections/closed_form_values.h"
#include "cross_sections/cross_section_values.h"
#include "cross_sections/weld_throat_text.h"
#include "materials/input_error_report.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "shell/position_file_text.h"

namespace {

// A length below this is missing (mm).
constexpr double MISSING = 0.001;
// Smallest effective throat of a fillet weld (EN 1993-1-8 4.5.2(2)), mm;
// throats up to NO_WELD mean that there is no weld.
constexpr double MIN_THROAT = MIN_FILLET_WELD_THROAT;
constexpr double NO_WELD = 0.01;
// The trapezoid's flange widening stops after this many rounds.
constexpr int MAX_WIDENING_ROUNDS = 100;

bool Missing(double value) { return value < MISSING; }

// A negative dimension is no dimension of a plate (a typing slip, a damaged
// file), and no missing one either: the check refuses it as it stands.
bool Negative(double value) { return value < 0.0; }

// Whether a flange dimension of a kind with flanges is negative.  The
// corrections of such a kind would take another plate's value for it (a
// width the web's thickness, a thickness the other flange's) and so
// compute another girder than the one entered.
bool Negative_Flange_Dimension(const Cross_Section& s) {
  const bool flanged = Is_I_Like(s.kind) || s.kind == PROFILE_BOX || s.kind == PROFILE_T ||
                       s.kind == PROFILE_HALF_I || s.kind == PROFILE_TRAPEZOID;
  return flanged && (Negative(s.b_fo) || Negative(s.t_fo) || Negative(s.b_fu) || Negative(s.t_fu));
}

int Report_Error(const Input_Error_Report& report, const char* text) {
  const std::string message = text;
  return Report_Input_Problem(report, message, Get_Red_Alarm_Marker, &message);
}

int Description_Error(const Input_Error_Report& report) {
  return Report_Error(report, "Fehler bei der Querschnittsbeschreibung");
}

void Remove_Welds(Cross_Section& s) {
  s.rolled = 0;
  s.r = s.r_2 = s.a_o = s.a_u = 0.0;
  s.through_welded_top = s.through_welded_bottom = 0;
}

// Widens the trapezoid's flange to what its two inclined webs need, w =
// 2·(t_w/cos α - t_fo·tan α), as long as w grows.
void Widen_Trapezoid_Flange(Cross_Section& s) {
  double previous = 0.0;
  for (int round = 0; round < MAX_WIDENING_ROUNDS; ++round) {
    const double alpha = Get_Web_Inclination(s);
    const double w = 2.0 * (s.t_w / std::cos(alpha) - s.t_fo * std::tan(alpha));
    if (round > 0 && w <= previous + MISSING) return;
    previous = w;
    if (w - MISSING <= s.b_fo) return;
    s.b_fo = w;
    if (s.b_fo > s.b_fu) s.b_fu = s.b_fo;
  }
}

// The flange widths that the check raises to the web's thickness when
// narrower: both of an I-like section, the one flange of a T or half I.
bool Width_Raised_To_Web(const Cross_Section& s, double Cross_Section::*width) {
  if (Is_I_Like(s.kind)) return width == &Cross_Section::b_fo || width == &Cross_Section::b_fu;
  return (s.kind == PROFILE_T || s.kind == PROFILE_HALF_I) && width == &Cross_Section::b_fo;
}

// A missing flange width of such a section is refused, not raised.
bool Missing_Flange_Widths(const Cross_Section& s) {
  return Missing_Flange_Width(s, &Cross_Section::b_fo) || Missing_Flange_Width(s, &Cross_Section::b_fu);
}

// A missing flange thickness of an I-like section or a box takes the
// other's.
void Take_Missing_Flange_Thickness(Cross_Section& s) {
  switch (Missing_Flange_Thickness(s)) {
    case Flange_Thickness_Taken::top_from_bottom: s.t_fo = s.t_fu; break;
    case Flange_Thickness_Taken::bottom_from_top: s.t_fu = s.t_fo; break;
    default: break;
  }
}

using Fault = Section_Input_Fault;
using S = Cross_Section;

// One condition of a kind's input: whether it holds, and the dimension it
// names when it does not (a value below 0.001 mm counts as missing there).
struct Condition {
  bool holds;
  double S::*dimension;
};

// The dimension given (not below 0.001 mm).
Condition Given(const S& s, double S::*d) { return {!Missing(s.*d), d}; }

// The first condition that does not hold, or none.
Fault First_Fault(const S& s, std::initializer_list<Condition> conditions) {
  for (const Condition& c : conditions)
    if (!c.holds) return {Missing(s.*c.dimension) ? Fault::Kind::missing : Fault::Kind::proportion, c.dimension};
  return {};
}

// The corrections and resets of the kind; what makes the input invalid
// (none when it is valid).
Fault Correct_Kind_Input(S& s) {
  if (Negative_Flange_Dimension(s))
    for (double S::*d : {&S::b_fo, &S::t_fo, &S::b_fu, &S::t_fu})
      if (Negative(s.*d)) return {Fault::Kind::negative, d};
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
      s.rolled = 1;
      s.r = s.r_2 = s.a_o = s.a_u = 0.0;
      s.b_fo = s.t_fo = s.b_fu = s.t_fu = 0.0;
      s.through_welded_top = s.through_welded_bottom = 0;
      return First_Fault(s, {Given(s, &S::h), Given(s, &S::t_w)});
    case PROFILE_ROUND_BAR:
      s.rolled = 1;
      s.r = s.r_2 = s.a_o = s.a_u = 0.0;
      s.t_w = s.b_fo = s.t_fo = s.b_fu = s.t_fu = 0.0;
      s.through_welded_top = s.through_welded_bottom = 0;
      return First_Fault(s, {Given(s, &S::h)});
    case PROFILE_ANGLE:
      s.b_fu = s.t_fu = 0.0;
      s.through_welded_top = s.through_welded_bottom = 0;
      return First_Fault(s, {Given(s, &S::t_w), Given(s, &S::t_fo), {s.b_fo >= s.t_w, &S::b_fo},
                             {s.h >= s.t_fo, &S::h}});
    case PROFILE_CHANNEL:
    case PROFILE_U:
    case PROFILE_Z:
      s.b_fu = s.t_fu = 0.0;
      s.through_welded_top = s.through_welded_bottom = 0;
      return First_Fault(s, {Given(s, &S::t_w), Given(s, &S::t_fo), {s.b_fo >= s.t_w, &S::b_fo},
                             {s.h >= 2.0 * s.t_fo, &S::h}});
    case PROFILE_RHS:
      s.b_fu = s.b_fo;
      s.t_fu = s.t_fo;
      s.through_welded_top = s.through_welded_bottom = 0;
      s.a_u = s.a_o;
      return First_Fault(s, {Given(s, &S::h), Given(s, &S::t_w), Given(s, &S::b_fo), Given(s, &S::t_fo)});
    case PROFILE_CHS:
      s.rolled = 1;
      s.r_2 = s.a_o = s.a_u = 0.0;
      s.b_fo = s.t_fo = s.b_fu = s.t_fu = 0.0;
      s.through_welded_top = s.through_welded_bottom = 0;
      return First_Fault(s, {Given(s, &S::t_w), {s.h >= 2.0 * s.t_w, &S::h}});
    case PROFILE_T:
    case PROFILE_HALF_I:
      if (Missing_Flange_Widths(s)) return {Fault::Kind::missing, &S::b_fo};
      s.b_fo = Flange_Width_Taken(s, &S::b_fo);
      if (s.r_2 < MISSING) s.r_2 = 0.0;
      s.b_fu = s.t_fu = 0.0;
      s.through_welded_bottom = 0;
      return First_Fault(s, {Given(s, &S::t_w), Given(s, &S::b_fo), Given(s, &S::t_fo), {s.h >= s.t_fo, &S::h}});
    case PROFILE_BOX:
      s.b_fo = std::max(s.b_fo, 2.0 * s.t_w);
      s.b_fu = std::max(s.b_fu, 2.0 * s.t_w);
      Take_Missing_Flange_Thickness(s);
      Remove_Welds(s);
      return First_Fault(s, {Given(s, &S::t_w), Given(s, &S::b_fo), Given(s, &S::t_fo), Given(s, &S::b_fu),
                             Given(s, &S::t_fu), {s.h >= s.t_fo + s.t_fu, &S::h},
                             {s.h >= 3.0 * std::fabs(s.b_fo - s.b_fu), &S::h}, {s.b_uo <= s.b_fo / 2.0, &S::b_uo},
                             {s.b_uu <= s.b_fu / 2.0, &S::b_uu}});
    case PROFILE_TRAPEZOID:
      if (s.b_fu - s.b_fo > s.h) s.b_fu = s.h + s.b_fo;
      Remove_Welds(s);
      Widen_Trapezoid_Flange(s);
      return First_Fault(s, {Given(s, &S::t_w), Given(s, &S::b_fo), Given(s, &S::t_fo), Given(s, &S::b_fu),
                             {s.h >= s.t_fo, &S::h}});
    default:
      if (!Is_I_Like(s.kind)) return {Fault::Kind::kind, nullptr};
      if (Missing_Flange_Widths(s))
        return {Fault::Kind::missing, Missing_Flange_Width(s, &S::b_fo) ? &S::b_fo : &S::b_fu};
      s.b_fo = Flange_Width_Taken(s, &S::b_fo);
      s.b_fu = Flange_Width_Taken(s, &S::b_fu);
      Take_Missing_Flange_Thickness(s);
      s.r_2 = 0.0;
      return First_Fault(s, {Given(s, &S::t_w), Given(s, &S::b_fo), Given(s, &S::b_fu), Given(s, &S::t_fo),
                             {s.h >= s.t_fo + s.t_fu, &S::h}});
  }
}

// Whether the check raises a fillet weld's throat to the 3 mm of EN
// 1993-1-8 4.5.2(2): a weld that is there, below 3 mm, at a junction that
// is not through-welded.
bool Throat_Raised_To_Minimum(double throat, int through_welded) {
  return !through_welded && throat > NO_WELD && throat < MIN_THROAT;
}

// A section of one junction type has the top throat at the bottom too.
void Same_Throat_At_One_Junction_Type(Cross_Section& s) {
  if (!Is_I_Like(s.kind)) s.a_u = s.a_o;
}

// One junction's throat as the raise line names it: its subscript, the
// line's end, and whether the caller verifies its welds with the throat
// entered.
struct Junction_Throat {
  const char* subscript;  // "o" or "u"
  const char* end;        // after the line's text
  bool welds_verified;
  bool refused;  // the caller refuses the throat: no raise line
};

// The line of a throat raised to 3 mm: what the check does with it (the
// section values take 3 mm) and, where the caller verifies the junction's
// welds, that they take the throat entered against the recommendation.  The
// throat as every line writes it (Format_Weld_Throat): so that "<" reads
// true ("2.95 mm"), and below the precision of one decimal with the digits
// that show it ("0.05 mm", not "0.1 mm").
std::string Raised_Throat_Line(double entered, const Junction_Throat& junction) {
  const std::string a = Format_Weld_Throat(entered);
  const char* s = junction.subscript;
  char text[400];
  int length = std::snprintf(text, sizeof text,
                             "wirksame Nahtdicke a╬\\%s╬r = %s mm < %.1lf mm: für die Querschnittswerte wird "
                             "a╬\\%s╬r = %.1lf mm gesetzt"_cp,
                             s, a.c_str(), MIN_THROAT, s, MIN_THROAT);
  if (junction.welds_verified && length > 0 && static_cast<std::size_t>(length) < sizeof text)
    length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length),
                            ", die Halsnähte werden mit a╬\\%s╬r = %s mm nachgewiesen: Bedingung nach EC 3-1-8 "
                            "sollte eingehalten werden"_cp,
                            s, a.c_str());
  return std::string(text) + junction.end;
}

// A throat of a welded junction: half the web for a full-penetration weld,
// else at least 3 mm (with a list line) unless there is no weld.
void Correct_Throat(double& throat, int through_welded, double t_w, const Input_Error_Report& report,
                    const Junction_Throat& junction) {
  if (through_welded) {
    throat = t_w / 2.0;
    return;
  }
  if (Throat_Raised_To_Minimum(throat, through_welded)) {
    const std::string line = Raised_Throat_Line(throat, junction);
    throat = MIN_THROAT;
    if (!junction.refused) Report_Input_Problem(report, line, nullptr, nullptr);
  }
}

// Whether the section's kind has junctions whose throats the check takes.
bool Has_Junction_Throats(const Cross_Section& s) {
  return !(s.kind == PROFILE_NONE || s.kind == PROFILE_ROUND_BAR || s.kind == PROFILE_CHS ||
           s.kind == PROFILE_FLAT_BAR || s.kind >= PROFILE_BOX);
}

// The fillet-weld throats of a checked section set back to those entered
// where the check raised them to 3 mm; every other correction stays, and
// the derived values keep the raised throat.
void Keep_Entered_Throats(double a_o, double a_u, Cross_Section& checked) {
  if (checked.rolled || !Has_Junction_Throats(checked)) return;
  if (Throat_Raised_To_Minimum(a_o, checked.through_welded_top)) checked.a_o = a_o;
  if (Throat_Raised_To_Minimum(a_u, checked.through_welded_bottom)) checked.a_u = a_u;
  Same_Throat_At_One_Junction_Type(checked);
}

void Correct_Throats(Cross_Section& s, const Input_Error_Report& report, unsigned entered_throat_welds) {
  if (!Has_Junction_Throats(s)) return;
  if (!s.rolled) {
    Correct_Throat(s.a_o, s.through_welded_top, s.t_w, report,
                   {"o", ".", (entered_throat_welds & ENTERED_THROAT_WELDS_TOP) != 0,
                    (entered_throat_welds & REFUSED_THROAT_TOP) != 0});
    Correct_Throat(s.a_u, s.through_welded_bottom, s.t_w, report,
                   {"u", "", (entered_throat_welds & ENTERED_THROAT_WELDS_BOTTOM) != 0,
                    (entered_throat_welds & REFUSED_THROAT_BOTTOM) != 0});
  }
  Same_Throat_At_One_Junction_Type(s);
}

// The profile name (up to its terminator or the end of the field) without
// any blank.
std::string Name_Without_Blanks(const char* name) {
  std::string text;
  for (const char* c = name; c < name + PROFILE_NAME_SIZE && *c; ++c)
    if (*c != ' ') text += *c;
  return text;
}

// Hollow library profiles: hot-finished unless the name says cold-formed,
// as "(k)" or "(K)" at its end.
void Set_Forming_Flag(Cross_Section& s) {
  if (s.kind != PROFILE_RHS && s.kind != PROFILE_CHS) {
    s.hot_finished = 0;
    return;
  }
  if (s.source != SECTION_SOURCE_LIBRARY) return;
  const std::string name = Name_Without_Blanks(s.name);
  s.hot_finished = name.size() >= 2 && std::tolower(static_cast<unsigned char>(name[name.size() - 2])) == 'k' ? 0 : 1;
}

// The derived values, in the order in which each reads the ones before.
// Library profiles with sloped flanges keep the library's A, I_y and I_z:
// the closed forms know parallel flanges only.
void Compute_Derived_Values(Cross_Section& s) {
  const bool sloped = s.source == SECTION_SOURCE_LIBRARY && s.flange_slope > 0.0;
  const double library_A = s.A, library_I_y = s.I_y, library_I_z = s.I_z;
  s.d_w = Calc_Clear_Web_Depth(s);
  s.c_fo = Calc_Clear_Flange_Width(s, 1);
  s.c_fu = Calc_Clear_Flange_Width(s, 0);
  Calc_Section_Values(&s, nullptr, nullptr, 0, 0, nullptr);
  s.A = sloped ? library_A : Calc_Cross_Section_Area(s);
  s.U = Calc_Section_Perimeter(s);
  s.A_vz = Calc_Shear_Area_Vz(s);
  s.A_vy = Calc_Shear_Area_Vy(s);
  Calc_Centroid_Z(s, &s.z_s);
  Calc_Centroid_Y(s, &s.y_s);
  s.I_y = sloped ? library_I_y : Calc_Section_I_y(s);
  s.I_z = sloped ? library_I_z : Calc_Section_I_z(s);
  s.I_yz = Calc_Section_I_yz(s);
  s.symmetric = std::fabs(s.t_fo - s.t_fu) < SECTION_COMPARE_TOLERANCE &&
                        std::fabs(s.b_fo - s.b_fu) < SECTION_COMPARE_TOLERANCE &&
                        std::fabs(s.a_o - s.a_u) < SECTION_COMPARE_TOLERANCE
                    ? 1
                    : 0;
  s.I_w = 0.0;
}

}  // namespace

void Normalize_HE_Profile_Name(char* name) {
  if (!name) return;
  const std::size_t size = strnlen(name, PROFILE_NAME_SIZE);
  std::size_t first = 0;
  while (first < size && name[first] == ' ') ++first;
  std::size_t last = size;
  while (last > first && name[last - 1] == ' ') --last;
  std::string text(name + first, name + last);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto is_letter = [](char c) { return static_cast<unsigned char>(c) >= 'A'; };
  if (text.size() < 3 || text.compare(0, 2, "HE") != 0) return;
  if (text[2] != 'A' && text[2] != 'B' && text[2] != 'M') return;
  if (is_letter(text.back())) return;
  std::string rebuilt = "HE";
  for (std::size_t i = 2; i < text.size(); ++i)
    if (!is_letter(text[i])) rebuilt += text[i];
  for (std::size_t i = 2; i < text.size(); ++i)
    if (is_letter(text[i])) rebuilt += text[i];
  // The new text stands where the trimmed name stood.
  if (rebuilt.size() == text.size()) std::memcpy(name + first, rebuilt.data(), rebuilt.size());
}

void Take_Input_As_Position_File_Holds(Cross_Section* section) {
  if (!section) return;
  for (const Section_Input_Dimension& d : SECTION_INPUT_DIMENSIONS)
    section->*d.value = Position_File_Value(section->*d.value);
  section->r_2 = Position_File_Value(section->r_2);
}

std::vector<Section_Dimension_Row> Section_Dimension_Rows(int kind, bool detailed) {
  using S = Cross_Section;
  if (Is_I_Like(kind)) {
    if (!detailed)
      return {{"Profilhöhe"_cp, "h", "", &S::h},
              {"Stegdicke", "t", "w", &S::t_w},
              {"Flanschbreite", "b", "f", &S::b_fo},
              {"Flanschdicke", "t", "f", &S::t_fo}};
    return {{"Profilhöhe"_cp, "h", "", &S::h},
            {"Stegdicke", "t", "w", &S::t_w},
            {"Flanschbreite oben", "b", "fo", &S::b_fo},
            {"Flanschdicke oben", "t", "fo", &S::t_fo},
            {"Flanschbreite unten", "b", "fu", &S::b_fu},
            {"Flanschdicke unten", "t", "fu", &S::t_fu}};
  }
  switch (kind) {
    case PROFILE_FLAT_BAR:
      return {{"Höhe"_cp, "h", "", &S::h}, {"Dicke", "t", "", &S::t_w}};
    case PROFILE_ROUND_BAR:
      return {{"Durchmesser", "d", "", &S::h}};
    case PROFILE_ANGLE:
      if (!detailed)
        return {{"Schenkellänge 1"_cp, "l", "1", &S::h},
                {"Schenkeldicke", "t", "", &S::t_w},
                {"Schenkellänge 2"_cp, "l", "2", &S::b_fo}};
      return {{"Schenkellänge 1"_cp, "l", "1", &S::h},
              {"Schenkeldicke 1", "t", "1", &S::t_w},
              {"Schenkellänge 2"_cp, "l", "2", &S::b_fo},
              {"Schenkeldicke 2", "t", "2", &S::t_fo}};
    case PROFILE_CHANNEL:
    case PROFILE_U:
      if (!detailed)
        return {{"Steghöhe"_cp, "h", "", &S::h}, {"Schenkellängen"_cp, "l", "", &S::b_fo}, {"Blechdicke", "t", "", &S::t_fo}};
      return {{"Steghöhe"_cp, "h", "", &S::h},
              {"Stegdicke", "t", "w", &S::t_w},
              {"Schenkellängen"_cp, "l", "", &S::b_fo},
              {"Schenkeldicken", "t", "f", &S::t_fo}};
    case PROFILE_RHS:
      if (!detailed)
        return {{"Profilhöhe"_cp, "h", "", &S::h}, {"Profilbreite", "b", "", &S::b_fo}, {"Blechdicke", "t", "", &S::t_fo}};
      return {{"Profilhöhe"_cp, "h", "", &S::h},
              {"Profilbreite", "b", "", &S::b_fo},
              {"Flanschdicke", "t", "f", &S::t_fo},
              {"Stegdicke", "t", "w", &S::t_w}};
    case PROFILE_CHS:
      return {{"Durchmesser", "d", "", &S::h}, {"Wanddicke", "t", "", &S::t_w}};
    case PROFILE_T:
    case PROFILE_HALF_I:
      return {{"Profilhöhe"_cp, "h", "", &S::h},
              {"Stegdicke", "t", "w", &S::t_w},
              {"Flanschbreite", "b", "f", &S::b_fo},
              {"Flanschdicke", "t", "f", &S::t_fo}};
    case PROFILE_Z:
      return {{"Steghöhe"_cp, "h", "", &S::h},
              {"Stegdicke", "t", "w", &S::t_w},
              {"Flanschbreite", "b", "", &S::b_fo},
              {"Flanschdicken", "t", "f", &S::t_fo}};
    case PROFILE_BOX:
      return {{"Profilhöhe"_cp, "h", "", &S::h},
              {"Stegdicke", "t", "w", &S::t_w},
              {"Flanschbreite oben", "b", "fo", &S::b_fo},
              {"Flanschbreite unten", "b", "fu", &S::b_fu},
              {"Überstand"_cp, "b", "ü"_cp, &S::b_uo},
              {"Flanschdicke", "t", "f", &S::t_fo}};
    case PROFILE_TRAPEZOID:
      if (!detailed)
        return {{"Profilhöhe"_cp, "h", "", &S::h},
                {"Flanschbreite", "b", "f", &S::b_fo},
                {"Fußbreite"_cp, "b", "", &S::b_fu},
                {"Blechdicke", "t", "", &S::t_fo}};
      return {{"Profilhöhe"_cp, "h", "", &S::h},
              {"Stegdicke", "t", "w", &S::t_w},
              {"Flanschbreite", "b", "f", &S::b_fo},
              {"Fußbreite"_cp, "b", "", &S::b_fu},
              {"Flanschdicke", "t", "f", &S::t_fo}};
    default:
      return {};
  }
}

std::vector<Section_Input_Copy> Section_Input_Copies(int kind, bool detailed) {
  using S = Cross_Section;
  std::vector<Section_Input_Copy> copies;
  if (kind == PROFILE_BOX) copies = {{&S::b_uu, &S::b_uo}, {&S::t_fu, &S::t_fo}};
  if (detailed) return copies;
  if (Is_I_Like(kind)) {
    copies.insert(copies.end(), {{&S::b_fu, &S::b_fo}, {&S::t_fu, &S::t_fo}});
  } else if (kind == PROFILE_ANGLE) {
    copies.push_back({&S::t_fo, &S::t_w});
  } else if (kind == PROFILE_CHANNEL || kind == PROFILE_U || kind == PROFILE_RHS || kind == PROFILE_TRAPEZOID) {
    copies.push_back({&S::t_w, &S::t_fo});
  }
  return copies;
}

void Take_Derived_Section_Values(const Cross_Section* checked, Cross_Section* section) {
  if (!checked || !section) return;
  using S = Cross_Section;
  Cross_Section& s = *section;
  const Cross_Section& c = *checked;
  for (double S::*derived : {&S::d_w, &S::c_fo, &S::c_fu, &S::A_vy, &S::A_vz, &S::A, &S::U, &S::y_s, &S::z_s,
                             &S::y_M, &S::z_M, &S::I_y, &S::I_z, &S::I_yz, &S::I_T, &S::I_w, &S::alpha,
                             &S::W_pl_y, &S::W_pl_z})
    s.*derived = c.*derived;
  s.symmetric = c.symmetric;
}

Section_Input_Dimension Page_Named_Dimension(int kind, bool detailed, const Section_Input_Dimension& d) {
  for (const Section_Dimension_Row& row : Section_Dimension_Rows(kind, detailed))
    if (row.value == d.value) return {row.symbol, row.subscript, d.value};
  // The one throat of a section's welds is "a"; the detailed I family names
  // both, "a_o" and "a_u" (a_u is a copy of a_o wherever only "a" shows).
  if (d.value == &Cross_Section::a_o && !(detailed && Is_I_Like(kind))) return {"a", "", d.value};
  return d;
}

bool Missing_Flange_Width(const Cross_Section& s, double Cross_Section::*width) {
  return Width_Raised_To_Web(s, width) && !Negative(s.*width) && Missing(s.*width);
}

double Flange_Width_Taken(const Cross_Section& s, double Cross_Section::*width) {
  const double b = s.*width;
  if (!Width_Raised_To_Web(s, width) || Missing(b) || Negative(s.t_w)) return b;
  return std::max(b, s.t_w);
}

Section_Input_Fault Find_Section_Input_Fault(const Cross_Section& section) {
  if (section.kind == PROFILE_NONE || section.source == SECTION_SOURCE_DESCRIPTOR) return {};
  Cross_Section s = section;
  return Correct_Kind_Input(s);
}

Flange_Thickness_Taken Missing_Flange_Thickness(const Cross_Section& s) {
  if (s.kind != PROFILE_BOX && !Is_I_Like(s.kind)) return Flange_Thickness_Taken::none;
  if (Negative(s.t_fo) || Negative(s.t_fu)) return Flange_Thickness_Taken::none;
  if (Missing(s.t_fo) && !Missing(s.t_fu)) return Flange_Thickness_Taken::top_from_bottom;
  if (Missing(s.t_fu) && !Missing(s.t_fo)) return Flange_Thickness_Taken::bottom_from_top;
  return Flange_Thickness_Taken::none;
}

int Check_Entered_Cross_Section(Cross_Section* section, const Entered_Section_Report& report,
                                const std::function<void(Cross_Section&)>& with_raised_throats) {
  if (!section) return 0;
  const double a_o = section->a_o, a_u = section->a_u;
  const int result = Check_Cross_Section_And_Material(section, report.list, report.message_flag, report.label,
                                                      report.material_refused, report.entered_throat_welds);
  if (with_raised_throats) with_raised_throats(*section);
  Keep_Entered_Throats(a_o, a_u, *section);
  return result;
}

int Check_Cross_Section(Cross_Section* section, std::FILE* list, int message_flag, const char* label) {
  return Check_Cross_Section_And_Material(section, list, message_flag, label, nullptr);
}

int Check_Cross_Section_And_Material(Cross_Section* section, std::FILE* list, int message_flag, const char* label,
                                     int* material_refused, unsigned entered_throat_welds) {
  if (material_refused) *material_refused = 0;
  if (!section) return 0;
  Cross_Section& s = *section;
  const Input_Error_Report report{list, message_flag, label};
  // A section of the descriptor route has no section values here: it must
  // never pass with zero values.
  if (s.source == SECTION_SOURCE_DESCRIPTOR) return Description_Error(report);
  if (s.kind == PROFILE_NONE) return 0;
  if (s.source == SECTION_SOURCE_LIBRARY) {
    Normalize_HE_Profile_Name(s.name);
    if (Name_Without_Blanks(s.name).size() < 3) return Report_Error(report, "Fehler bei der Profilauswahl");
  }
  if (Correct_Kind_Input(s).kind != Fault::Kind::none) return Description_Error(report);
  Correct_Throats(s, report, entered_throat_welds);
  Set_Forming_Flag(s);
  Compute_Derived_Values(s);
  // A negative grade is no grade: the strengths in force are those of grade
  // 0, and the section keeps the number as read, as the material block's
  // reader does, so that the input check refuses it naming the part rather
  // than a save writing S235.
  const int entered_grade = s.material.grade;
  const int refused = Update_Material_Strengths(&s.material, Get_Max_Plate_Thickness(s), list, message_flag, label);
  if (entered_grade < 0) s.material.grade = entered_grade;
  if (!refused) return 0;
  if (material_refused) *material_refused = 1;
  return 1;
}
