#include "materials/nad_ec2_group.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "materials/nad_damage_guard.h"
#include "platform/number_words.h"

// Section body as written (version 20; ints " %d", doubles " %lf"):
//
//   1  k_2, k_4, beams, nu_min, nu_V/nu_T, nu_l,min, nu_l, nu_1, rho_w,min
//      switches; delta c_dev, delta c_dur,st, delta c_dur,add; gamma_F,fat,
//      alpha_ct
//   2  14 pairs in four lines: A_s,min beams and rho_w,min; cot theta_f
//      tension, compression; k_1 k_2; k_3 k_4 / k_5 k_6; nu_T C_Rd,c; nu_min
//      factor k_1; nu_V C_lRd,c; nu_l,min factor k_l1 / nu_l shear, min cot
//      theta; max cot theta, further double 1; nu_1 alpha_cw; k k_1 fatigue;
//      k_3 k_4 of 7.3.4
//   3  (c, mu) of the four joint roughnesses
//   4  12 c_min,dur / 12 delta c_dur,gamma
//   5  the version
//   6  nu_1l switch, nu_1l, further double 2                        (v >= 1)
//   7  columns switch, A_s,min columns, walls switch, A_s,vmin      (v >= 2)
//   8  lambda_c switch, lambda_c factor, steel class switch         (v >= 3)
//   9  K of 7.4.2                                                   (v >= 4)
//   10 alpha_cc, alpha_cc,pl, alpha_ct,pl                           (v >= 5)
//   11 k_p                                                          (v >= 6)
//   12 beta_1, nu_l torsion, k_1 bar spacing, beta_2, gamma_c,ser,
//      gamma_s,ser, A_s,min lower bounds columns and beams          (v >= 7)
//   13 (gamma_c, gamma_s) of the four design situations             (v >= 7)
//   14 further int, header                                          (v >= 7)
//   15 nu of the four joint roughnesses                             (v >= 7)
//   16 alpha_lcc, alpha_lct                                         (v >= 7)
//   17 high-strength class, k (v >= 8) / gamma_cE (v >= 9) / k_m (v >= 10)
//   18 lambda_lim switch and factor (v >= 11) / further value (v >= 12)
//   19 twelve bridge values                                         (v >= 15)
//   20 the three bridge form switches                               (v >= 15)
//   21 k of EN 1992-2 7.2                                           (v >= 16)
//   22 bridge (gamma_c, gamma_s)                                    (v >= 17)
//   23 r_sup r_inf pretensioned, r_sup r_inf post-tensioned        (v >= 17)
//   24 theta_0 denominator (v >= 18), gamma_M,fi (v >= 20)
//
// Version 19 carried gamma_M,fi after item 8; version 12 held words in
// place of further double 1, further double 2 and the serviceability
// factors, which are passed over.

namespace {

constexpr double COMPARE_TOLERANCE = 0.0001;  // values in the annex files carry at most 4 decimals that matter
constexpr int V_WITH_SKIPPED_WORDS = 12;
constexpr int V_GAMMA_M_FI_AFTER_ITEM_8 = 19;

// Versions that converted or added values.
constexpr int V_NU_MIN_FACTOR_SCALED = 6;   // up to here nu_min was given without the factor 1.5
constexpr int V_SERVICEABILITY = 13;        // up to here gamma_c,ser and gamma_s,ser are 1.0
constexpr int V_BRIDGE_SHEAR = 14;          // up to here the German annex's bridge shear values
constexpr int V_BRIDGE_STRESS_LIMITS = 15;
constexpr int V_BRIDGE_FACTORS = 16;

// Writes the items.
class Item_Writer {
 public:
  explicit Item_Writer(std::FILE* file) : file_(file) {}
  int version() const { return NAD_EC2_VERSION; }
  bool Version() { return std::fprintf(file_, " %d", NAD_EC2_VERSION) > 0; }
  bool I(int& value) { return std::fprintf(file_, " %d", value) > 0; }
  bool D(double& value) { return std::fprintf(file_, " %lf", value) > 0; }
  bool Word_Double(double& value) { return D(value); }
  bool Skip_Word() { return true; }
  void NL() { std::fputc('\n', file_); }

