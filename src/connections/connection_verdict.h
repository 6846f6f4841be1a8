// What every check of a connection shares: the verdict of an effect E
// against a resistance R, the utilisation rules, the running maximum of the
// connection checks, the partial factors (and other divisors) a resistance
// may divide by, and the indent steps of the detailed list.
//
// A check ends in one of three ways:
// - a resistance below -0.001, or one that could not be formed: the check's
//   red error line; the record's maximum becomes -1 and it gets the check's
//   error bits;
// - a resistance within +-0.001: the purple line that the check is not
//   made; no utilisation and no failure -- unless the check's lines say
//   that a zero resistance under an acting effect fails (a weld that is
//   there and carries a stress: its strength came out as 0): then the same
//   line with the red alarm marker, which notes it as the reason of the
//   failed run (output/verdict_reasons.h), and the check fails as for an
//   invalid resistance;
// - otherwise U = E/R after Round_Utilisation (1 < U < 1.001 taken as
//   exactly 1), the utilisation line with "ok" or "nicht ok !!"; a U that
//   is NaN or infinite is no utilisation: the calculation-error line in its
//   place and the check fails as for an invalid resistance.
// The record's maximum U_max is a running maximum by
// Raise_Utilisation_Maximum (output/utilisation.h): a failure (-1) stays for
// the rest of the verification.
// The lines are written only with a list; the results are the same without.
#pragma once

#include <cstdio>

// A resistance whose magnitude is below this is none: the check is not made.
inline constexpr double ZERO_RESISTANCE = 0.001;
// A force (N) or moment (kN·mm) up to this counts as zero.
inline constexpr double ZERO_ACTION = 0.001;
// One indent step of the detailed list, cm.
inline constexpr double CHECK_INDENT_CM = 0.3;

// Results of the resistance functions.
inline constexpr int RESISTANCE_VALID = 0;
inline constexpr int RESISTANCE_NEGATIVE = 1;   // below -0.001; the caller writes its error line
inline constexpr int RESISTANCE_NO_DIVISOR = 2; // not formed: a factor it divides by is missing or at most
                                                // 0.001; the calculation-error line is written

// Marks the check failed: U_max = UTILISATION_FAILED (-1) and the bits
// added to error_bits.
void Fail_Check(double& U_max, int& error_bits, int failure_bits);

// Takes a computed utilisation.  Finite: rounds *U (Round_Utilisation),
// raises U_max (Raise_Utilisation_Maximum: a finite U below -0.001 is a
// failure there too) and returns 1.  NaN or infinite: writes the
// calculation-error line (Write_Non_Finite_Utilisation_Line) in place of
// the verdict line, fails the check and returns 0.
int Take_Utilisation(std::FILE* list, double* U, double& U_max, int& error_bits, int failure_bits);

// Whether a resistance can divide by a factor: given and above
// MIN_PARTIAL_FACTOR (NaN is not).  Otherwise writes the calculation-error
// line naming it, "(<name> ≤ 0.001)", or "(<name> nicht gegeben)" when the
// value is absent (no factor block linked), and returns 0.  name: the
// symbol in list text, e.g. "γ╬\M2╬r".
int Usable_Divisor(std::FILE* list, const double* value, const char* name);

// The texts of one check.  Each format begins with List_Line_Prefix.
struct Check_Lines {
  const char* error;        // prefix, red alarm marker; ends the line
  const char* not_made;     // prefix, purple alarm marker; ends the line
  const char* utilisation;  // prefix, E, the sign of E to R, R, U and the sign of U to 1, each "%s" as
                            // Format_Resistance_Verdict writes them ("→  U %s  %s  1"); the marker follows
  double scale;             // printed value per computed one (0.001: N to kN, kN·mm to kNm)
  int E_decimals;           // the line's decimals of E and R, more where they would read against the sign
  int R_decimals;           // (Format_Resistance_Verdict)
  bool zero_fails = false;  // a resistance within +-0.001 under an effect above ZERO_ACTION fails the check
};

enum class Check_Outcome {
  utilisation,  // U was computed and taken
  not_made,     // zero resistance
  failed,       // invalid resistance or no utilisation
};

// The verdict of effect E against resistance R (same unit), by the rules
// above.  status: the resistance function's result (RESISTANCE_*); with
// RESISTANCE_NO_DIVISOR its line has been written and only the failure is
// recorded.  The utilisation line ends with "  " and the marker.
Check_Outcome Write_Check_Verdict(std::FILE* list, const Check_Lines& lines, int status, double E, double R,
                                  double& U_max, int& error_bits, int failure_bits);

// ": " between a quantity's name and its formula at depth 2 and more, the
// empty text below.
const char* Formula_Separator(int depth);

// One indent step (CHECK_INDENT_CM) for the lifetime of the object when
// active; the indent it found is set back at the end.
class Indent_Step {
 public:
  explicit Indent_Step(bool active);
  ~Indent_Step();
  Indent_Step(const Indent_Step&) = delete;
  Indent_Step& operator=(const Indent_Step&) = delete;

 private:
  bool active_;
  double saved_;
};
