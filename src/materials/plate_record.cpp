/*
 * Initialises, copies, checks and prints a plate record, and computes the shear and tension
 * resistances of a plate. A bit mask tells the check and the print which dimensions and material
 * data matter. Check_Plate is more than a test: it brings the material strengths in line with the
 * thickness and completes the dimensions of a round plate, so it belongs before any use of those
 * values. The resistance functions work on plain numbers in N and mm, return N, and convert to kN
 * and cm² only for the list. In them a partial factor below 0.01 means that its check does not
 * apply.
 */
#include "materials/plate_record.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "materials/input_error_report.h"
#include "output/list_text_writer.h"
#include "platform/cp850_text.h"

namespace {

constexpr double SMALLEST_DIMENSION = 0.1;  // mm
// One threshold serves quantities of different units: a partial factor, a length in mm and a
// resistance in N. A resistance of 0.01 N is far below the two decimals in kN that the list shows.
constexpr double ABSENT = 0.01;             // factors, lengths and resistances below this count as absent
constexpr double ONE_BY_ROOT_3 = 0.5773502691896258;
constexpr double GROSS_SHEAR_REDUCTION = 1.27;  // V_pl,Rd of a plate whose net section is checked with gamma_M2
constexpr double NET_TENSION_FACTOR = 0.9;      // EN 1993-1-1 (6.7)
constexpr double N_TO_KN = 0.001;
constexpr double MM2_TO_CM2 = 0.01;

// A dimension below SMALLEST_DIMENSION: the value and the limit.
const Input_Error_Text THICKNESS_TOO_SMALL = {"Blechdicke t = %s mm < %s mm", "Blechdicke t = %s mm < %s mm",
                                              List_Relation::less, 1, 0};
const Input_Error_Text LENGTH_TOO_SMALL = {"Blechlänge l = %s mm < %s mm"_cp, "Blechlänge l = %s mm < %s mm"_cp,
                                           List_Relation::less, 1, 0};
const Input_Error_Text WIDTH_TOO_SMALL = {"Blechbreite b = %s mm < %s mm", "Blechbreite b = %s mm < %s mm",
                                          List_Relation::less, 1, 0};
// Used for a round plate in place of the length and width messages, so a bad diameter is reported
// once.
const Input_Error_Text DIAMETER_TOO_SMALL = {"Blechdurchmesser ⌀ = %s mm < %s mm"_cp,
                                             "Blechdurchmesser ⌀ = %s mm < %s mm"_cp, List_Relation::less, 1, 0};

// Also guards the divisions by the partial factors: a factor of 0 counts as not given and its
// resistance becomes 0 instead of infinite.
bool Is_Given(double value) { return value >= ABSENT; }

// For a round plate either the length or the width bit asks for the diameter. With neither bit the
// diameter is not checked and not printed.
bool Is_Round_With_Diameter(unsigned mask) {
  return (mask & PLATE_ROUND) && (mask & (PLATE_LENGTH | PLATE_WIDTH));
}

// The concrete line of a plate: "Betongüte <name>, Betonparameter: char.
// Druckfestigkeit f_ck = ..." (f_ck in the f_y place of the material).
void Print_Concrete(const Material_Record& m, std::FILE* list, int computing) {
  const std::string name = Listed_Material_Name(m);
  const bool named = !name.empty();
  Write_List_Text(list, "Betongüte "_cp);
  if (named) Write_List_Text(list, "%s", name.c_str());
  // Three cases: own values are printed with f_ck at any time, a listed concrete shows f_ck only
  // when computing values are wanted, and otherwise the line ends after the name.
  if (m.own_values) {
    Write_List_Text(list, "%sBetonparameter:", named ? ", " : "");
  } else if (!computing) {
    Write_List_Text(list, "\n");
    return;
  } else {
    Write_List_Text(list, ", Rechenparameter:");
  }
  Write_List_Text(list, " char. Druckfestigkeit f╬\\ck╬r = %.1lf N/mm²\n"_cp, m.f_y);
}

}  // namespace

void Init_Plate(Plate_Record* plate) {
  if (plate) *plate = Plate_Record{};
}

// The destination is reset before the source is read, so the two must be different records. A null
// source leaves the destination at its defaults.
void Copy_Plate(const Plate_Record* source, Plate_Record* destination) {
  if (!destination) return;
  Init_Plate(destination);
  if (!source) return;
  // The fields are copied one by one. A field added to Plate_Record needs its own line here, or
  // the copy keeps the default value.
  Copy_Material(&source->material, &destination->material);
  destination->t = source->t;
  destination->b = source->b;
  destination->l = source->l;
}

