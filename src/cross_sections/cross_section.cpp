/*
 * Sets up, copies and compares single section records and answers small geometry questions about
 * them, mostly by switching on the profile kind. Nothing is allocated and no state is kept between
 * calls. Setup comes first in a record's life, and copying runs it again on the destination before
 * overwriting it. The family lookup decides which kinds get the I-like width checks of the fillet
 * sizes, and the plate list feeds the governing thickness. The geometry functions read input
 * fields only, so they may run before the derived values exist.
 */
#include "cross_sections/cross_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

#include "cross_sections/profile_library_link.h"
#include "platform/cp850_text.h"
#include "shell/position_file_text.h"

namespace {

// A value below this counts as absent (mm).
constexpr double ABSENT = 0.001;

// Indexed directly by the kind number, so the order must follow the PROFILE_ constants.
const char* const Profile_Kind_Names[PROFILE_KIND_COUNT] = {
    "Default   ",  "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
    "C-Profil  ",  "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
    "U-Profil  ",  "W-Profil  ", "Z-Profil  ", "½I-Profil "_cp, "Hohlkasten", "Trapez    ",
};

// The family code of a kind: the code of its set, or its own number.
int Family_Of_Kind(int kind) {
  // Each family code is the number of one of its own members (4, 9, 11, 12), so the plain kind
  // numbers returned by the default branch cannot collide with a family.
  switch (kind) {
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
      return FAMILY_I_LIKE;
    case PROFILE_CHANNEL:
    case PROFILE_U:
      return FAMILY_CHANNELS;
    case PROFILE_RHS:
    case PROFILE_CHS:
      return FAMILY_HOLLOW;
    case PROFILE_T:
    case PROFILE_HALF_I:
      return FAMILY_T_LIKE;
    default:
      return kind;
  }
}

bool Differ(double a, double b) { return std::fabs(a - b) > SECTION_COMPARE_TOLERANCE; }

// Coefficients of the rectangle's torsion by the side ratio R = L/S.
struct Torsion_Row {
  double R, beta, alpha;
};
// The rows must ascend in R, because the search takes the first row whose successor reaches the
// ratio asked for.
constexpr Torsion_Row Torsion_Table[] = {
    {1.0, 0.14, 0.208},   {1.25, 0.171, 0.221}, {1.5, 0.196, 0.231}, {2.0, 0.229, 0.246},
    {3.0, 0.263, 0.267},  {4.0, 0.281, 0.282},  {6.0, 0.299, 0.299}, {10.0, 0.313, 0.313},
};

}  // namespace

const char* Get_Profile_Kind_Name(int kind) {
  return Profile_Kind_Names[kind >= 0 && kind < PROFILE_KIND_COUNT ? kind : PROFILE_NONE];
}

void Init_Cross_Section(Cross_Section* section) {
  if (!section) return;
  *section = Cross_Section{};
  // The material, the manager flag and the blank name must follow the reset of the whole record,
  // which would overwrite them.
  Init_Material(&section->material);
  section->new_manager = Check_Profile_Manager(nullptr);
  Pad_String_Blanks(section->name, PROFILE_NAME_SIZE);
}

void Copy_Cross_Section(const Cross_Section* source, Cross_Section* destination) {
  if (!destination) return;
  if (!source) {
    Init_Cross_Section(destination);
    return;
  }
  const Cross_Section copy = *source;  // the source may be the destination
  Init_Cross_Section(destination);
  // The initialisation has just asked for the manager's present state; the assignment of the whole
  // record would replace it with the source's flag, so it is held aside and put back.
  const int new_manager = destination->new_manager;
  *destination = copy;
  destination->new_manager = new_manager;
  Copy_Material(&copy.material, &destination->material);
}

int Compare_Cross_Sections(const Cross_Section* a, const Cross_Section* b) {
  if (!a || !b) return 0;
  if (a->source != b->source) return 0;
  if (a->source != SECTION_SOURCE_DESCRIPTOR) {
    if (a->kind != b->kind || a->rolled != b->rolled || a->hot_finished != b->hot_finished) return 0;
    // Padding counts here: a name filled up with blanks differs from the same name without them.
    if (std::strncmp(a->name, b->name, PROFILE_NAME_SIZE) != 0) return 0;
    if (Differ(a->h, b->h) || Differ(a->t_w, b->t_w) || Differ(a->b_fo, b->b_fo) || Differ(a->t_fo, b->t_fo) ||
        Differ(a->b_fu, b->b_fu) || Differ(a->t_fu, b->t_fu) || Differ(a->b_uo, b->b_uo) ||
        Differ(a->b_uu, b->b_uu))
      return 0;
    // The rolled flags are already known to be equal, so testing one is enough. Radii left in a
    // welded section, or throats left in a rolled one, make no difference.
    if (a->rolled == 0) {
      if (Differ(a->a_o, b->a_o) || Differ(a->a_u, b->a_u) || a->through_welded_top != b->through_welded_top ||
          a->through_welded_bottom != b->through_welded_bottom)
        return 0;
    } else if (Differ(a->r, b->r) || Differ(a->r_2, b->r_2)) {
      return 0;
    }
  }
  return Compare_Materials(&a->material, &b->material);
}

int Is_Profile_Family(int family, int kind) { return Family_Of_Kind(kind) == family ? 1 : 0; }

