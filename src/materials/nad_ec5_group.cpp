#include "materials/nad_ec5_group.h"

#include "materials/nad_damage_guard.h"
#include "materials/nad_ec3_group.h"

// Section body as written (version 17):
//
//      17
//      header
//      Table NA.1
//      k_cr-alternative k_cr k_cr k_cr,otherwise      (old line, not read back)
//      NA.11
//      gamma_M solid glulam LVL particle hard medium  (solid, glulam not read back)
//      gamma_M MDF soft connections plates accidental (accidental not read back)
//      gamma_M steel gypsum
//      Table NA.4
//      Table NA.15
//      threaded rods
//      annex-method further-switch-1
//      further-switch-2 gamma_M solid glulam accidental ("%.2f")
//      k_mod of service class 1, 2, 3: five load durations each ("%.2f")
//      k_def ("%.2f")
//      deflection limits normal (3), cantilever (3) ("%.0f") k_cr-choice k_cr k_cr,otherwise
//          w_net,fin-combination further-switch-3 gamma_M fire
//      NA.21, NA.20, tension reduction, hole diameter, one per line
//      k_shape factor, maximum, NCI factor ("%f")
//      gamma_M cross-laminated timber
//
// Each version added items at the end; Read_NAD_EC5_Group lists them.

namespace {

constexpr const char* OLD_LIST_KEY = " EC5 Parameter";
constexpr const char* NEXT_ENTRY_KEY = "#NAD";

// The German annex's k_shape (with a header) where a section carries none.
constexpr double GERMAN_K_SHAPE_FACTOR = 0.05;
constexpr double GERMAN_K_SHAPE_MAXIMUM = 1.3;

// Versions that added the items of the section.
constexpr int V_TABLE_NA1 = 1;
constexpr int V_NA11 = 2;
constexpr int V_GAMMA_M = 3;
constexpr int V_TABLE_NA15 = 4;
constexpr int V_THREADED_RODS = 5;
constexpr int V_ANNEX_METHOD = 6;
constexpr int V_K_MOD = 7;
constexpr int V_K_CR = 8;
constexpr int V_W_NET_FIN = 9;
constexpr int V_FIRE = 10;
constexpr int V_INCREASE_NA21 = 11;
constexpr int V_REDUCTION_NA20 = 12;
constexpr int V_TENSION_REDUCTION = 13;
constexpr int V_HOLE_DIAMETER = 14;
constexpr int V_K_SHAPE = 15;
constexpr int V_NCI = 16;
constexpr int V_CLT = 17;

// Reads items in order; every call after the first failure fails.
class Item_Reader {
 public:
  explicit Item_Reader(File_Words& file) : file_(file) {}
  bool Int(int* value) { return ok_ = ok_ && Read_Annex_Number(file_, value); }
  bool Double(double* value) { return ok_ = ok_ && Read_Annex_Number(file_, value); }
  bool Version(int* value) { return ok_ = ok_ && Scan_Annex_Version(file_, value) == 1; }
  bool Skip_Int() {
    int ignored = 0;
    return Int(&ignored);
  }
  bool Skip_Double() {
    double ignored = 0.0;
    return Double(&ignored);
  }
  bool ok() const { return ok_; }