// The checks do not stop at the first failure, so each bad dimension is reported in one pass. The
// result is 0 when nothing was refused. A null plate also gives 0.
int Check_Plate(Plate_Record* plate, std::FILE* list, int message_flag, unsigned mask, const char* label) {
  if (!plate) return 0;
  const Input_Error_Report report = {list, message_flag, label ? label : ""};
  int error = 0;
  if ((mask & PLATE_THICKNESS) && plate->t < SMALLEST_DIMENSION)
    error = Report_Input_Error(report, THICKNESS_TOO_SMALL, plate->t, SMALLEST_DIMENSION);
  if (!(mask & PLATE_ROUND)) {
    if ((mask & PLATE_LENGTH) && plate->l < SMALLEST_DIMENSION)
      error = Report_Input_Error(report, LENGTH_TOO_SMALL, plate->l, SMALLEST_DIMENSION);
    if ((mask & PLATE_WIDTH) && plate->b < SMALLEST_DIMENSION)
      error = Report_Input_Error(report, WIDTH_TOO_SMALL, plate->b, SMALLEST_DIMENSION);
  } else if (Is_Round_With_Diameter(mask)) {
    // The diameter is entered in b, and l is made equal to it even if only the length bit is set:
    // b = 200 and l = 0 become 200 and 200. An l entered for a round plate is overwritten.
    plate->l = plate->b;
    if (plate->b < SMALLEST_DIMENSION)
      error = Report_Input_Error(report, DIAMETER_TOO_SMALL, plate->b, SMALLEST_DIMENSION);
  }
  // The strengths are updated in both branches because they go with the thickness. Without the
  // material bit this happens silently, with no list and no message, and its result does not count
  // as an error of the plate.
  if (mask & PLATE_MATERIAL)
    error |= Update_Material_Strengths(&plate->material, plate->t, list, message_flag, label);
  else
    Update_Material_Strengths(&plate->material, plate->t, nullptr, 0, nullptr);
  return error;
}

// Writes the requested dimensions on one line, separated by commas, and then the material, the
// concrete or just the line end. An empty mask writes nothing, not even the prefix.
void Print_Plate(const Plate_Record* plate, std::FILE* list, unsigned mask, int with_computing_values,
                 const char* suffix) {
  if (!plate || !mask || !list) return;
  if (!suffix) suffix = "";
  const char* separator = "";
  // The dimensions as entered: one below the line's precision shows its
  // digits, as its refusal does ("t = 0.04 mm < 0.1 mm").
  const auto dimension = [&](const char* format, double value) {
    // Each format must take its arguments in this order: separator, suffix, value. The suffix
    // becomes the subscript of the symbol. The separator is empty for the first dimension and a
    // comma from then on, whichever bits are set.
    Write_List_Echo(list, format, separator, suffix, value);
    separator = ",  ";
  };
  Write_List_Text(list, "%s", List_Line_Prefix);
  if (mask & PLATE_THICKNESS) dimension("%sDicke t╬\\%s╬r = %.1lf mm"_cp, plate->t);
  if (Is_Round_With_Diameter(mask)) {
    dimension("%sDurchmesser ⌀╬\\%s╬r = %.1lf mm"_cp, plate->b);
  } else if (!(mask & PLATE_ROUND)) {
    if (mask & PLATE_WIDTH) dimension("%sBreite b╬\\%s╬r = %.1lf mm"_cp, plate->b);
    if (mask & PLATE_LENGTH) dimension("%sLänge l╬\\%s╬r = %.1lf mm"_cp, plate->l);
  }

  // Material values need room, so they start a new line. A bare material name continues the line
  // of the dimensions.
  const bool own_line = with_computing_values || plate->material.own_values;
  if (mask & PLATE_MATERIAL) {
    Write_List_Text(list, "%s", own_line ? "\n" : separator);
    // Only the two bits that concern the material are passed on. This branch writes no line end
    // itself, and it wins over the concrete branch when both bits are set.
    Print_Material(&plate->material, list, static_cast<int>(mask & (PLATE_BETA_W | PLATE_E)), with_computing_values,
                   suffix);
  } else if (mask & PLATE_CONCRETE) {
    // Print_Concrete starts directly with its text and ends its own line, so the prefix of a new
    // line has to be written here.
    if (own_line)
      Write_List_Text(list, "\n%s", List_Line_Prefix);
    else
      Write_List_Text(list, "%s", separator);
    Print_Concrete(plate->material, list, with_computing_values);
  } else {
    Write_List_Text(list, "\n");
  }
}

// Divides without testing the factor, unlike the resistance functions below, so gamma must not be
// 0.
double Calc_Design_Strength(double f, double gamma) { return f / gamma; }

double Calc_Design_Shear_Strength(double f, double gamma) { return f * ONE_BY_ROOT_3 / gamma; }

