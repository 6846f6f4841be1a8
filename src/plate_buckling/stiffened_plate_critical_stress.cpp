/*
 * Finds the lowest critical plate-type stress of a longitudinally stiffened plate by comparing
 * stiffener arrangements that could buckle. Get_Compression_Struts collects the stiffeners in the
 * compression zone, and Calc_Plate_Critical_Stress turns them into cases: each alone, each
 * neighbouring pair lumped into one and, where allowed, the orthotropic plate. It evaluates the
 * cases without a list and keeps the index of the lowest. Write_Plate_Critical_Stress then runs
 * the same case calculation again with the list, so it needs the same stressed plate the result
 * came from.
 */
#include "plate_buckling/stiffened_plate_critical_stress.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/web_geometry.h"
#include "output/list_text_writer.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_panel_model.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/critical_plate_stress.h"
#include "platform/cp850_text.h"

using namespace buckling;

namespace {

// A.1(2): the equivalent orthotropic plate holds for psi of at least 0.5.
constexpr double ORTHOTROPIC_PSI_LIMIT = 0.5;

// A plate of so many stiffeners or more may be taken as an equivalent
// orthotropic plate (A.1(1)).
constexpr int ORTHOTROPIC_STIFFENERS = 3;

// Whether the plate takes A.1 among its cases: three or more stiffeners,
// within A.1's scope or, below it, with the orthotropic option (psi raised
// to 0.5, the safe side).
bool Takes_Orthotropic_Case(int count, const Plate_Edge_Stresses& edges, int orthotropic) {
  // count covers all stiffeners of the plate, including those in tension. The orthotropic option
  // lifts only the psi condition, not this minimum.
  if (count < ORTHOTROPIC_STIFFENERS) return false;
  return orthotropic != 0 || Calc_Edge_Stress_Ratio(edges) >= ORTHOTROPIC_PSI_LIMIT;
}

// "eine Längssteife", "zwei Längssteifen", .. for the heading; the number
// itself from 13 on.
std::string Stiffeners_Word(int n) {
  static const char* const words[] = {"null",  "eine",   "zwei", "drei", "vier", "fünf"_cp, "sechs",
                                      "sieben", "acht", "neun", "zehn", "elf",  "zwölf"_cp};
  const std::string number = n >= 0 && n < int(sizeof words / sizeof words[0]) ? words[n] : std::to_string(n);
  return number + (n == 1 ? " Längssteife"_cp : " Längssteifen"_cp);
}

// "beide Steifen" of a plate of two, else "Steifen 2 und 3".
std::string Lumped_Stiffeners(const Compression_Strut& strut, int count) {
  // A pair needs both stiffeners compressed, so in a plate of two it can only be 1 and 2 and the
  // numbers are left out.
  if (count == 2) return "beide Steifen";
  return "Steifen " + std::to_string(strut.first) + " und " + std::to_string(strut.second);
}

}  // namespace

// number is the 1-based stiffener number, not an index into struts; a stiffener in the tension
// zone gives null. The pointer is good only while struts is unchanged.
const Compression_Strut* Plate_Critical_Stress::Strut_Of(int number) const {
  for (const Compression_Strut& s : struts)
    if (s.first == number) return &s;
  return nullptr;
}

