#include "materials/fastener_catalogue.h"

#include <cstdio>

// Stress areas as ISO 898-1 gives them (M18: 1.93 cm², where the standard
// gives 192 mm²).  Hole clearances of EN 1090-2 Table 11 for M12 and up
// (M14 oversized 3 mm and M22 oversized 4 mm as the program has always
// used them), 1 mm for the small sizes.  Standard heads, nuts and washers
// of hexagon bolts; the large widths across flats, washers and nuts of
// high-strength structural bolting (EN 14399).
const Bolt_Size_Row Bolt_Size_Table[BOLT_SIZE_COUNT] = {
    // d, A_s (cm²), normal and oversize clearance, standard {s, e, t_p, d_p, t_k, t_m}, large {the same}
    {5, 0.142, 1, 0, {8, 8.63, 1, 10, 3.5, 5.6}, {0, 0, 0, 0, 0, 0}},
    {6, 0.201, 1, 0, {10, 10.89, 1.6, 12, 4, 6.1}, {0, 0, 0, 0, 0, 0}},
    {8, 0.366, 1, 0, {13, 14.2, 1.6, 16, 5.3, 7.9}, {0, 0, 0, 0, 0, 0}},
    {10, 0.58, 1, 0, {16, 18.72, 2, 20, 6.4, 9.5}, {0, 0, 0, 0, 0, 0}},
    {12, 0.843, 1, 3, {18, 20.88, 2.5, 24, 7.5, 12.2}, {22, 23.91, 3, 24, 7.5, 10.8}},
    {16, 1.57, 2, 4, {24, 26.17, 3, 30, 10, 15.9}, {27, 29.56, 4, 30, 10, 14.8}},
    {20, 2.45, 2, 4, {30, 32.95, 3, 37, 12.5, 19}, {32, 35.03, 4, 37, 12.5, 18}},
    {22, 3.03, 2, 4, {34, 35.72, 3, 39, 14, 20.2}, {36, 39.55, 4, 39, 14, 19.4}},
    {24, 3.53, 2, 6, {36, 39.55, 4, 44, 15, 22.3}, {41, 45.2, 4, 44, 15, 21.5}},
    {27, 4.59, 3, 8, {41, 45.2, 4, 50, 17, 24.7}, {46, 50.85, 5, 50, 17, 23.8}},
    {30, 5.61, 3, 8, {46, 50.85, 4, 56, 18.7, 26.4}, {50, 55.37, 5, 56, 18.7, 25.6}},
    {36, 8.17, 3, 8, {55, 60.74, 5, 66, 22.5, 31.5}, {60, 66.44, 6, 66, 22.5, 31}},
    {14, 1.15, 1, 3, {22, 23.55, 2.5, 27, 8.8, 14.1}, {24, 26.17, 3, 27, 8.8, 12.8}},
    {18, 1.93, 2, 4, {27, 29.56, 3, 34, 11.5, 17.5}, {30, 32.95, 4, 34, 11.5, 15.8}},
};

// f_yb and f_ub of EN 1993-1-8 Table 3.1 for the carbon-steel classes and
// of EN 1993-1-4 Table 3.3 (ISO 3506-1) for the stainless ones.  The
// elongation at fracture is the program's: ISO 898-1 gives the same for
// 5.6, 8.8 and 10.9, 22 % for 4.6 (here 25 %) and none for machined test
// pieces of 4.8, 5.8 and 6.8.
const Strength_Class_Row Strength_Class_Table[STRENGTH_CLASS_COUNT] = {
    {4.6, 240, 400, 25}, {4.8, 320, 400, 14},  {5.6, 300, 500, 20}, {5.8, 400, 500, 10}, {6.8, 480, 600, 8},
    {8.8, 640, 800, 12}, {10.9, 900, 1000, 9}, {50, 210, 500, 0},   {70, 450, 700, 0},   {80, 600, 800, 0},
};

const Fastener_Steel_Row Rivet_Steel_Table[FASTENER_STEEL_COUNT] = {{"USt 36", 205, 330, 0}, {"RSt 38", 225, 370, 0}};
const Fastener_Steel_Row Pin_Steel_Table[FASTENER_STEEL_COUNT] = {{"Festigkeitsklasse 4.8", 340, 420, 0},
                                                                  {"S235J2 + C450", 350, 450, 0}};
// B500A and B500B of EN 1992-1-1 Annex C with f_t = 1.05 f_yk for both (B500B
// could have 1.08 f_yk = 540 N/mm²); elongation in per mille.
const Fastener_Steel_Row Anchor_Steel_Table[FASTENER_STEEL_COUNT] = {{"B500A", 500, 525, 25}, {"B500B", 500, 525, 50}};

namespace {

constexpr std::size_t NAME_SIZE = 32;

const char* Steel_Name(const Fastener_Steel_Row (&table)[FASTENER_STEEL_COUNT], int index, char (&buffer)[NAME_SIZE]) {
  buffer[0] = '\0';
  if (index >= 0 && index < FASTENER_STEEL_COUNT) std::snprintf(buffer, sizeof buffer, "%s", table[index].name);
  return buffer;
}

}  // namespace

int Is_Catalogue_Size(int size) { return size >= 0 && size < BOLT_SIZE_COUNT; }
int Is_Named_Size(int size) { return size >= 0 && size < NAMED_BOLT_SIZE_COUNT; }
int Is_Strength_Class(int strength_class) { return strength_class >= 0 && strength_class < STRENGTH_CLASS_COUNT; }

const char* Get_Strength_Class_Name(int strength_class) {
  static char name[NAME_SIZE];
  name[0] = '\0';
  if (Is_Strength_Class(strength_class))
    std::snprintf(name, sizeof name, strength_class <= LAST_CARBON_STEEL_CLASS ? "%.1lf" : "%.0lf",
                  Strength_Class_Table[strength_class].value);
  return name;
}

const char* Get_Bolt_Size_Name(int size) {
  static char name[NAME_SIZE];
  name[0] = '\0';
  if (Is_Named_Size(size)) std::snprintf(name, sizeof name, "M%.0lf", Bolt_Size_Table[size].d);
  return name;
}

const char* Get_Rivet_Steel_Name(int index) {
  static char name[NAME_SIZE];
  return Steel_Name(Rivet_Steel_Table, index, name);
}

const char* Get_Pin_Steel_Name(int index) {
  static char name[NAME_SIZE];
  return Steel_Name(Pin_Steel_Table, index, name);
}

const char* Get_Anchor_Steel_Name(int index) {
  static char name[NAME_SIZE];
  return Steel_Name(Anchor_Steel_Table, index, name);
}

double Get_Bolt_Yield_Strength(int strength_class, double fallback) {
  return Is_Strength_Class(strength_class) ? Strength_Class_Table[strength_class].f_yb : fallback;
}