// Takes the smaller of gross yielding and net fracture. With f_y = 235, f_u = 360, t = 10, length
// 200, net length 120 and factors 1.0 and 1.25, V_pl is 271.35 / 1.27 = 213.67 kN and V_u is
// 199.53 kN, so V_u governs.
double Calc_Plate_Shear_Resistance(double f_y, double f_u, double t, double length, double net_length,
                                   double gamma_M0, double gamma_M2, std::FILE* list, int depth, const char* symbol) {
  const bool with_M0 = Is_Given(gamma_M0);
  const bool with_M2 = Is_Given(gamma_M2);
  const double V_pl_undivided = with_M0 ? f_y * t * length * ONE_BY_ROOT_3 / gamma_M0 : 0.0;
  // The reduction depends on gamma_M2 alone. It also applies when the net length does not count as
  // a reduction and V_u stays 0.
  const double V_pl = with_M2 ? V_pl_undivided / GROSS_SHEAR_REDUCTION : V_pl_undivided;
  // A net length within 0.01 mm of the full length means no holes, and the fracture check is left
  // out.
  const bool net = with_M2 && net_length > ABSENT && net_length < length - ABSENT;
  const double V_u = net ? f_u * t * net_length * ONE_BY_ROOT_3 / gamma_M2 : 0.0;
  // Comparing the undivided value with 0.01 · 1.27 is the same test as comparing V_pl with 0.01,
  // since V_u is above 0 only when the division took place.
  const bool both = V_pl_undivided > ABSENT * GROSS_SHEAR_REDUCTION && V_u > ABSENT;
  const double V_Rd = both ? std::min(V_pl, V_u) : (V_pl > ABSENT ? V_pl : V_u);
  if (!list) return V_Rd;

  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  // Only a one-character symbol is accepted for the length in the printed formulas; null or a
  // longer text falls back to "h".
  const char* s = symbol && std::strlen(symbol) == 1 ? symbol : "h";
  // A single resistance is printed as V_Rd itself, with its formula on the same line. With two,
  // each gets its own line and V_Rd follows at the end.
  if (!both) Write_List_Text(list, "%sSchubtragfähigkeit V╬\\Rd╬r"_cp, prefix);
  if (V_pl > ABSENT) {
    if (both) Write_List_Text(list, "%sV╬\\pl,Rd╬r"_cp, prefix);
    Write_List_Text(list, " = (A╬\\v╬r%sf╬\\y╬r) / ("_cp, dot);
    if (with_M2) Write_List_Text(list, "1.27%s", dot);
    Write_List_Text(list, "3╬/1/2╬r%sγ╬\\M0╬r) = %.2lf kN"_cp, dot, V_pl * N_TO_KN);
    if (depth > 1)
      Write_List_Text(list, "  mit A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm"_cp, s, dot, t * length * MM2_TO_CM2, s,
                      length);
    Write_List_Text(list, "\n");
  }
  if (V_u > ABSENT) {
    if (both) Write_List_Text(list, "%sV╬\\u,Rd╬r"_cp, prefix);
    Write_List_Text(list, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%sγ╬\\M2╬r) = %.2lf kN"_cp, dot, dot, V_u * N_TO_KN);
    if (depth > 1)
      Write_List_Text(list, "  mit A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm"_cp, s, dot,
                      t * net_length * MM2_TO_CM2, s, net_length);
    Write_List_Text(list, "\n");
  }
  if (both) {
    Write_List_Text(list, "%sSchubtragfähigkeit V╬\\Rd╬r"_cp, prefix);
    if (depth > 0) Write_List_Text(list, " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)"_cp);
    Write_List_Text(list, " = %.2lf kN\n", V_Rd * N_TO_KN);
  }
  return V_Rd;
}

namespace {

// The formula texts of the tension resistance.
struct Tension_Texts {
  // These texts are formats, so the number of multiply signs passed must match the placeholders:
  // one for the yield formulas, two for net_ultimate because of the factor k.
  const char* plastic = "N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / γ╬\\M0╬r = %.2lf kN"_cp;
  const char* net_by_yield = "N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / γ╬\\M0╬r = %.2lf kN"_cp;
  const char* net_ultimate = "N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / γ╬\\M2╬r = %.2lf kN"_cp;
  const char* net_area = "A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²"_cp;
  const char* caption = "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp;
  const char* minimum = " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)"_cp;
};

// Writes the second resistance's formula (net section by yield or by
// fracture) with its value.
void Write_Net_Formula(std::FILE* list, const Tension_Texts& texts, bool by_yield, double value) {
  const char* dot = List_Multiply_Sign;
  if (by_yield)
    Write_List_Text(list, texts.net_by_yield, dot, value * N_TO_KN);
  else
    Write_List_Text(list, texts.net_ultimate, dot, dot, value * N_TO_KN);
}

}  // namespace

