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

// "zwei", "drei", .. for the heading; the number itself from 13 on.
std::string Number_Word(int n) {
  static const char* const words[] = {"null",  "eine",   "zwei", "drei", "vier", "fünf"_cp, "sechs",
                                      "sieben", "acht", "neun", "zehn", "elf",  "zwölf"_cp};
  if (n >= 0 && n < int(sizeof words / sizeof words[0])) return words[n];
  return std::to_string(n);
}

// "beide Steifen" of a plate of two, else "Steifen 2 und 3".
std::string Lumped_Stiffeners(const Compression_Strut& strut, int count) {
  if (count == 2) return "beide Steifen";
  return "Steifen " + std::to_string(strut.first) + " und " + std::to_string(strut.second);
}

}  // namespace

double Edge_Stress_At(const Plate_Edge_Stresses& edges, double b, double y) {
  return b > ABSENT ? edges.start + (edges.end - edges.start) * y / b : edges.start;
}

bool Takes_Orthotropic_Plate_Alone(int count, int orthotropic) {
  return orthotropic != 0 && count >= ORTHOTROPIC_STIFFENERS;
}

int Count_Compression_Stiffeners(const Buckling_Stiffener_Group* group, double b, const Plate_Edge_Stresses& edges) {
  if (!group || group->count < 1 || group->count > BUCKLING_STIFFENER_CAPACITY) return 0;
  int compressed = 0;
  double y = 0.0;
  for (int j = 0; j < group->count; ++j) {
    y += group->positions[j];
    if (Is_Stiffener_Compressed(Edge_Stress_At(edges, b, y))) ++compressed;
  }
  return compressed;
}