 private:
  std::FILE* file_;
};

// Reads the items; every call after the first failure fails.
class Item_Reader {
 public:
  explicit Item_Reader(File_Words& file) : file_(file) {}
  int version() const { return version_; }
  bool version_known() const { return version_known_; }
  bool Version() {
    if (!(ok_ = ok_ && Scan_Annex_Version(file_, &version_) == 1)) return false;
    version_known_ = true;
    // The word read before the version was known is a value except in
    // version 12, read by the same grammar as every other number: a word
    // that is none is refused where it stands.
    if (pending_ && version_ != V_WITH_SKIPPED_WORDS) {
      const Number_Word word = Read_Number_Word(pending_word_.word);
      if (word.reading != Word_Reading::number) return ok_ = file_.Refuse_At(pending_word_, Word_Fault::not_a_number);
      *pending_ = word.value;
    }
    pending_ = nullptr;
    return true;
  }
  bool I(int& value) { return ok_ = ok_ && Read_Annex_Number(file_, &value); }
  bool D(double& value) { return ok_ = ok_ && Read_Annex_Number(file_, &value); }
  bool Word_Double(double& value) {
    if (!Word()) return false;
    pending_word_ = file_.Last_Place();
    pending_ = &value;
    return true;
  }
  bool Skip_Word() { return Word(); }
  void NL() {}

 private:
  // A word of any kind; at the end of the file the reading fails, set back
  // to where it began (as a number that does not convert), so that the
  // blanks it passed over are still there for the line searches of the
  // readers that follow (the old annex list finds its parts by lines
  // beginning with a blank).
  bool Word() {
    if (!ok_) return false;
    const File_Words::Mark start = file_.Here();
    if (!(ok_ = file_.Next(nullptr))) file_.Return_To(start);
    return ok_;
  }

  File_Words& file_;
  bool ok_ = true;
  int version_ = NAD_EC2_VERSION;
  bool version_known_ = false;
  File_Words::Place pending_word_;
  double* pending_ = nullptr;
};

// Collects the stored fields in file order, for the comparison.
class Field_Collector {
 public:
  int version() const { return NAD_EC2_VERSION; }
  bool Version() { return true; }
  bool I(int& value) {
    ints.push_back(&value);
    return true;
  }
  bool D(double& value) {
    doubles.push_back(&value);
    return true;
  }
  bool Word_Double(double& value) { return D(value); }
  bool Skip_Word() { return true; }
  void NL() {}