// With f_y = 235, f_u = 360, t = 10, width 200, net width 150 and factors 1.0 and 1.25, N_pl is
// 470.00 kN. Net fracture gives 0.9 · 360 · 1500 / 1.25 = 388.80 kN and governs; net_by_yield
// would give 352.50 kN instead.
double Calc_Plate_Tension_Resistance(double f_y, double f_u, double t, double width, double net_width, double k,
                                     int net_by_yield, double gamma_M0, double gamma_M2, std::FILE* list, int depth) {
  (void)k;  // always 0.9, EN 1993-1-1 (6.7)
  const double k_net = NET_TENSION_FACTOR;
  const bool with_M0 = Is_Given(gamma_M0);
  const bool with_M2 = Is_Given(gamma_M2);
  const double N_pl = with_M0 ? width * f_y * t / gamma_M0 : 0.0;
  const bool net = net_width > ABSENT && net_width < width - ABSENT;
  double second = 0.0;
  // The yield variant needs only gamma_M0, the fracture variant only gamma_M2. If the factor is
  // missing, second stays 0 and does not take part in the minimum.
  if (net) {
    if (net_by_yield)
      second = with_M0 ? f_y * net_width * t / gamma_M0 : 0.0;
    else if (with_M2)
      second = k_net * f_u * net_width * t / gamma_M2;
  }
  const bool has_plastic = N_pl > ABSENT;
  const bool has_second = second > ABSENT;
  const double N_Rd = has_plastic && has_second ? std::min(N_pl, second) : (has_second ? second : N_pl);
  if (!list || N_Rd <= ABSENT) return N_Rd;

  const Tension_Texts texts;
  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  const bool by_yield = net_by_yield != 0;
  const double area = width * t * MM2_TO_CM2;
  const double net_area = net_width * t * MM2_TO_CM2;

  // The depth sets the detail: 0 gives only the result, 1 adds both formulas and the minimum, 2
  // also names them and shows the areas.
  if (has_plastic && has_second) {
    if (depth <= 0) {
      Write_List_Text(list, texts.caption, prefix);
      Write_List_Text(list, " = %.2lf kN\n", N_Rd * N_TO_KN);
      return N_Rd;
    }
    Write_List_Text(list, "%s", prefix);
    if (depth >= 2) Write_List_Text(list, "plastische Zugbeanspruchbarkeit ");
    Write_List_Text(list, texts.plastic, dot, N_pl * N_TO_KN);
    if (depth >= 2) Write_List_Text(list, "  mit A = b%st = %.2lf cm²"_cp, dot, area);
    Write_List_Text(list, "\n");
    Write_List_Text(list, "%s", prefix);
    if (depth >= 2) Write_List_Text(list, "Zugbeanspruchbarkeit des Nettoquerschnitts ");
    Write_Net_Formula(list, texts, by_yield, second);
    if (depth >= 2) {
      if (by_yield)
        Write_List_Text(list, "  mit ");
      else
        Write_List_Text(list, "  mit k = %.2lf, ", k_net);
      Write_List_Text(list, texts.net_area, dot, net_area);
    }
    Write_List_Text(list, "\n");
    Write_List_Text(list, texts.caption, prefix);
    Write_List_Text(list, "%s", texts.minimum);
    Write_List_Text(list, " = %.2lf kN\n", N_Rd * N_TO_KN);
    return N_Rd;
  }

  // With one resistance there is no minimum to show, so caption, formula and value share a line
  // that is closed once at the end for all the branches.
  Write_List_Text(list, texts.caption, prefix);
  if (depth <= 0) {
    Write_List_Text(list, " = %.2lf kN", N_Rd * N_TO_KN);
  } else if (has_second) {
    if (by_yield)
      Write_List_Text(list, " = N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / γ╬\\M0╬r"_cp, dot);
    else
      Write_List_Text(list, " = N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / γ╬\\Mu╬r"_cp, dot, dot);
    Write_List_Text(list, " = %.2lf kN", N_Rd * N_TO_KN);
    if (depth >= 2) {
      if (!by_yield) Write_List_Text(list, ",  k = %.2lf", k_net);
      Write_List_Text(list, ",  ");
      Write_List_Text(list, texts.net_area, dot, net_area);
      Write_List_Text(list, ",  b╬\\net╬r = %.1lf mm"_cp, net_width);
      if (!by_yield) Write_List_Text(list, ",  γ╬\\Mu╬r = %.2lf"_cp, gamma_M2);
    }
  } else {
    Write_List_Text(list, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / γ╬\\M0╬r"_cp, dot);
    Write_List_Text(list, " = %.2lf kN", N_Rd * N_TO_KN);
    if (depth >= 2) Write_List_Text(list, "  mit A = b%st = %.2lf cm²,  b = %.1lf mm"_cp, dot, area, width);
  }
  Write_List_Text(list, "\n");
  return N_Rd;
}