void Get_Fillet_Sizes(const Cross_Section& section, double* top, double* bottom, double* second) {
  double t = 0.0, b = 0.0, s = 0.0;
  if (section.source != SECTION_SOURCE_DESCRIPTOR) {
    if (section.rolled) {
      t = section.r;
      b = section.r;
      s = section.r_2;
    } else {
      // The throat is the height of a right-angled isosceles weld triangle, so the leg along the
      // plate is √2 times as long: a throat of 5 mm takes 7.07 mm.
      t = section.through_welded_top ? 0.0 : section.a_o * std::numbers::sqrt2;
      b = section.through_welded_bottom ? 0.0 : section.a_u * std::numbers::sqrt2;
    }
    // The general sizes above are now cut back for kinds that lack a junction or fillet. The Z
    // reaches the default branch and keeps all three.
    switch (section.kind) {
      case PROFILE_FLAT_BAR:
      case PROFILE_ROUND_BAR:
      case PROFILE_CHS:
        t = b = s = 0.0;
        break;
      case PROFILE_ANGLE:
      case PROFILE_CHANNEL:
      case PROFILE_U:
        b = 0.0;
        if (!section.rolled) t = 0.0;
        break;
      case PROFILE_RHS:
        if (!section.rolled) t = b = 0.0;
        break;
      case PROFILE_T:
      case PROFILE_HALF_I:
        b = 0.0;
        break;
      case PROFILE_BOX:
      case PROFILE_TRAPEZOID:
        t = b = 0.0;
        break;
      default:
        if (Is_I_Like(section.kind)) {
          // Both fillets and the web must fit on the flange: with t_w 10 and r 20 it has to be at
          // least 50 wide, and at 45 the fillet is dropped. Top and bottom are judged separately.
          if (section.b_fo < 2.0 * t + section.t_w) t = 0.0;
          if (section.t_w + 2.0 * b > section.b_fu) b = 0.0;
        }
        break;
    }
  }
  if (top) *top = t;
  if (bottom) *bottom = b;
  if (second) *second = s;
}

double Get_Web_Inclination(const Cross_Section& section) {
  if (section.kind != PROFILE_BOX && section.kind != PROFILE_TRAPEZOID) return 0.0;
  const double widening = section.b_fu - section.b_fo;
  if (std::fabs(widening) <= ABSENT) return 0.0;
  const double depth =
      section.kind == PROFILE_BOX ? section.h - section.t_fo - section.t_fu : section.h;
  if (depth <= 0.0) return 0.0;
  // Half the widening falls to each web. A box with h 1000, flanges 20 thick and widths 400 and
  // 592 has a depth of 960, giving atan(96/960) = 0.0997.
  return std::atan(widening / 2.0 / depth);
}

double Calc_Trapezoid_Area(double a, double b, double c) {
  return c > b + ABSENT ? a * (b + c) / 2.0 : a * b;
}

double Calc_Rect_Torsion_Constant(double a, double b, double* W_T) {
  if (a < ABSENT || b < ABSENT) return 0.0;
  const double L = std::max(a, b), S = std::min(a, b);
  const double R = L / S;
  double beta = 0.333, alpha = 0.333;
  if (R <= 10.001) {
    // These end values stay when the loop finds no interval, which happens for ratios just above
    // 10.
    beta = alpha = 0.313;
    for (std::size_t i = 0; i + 1 < std::size(Torsion_Table); ++i) {
      const Torsion_Row& lo = Torsion_Table[i];
      const Torsion_Row& hi = Torsion_Table[i + 1];
      if (R <= hi.R) {
        // For 50 × 20, R is 2.5, halfway between the rows 2 and 3: β = 0.246 and α = 0.2565, so
        // I_T = 0.246·50·20³ = 98400 and W_T = 0.2565·50·20² = 5130.
        const double share = (R - lo.R) / (hi.R - lo.R);
        beta = lo.beta + share * (hi.beta - lo.beta);
        alpha = lo.alpha + share * (hi.alpha - lo.alpha);
        break;
      }
    }
  }
  if (W_T) *W_T = alpha * L * S * S;
  return beta * L * S * S * S;
}

// Only the entries covered by the returned count are written; the rest of the array keeps what it
// held. The names point to string literals and need no release.
int Get_Section_Plates(const Cross_Section& section, Section_Plate plates[SECTION_PLATE_CAPACITY]) {
  if (section.source == SECTION_SOURCE_DESCRIPTOR) return 0;
  switch (section.kind) {
    case PROFILE_FLAT_BAR:
      // The bar may stand or lie, so the smaller dimension is its thickness: h 10 with t_w 200
      // gives 10.
      plates[0] = {"Flachstahl", std::min(section.h, section.t_w)};
      return 1;
    case PROFILE_ROUND_BAR:
      plates[0] = {"Rundstahl", section.h};
      return 1;
    case PROFILE_CHS:
      plates[0] = {"Wand", section.t_w};
      return 1;
    case PROFILE_ANGLE:
    case PROFILE_CHANNEL:
    case PROFILE_RHS:
    case PROFILE_T:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_HALF_I:
    case PROFILE_TRAPEZOID:
      plates[0] = {"Steg", section.t_w};
      plates[1] = {"Gurt", section.t_fo};
      return 2;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
    case PROFILE_BOX:
      plates[0] = {"Obergurt", section.t_fo};
      plates[1] = {"Steg", section.t_w};
      plates[2] = {"Untergurt", section.t_fu};
      return 3;
    default:
      return 0;
  }
}

double Get_Max_Plate_Thickness(const Cross_Section& section) {
  Section_Plate plates[SECTION_PLATE_CAPACITY];
  const int count = Get_Section_Plates(section, plates);
  double thickest = 0.0;
  for (int i = 0; i < count; ++i) thickest = std::max(thickest, plates[i].t);
  return thickest;
}
