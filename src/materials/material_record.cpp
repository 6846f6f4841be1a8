#include "materials/material_record.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "materials/alloy_grades.h"
#include "materials/input_error_report.h"
#include "materials/nad_set.h"
#include "materials/steel_grade_library.h"
#include "materials/steel_grades.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "platform/cp850_text.h"
#include "shell/block_switches.h"
#include "shell/position_file_text.h"

namespace {

// The largest grade number a block can hold: a user grade of the steel-grade
// library has the bit 0x8000 and its own number in the 15 bits below.
constexpr int LARGEST_GRADE_ID = 0xFFFF;

constexpr double TABLE_THICKNESS_LIMIT = 80.0;     // mm; EN 1993-1-1 Table 3.1 ends here
constexpr double STEEL_E = 210000.0;               // N/mm², EN 1993-1-1 3.2.6
constexpr double ALUMINIUM_E = 70000.0;            // N/mm², EN 1999-1-1 3.2.5
constexpr double SHEAR_MODULUS_DIVISOR = 2.6;      // G = E / (2 (1 + nu)) with nu = 0.3
constexpr double POISSON_RATIO = 0.3;
constexpr double STEEL_ALPHA_T = 1.2;              // 10^-5 per kelvin
constexpr double ALUMINIUM_ALPHA_T = 2.3;          // 10^-5 per kelvin
constexpr double SMALLEST_STRENGTH = SMALLEST_OWN_STRENGTH;
constexpr double ALUMINIUM_TENSILE_TOLERANCE = 1.0;
constexpr double COMPARE_TOLERANCE = 0.01;
constexpr double INDENT_CM = 0.3;

// DIN EN 1993-1-8/NA: beta_w of S420 and S460 under the German annex.
constexpr double GERMAN_BETA_W_S420 = 0.88;
constexpr double GERMAN_BETA_W_S460 = 0.85;

// Thicknesses at which a library grade gives its three band yield strengths.
constexpr double LIBRARY_BAND_THICKNESS[3] = {1.0, 41.0, 81.0};

// Library grades 3 (S450), 7 and 11 (S460) are taken as the grade below.
struct Grade_Replacement {
  int grade, replacement;
};
constexpr Grade_Replacement LIBRARY_GRADE_REPLACEMENTS[] = {{3, 2}, {7, 6}, {11, 10}};
constexpr int LIBRARY_GRADE_COUNT = 12;  // kind 1 derives grades 0..11

const Input_Error_Text PROOF_STRENGTH_MISSING = {
    "0,2%%-Dehngrenze f╬\\o╬r = %s N/mm² < %s N/mm²"_cp,
    "0,2%%-Dehngrenze fo = %s N/mm² < %s N/mm²"_cp, List_Relation::less, 1, 0};
const Input_Error_Text ALUMINIUM_TENSILE_TOO_SMALL = {
    "Zugfestigkeit f╬\\u╬r = %s N/mm² < f╬\\o╬r = %s N/mm²"_cp,
    "Zugfestigkeit fu = %s N/mm² < fo = %s N/mm²"_cp, List_Relation::less, 1, 0};
const Input_Error_Text YIELD_STRENGTH_MISSING = {
    "Streckgrenze f╬\\y╬r = %s N/mm² < %s N/mm²"_cp,
    "Streckgrenze fy = %s N/mm² < %s N/mm²"_cp, List_Relation::less, 1, 0};
const Input_Error_Text STEEL_TENSILE_TOO_SMALL = {
    "Zugfestigkeit f╬\\u╬r = %s N/mm² < Streckgrenze f╬\\y╬r = %s N/mm²"_cp,
    "Zugfestigkeit fu = %s N/mm² < Streckgrenze fy = %s N/mm²"_cp, List_Relation::less, 1, 1};
const Input_Error_Text NO_STRENGTHS_FOR_THICKNESS = {
    "keine Festigkeitswerte der Stahlgüte für t = %s mm > %s mm"_cp,
    "keine Festigkeitswerte der Stahlgüte für t = %s mm > %s mm"_cp, List_Relation::greater, 1, 0};
const Input_Error_Text MODULUS_MISSING = {
    "E-Modul E = %s N/mm² < %s N/mm²"_cp,
    "E-Modul E = %s N/mm² < %s N/mm²"_cp, List_Relation::less, 1, 1};

void Set_In_Force(Material_Record* m, const Strength_Pair& pair) {
  m->f_y = pair.f_y;
  m->f_u = pair.f_u;
}

// Own values: the user's strengths, checked.
int Take_Own_Values(Material_Record* m, double t, const Input_Error_Report& report) {
  int error = 0;
  if (m->kind == MATERIAL_KIND_ALUMINIUM) {
    Set_In_Force(m, m->band[BAND_TO_40]);
    if (m->f_y < SMALLEST_STRENGTH)
      error = Report_Input_Error(report, PROOF_STRENGTH_MISSING, m->f_y, SMALLEST_STRENGTH);
    else if (m->f_u < m->f_y - ALUMINIUM_TENSILE_TOLERANCE)
      error = Report_Input_Error(report, ALUMINIUM_TENSILE_TOO_SMALL, m->f_u, m->f_y);
    else if (m->f_y > m->f_u)
      m->f_u = m->f_y;
    m->reference_grade = 0;
  } else {
    const bool banded = m->grade <= LAST_BANDED_STEEL_GRADE;
    if (banded) Set_In_Force(m, m->band[Strength_Band_Of_Thickness(t)]);
    if (m->f_y < SMALLEST_STRENGTH)
      error = Report_Input_Error(report, YIELD_STRENGTH_MISSING, m->f_y, SMALLEST_STRENGTH);
    if (m->f_y - STEEL_TENSILE_TOLERANCE > m->f_u)
      error = Report_Input_Error(report, STEEL_TENSILE_TOO_SMALL, m->f_u, m->f_y);
    else if (m->f_y > m->f_u)
      m->f_u = m->f_y;
    if (banded) m->reference_grade = Find_Nearest_Steel_Grade(m->f_y, t);
  }
  if (m->E < SMALLEST_STRENGTH) error = Report_Input_Error(report, MODULUS_MISSING, m->E, SMALLEST_STRENGTH);
  return error;
}

// Kind 0: the row of the built-in grade table.
int Take_Table_Grade(Material_Record* m, double t, const Input_Error_Report& report) {
  if (m->grade >= STEEL_GRADE_COUNT) return 0;  // a grade outside the table keeps its values
  const Steel_Grade_Row& row = Steel_Grade_Table[m->grade];
  m->band[BAND_TO_40] = {row.f_y_to_40, row.f_u_to_40};
  m->band[BAND_TO_80] = {row.f_y_above_40, row.f_u_above_40};
  Steel_Thickness_Band beyond_80;
  const bool thick = t >= BAND_LIMIT_80;
  m->band[BAND_ABOVE_80] = Find_Steel_Grade_Band(m->grade, thick ? t : BAND_LIMIT_80, &beyond_80)
                               ? Strength_Pair{beyond_80.f_y, beyond_80.f_u}
                               : Strength_Pair{};
  Set_In_Force(m, m->band[Strength_Band_Of_Thickness(t)]);
  m->beta_w = row.beta_w;
  m->E = STEEL_E;
  const bool s420 = Is_Grade_S420_Class(m->grade), s460 = Is_Grade_S460_Class(m->grade);
  if ((s420 || s460) && Get_NAD_EC3_Parameters().header) m->beta_w = s420 ? GERMAN_BETA_W_S420 : GERMAN_BETA_W_S460;
  // Grades without values for the thickness would give zero strengths; say
  // why.  Beyond 80 mm EN 1993-1-1 Table 3.1 ends and the product standard
  // holds (EN 1993-1-1 3.2.1(1)): a grade without its values is refused,
  // never given those of 80 mm.
  if (thick && m->f_y < SMALLEST_STRENGTH)
    return Report_Input_Error(report, NO_STRENGTHS_FOR_THICKNESS, t, TABLE_THICKNESS_LIMIT);
  if (m->f_y < SMALLEST_STRENGTH) return Report_Input_Error(report, YIELD_STRENGTH_MISSING, m->f_y, SMALLEST_STRENGTH);
  return 0;
}

// Kind 1: the library row of the built-in grade, set 0.
void Take_Library_Grade(Material_Record* m, double t) {
  for (const Grade_Replacement& r : LIBRARY_GRADE_REPLACEMENTS)
    if (m->grade == r.grade) m->grade = r.replacement;
  if (m->grade < LIBRARY_GRADE_COUNT) {
    const int id = Map_Grade_To_Library(m->grade);  // set 0
    const Steel_Grade row = Find_Steel_Grade(id);
    m->f_y = Get_Steel_Grade_Yield(id, t);
    m->f_u = row.f_u;
    for (int b = 0; b < 3; ++b) m->band[b] = {Get_Steel_Grade_Yield(id, LIBRARY_BAND_THICKNESS[b]), row.f_u};
    m->beta_w = row.weld_factor;
  }
  m->E = STEEL_E;
}

// Kind 2: the alloy of the grade field.
void Take_Alloy(Material_Record* m) {
  const Strength_Pair alloy = {Get_Alloy_Proof_Strength(m->grade), Get_Alloy_Tensile_Strength(m->grade)};
  for (Strength_Pair& pair : m->band) pair = alloy;
  Set_In_Force(m, alloy);
  m->buckling_class_B = Is_Alloy_Buckling_Class_B(m->grade);
  m->alpha_T = ALUMINIUM_ALPHA_T;
  m->E = ALUMINIUM_E;
}

bool Is_Known_Kind(int kind) {
  return kind == MATERIAL_KIND_STEEL_TABLE || kind == MATERIAL_KIND_STEEL_LIBRARY || kind == MATERIAL_KIND_ALUMINIUM;
}

// Values from the grade (no own values).
int Take_Grade_Values(Material_Record* m, double t, const Input_Error_Report& report) {
  int error = 0;
  if (m->kind == MATERIAL_KIND_STEEL_TABLE || m->kind == MATERIAL_KIND_STEEL_LIBRARY) {
    if (m->grade < 0) {
      m->grade = 0;
      error = 1;
    }
    if (m->kind == MATERIAL_KIND_STEEL_TABLE)
      error |= Take_Table_Grade(m, t, report);
    else
      Take_Library_Grade(m, t);
    m->alpha_T = STEEL_ALPHA_T;
  } else if (m->kind == MATERIAL_KIND_ALUMINIUM) {
    Take_Alloy(m);
  }
  m->reference_grade = m->grade;
  return error;
}

bool Differ(double a, double b) { return std::fabs(a - b) > COMPARE_TOLERANCE; }

// Reads the next word, keeping its first size - 1 characters; false when
// the file ends first or the word holds a control byte (Read_Block_Text).
bool Read_Token(File_Words& file, char* text, std::size_t size) {
  std::string word;
  if (!Read_Block_Text(file, &word)) return false;
  const std::size_t length = std::min(word.size(), size - 1);
  word.copy(text, length);
  text[length] = '\0';
  return true;
}

// The band of a material's strengths for a plate of thickness t: its range
// ("80 < t ≤ 100 mm") and its bounds, where its values come from and its
// strengths.  For a grade of the built-in table the grade's band (EN 1993-1-1
// Table 3.1 to 80 mm, the product standard beyond), for own values of a
// grade 0..25 the band of the user's three.  False for other materials and
// for a grade without values for the thickness.
struct Strength_Band_Text {
  char range[64] = "";
  double t_above = 0.0;  // mm, the lower bound (t > t_above); 0: none
  double t_to = 0.0;     // mm, the upper bound (t ≤ t_to); 0: none
  const char* source = "";
  Strength_Pair strengths;
};

// The bounds of the user's three bands.
constexpr double OWN_BAND_BOUNDS[3][2] = {{0.0, 40.0}, {40.0, 80.0}, {80.0, 0.0}};

bool Describe_Strength_Band(const Material_Record& m, double t, Strength_Band_Text* text) {
  if (m.kind == MATERIAL_KIND_STEEL_TABLE && !m.own_values) {
    Steel_Thickness_Band band;
    if (!Find_Steel_Grade_Band(m.grade, t, &band)) return false;
    text->t_above = band.t_above;
    text->t_to = band.t_to;
    text->source = band.source;
    text->strengths = {band.f_y, band.f_u};
  } else if (m.own_values && m.kind != MATERIAL_KIND_ALUMINIUM && m.grade >= 0 &&
             m.grade <= LAST_BANDED_STEEL_GRADE) {
    const int band = Strength_Band_Of_Thickness(t);
    text->t_above = OWN_BAND_BOUNDS[band][0];
    text->t_to = OWN_BAND_BOUNDS[band][1];
    text->source = "eigene Werte";
    text->strengths = m.band[band];
  } else {
    return false;
  }
  if (text->t_above > 0.0 && text->t_to > 0.0)
    std::snprintf(text->range, sizeof text->range, "%.0lf < t ≤ %.0lf mm"_cp, text->t_above, text->t_to);
  else if (text->t_to > 0.0)
    std::snprintf(text->range, sizeof text->range, "t ≤ %.0lf mm"_cp, text->t_to);
  else
    std::snprintf(text->range, sizeof text->range, "t > %.0lf mm", text->t_above);
  return true;
}

// The decimals of a thickness written beside its band: those of the list
// (one) where the band's bounds read true against it, else as many as make
// them so ("40.001 mm" in the band 40 < t ≤ 80 mm).
int Band_Thickness_Decimals(double t, const Strength_Band_Text& band) {
  constexpr int DECIMALS = 1;
  int decimals = DECIMALS;
  if (band.t_above > 0.0)
    decimals = std::max(decimals, Decimals_Against_Limit(t, List_Relation::greater, band.t_above, DECIMALS, 0).value);
  if (band.t_to > 0.0)
    decimals = std::max(decimals, Decimals_Against_Limit(t, List_Relation::less_equal, band.t_to, DECIMALS, 0).value);
  return decimals;
}

// The thickness band whose strengths are in force, a line under them: for a
// grade of the built-in table its band and source, for own values of a
// grade 0..25 the band of the user's three; with the nominal thickness
// (plate thickness, fastener diameter) when one was given.  Nothing for
// other materials.
void Print_Strength_Band(const Material_Record& m, std::FILE* list) {
  const double t = m.strength_thickness;
  Strength_Band_Text band;
  if (!Describe_Strength_Band(m, t, &band)) return;
  Write_List_Text(list, "%sDickenbereich %s", List_Line_Prefix, band.range);
  if (*band.source) Write_List_Text(list, " (%s)", band.source);
  if (t > 0.0) Write_List_Text(list, ", Nenndicke t = %.*lf mm", Band_Thickness_Decimals(t, band), t);
  Write_List_Text(list, "\n");
}

// The material lines, shared by Print_Material, Print_Steel_Parameters and
// the plate printer.
void Print_Material_Lines(const Material_Record* m, std::FILE* list, int flags, int computing, const char* suffix) {
  if (!m || !list) return;
  if (!suffix) suffix = "";
  const char* prefix = List_Line_Prefix;
  const std::string name = Listed_Material_Name(*m);
  const bool named = !name.empty();
  const bool aluminium = m->kind == MATERIAL_KIND_ALUMINIUM;

  if (m->own_values) {
    Write_List_Text(list, "%s%s%s%s", prefix, named ? name.c_str() : "", named ? ", " : "",
                    aluminium ? "Parameter:\n" : "Stahlparameter:\n");
  } else {
    if (aluminium)
      Write_List_Text(list, "%sLegierung %s, %s", prefix, Get_Alloy_Designation(m->grade), Get_Alloy_Temper(m->grade));
    else
      Write_List_Text(list, "%sStahlgüte %s"_cp, prefix, Get_Steel_Grade_Name(0, m->grade));
    if (named) Write_List_Text(list, "  (%s)", name.c_str());
    if (!computing) {
      Write_List_Text(list, "\n");
      return;
    }
    Write_List_Text(list, ", Rechenparameter:\n");
  }

  const double indent = Get_Paragraph_Indent();
  Set_Paragraph_Indent(indent + INDENT_CM);
  if (aluminium) {
    Write_List_Text(list, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n"_cp, prefix, m->f_y);
    Write_List_Text(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, prefix, suffix, m->f_u);
    if (flags & PRINT_MATERIAL_E) Write_List_Text(list, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, prefix, suffix, m->E);
    Write_List_Text(list, "%sBeulklasse %c\n", prefix, m->buckling_class_B ? 'B' : 'A');
  } else {
    Write_List_Text(list, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n"_cp, prefix, suffix, m->f_y);
    Write_List_Text(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, prefix, suffix, m->f_u);
    Print_Strength_Band(*m, list);
    if (flags & PRINT_MATERIAL_BETA_W)
      Write_List_Text(list, "%sKorrelationsbeiwert für Kehlnähte β╬\\w%s╬r = %.2lf\n"_cp, prefix, suffix, m->beta_w);
    if (flags & PRINT_MATERIAL_E) Write_List_Text(list, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, prefix, suffix, m->E);
    if (flags & PRINT_MATERIAL_ALPHA_T)
      Write_List_Text(list, "%sTemperaturausdehnungskoeffizient α╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n"_cp, prefix, suffix,
                      m->alpha_T, List_Multiply_Sign);
  }
  Set_Paragraph_Indent(indent);
}

}  // namespace

int Strength_Band_Of_Thickness(double thickness) {
  if (thickness < BAND_LIMIT_40) return BAND_TO_40;
  if (thickness < BAND_LIMIT_80) return BAND_TO_80;
  return BAND_ABOVE_80;
}

void Init_Material(Material_Record* material) {
  if (material) *material = Material_Record{};
}

void Init_Material_With_Strengths(Material_Record* material) {
  if (!material) return;
  Init_Material(material);
  Update_Material_Strengths(material, 0.0, nullptr, 0, nullptr);
}

int Update_Material_Strengths(Material_Record* material, double thickness, std::FILE* list, int message_flag,
                              const char* label) {
  if (!material) return 0;
  Material_Record* m = material;
  const Input_Error_Report report = {list, message_flag, label ? label : ""};
  const double t = thickness;
  m->strength_thickness = t;

  const int error = m->own_values ? Take_Own_Values(m, t, report) : Take_Grade_Values(m, t, report);
  if (Is_Known_Kind(m->kind)) {
    m->nu = POISSON_RATIO;
    m->G = m->E / SHEAR_MODULUS_DIVISOR;
  }
  Pad_String_Blanks(m->name, MATERIAL_NAME_SIZE);
  return error;
}

std::string Listed_Material_Name(const Material_Record& material) {
  char name[MATERIAL_NAME_SIZE];
  std::memcpy(name, material.name, sizeof name);
  name[MATERIAL_NAME_SIZE - 1] = '\0';
  Trim_String_Blanks(name);
  return std::strlen(name) > 1 ? List_Name_Text(name) : std::string();
}

void Copy_Material(const Material_Record* source, Material_Record* destination) {
  if (!destination) return;
  Init_Material(destination);
  if (source) *destination = *source;
}

void Copy_Material_For_Thickness(const Material_Record* source, Material_Record* destination, double thickness) {
  if (!destination) return;
  Copy_Material(source, destination);
  Material_Record& m = *destination;
  m.strength_thickness = thickness;
  if (m.kind == MATERIAL_KIND_STEEL_TABLE && !m.own_values && m.grade >= 0 && m.grade < STEEL_GRADE_COUNT) {
    Steel_Thickness_Band band;
    Set_In_Force(&m, Find_Steel_Grade_Band(m.grade, thickness, &band) ? Strength_Pair{band.f_y, band.f_u}
                                                                        : Strength_Pair{});
    return;
  }
  Set_In_Force(&m, m.band[Strength_Band_Of_Thickness(thickness)]);
}

double Yield_Strength_For_Thickness(const Material_Record& material, double thickness) {
  Material_Record plate;
  Copy_Material_For_Thickness(&material, &plate, thickness);
  return plate.f_y;
}

int Compare_Materials(const Material_Record* a, const Material_Record* b) {
  if (!a || !b) return 0;
  if (a->own_values != b->own_values || a->grade != b->grade || a->buckling_class_B != b->buckling_class_B ||
      a->kind != b->kind)
    return 0;
  if (a->own_values) {
    for (int i = 0; i < 3; ++i)
      if (Differ(a->band[i].f_y, b->band[i].f_y) || Differ(a->band[i].f_u, b->band[i].f_u)) return 0;
    if (Differ(a->E, b->E) || Differ(a->beta_w, b->beta_w)) return 0;
  }
  if (Differ(a->f_y, b->f_y) || Differ(a->f_u, b->f_u) || Differ(a->nu, b->nu) || Differ(a->G, b->G) ||
      Differ(a->alpha_T, b->alpha_T))
    return 0;
  return 1;
}

int Write_Material(std::FILE* file, const Material_Record* material) {
  if (!file || !material) return 1;
  const Material_Record& m = *material;
  char name[MATERIAL_NAME_SIZE];
  std::memcpy(name, m.name, sizeof name);
  name[MATERIAL_NAME_SIZE - 1] = '\0';
  Pad_String_Blanks(name, MATERIAL_NAME_SIZE);
  Encode_Blanks_As_Tildes(name);
  const bool written =
      std::fprintf(file, " %d\n", MATERIAL_BLOCK_VERSION) >= 0 &&
      Write_Position_Items(file, " %d %d %lf %lf %lf", m.grade, m.own_values, 0.0, 0.0, m.beta_w) >= 0 &&
      Write_Position_Items(file, " %lf %lf %lf %lf", m.E, m.nu, m.G, m.alpha_T) >= 0 &&
      Write_Position_Items(file, " %lf %lf %lf %lf %lf %lf\n", m.band[0].f_y, m.band[0].f_u, m.band[1].f_y,
                           m.band[1].f_u, m.band[2].f_y, m.band[2].f_u) >= 0 &&
      std::fprintf(file, " %s\n", name) >= 0 && std::fprintf(file, " %d\n", m.buckling_class_B) >= 0;
  return written ? 0 : 1;
}

int Read_Material(File_Words& file, Material_Record* material) {
  if (!material) return 1;
  int version = 0;
  if (!Read_Block_Version(file, &version, MATERIAL_BLOCK_VERSION)) return 1;

  Material_Record m = *material;
  double f_y = 0.0, f_u = 0.0;  // version 0: the strengths of every band
  // Grades of the table, of the library and the user's own (ids up to
  // 0xFFFF) are kept, negative ones too (see below); a larger number is no
  // grade at all.
  if (!Read_Block_Number(file, &m.grade)) return 1;
  if (m.grade > LARGEST_GRADE_ID) {
    file.Refuse(Word_Fault::out_of_bounds, 0, LARGEST_GRADE_ID);
    return 1;
  }
  if (!Read_On_Off(file, &m.own_values)) return 1;
  if (!Read_Block_Numbers(file, {&f_y, &f_u, &m.beta_w, &m.E, &m.nu, &m.G, &m.alpha_T})) return 1;
  // What each version added.
  if (version < 1) {
    for (Strength_Pair& pair : m.band) pair = {f_y, f_u};
  } else if (!Read_Block_Numbers(file, {&m.band[0].f_y, &m.band[0].f_u, &m.band[1].f_y, &m.band[1].f_u, &m.band[2].f_y,
                                         &m.band[2].f_u})) {
    return 1;
  }
  if (version >= 2) {
    if (!Read_Token(file, m.name, sizeof m.name)) return 1;
    Decode_Tildes_To_Blanks(m.name);
  }
  if (version >= 3 && !Read_On_Off(file, &m.buckling_class_B)) return 1;

  // A negative grade is no grade: the strengths in force are those of grade
  // 0, and the record keeps the number as the block holds it so that the
  // input check refuses it by its field rather than computing S235.
  const int entered_grade = m.grade;
  Update_Material_Strengths(&m, 0.0, nullptr, 0, nullptr);
  if (entered_grade < 0) m.grade = entered_grade;
  *material = m;
  return 0;
}

int Strength_Band_Thickness_Decimals(const Material_Record* material, double thickness) {
  Strength_Band_Text band;
  if (!material || !Describe_Strength_Band(*material, thickness, &band)) return 1;
  return Band_Thickness_Decimals(thickness, band);
}

void Print_Plate_Strength_Band(const Material_Record* material, double thickness, const char* plate,
                               std::FILE* list) {
  if (!material || !list || thickness < BAND_LIMIT_40) return;
  Strength_Band_Text band;
  if (!Describe_Strength_Band(*material, thickness, &band) || band.strengths.f_y < SMALLEST_STRENGTH) return;
  Write_List_Text(list, "%s%s (t = %.*lf mm): f╬\\y╬r = %g N/mm², f╬\\u╬r = %g N/mm² für %s"_cp, List_Line_Prefix,
                  plate ? plate : "", Band_Thickness_Decimals(thickness, band), thickness, band.strengths.f_y,
                  band.strengths.f_u, band.range);
  if (*band.source) Write_List_Text(list, " (%s)", band.source);
  Write_List_Text(list, "\n");
}

void Print_Material(const Material_Record* material, std::FILE* list, int print_flags, int with_computing_values,
                    const char* suffix) {
  Print_Material_Lines(material, list, print_flags, with_computing_values, suffix);
}

void Print_Steel_Parameters(const Material_Record* material, std::FILE* list, int print_flags,
                            int with_computing_values, const char* suffix) {
  Print_Material_Lines(material, list, print_flags & ~PRINT_MATERIAL_ALPHA_T, with_computing_values, suffix);
}