int Get_Compression_Struts(const Stressed_Plate& stressed, std::vector<Compression_Strut>* struts) {
  struts->clear();
  const Buckling_Stiffener_Group* group = stressed.group;
  if (!group || group->count < 1 || group->count > BUCKLING_STIFFENER_CAPACITY) return 0;
  const Reduced_Stress_Widths widths;
  const Plate_Record* plate = stressed.plate;
  const double b = plate->b;
  const double t = plate->t;
  const double W = Get_Web_Spacing(&group->stiffener, t);
  double y = 0.0;
  for (int j = 0; j < group->count; ++j) {
    // Each position is the distance from the previous stiffener, so the sum must also run over
    // stiffeners skipped as tensioned: 400 and 400 give y = 400 and 800.
    y += group->positions[j];
    const double sigma = Edge_Stress_At(stressed.edges, b, y);
    if (!Is_Stiffener_Compressed(sigma)) continue;
    Compression_Strut s;
    s.first = j + 1;
    s.y = y;
    s.sigma = sigma;
    struts->push_back(s);
  }
  // Each alone: its sub-panels to the next compression stiffeners, taken as
  // rigid supports, or to the edges; a stiffener in the tension zone between
  // is no support.
  const Plate_Stiffener stiffener = Group_Plate_Stiffener(group);
  const int compressed = int(struts->size());
  // A second pass, because d_2 needs the next compressed stiffener, which must already be in the
  // list.
  for (int k = 0; k < compressed; ++k) {
    Compression_Strut& s = (*struts)[k];
    s.d_1 = k > 0 ? s.y - (*struts)[k - 1].y : s.y;
    s.d_2 = k + 1 < compressed ? (*struts)[k + 1].y - s.y : b - s.y;
    // The clear width loses half of W at this stiffener and another half at a neighbouring one,
    // but nothing at a plate edge. With b = 1200, stiffeners at 400 and 800 and W = 100, the first
    // has d_1 = d_2 = 400, b_1 = 350 and b_2 = 300.
    s.b_1 = s.d_1 - (k > 0 ? W : W / 2.0);
    s.b_2 = s.d_2 - (k + 1 < compressed ? W : W / 2.0);
    const double share = Calc_Adjacent_Plate_Share(stressed, s.sigma, s.b_1, s.b_2);
    Calc_Stiffener_Strip(stiffener, share, t, &s.strip);
  }
  return compressed;
}

// Both struts must already carry their strips, since the areas A_sl weight the position and the
// strips are combined.
Compression_Strut Calc_Lumped_Strut(const Stressed_Plate& stressed, const Compression_Strut& first,
                                    const Compression_Strut& second) {
  Compression_Strut l;
  const double b = stressed.plate->b;
  l.first = first.first;
  l.second = second.first;
  const double F_1 = first.sigma * first.strip.A_sl;
  const double F_2 = second.sigma * second.strip.A_sl;
  // The lumped stiffener sits at the resultant of the two forces: 300 kN at 400 and 100 kN at 800
  // give y = 500. Without a positive sum the midpoint avoids dividing by zero.
  l.y = F_1 + F_2 > 0.0 ? (F_1 * first.y + F_2 * second.y) / (F_1 + F_2) : (first.y + second.y) / 2.0;
  l.sigma = Edge_Stress_At(stressed.edges, b, l.y);
  l.strip = Combine_Stiffener_Strips(Group_Plate_Stiffener(stressed.group), first.strip, second.strip,
                                     stressed.plate->t);
  // The lumped stiffener spans between the plate edges; other compressed stiffeners are not
  // supports here, unlike for a stiffener alone.
  l.d_1 = l.y;
  l.d_2 = b - l.y;
  l.b_1 = l.d_1 - l.strip.W / 2.0;
  l.b_2 = l.d_2 - l.strip.W / 2.0;
  return l;
}

double Calc_Plate_Case_Sigma_Cr_P(const Stressed_Plate& stressed, const Plate_Case& plate_case, std::FILE* list,
                                  int depth) {
  // Must be decided before the strut is read: the orthotropic case carries only a
  // default-constructed one.
  if (plate_case.kind == Plate_Case_Kind::orthotropic) return Calc_Orthotropic_Sigma_Cr_P(stressed, list, depth);
  const Compression_Strut& s = plate_case.strut;
  return Calc_Strut_Sigma_Cr_P(stressed, s.strip, s.sigma, s.d_1, s.d_2, list, depth);
}

std::string Plate_Case_Name(const Plate_Case& plate_case, int count) {
  switch (plate_case.kind) {
    case Plate_Case_Kind::alone:
      return "Steife " + std::to_string(plate_case.strut.first) + " allein";
    case Plate_Case_Kind::lumped:
      return Lumped_Stiffeners(plate_case.strut, count) + " gemeinsam";
    case Plate_Case_Kind::orthotropic:
      break;
  }
  return "äquivalente orthotrope Platte"_cp;
}

void Write_Governing_Plate_Case(std::FILE* list, const Plate_Critical_Stress& plate_stress) {
  const Plate_Case* governing = plate_stress.Governing();
  if (!governing) return;
  Write_List_Text(list, "%smaßgebend: min σ╬\\cr,p╬r = %.1lf N/mm² (%s)\n"_cp, List_Line_Prefix,
                  plate_stress.sigma_cr_p, Plate_Case_Name(*governing, plate_stress.count).c_str());
}