 private:
  File_Words& file_;
  bool ok_ = true;
};

// The items of versions 1 to 17, each read only when the section's version
// has it.  false at the first item that does not convert.
bool Read_Items(Item_Reader& r, NAD_EC5_Group& g, int v) {
  if (v >= V_TABLE_NA1 && !(r.Int(&g.table_NA1) && r.Skip_Int() && r.Skip_Double() && r.Skip_Double() &&
                            r.Skip_Double()))
    return false;
  if (v >= V_NA11 && !r.Int(&g.NA11)) return false;
  if (v >= V_GAMMA_M) {
    r.Skip_Double();  // solid timber
    r.Skip_Double();  // glued laminated timber
    for (int i = EC5_LVL_PLYWOOD_OSB; i <= EC5_PUNCHED_METAL_PLATES; ++i) r.Double(&g.gamma_M[i]);
    r.Skip_Double();  // accidental
    r.Double(&g.gamma_M[EC5_STEEL_IN_CONNECTIONS]);
    r.Double(&g.gamma_M[EC5_GYPSUM_BOARDS]);
    if (!r.Int(&g.table_NA4)) return false;
  }
  if (v >= V_TABLE_NA15 && !r.Int(&g.table_NA15)) return false;
  if (v >= V_THREADED_RODS && !r.Int(&g.threaded_rods)) return false;
  if (v >= V_ANNEX_METHOD && !(r.Int(&g.annex_method) && r.Int(&g.further_switch[0]))) return false;
  if (v >= V_K_MOD) {
    r.Int(&g.further_switch[1]);
    r.Double(&g.gamma_M_solid);
    r.Double(&g.gamma_M_glulam);
    r.Double(&g.gamma_M_accidental);
    for (int c = 0; c < EC5_SERVICE_CLASSES; ++c)
      for (int d = 0; d < EC5_LOAD_DURATIONS; ++d) r.Double(&g.k_mod[d][c]);
    for (double& k : g.k_def) r.Double(&k);
    for (int support : {EC5_NORMAL, EC5_CANTILEVER})
      for (auto& limits : g.deflection_limits) r.Double(&limits[support]);
    if (!r.ok()) return false;
  }
  if (v >= V_K_CR && !(r.Int(&g.k_cr_choice) && r.Double(&g.k_cr) && r.Double(&g.k_cr_otherwise))) return false;
  if (v >= V_W_NET_FIN && !r.Int(&g.w_net_fin_characteristic)) return false;
  if (v >= V_FIRE && !(r.Int(&g.further_switch[2]) && r.Double(&g.gamma_M_fire))) return false;
  if (v >= V_INCREASE_NA21 && !r.Int(&g.increase_NA21)) return false;
  if (v >= V_REDUCTION_NA20 && !r.Int(&g.reduction_NA20)) return false;
  if (v >= V_TENSION_REDUCTION && !r.Int(&g.tension_reduction)) return false;
  if (v >= V_HOLE_DIAMETER && !r.Int(&g.hole_diameter_plus_1)) return false;
  if (v >= V_K_SHAPE && !(r.Double(&g.k_shape_factor) && r.Double(&g.k_shape_maximum))) return false;
  if (v >= V_NCI && !r.Double(&g.NCI_factor)) return false;
  if (v >= V_CLT && !r.Double(&g.gamma_M_CLT)) return false;
  return true;
}

// What a section of version v lacks of the German options and of k_shape
// follows its header.
void Fill_In_By_Header(NAD_EC5_Group& g, int v) {
  const int german = g.header != 0 ? 1 : 0;
  struct Option {
    int version;
    int* value;
  };
  const Option options[] = {{V_INCREASE_NA21, &g.increase_NA21},
                            {V_REDUCTION_NA20, &g.reduction_NA20},
                            {V_TENSION_REDUCTION, &g.tension_reduction},
                            {V_HOLE_DIAMETER, &g.hole_diameter_plus_1}};
  for (const Option& option : options)
    if (v < option.version) *option.value = german;
  if (v < V_K_SHAPE && german) {
    g.k_shape_factor = GERMAN_K_SHAPE_FACTOR;
    g.k_shape_maximum = GERMAN_K_SHAPE_MAXIMUM;
  }
}

}  // namespace

void Init_NAD_EC5_Group(NAD_EC5_Group* group) {
  if (group) *group = NAD_EC5_Group{};
}

