/*
 * Writes the description of one cross-section into the output list, from the head line to the
 * material. Print_Cross_Section picks the head line by the section's source, raises the paragraph
 * indent and lets a Printer write the dimensions; on request it then has the section checked again
 * and the Printer write the values. The Printer refers to the caller's record, so its values are
 * those the check has just left there, while the dimensions go out before the check can correct
 * them. Lengths and section values stay in mm units in the record and are divided into cm units
 * only for printing.
 */
#include "cross_sections/cross_section_printout.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "cross_sections/cross_section_check.h"
#include "cross_sections/cross_section_values.h"
#include "cross_sections/weld_throat_text.h"
#include "materials/material_record.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

// A radius or weld throat above this is present (mm).
constexpr double PRESENT = 0.1;
// Two dimensions differing by this or more are different (mm).
constexpr double DIFFERENT = 0.001;
// Values printed only when their magnitude exceeds this (mm, mm⁴, degrees).
constexpr double SHOWN = 0.01;
// I_y and I_z count as equal within this share of their sum: the principal
// axes are then at 45° and the principal angle formula has no quotient.
constexpr double EQUAL_MOMENTS = 1e-9;
// The paragraph indent of the lines under the head line (cm).
constexpr double INDENT = 0.3;

const char* const P = List_Line_Prefix;