  std::vector<int*> ints;
  std::vector<double*> doubles;
};

template <typename Io, std::size_t N>
bool Each(Io& io, double (&values)[N]) {
  for (double& value : values)
    if (!io.D(value)) return false;
  return true;
}

// The items of the body in file order, each only when the version has it.
// false at the first item that does not convert.
template <typename Io>
bool Visit_Items(Io& io, NAD_EC2_Group& g) {
  int* sw = g.form_switch;
  // 1
  if (!(io.I(sw[EC2_SW_K2]) && io.I(sw[EC2_SW_K4]) && io.I(sw[EC2_SW_AS_MIN_BEAMS]) && io.I(sw[EC2_SW_NU_MIN]) &&
        io.I(sw[EC2_SW_NU_V_T]) && io.I(sw[EC2_SW_NU_L_MIN]) && io.I(sw[EC2_SW_NU_L]) && io.I(sw[EC2_SW_NU_1]) &&
        io.I(sw[EC2_SW_RHO_W_MIN]) && io.D(g.delta_c_dev) && io.D(g.delta_c_dur_st) && io.D(g.delta_c_dur_add) &&
        io.D(g.gamma_F_fat) && io.D(g.alpha_ct)))
    return false;
  io.NL();
  // 2
  double* k = g.k_redistribution;
  if (!(io.D(g.as_min_beams) && io.D(g.rho_w_min_factor) && io.D(g.cot_theta_f_tension) &&
        io.D(g.cot_theta_f_compression) && io.D(k[0]) && io.D(k[1]) && io.D(k[2]) && io.D(k[3])))
    return false;
  io.NL();
  if (!(io.D(k[4]) && io.D(k[5]) && io.D(g.nu_T) && io.D(g.C_Rd_c) && io.D(g.nu_min_factor) && io.D(g.k_1_shear) &&
        io.D(g.nu_V) && io.D(g.C_lRd_c) && io.D(g.nu_l_min_factor) && io.D(g.k_l1)))
    return false;
  io.NL();
  if (!(io.D(g.nu_l_shear) && io.D(g.cot_theta_min) && io.D(g.cot_theta_max) && io.Word_Double(g.further_double[0]) &&
        io.D(g.nu_1) && io.D(g.alpha_cw) && io.D(g.k_flange) && io.D(g.k_1_fatigue) && io.D(g.k_3_crack) &&
        io.D(g.k_4_crack)))
    return false;
  io.NL();
  // 3
  for (int i = 0; i < EC2_JOINT_ROUGHNESSES; ++i)
    if (!(io.D(g.joint_c[i]) && io.D(g.joint_mu[i]))) return false;
  io.NL();
  // 4
  if (!Each(io, g.c_min_dur)) return false;
  io.NL();
  if (!Each(io, g.delta_c_dur_gamma)) return false;
  io.NL();
  // 5
  if (!io.Version()) return false;
  io.NL();
  const int v = io.version();
  const bool v12 = v == V_WITH_SKIPPED_WORDS;
  // 6 to 8
  if (v >= 1) {
    if (!(io.I(sw[EC2_SW_NU_1L]) && io.D(g.nu_1l) && (v12 ? io.Skip_Word() : io.D(g.further_double[1])))) return false;
    io.NL();
  }
  if (v >= 2) {
    if (!(io.I(sw[EC2_SW_AS_MIN_COLUMNS]) && io.D(g.as_min_columns) && io.I(sw[EC2_SW_AS_VMIN_WALLS]) &&
          io.D(g.as_vmin_walls)))
      return false;
    io.NL();
  }
  if (v >= 3) {
    if (!(io.I(g.lambda_c_switch) && io.D(g.lambda_c_factor) && io.I(g.steel_class_X))) return false;
    if (v == V_GAMMA_M_FI_AFTER_ITEM_8 && !io.D(g.gamma_M_fi)) return false;
    io.NL();
  }
  // 9 to 11
  if (v >= 4) {
    if (!Each(io, g.K_span)) return false;
    io.NL();
  }
  if (v >= 5) {
    if (!(io.D(g.alpha_cc) && io.D(g.alpha_cc_pl) && io.D(g.alpha_ct_pl))) return false;
    io.NL();
  }
  if (v >= 6) {
    if (!io.D(g.k_p)) return false;
    io.NL();
  }
  // 12 to 16
  if (v >= 7) {
    if (!(io.D(g.beta_1) && io.D(g.nu_l_torsion) && io.D(g.k_1_bar_spacing) && io.D(g.beta_2))) return false;
    if (!(v12 ? io.Skip_Word() && io.Skip_Word() : io.D(g.gamma_c_ser) && io.D(g.gamma_s_ser))) return false;
    if (!(io.D(g.as_min_columns_lower) && io.D(g.as_min_beams_lower))) return false;
    io.NL();
    for (int i = 0; i < EC2_DESIGN_SITUATIONS; ++i)
      if (!(io.D(g.gamma_c[i]) && io.D(g.gamma_s[i]))) return false;
    io.NL();
    if (!(io.I(g.further_int) && io.I(g.header))) return false;
    io.NL();
    if (!Each(io, g.joint_nu)) return false;
    io.NL();
    if (!(io.D(g.alpha_lcc) && io.D(g.alpha_lct))) return false;
    io.NL();
  }
  // 17, 18
  if (v >= 8) {
    if (!(io.I(g.high_strength_class) && io.D(g.k_high_strength))) return false;
    io.NL();
  }
  if (v >= 9) {
    if (!io.D(g.gamma_cE)) return false;
    io.NL();
  }
  if (v >= 10) {
    if (!io.D(g.k_m)) return false;
    io.NL();
  }
  if (v >= 11) {
    if (!(io.I(g.lambda_lim_switch) && io.D(g.lambda_lim_factor))) return false;
    io.NL();
  }
  if (v >= 12) {
    if (!io.D(g.further_value)) return false;
    io.NL();
  }
  // 19 to 21
  if (v >= 15) {
    if (!(io.D(g.bridge_alpha_cc) && io.D(g.bridge_alpha_ct) && io.D(g.bridge_C_Rd_c) &&
          io.D(g.bridge_nu_min_factor) && io.D(g.bridge_k_1) && io.D(g.bridge_cot_theta_min) &&
          io.D(g.bridge_cot_theta_max) && io.D(g.bridge_alpha_cw) && io.D(g.bridge_nu_1) &&
          io.D(g.bridge_k_1_fatigue) && io.D(g.bridge_as_min_columns) && io.D(g.bridge_as_min_columns_lower)))
      return false;
    io.NL();
    if (!(io.I(g.bridge_form_switch[0]) && io.I(g.bridge_form_switch[1]) && io.I(g.bridge_form_switch[2])))
      return false;
    io.NL();
  }
  if (v >= 16) {
    if (!Each(io, g.bridge_k_stress)) return false;
    io.NL();
  }
  // 22, 23
  if (v >= 17) {
    for (int i = 0; i < EC2_DESIGN_SITUATIONS; ++i)
      if (!(io.D(g.bridge_gamma_c[i]) && io.D(g.bridge_gamma_s[i]))) return false;
    io.NL();
    if (!(io.D(g.r_sup_pretensioned) && io.D(g.r_inf_pretensioned) && io.D(g.r_sup_post_tensioned) &&
          io.D(g.r_inf_post_tensioned)))
      return false;
    io.NL();
  }
  // 24
  if (v >= 18 && !io.D(g.theta_0_denominator)) return false;
  if (v >= 20 && !io.D(g.gamma_M_fi)) return false;
  if (v >= 18) io.NL();
  return true;
}

template <std::size_t N>
void Set(double (&target)[N], const double (&values)[N]) {
  for (std::size_t i = 0; i < N; ++i) target[i] = values[i];
}

// What a section of version v held in another form or lacks.
void Convert_Older_Version(NAD_EC2_Group& g, int v) {
  if (v <= V_NU_MIN_FACTOR_SCALED) {
    g.nu_min_factor *= 1.5;
    g.nu_T = g.nu_V;
    g.nu_l_torsion = g.nu_l_shear;
  }
  if (v <= V_SERVICEABILITY) {
    g.gamma_c_ser = 1.0;
    g.gamma_s_ser = 1.0;
  }
  if (v > V_BRIDGE_FACTORS) return;
  // The bridge values of EN 1992-2 the section lacks: the German annex's
  // (DIN EN 1992-2/NA) with a header, else the recommended partial factors
  // and r = 1.0 as the section's own practice had it.
  if (g.header != 0) {
    if (v <= V_BRIDGE_SHEAR) {
      g.bridge_alpha_cc = 0.85;
      g.bridge_alpha_ct = 1.0;
      g.bridge_C_Rd_c = 0.15;
      g.bridge_nu_min_factor = 0.0525;
      g.bridge_k_1 = 0.12;
      g.bridge_cot_theta_min = 1.0;
      g.bridge_cot_theta_max = 1.75;
      g.bridge_alpha_cw = 1.0;
      g.bridge_nu_1 = 0.75;
      g.bridge_k_1_fatigue = 1.0;
      g.bridge_as_min_columns = 0.15;
      g.bridge_as_min_columns_lower = 0.003;
      g.bridge_form_switch[0] = 2;
      g.bridge_form_switch[1] = 2;
      g.bridge_form_switch[2] = 1;
    }
    if (v <= V_BRIDGE_STRESS_LIMITS) Set(g.bridge_k_stress, {0.6, 0.45, 0.8, 1.0, 0.65});
    Set(g.bridge_gamma_c, {1.5, 1.5, 1.5, 1.3});
    Set(g.bridge_gamma_s, {1.15, 1.15, 1.15, 1.0});
    g.r_sup_pretensioned = 1.05;
    g.r_sup_post_tensioned = 1.1;
    g.r_inf_pretensioned = 0.95;
    g.r_inf_post_tensioned = 0.9;
  } else {
    Set(g.bridge_gamma_c, {1.5, 1.5, 1.5, 1.2});
    Set(g.bridge_gamma_s, {1.15, 1.15, 1.15, 1.0});
    g.r_sup_pretensioned = 1.0;
    g.r_sup_post_tensioned = 1.0;
    g.r_inf_pretensioned = 1.0;
  }
}

}  // namespace