int Get_Compression_Struts(const Plate_Record* plate, const Buckling_Stiffener_Group* group,
                           const Plate_Edge_Stresses& edges, std::vector<Compression_Strut>* struts) {
  struts->clear();
  if (!group || group->count < 1 || group->count > BUCKLING_STIFFENER_CAPACITY) return 0;
  const Reduced_Stress_Widths widths;
  const double b = plate->b;
  const double t = plate->t;
  const double W = Get_Web_Spacing(&group->stiffener, t);
  double y = 0.0;
  for (int j = 0; j < group->count; ++j) {
    y += group->positions[j];
    const double sigma = Edge_Stress_At(edges, b, y);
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
  for (int k = 0; k < compressed; ++k) {
    Compression_Strut& s = (*struts)[k];
    s.d_1 = k > 0 ? s.y - (*struts)[k - 1].y : s.y;
    s.d_2 = k + 1 < compressed ? (*struts)[k + 1].y - s.y : b - s.y;
    s.b_1 = s.d_1 - (k > 0 ? W : W / 2.0);
    s.b_2 = s.d_2 - (k + 1 < compressed ? W : W / 2.0);
    const double share = Calc_Adjacent_Plate_Share(plate, group, edges.start, edges.end, s.sigma, s.b_1, s.b_2);
    Calc_Stiffener_Strip(stiffener, share, t, &s.strip);
  }
  return compressed;
}

Compression_Strut Calc_Lumped_Strut(const Plate_Record* plate, const Buckling_Stiffener_Group* group,
                                    const Plate_Edge_Stresses& edges, const Compression_Strut& first,
                                    const Compression_Strut& second) {
  Compression_Strut l;
  const double b = plate->b;
  l.first = first.first;
  l.second = second.first;
  const double F_1 = first.sigma * first.strip.A_sl;
  const double F_2 = second.sigma * second.strip.A_sl;
  l.y = F_1 + F_2 > 0.0 ? (F_1 * first.y + F_2 * second.y) / (F_1 + F_2) : (first.y + second.y) / 2.0;
  l.sigma = Edge_Stress_At(edges, b, l.y);
  l.strip = Combine_Stiffener_Strips(Group_Plate_Stiffener(group), first.strip, second.strip, plate->t);
  l.d_1 = l.y;
  l.d_2 = b - l.y;
  l.b_1 = l.d_1 - l.strip.W / 2.0;
  l.b_2 = l.d_2 - l.strip.W / 2.0;
  return l;
}

double Calc_Plate_Case_Sigma_Cr_P(const Plate_Record* plate, const Buckling_Stiffener_Group* group,
                                  const Plate_Edge_Stresses& edges, const Plate_Case& plate_case, std::FILE* list,
                                  int depth) {
  if (plate_case.kind == Plate_Case_Kind::orthotropic)
    return Calc_Sigma_Cr_P(plate, 1, group, edges.end, edges.start, plate->b, std::max(edges.start, edges.end), 0.0,
                           0.0, 0.0, 0.0, 1, list, depth);
  const Compression_Strut& s = plate_case.strut;
  return Calc_Strut_Sigma_Cr_P(plate, s.strip, edges.end, edges.start, s.sigma, s.d_1, s.d_2, list, depth);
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

Plate_Critical_Stress Calc_Plate_Critical_Stress(const Plate_Record* plate, const Buckling_Stiffener_Group* group,
                                                 const Plate_Edge_Stresses& edges, int orthotropic,
                                                 const char* heading, std::FILE* list, int depth) {
  Plate_Critical_Stress r;
  r.count = group ? group->count : 0;
  if (!group || !Is_Stiffener_Given(&group->stiffener)) return r;
  std::vector<Compression_Strut> struts;
  r.compressed = Get_Compression_Struts(plate, group, edges, &struts);
  if (r.compressed == 0) return r;

  if (Takes_Orthotropic_Plate_Alone(r.count, orthotropic)) {
    r.cases.push_back({Plate_Case_Kind::orthotropic, {}, 0.0});
  } else {
    r.cases.reserve(2 * struts.size() + 1);
    for (const Compression_Strut& s : struts) r.cases.push_back({Plate_Case_Kind::alone, s, 0.0});
    for (std::size_t k = 0; k + 1 < struts.size(); ++k)
      r.cases.push_back(
          {Plate_Case_Kind::lumped, Calc_Lumped_Strut(plate, group, edges, struts[k], struts[k + 1]), 0.0});
    if (r.count >= ORTHOTROPIC_STIFFENERS && Calc_Edge_Stress_Ratio(edges.end, edges.start) >= ORTHOTROPIC_PSI_LIMIT)
      r.cases.push_back({Plate_Case_Kind::orthotropic, {}, 0.0});
  }

  const bool several = r.cases.size() >= 2;
  const bool print = list && depth >= 1;
  if (print && several) {
    Write_List_Text(list, "%s%s%s Längssteifen in der Druckzone:\n"_cp, List_Line_Prefix, heading ? heading : "",
                    Number_Word(r.compressed).c_str());
    Indent_List();
  }
  for (std::size_t i = 0; i < r.cases.size(); ++i) {
    Plate_Case& c = r.cases[i];
    if (print && several) {
      if (c.kind == Plate_Case_Kind::lumped)
        Write_List_Text(list, "%s%s mit b╬\\1╬r = %.1lf mm, b╬\\2╬r = %.1lf mm, σ╬\\sl╬r = %.1lf N/mm²\n"_cp,
                        List_Line_Prefix, Lumped_Stiffeners(c.strut, r.count).c_str(), c.strut.b_1, c.strut.b_2,
                        c.strut.sigma);
      else
        Write_List_Text(list, "%s%s:\n", List_Line_Prefix, Plate_Case_Name(c, r.count).c_str());
      Indent_List();
    }
    c.sigma_cr_p = Calc_Plate_Case_Sigma_Cr_P(plate, group, edges, c, list, depth);
    if (print && several) Indent_List_Back();
    if (r.governing < 0 || c.sigma_cr_p < r.sigma_cr_p) {
      r.governing = int(i);
      r.sigma_cr_p = c.sigma_cr_p;
    }
  }
  if (print && several) {
    Write_Governing_Plate_Case(list, r);
    Indent_List_Back();
  }
  return r;
}