// Reads a fixed-size field that may fill all its bytes without a terminating zero, hence strnlen
// with the field size. Only blanks are cut, at both ends: "  IPE  " has first = 2 and its last
// letter at 4, so 3 characters are kept. An empty or all-blank field gives an empty string, and
// leaving early there keeps npos out of the length arithmetic.
std::string Trimmed(const char* text, std::size_t size) {
  std::string s(text, strnlen(text, size));
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The limit itself counts as absent: a radius of exactly 0.1 mm is not printed.
bool Present(double value) { return value > PRESENT; }
bool Differ(double a, double b) { return std::fabs(a - b) >= DIFFERENT; }
// One thickness for web and flanges.
bool Thicknesses_Differ(const Cross_Section& s) { return Differ(s.t_w, s.t_fo); }
// One difference in width or thickness is enough to have both flanges printed separately.
bool Flanges_Differ(const Cross_Section& s) { return Differ(s.b_fo, s.b_fu) || Differ(s.t_fo, s.t_fu); }
// The throats are compared as well as the through-weld flags, so two fillet welds of 4 and 5 mm
// are described one by one.
bool Junctions_Differ(const Cross_Section& s) {
  return s.through_welded_top != s.through_welded_bottom || std::fabs(s.a_o - s.a_u) > DIFFERENT;
}
// Only the first half of the word; the callers append "gefertigt" to it.
const char* Forming(const Cross_Section& s) { return s.hot_finished ? "warm" : "kalt"; }

// Owns neither the list nor the section, so both must outlive it. Because s_ is a reference, one
// Printer serves before and after the section check and sees what the check changed. The methods
// test neither the list nor the kind; Print_Cross_Section does so before it creates the object.
class Printer {
 public:
  Printer(std::FILE* list, Cross_Section& s) : list_(list), s_(s) {}

  // The long form drops line_continues: it ends its own lines, so the caller must not put the
  // material on the last of them.
  void Dimensions(bool detailed, bool line_continues) {
    if (detailed)
      Long_Dimensions();
    else
      Short_Dimensions(line_continues);
  }
  void Junction_Line();
  void Short_Values();
  void Long_Values();

 private:
  // The section as entered: a dimension below the precision of its line
  // shows its digits (a throat of 0.05 mm, "0.05 mm").
  template <typename... Args>
  void Write(const char* format, Args... args) {
    Write_List_Echo(list_, format, args...);
  }
  // The section's computed values, with their lines' decimals.
  template <typename... Args>
  void Write_Value(const char* format, Args... args) {
    Write_List_Text(list_, format, args...);
  }

  void Radii(bool r, bool r_2);
  void Rolled_Suffix(bool second_radius);
  void Welded_Suffix() { Write(", durchgeschweißt"_cp); }
  // The rolled or welded suffix of kinds 3, 6, 8, 12, 14.
  void Plain_Suffix(bool second_radius) {
    // A section of these kinds that is not rolled is called through welded by its kind alone;
    // neither the weld flags nor the throats are read.
    if (s_.rolled)
      Rolled_Suffix(second_radius);
    else
      Welded_Suffix();
  }
  // A rectangular hollow section: the suffix and the forming, on a line of
  // its own after two radii.
  void Hollow_Suffix() {
    Plain_Suffix(true);
    // The break depends on both radii because the text before it is longest then: r = 6 and r_2 =
    // 3 put the forming on a new line, r = 6 alone keeps it on the same one.
    if (Present(s_.r) && Present(s_.r_2))
      Write("\n%s", P);
    else
      Write(", ");
    Write("%sgefertigt", Forming(s_));
  }
  void Top_And_Bottom_Welds(const char* through_welded);
  void I_Like_Suffix();
  void T_Suffix();
  void Short_Dimensions(bool line_continues);
  void Long_Dimensions();

  std::FILE* list_;
  Cross_Section& s_;
};

// The radii present: " r = …", " r₂ = …" or both, separated by a comma.
void Printer::Radii(bool r, bool r_2) {
  if (r) Write(" r = %.1lf mm", s_.r);
  if (r && r_2) Write(",");
  // ╬ is the byte 0xCE in code page 850, the list's escape byte: "╬\\2" sets the 2 as a subscript
  // and "╬r" returns to normal text. The same pairs form the other indices, and "╬/4" the raised 4
  // of cm⁴.
  if (r_2) Write(" r╬\\2╬r = %.1lf mm"_cp, s_.r_2);
}

// Callers pass second_radius = false for kinds described by one radius, so that a value left in
// r_2 is not printed. With r = 12 and r_2 = 0 the text is ", gewalzt mit r = 12.0 mm"; with no
// radius present it ends after "gewalzt".
void Printer::Rolled_Suffix(bool second_radius) {
  Write(", gewalzt");
  const bool r = Present(s_.r), r_2 = second_radius && Present(s_.r_2);
  if (!r && !r_2) return;
  Write(" mit");
  Radii(r, r_2);
}

// The top and the bottom junction of an I-like section whose welds differ;
// through_welded follows "durchgeschweißt".
void Printer::Top_And_Bottom_Welds(const char* through_welded) {
  // Each junction is decided on its own, so a through weld at the top can stand beside a fillet
  // weld at the bottom. A throat is printed only for a junction that is not through welded.
  if (s_.through_welded_top)
    Write("oben durchgeschweißt%s"_cp, through_welded);
  else
    Write("oben Kehlnaht a╬\\o╬r = %s mm"_cp, Format_Weld_Throat(s_.a_o).c_str());
  Write(", ");
  if (s_.through_welded_bottom)
    Write("unten durchgeschweißt%s"_cp, through_welded);
  else
    Write("unten Kehlnaht a╬\\u╬r = %s mm"_cp, Format_Weld_Throat(s_.a_u).c_str());
}

// Writes at most one addition to the dimensions and never ends the line; both dimension methods do
// that after the call. A rolled section without a radius gets no text at all here, unlike in
// Rolled_Suffix.
void Printer::I_Like_Suffix() {
  if (s_.rolled) {
    if (Present(s_.r)) Write(", gewalzt mit r = %.1lf mm", s_.r);
    return;
  }
  // Without a throat above 0.1 mm at either junction nothing is said about the welds, whatever the
  // through-weld flags hold.
  if (!Present(s_.a_o) && !Present(s_.a_u)) return;
  if (Flanges_Differ(s_))
    Write(", ");
  else
    Write("\n%s", P);
  // Once the junctions are known to agree, the top one speaks for both, so the branches below read
  // only through_welded_top and a_o.
  if (Junctions_Differ(s_)) {
    Top_And_Bottom_Welds("");
  } else if (s_.through_welded_top) {
    Write("durchgeschweißt"_cp);
  } else {
    Write("Kehlnaht a = %s mm", Format_Weld_Throat(s_.a_o).c_str());
  }
}

// Such a section has one junction, kept in the top fields; the bottom flag and a_u are not
// consulted. A section neither rolled nor through welded and without a throat gets no suffix.
void Printer::T_Suffix() {
  if (s_.rolled) {
    Rolled_Suffix(true);
  } else if (s_.through_welded_top) {
    Welded_Suffix();
  } else if (Present(s_.a_o)) {
    Write(", Kehlnaht a = %s mm", Format_Weld_Throat(s_.a_o).c_str());
  }
}

// The record's fields change their role with the kind: h is the diameter of round sections and the
// first leg of an angle, b_fo is the second leg or the flange width, and b_fu is the foot width of
// a trapezoid. A change to one case therefore says nothing about the others.
void Printer::Short_Dimensions(bool line_continues) {
  const Cross_Section& s = s_;
  Write("%s", P);
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
      Write("h = %.1lf mm, t = %.1lf mm", s.h, s.t_w);
      // The line stays open after ", ", and the early return skips the line end at the bottom.
      // Print_Cross_Section then has to write the material at once, as nothing else closes this
      // line.
      if (line_continues) {
        Write(", ");
        return;
      }
      break;
    case PROFILE_ROUND_BAR:
      Write("d = %.1lf mm", s.h);
      break;
    case PROFILE_ANGLE:
      // Thicknesses less than 0.001 mm apart share one "t =", taken from t_w; otherwise each leg
      // is printed with its own thickness.
      if (Thicknesses_Differ(s)) {
        Write("l╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, "_cp, s.h, s.t_w);
        Write("l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm"_cp, s.b_fo, s.t_fo);
      } else {
        Write("l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t = %.1lf mm"_cp, s.h, s.b_fo, s.t_w);
      }
      Plain_Suffix(true);
      break;
    case PROFILE_CHANNEL:
    case PROFILE_U:
      Write("h = %.1lf mm, ", s.h);
      if (Thicknesses_Differ(s))
        Write("t╬\\w╬r = %.1lf mm, l = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, s.t_w, s.b_fo, s.t_fo);
      else
        Write("l = %.1lf mm, t = %.1lf mm", s.b_fo, s.t_w);
      Plain_Suffix(false);
      break;
    case PROFILE_RHS:
      Write("h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, s.h, s.t_w, s.b_fo, s.t_fo);
      Hollow_Suffix();
      break;
    case PROFILE_CHS:
      Write("d = %.1lf mm, t = %.1lf mm", s.h, s.t_w);
      Write(", %sgefertigt", Forming(s));
      break;
    case PROFILE_T:
    case PROFILE_HALF_I:
      Write("h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, s.h, s.t_w, s.b_fo, s.t_fo);
      T_Suffix();
      break;
    case PROFILE_Z:
      Write("h = %.1lf mm, ", s.h);
      // b_fo is the width over both flanges, which overlap by the web thickness, so one flange
      // measures (b_fo + t_w) / 2. With b_fo = 190 and t_w = 10 that is 100 mm, and 2 · 100 - 10
      // gives the 190 back.
      if (Thicknesses_Differ(s))
        Write("t╬\\w╬r = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t╬\\f╬r = %.1lf mm"_cp, s.t_w, s.b_fo,
              (s.b_fo + s.t_w) / 2.0, s.t_fo);
      else
        Write("b = %.1lf mm (b╬\\f╬r = %.1lf mm), t = %.1lf mm"_cp, s.b_fo, (s.b_fo + s.t_w) / 2.0, s.t_w);
      Plain_Suffix(true);
      break;
    case PROFILE_BOX:
      Write("h = %.1lf mm, t╬\\w╬r = %.1lf mm (2x), "_cp, s.h, s.t_w);
      if (Differ(s.b_fo, s.b_fu))
        Write("b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, s.b_fo, s.b_fu);
      else
        Write("b╬\\f╬r = %.1lf mm"_cp, s.b_fo);
      // Thickness and overhang are split together: if either differs between top and bottom, all
      // four values go on a second line. Otherwise the top values stand for both flanges. The
      // widths were compared separately above.
      if (Differ(s.t_fo, s.t_fu) || Differ(s.b_uo, s.b_uu)) {
        Write("\n%s", P);
        Write("b╬\\üo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, "_cp, s.b_uo, s.t_fo);
        Write("b╬\\üu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"_cp, s.b_uu, s.t_fu);
      } else {
        Write(", b╬\\ü╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, s.b_uo, s.t_fo);
      }
      break;
    case PROFILE_TRAPEZOID:
      Write("h = %.1lf mm, ", s.h);
      if (Thicknesses_Differ(s))
        Write("t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, s.t_w, s.b_fo, s.t_fo);
      else
        Write("b╬\\f╬r = %.1lf mm, t = %.1lf mm"_cp, s.b_fo, s.t_w);
      Write(", b = %.1lf mm", s.b_fu);
      break;
    // Catches every kind not named above. Kinds outside the valid range would land here too, which
    // is why Print_Cross_Section turns them away first.
    default:  // I-like
      Write("h = %.1lf mm, t╬\\w╬r = %.1lf mm, "_cp, s.h, s.t_w);
      if (Flanges_Differ(s))
        Write("b╬\\fo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"_cp, s.b_fo, s.t_fo,
              s.b_fu, s.t_fu);
      else
        Write("b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, s.b_fo, s.t_fo);
      I_Like_Suffix();
      break;
  }
  Write("\n");
}

// Bars end their line themselves and return. The other kinds leave their last line open so that a
// suffix can follow, and the common line end comes after the switch; a new case has to follow one
// of these two patterns.
void Printer::Long_Dimensions() {
  const Cross_Section& s = s_;
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
      Write("%sHöhe h = %.1lf mm, "_cp, P, s.h);
      Write("Dicke t = %.1lf mm\n", s.t_w);
      return;
    case PROFILE_ROUND_BAR:
      Write("%sDurchmesser d = %.1lf mm\n", P, s.h);
      return;
    case PROFILE_ANGLE:
      if (Thicknesses_Differ(s)) {
        Write("%sSchenkellänge 1 l╬\\1╬r = %.1lf mm, "_cp, P, s.h);
        Write("Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n"_cp, s.t_w);
        Write("%sSchenkellänge 2 l╬\\2╬r = %.1lf mm, "_cp, P, s.b_fo);
        Write("Schenkeldicke 2 t╬\\2╬r = %.1lf mm"_cp, s.t_fo);
      } else {
        Write("%sSchenkellängen l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, "_cp, P, s.h, s.b_fo);
        Write("Schenkeldicke t = %.1lf mm", s.t_w);
      }
      Plain_Suffix(true);
      break;
    case PROFILE_CHANNEL:
    case PROFILE_U:
      Write("%sProfilhöhe h = %.1lf mm, "_cp, P, s.h);
      // With one thickness there is one value fewer, so everything fits on the first line; with
      // two, the web ends that line and the legs get their own.
      if (Thicknesses_Differ(s)) {
        Write("Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, s.t_w);
        Write("%sSchenkellängen l = %.1lf mm, "_cp, P, s.b_fo);
        Write("Schenkeldicken t╬\\f╬r = %.1lf mm"_cp, s.t_fo);
      } else {
        Write("Schenkellängen l = %.1lf mm, "_cp, s.b_fo);
        Write("Profildicke t = %.1lf mm", s.t_w);
      }
      Plain_Suffix(false);
      break;
    case PROFILE_RHS:
      Write("%sGesamthöhe h = %.1lf mm, "_cp, P, s.h);
      Write("Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, s.t_w);
      Write("%sGesamtbreite b = %.1lf mm, ", P, s.b_fo);
      Write("Flanschdicke t╬\\f╬r = %.1lf mm"_cp, s.t_fo);
      Hollow_Suffix();
      break;
    case PROFILE_CHS:
      Write("%sDurchmesser d = %.1lf mm, ", P, s.h);
      Write("Wanddicke t = %.1lf mm", s.t_w);
      Write(", %sgefertigt", Forming(s));
      break;
    case PROFILE_T:
    case PROFILE_HALF_I:
      Write("%sGesamthöhe h = %.1lf mm, "_cp, P, s.h);
      Write("Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, s.t_w);
      Write("%sFlanschbreite b╬\\f╬r = %.1lf mm, "_cp, P, s.b_fo);
      Write("Flanschdicke t╬\\f╬r = %.1lf mm"_cp, s.t_fo);
      T_Suffix();
      break;
    case PROFILE_Z:
      Write("%sProfilhöhe h = %.1lf mm, "_cp, P, s.h);
      if (Thicknesses_Differ(s)) {
        Write("Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, s.t_w);
        Write("%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), "_cp, P, s.b_fo,
              (s.b_fo + s.t_w) / 2.0);
        Write("Flanschdicke t╬\\f╬r = %.1lf mm"_cp, s.t_fo);
      } else {
        Write("Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), "_cp, s.b_fo, (s.b_fo + s.t_w) / 2.0);
        Write("Flansch-, Stegdicke t = %.1lf mm", s.t_w);
      }
      Plain_Suffix(true);
      break;
    case PROFILE_BOX:
      Write("%sGesamthöhe h = %.1lf mm, "_cp, P, s.h);
      Write("Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, s.t_w);
      if (Differ(s.b_fo, s.b_fu))
        Write("Flanschbreiten b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, s.b_fo, s.b_fu);
      else
        Write("Flanschbreite b╬\\f╬r = %.1lf mm"_cp, s.b_fo);
      Write("\n%s", P);
      if (Differ(s.t_fo, s.t_fu) || Differ(s.b_uo, s.b_uu)) {
        Write("Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm, "_cp, s.t_fo, s.t_fu);
        Write("Überstande b╬\\üo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm"_cp, s.b_uo, s.b_uu);
      } else {
        Write("Überstand b╬\\ü╬r = %.1lf mm, "_cp, s.b_uo);
        Write("Flanschdicke t╬\\f╬r = %.1lf mm"_cp, s.t_fo);
      }
      break;
    case PROFILE_TRAPEZOID:
      Write("%sProfilhöhe h = %.1lf mm, "_cp, P, s.h);
      if (Thicknesses_Differ(s)) {
        Write("Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, s.t_w);
        Write("%sFlanschbreite b╬\\f╬r = %.1lf mm, "_cp, P, s.b_fo);
        Write("Flanschdicke t╬\\f╬r = %.1lf mm"_cp, s.t_fo);
      } else {
        Write("Flanschbreite b╬\\f╬r = %.1lf mm, "_cp, s.b_fo);
        Write("Profildicke t = %.1lf mm", s.t_w);
      }
      Write(", Fußbreite b = %.1lf mm"_cp, s.b_fu);
      break;
    default:  // I-like
      Write("%sGesamthöhe h = %.1lf mm, "_cp, P, s.h);
      Write("Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, s.t_w);
      if (Flanges_Differ(s)) {
        Write("%sFlanschbreite oben b╬\\fo╬r = %.1lf mm, "_cp, P, s.b_fo);
        Write("Flanschdicke oben t╬\\fo╬r = %.1lf mm\n"_cp, s.t_fo);
        Write("%sFlanschbreite unten b╬\\fu╬r = %.1lf mm, "_cp, P, s.b_fu);
        Write("Flanschdicke unten t╬\\fu╬r = %.1lf mm"_cp, s.t_fu);
      } else {
        Write("%sFlanschbreite b╬\\f╬r = %.1lf mm, "_cp, P, s.b_fo);
        Write("Flanschdicke t╬\\f╬r = %.1lf mm"_cp, s.t_fo);
      }
      I_Like_Suffix();
      break;
  }
  Write("\n");
}

// Adds to the long form a line on the fillets or welds. It is left out for bars, hollow sections
// and the trapezoid, and also when no radius or no throat is present, so the caller cannot count
// on a line being written.
void Printer::Junction_Line() {
  const Cross_Section& s = s_;
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
    case PROFILE_ROUND_BAR:
    case PROFILE_RHS:
    case PROFILE_CHS:
    case PROFILE_TRAPEZOID:
      return;
    default:
      break;
  }
  if (s.rolled) {
    const bool r = Present(s.r), r_2 = Present(s.r_2);
    if (!r && !r_2) return;
    Write("%sgewalztes Profil, Ausrundungsradi", P);
    // Completes the word begun above: "Ausrundungsradien" for two radii, "Ausrundungsradius" for
    // one.
    Write(r && r_2 ? "en" : "us");
    Radii(r, r_2);
    Write("\n");
    return;
  }
  if (!Present(s.a_o) && !Present(s.a_u)) return;
  Write("%sgeschweißtes Profil"_cp, P);
  // Only I-like sections are described by two junctions. The kinds in the next branch are reported
  // as through welded from their kind, without the flags, and what remains is judged by the top
  // junction alone.
  if (Is_I_Like(s.kind) && Junctions_Differ(s)) {
    Write(": ");
    Top_And_Bottom_Welds(" (DHV-Naht)");
  } else if (s.kind == PROFILE_ANGLE || s.kind == PROFILE_CHANNEL || s.kind == PROFILE_U || s.kind == PROFILE_BOX) {
    Write(" (durchgeschweißt)"_cp);
  } else if (s.through_welded_top) {
    Write(", durchgeschweißt (DHV-Naht)"_cp);
  } else {
    Write(", Kehlnahtdicke a = %s mm", Format_Weld_Throat(s.a_o).c_str());
  }
  Write("\n");
}

// The short values: one or two lines; the counter n places the line breaks
// so that a line holds about five values.
void Printer::Short_Values() {
  const Cross_Section& s = s_;
  Write_Value("%s", P);
  Write_Value("A = %.2lf cm²"_cp, s.A / 100.0);
  Write_Value(", I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, s.I_y / 1e4, s.I_z / 1e4);
  // n starts at 4 although three values are out: it already counts the first optional value, which
  // follows with a plain ", " and leaves n unchanged. Example with I_T, y_s and z_s but neither
  // I_yz nor α: I_T joins at n = 4, y_s raises n to 5, and z_s finds the line full and opens the
  // second line with n = 1.
  int n = 4;
  if (std::fabs(s.I_yz) > SHOWN) {
    Write_Value(", I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, s.I_yz / 1e4);
    // I_yz is the fourth value, so the next optional one is the fifth and still fits; whatever
    // follows that one breaks the line.
    n = 5;
  }
  // The separator before an item: a new line when the line is full (n = 5).
  const auto separator = [&]() {
    if (n == 5) {
      Write_Value("\n%s", P);
      n = 1;
    } else {
      Write_Value(", ");
      ++n;
    }
  };
  const bool alpha = std::fabs(s.alpha) > SHOWN;
  if (alpha) Write_Value(", ║ = %.2lf°"_cp, s.alpha);
  // The limit applies after conversion: I_T must exceed 0.001 cm⁴, which is 10 mm⁴.
  const bool torsion = s.I_T / 1e4 > DIFFERENT;
  if (torsion) {
    if (alpha)
      separator();
    else
      Write_Value(", ");
    Write_Value("I╬\\T╬r = %.2lf cm╬/4╬r"_cp, s.I_T / 1e4);
  }
  const bool y_s = std::fabs(s.y_s) > SHOWN;
  if (y_s) {
    if (alpha || torsion)
      separator();
    else
      Write_Value(", ");
    Write_Value("y╬\\s╬r = %.1lf mm"_cp, s.y_s);
  }
  if (std::fabs(s.z_s) > SHOWN) {
    // z_s is then the first optional value and already counted in n, while separator() would count
    // it again. Taking one off first gives 4, 3, 4, or 5, 4, 5 after I_yz, and z_s stays on the
    // first line. Without this step the second case would break too early.
    if (!alpha && !torsion && !y_s) --n;
    separator();
    Write_Value("z╬\\s╬r = %.1lf mm"_cp, s.z_s);
  }
  if (std::fabs(s.y_M) > SHOWN || std::fabs(s.z_M) > SHOWN) {
    // The two coordinates are written together, so no break can fall between them. n is not
    // advanced because no further value follows.
    if (n == 5)
      Write_Value("\n%s", P);
    else
      Write_Value(", ");
    Write_Value("y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm"_cp, s.y_M, s.z_M);
  }
  Write_Value("\n");
}

// Needs the derived values of a successful check; Print_Cross_Section calls it only then. The
// clear widths depend on the kind, and the lines after them are common to all kinds apart from the
// wording of the centroid.
void Printer::Long_Values() {
  const Cross_Section& s = s_;
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
      break;
    case PROFILE_TRAPEZOID:
      Write_Value("%slichte Profilhöhe d╬\\w╬r = %.1lf mm"_cp, P, s.d_w);
      Write_Value(", lichte Flanschbreite c╬\\f╬r = %.1lf mm\n"_cp, s.c_fo);
      break;
    case PROFILE_BOX:
      Write_Value("%slichte Profilhöhe d╬\\w╬r = %.1lf mm, "_cp, P, s.d_w);
      if (Differ(s.c_fo, s.c_fu))
        Write_Value("lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"_cp, s.c_fo, s.c_fu);
      else
        Write_Value("lichte Flanschbreite c╬\\f╬r = %.1lf mm"_cp, s.c_fo);
      Write_Value("\n");
      break;
    case PROFILE_RHS:
      Write_Value("%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, P, s.d_w);
      if (Differ(s.c_fo, s.c_fu))
        Write_Value("Flanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"_cp, s.c_fo, s.c_fu);
      else
        Write_Value("Flanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm"_cp, s.c_fo);
      Write_Value("\n");
      break;
    default:
      Write_Value("%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, P, s.d_w);
      if (Differ(s.c_fo, s.c_fu))
        Write_Value("%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm\n"_cp,
              P, s.c_fo, s.c_fu);
      else
        Write_Value("%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n"_cp, P, s.c_fo);
      break;
  }
  // These kinds also get the horizontal distance of the centroid; for the others only the distance
  // from the top is given.
  if (s.kind == PROFILE_ANGLE || s.kind == PROFILE_CHANNEL || s.kind == PROFILE_U)
    Write_Value("%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n"_cp, P, s.y_s, s.z_s);
  else
    Write_Value("%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n"_cp, P, s.z_s);
  if (std::fabs(s.y_M) > SHOWN || std::fabs(s.z_M) > SHOWN)
    Write_Value("%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm\n"_cp, P, s.y_M,
          s.z_M);
  Write_Value("%sQuerschnittsfläche A = %.2lf cm²"_cp, P, s.A / 100.0);
  if (s.U > PRESENT) Write_Value(", Umfang U = %.2lf cm", s.U / 10.0);
  Write_Value("\n");
  Write_Value("%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, P, s.I_y / 1e4, s.I_z / 1e4);
  if (std::fabs(s.I_yz) > SHOWN) Write_Value(", I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, s.I_yz / 1e4);
  // The line with the second moments is still open here, so the block begins with its own line
  // break and leaves the end to the common "\n" below. The principal moments are not kept in the
  // record and are computed for this print, whereas the angle comes from the record.
  if (std::fabs(s.alpha) > SHOWN) {
    double first = 0.0, second = 0.0;
    Calc_Principal_Moments(s.I_y, s.I_z, s.I_yz, &first, &second);
    Write_Value("\n%s", P);
    Write_Value("Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r, I╬\\Ë╬r = %.2lf cm╬/4╬r"_cp, first / 1e4, second / 1e4);
    Write_Value(", Hauptachsendrehwinkel ║ = %.2lf°"_cp, s.alpha);
  }
  Write_Value("\n");
  // Both moduli are tested after conversion to cm³, and one above the limit brings the line with
  // both. They stay 0 unless the plastic moduli mode was on during the calculation.
  if (s.W_pl_y / 1000.0 > DIFFERENT || s.W_pl_z / 1000.0 > DIFFERENT)
    Write_Value("%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·, W╬\\pl,z╬r = %.2lf cm·\n"_cp, P, s.W_pl_y / 1000.0,
          s.W_pl_z / 1000.0);
  Write_Value("%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n"_cp, P, s.A_vy / 100.0, s.A_vz / 100.0);
  if (s.I_T / 1e4 > DIFFERENT) Write_Value("%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp, P, s.I_T / 1e4);
}

// The material bit is the gate and the other bits only refine it: options 0x5 prints the material
// and passes 0x4 on, while 0x4 alone prints nothing.
void Print_Material_Option(const Cross_Section& s, std::FILE* list, int with_values, int options) {
  if (options & PRINT_SECTION_MATERIAL)
    Print_Material(&s.material, list, options & PRINT_SECTION_MATERIAL_FLAGS, with_values, "");
}

}  // namespace

void Calc_Principal_Moments(double I_y, double I_z, double I_yz, double* first, double* second) {
  // Equal I_y and I_z: the limit of the angle formula, reached without
  // dividing by their difference, whose sign would be rounding noise.
  const double difference = I_y - I_z;
  // Example for the quotient: I_y = 500, I_z = 200, I_yz = 200 gives tan φ = -400/300, so cos φ =
  // 0.6 and sin φ = -0.8. For I_y = I_z = 100 and I_yz = 20, φ is -π/2 and the results are 120 and
  // 80. The comparison includes equality, so two zero moments also take the first branch and 0/0
  // does not arise.
  const double phi = std::fabs(difference) <= EQUAL_MOMENTS * (I_y + I_z) ? std::copysign(std::numbers::pi / 2.0, -I_yz)
                                                                          : std::atan(-2.0 * I_yz / difference);
  // Continuing the first example: m = 350 and d = 150 · 0.6 = 90.
  const double m = (I_y + I_z) / 2.0, d = difference / 2.0 * std::cos(phi);
  // Here 350 + 90 + 160 = 600, and the second moment is 100. First is not always the larger: I_y =
  // 100, I_z = 300 and I_yz = 0 give 100 and 300. Either pointer may be null if that result is not
  // wanted.
  if (first) *first = m + d - I_yz * std::sin(phi);
  if (second) *second = m - d + I_yz * std::sin(phi);
}

// Trimming comes first because PROFILE_NAME_SIZE bounds the raw field; replacing escape and
// control bytes can make the text longer than that. A null field gives an empty name.
std::string Listed_Profile_Name(const char* name_field) {
  return name_field ? List_Name_Text(Trimmed(name_field, PROFILE_NAME_SIZE)) : std::string();
}

void Print_Cross_Section(Cross_Section* section, std::FILE* list, int detailed, int with_values, int options) {
  if (!section || !list) return;
  Cross_Section& s = *section;
  if (s.source == SECTION_SOURCE_PARAMETRIC) {
    Write_List_Text(list, "%sProfilparameter (%s):\n", P, Trimmed(Get_Profile_Kind_Name(s.kind), 11).c_str());
  } else if (s.source == SECTION_SOURCE_LIBRARY) {
    Write_List_Text(list, "%sProfil  %s", P, Listed_Profile_Name(s.name).c_str());
    // Without values a library profile is complete with its name, so this path leaves before the
    // indent is raised. The line end is written here only when no material follows.
    if (!with_values) {
      if (options & PRINT_SECTION_MATERIAL) {
        Write_List_Text(list, ", ");
        Print_Material_Option(s, list, with_values, options);
      } else {
        Write_List_Text(list, "\n");
      }
      return;
    }
    Write_List_Text(list, "\n");
  } else {
    Print_Material_Option(s, list, with_values, options);
    return;
  }

  // Every return below this point has to put the old indent back, or all later paragraphs of the
  // list would be shifted by 0.3 cm.
  const double indent = Get_Paragraph_Indent();
  Set_Paragraph_Indent(indent + INDENT);
  if (s.kind < PROFILE_FLAT_BAR || s.kind >= PROFILE_KIND_COUNT) {
    Write_List_Text(list, "%s╬HProfil nicht möglich %s\n"_cp, P, Get_Red_Alarm_Marker());
    Set_Paragraph_Indent(indent);
    return;
  }
  Printer printer(list, s);
  // A flat bar's short line without values carries the material on it.
  const bool line_continues = !with_values && (options & PRINT_SECTION_MATERIAL) && s.kind == PROFILE_FLAT_BAR;
  printer.Dimensions(detailed != 0, line_continues);
  if (detailed) printer.Junction_Line();
  if (with_values) {
    // The mode is one value shared by all section calculations. It is restored before the result
    // is looked at, so a failed check leaves it as it was too.
    const int previous = Get_Plastic_Moduli_Mode();
    Set_Plastic_Moduli_Mode(1);
    const int failed = Check_Cross_Section(&s, nullptr, 0, "");
    Set_Plastic_Moduli_Mode(previous);
    // Any nonzero result counts as failure, and then no value is printed, so that incomplete
    // results do not appear in the list.
    if (failed)
      Write_List_Text(list, "%sQuerschnittswerte nicht ermittelbar %s\n", P, Get_Red_Alarm_Marker());
    else if (detailed)
      printer.Long_Values();
    else
      printer.Short_Values();
  }
  // The material continues the open line of the flat bar, so the indent is restored only after it.
  if (line_continues && !detailed) {
    Print_Material_Option(s, list, with_values, options);
    Set_Paragraph_Indent(indent);
    return;
  }
  // Here the order is reversed: the material starts a paragraph of its own and belongs at the
  // indent of the head line, not at that of the dimensions.
  Set_Paragraph_Indent(indent);
  Print_Material_Option(s, list, with_values, options);
}

// Makes no thickness test of its own: it prints a line for each entry Get_Section_Plates returns,
// in that order, and nothing for a count of 0. All plates are judged with the section's one
// material, each by its own thickness.
void Print_Section_Plate_Strengths(const Cross_Section* section, std::FILE* list) {
  if (!section || !list) return;
  Section_Plate plates[SECTION_PLATE_CAPACITY];
  const int count = Get_Section_Plates(*section, plates);
  for (int i = 0; i < count; ++i) Print_Plate_Strength_Band(&section->material, plates[i].t, plates[i].name, list);
}