// The symbols b_1 and b_2 in the line show d_1 and d_2, the distances to the supports, not the
// clear widths the strut holds as b_1 and b_2.
void Write_Strut_Heading(std::FILE* list, const char* label, const Compression_Strut& strut) {
  Write_List_Text(list, "%s%s mit b╬\\1╬r = %.1lf mm, b╬\\2╬r = %.1lf mm, σ╬\\sl╬r = %.1lf N/mm²\n"_cp,
                  List_Line_Prefix, label, strut.d_1, strut.d_2, strut.sigma);
}

Plate_Critical_Stress Calc_Plate_Critical_Stress(const Stressed_Plate& stressed, int orthotropic) {
  Plate_Critical_Stress r;
  const Buckling_Stiffener_Group* group = stressed.group;
  r.count = group ? group->count : 0;
  if (!group || !Is_Stiffener_Given(&group->stiffener)) return r;
  r.compressed = Get_Compression_Struts(stressed, &r.struts);
  // Without a compressed stiffener there are no cases at all, not even the orthotropic one.
  if (r.compressed == 0) return r;

  r.cases.reserve(2 * r.struts.size() + 1);
  for (const Compression_Strut& s : r.struts) r.cases.push_back({Plate_Case_Kind::alone, s, 0.0});
  // Neighbours are meant among the compressed stiffeners, so 1 and 3 are paired when 2 is in
  // tension. Three compressed ones give three single cases, two pairs and at most one orthotropic
  // case.
  for (std::size_t k = 0; k + 1 < r.struts.size(); ++k)
    r.cases.push_back({Plate_Case_Kind::lumped, Calc_Lumped_Strut(stressed, r.struts[k], r.struts[k + 1]), 0.0});
  if (Takes_Orthotropic_Case(r.count, stressed.edges, orthotropic))
    r.cases.push_back({Plate_Case_Kind::orthotropic, {}, 0.0});
  for (std::size_t i = 0; i < r.cases.size(); ++i) {
    Plate_Case& c = r.cases[i];
    c.sigma_cr_p = Calc_Plate_Case_Sigma_Cr_P(stressed, c, nullptr, 0);
    // The first case is taken while governing is still negative; after that only a strictly
    // smaller stress replaces it, so on a tie the earlier case is named.
    if (r.governing < 0 || c.sigma_cr_p < r.sigma_cr_p) {
      r.governing = int(i);
      r.sigma_cr_p = c.sigma_cr_p;
    }
  }
  return r;
}

void Write_Plate_Critical_Stress(const Stressed_Plate& stressed, const Plate_Critical_Stress& plate_stress,
                                 const char* heading, std::FILE* list, int depth) {
  if (!list || depth < 1 || plate_stress.cases.empty()) return;
  // A single case is written without heading, indentation or governing line, as there is nothing
  // to compare.
  if (!plate_stress.Has_Several_Cases()) {
    Calc_Plate_Case_Sigma_Cr_P(stressed, plate_stress.cases.front(), list, depth);
    return;
  }
  Write_List_Text(list, "%s%s%s in der Druckzone:\n"_cp, List_Line_Prefix, heading ? heading : "",
                  Stiffeners_Word(plate_stress.compressed).c_str());
  Indent_List();
  for (const Plate_Case& c : plate_stress.cases) {
    // Only the lumped heading shows distances and stress, because these belong to the substitute
    // stiffener and not to a real one.
    if (c.kind == Plate_Case_Kind::lumped)
      Write_Strut_Heading(list, Lumped_Stiffeners(c.strut, plate_stress.count).c_str(), c.strut);
    else
      Write_List_Text(list, "%s%s:\n", List_Line_Prefix, Plate_Case_Name(c, plate_stress.count).c_str());
    Indent_List();
    Calc_Plate_Case_Sigma_Cr_P(stressed, c, list, depth);
    Indent_List_Back();
  }
  Write_Governing_Plate_Case(list, plate_stress);
  // Closes the indentation opened after the heading; each Indent_List needs its Indent_List_Back,
  // or later lines of the list stay shifted.
  Indent_List_Back();
}