void Write_NAD_EC5_Group(std::FILE* file, const NAD_EC5_Group* group) {
  if (!file || !group) return;
  const NAD_EC5_Group& g = *group;
  std::fprintf(file, " %d\n", NAD_EC5_VERSION);
  std::fprintf(file, " %d\n", g.header);
  std::fprintf(file, " %d\n", g.table_NA1);
  std::fprintf(file, " %d %lf %lf %lf\n", g.k_cr_choice == 0 ? 1 : 0, g.k_cr, g.k_cr, g.k_cr_otherwise);
  std::fprintf(file, " %d\n", g.NA11);
  std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", g.gamma_M_solid, g.gamma_M_glulam, g.gamma_M[EC5_LVL_PLYWOOD_OSB],
               g.gamma_M[EC5_PARTICLEBOARD], g.gamma_M[EC5_HARD_FIBREBOARD], g.gamma_M[EC5_MEDIUM_FIBREBOARD]);
  std::fprintf(file, " %lf %lf %lf %lf %lf\n", g.gamma_M[EC5_MDF], g.gamma_M[EC5_SOFT_FIBREBOARD],
               g.gamma_M[EC5_CONNECTIONS], g.gamma_M[EC5_PUNCHED_METAL_PLATES], g.gamma_M_accidental);
  std::fprintf(file, " %lf %lf\n", g.gamma_M[EC5_STEEL_IN_CONNECTIONS], g.gamma_M[EC5_GYPSUM_BOARDS]);
  std::fprintf(file, " %d\n", g.table_NA4);
  std::fprintf(file, " %d\n", g.table_NA15);
  std::fprintf(file, " %d\n", g.threaded_rods);
  std::fprintf(file, " %d %d\n", g.annex_method, g.further_switch[0]);
  std::fprintf(file, " %d %.2f %.2f %.2f\n", g.further_switch[1], g.gamma_M_solid, g.gamma_M_glulam,
               g.gamma_M_accidental);
  for (int c = 0; c < EC5_SERVICE_CLASSES; ++c)
    std::fprintf(file, " %.2f %.2f %.2f %.2f %.2f\n", g.k_mod[0][c], g.k_mod[1][c], g.k_mod[2][c], g.k_mod[3][c],
                 g.k_mod[4][c]);
  std::fprintf(file, " %.2f %.2f %.2f\n", g.k_def[0], g.k_def[1], g.k_def[2]);
  for (int support : {EC5_NORMAL, EC5_CANTILEVER})
    std::fprintf(file, " %.0f %.0f %.0f", g.deflection_limits[EC5_W_INST][support],
                 g.deflection_limits[EC5_W_FIN][support], g.deflection_limits[EC5_W_NET_FIN][support]);
  std::fprintf(file, " %d %.2f %.2f", g.k_cr_choice, g.k_cr, g.k_cr_otherwise);
  std::fprintf(file, " %d", g.w_net_fin_characteristic);
  std::fprintf(file, " %d %.2f\n", g.further_switch[2], g.gamma_M_fire);
  for (int option : {g.increase_NA21, g.reduction_NA20, g.tension_reduction, g.hole_diameter_plus_1})
    std::fprintf(file, " %d  \n", option);
  std::fprintf(file, " %f %f %f\n", g.k_shape_factor, g.k_shape_maximum, g.NCI_factor);
  std::fprintf(file, " %lf \n", g.gamma_M_CLT);
}

namespace {

int Read_EC5_Body(File_Words& file, NAD_EC5_Group* group, int format) {
  Init_NAD_EC5_Group(group);
  if (format == NAD_EC5_FORMAT_OLD_LIST && Seek_NAD_Section(file, OLD_LIST_KEY, NEXT_ENTRY_KEY) != SECTION_FOUND)
    return 1;
  NAD_EC5_Group& g = *group;
  Item_Reader r(file);
  int v = 0;
  if (!r.Version(&v) || !r.Int(&g.header)) return 1;
  g.version = v;
  // A section of version 0 holds one more number and nothing else; it keeps
  // every default but the header.
  if (v == 0) return r.Skip_Double() ? 0 : 1;
  Fill_In_By_Header(g, v);
  return Read_Items(r, g, v) ? 0 : 1;
}

}  // namespace

int Read_NAD_EC5_Group(File_Words& file, NAD_EC5_Group* group, int format) {
  if (!group) return 1;
  return Read_Refusing_Damaged_Words(file, group, [&] { return Read_EC5_Body(file, group, format); });
}

int Compare_NAD_EC5_Groups(const NAD_EC5_Group* a, const NAD_EC5_Group* b) {
  if (!a || !b) return a == b ? 0 : 1;
  if (a->version < 10 || b->version < 10) return 0;
  NAD_EC5_Group a_without_version = *a;
  a_without_version.version = b->version;
  return a_without_version == *b ? 0 : 1;
}