void Init_NAD_EC2_Group(NAD_EC2_Group* group) {
  if (group) *group = NAD_EC2_Group{};
}

void Write_NAD_EC2_Group(std::FILE* file, const NAD_EC2_Group* group) {
  if (!file || !group) return;
  NAD_EC2_Group g = *group;
  Item_Writer writer(file);
  Visit_Items(writer, g);
}

int Read_NAD_EC2_Group(File_Words& file, NAD_EC2_Group* group) {
  if (!group) return 1;
  return Read_Refusing_Damaged_Words(file, group, [&] {
    Init_NAD_EC2_Group(group);
    Item_Reader reader(file);
    const bool whole = Visit_Items(reader, *group);
    if (reader.version_known()) {
      Convert_Older_Version(*group, reader.version());
      group->version = reader.version();
    }
    return whole ? 0 : 1;
  });
}

int Compare_NAD_EC2_Groups(const NAD_EC2_Group* a, const NAD_EC2_Group* b) {
  if (!a || !b) return a == b ? 0 : 1;
  if (a->version < 1 || b->version < 1) return 0;
  NAD_EC2_Group copy_a = *a, copy_b = *b;
  Field_Collector fields_a, fields_b;
  Visit_Items(fields_a, copy_a);
  Visit_Items(fields_b, copy_b);
  for (std::size_t i = 0; i < fields_a.ints.size(); ++i)
    if (*fields_a.ints[i] != *fields_b.ints[i]) return 1;
  for (std::size_t i = 0; i < fields_a.doubles.size(); ++i)
    if (std::fabs(*fields_a.doubles[i] - *fields_b.doubles[i]) > COMPARE_TOLERANCE) return 1;
  return 0;
}
