/*
 * Prints the EN 1993 values of the annex in force as list tables. Each table function returns at
 * once without a stream, then fetches the group and refreshes the shared rule flags through
 * Prepare_Printout, and only then asks Shown what to print. Write_Table_Start writes a complete
 * title block and opens the table block, the row helpers fill it, and the table function closes
 * it. The annex values are only read here.
 */
#include "materials/nad_ec3_printouts.h"

#include "materials/nad_ec3_group.h"
#include "materials/nad_set.h"
#include "materials/norm_designations.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/oli_layout.h"
#include "platform/cp850_text.h"

namespace {

// Labels of the factors: gamma with the subscript of the list writer's
// in-text escapes.
constexpr const char* GAMMA_M0 = "γ╬\\M0╬r"_cp;
constexpr const char* GAMMA_M1 = "γ╬\\M1╬r"_cp;
constexpr const char* GAMMA_M2 = "γ╬\\M2╬r"_cp;
constexpr const char* GAMMA_M_FI = "γ╬\\M,fi╬r"_cp;
constexpr const char* GAMMA_MF = "γ╬\\Mf╬r"_cp;
constexpr const char* GAMMA_M_SER = "γ╬\\M,ser╬r"_cp;
constexpr const char* E0_L = "e╬\\0╬r/L"_cp;
constexpr const char* CHI_LT = "χ╬\\LT╬r"_cp;
constexpr const char* LAMBDA_LT_0 = "λ╬\\LT,0╬r"_cp;
constexpr const char* K_C = "k╬\\c╬r"_cp;

// The three meanings serve both the persistent and the accidental rows, so the wording of the two
// situations stays the same.
constexpr const char* CROSS_SECTION_FAILURE = "Querschnittsversagen";
constexpr const char* STABILITY_FAILURE = "Stabilitätsversagen"_cp;
constexpr const char* FRACTURE_IN_TENSION = "Bruchversagen infolge Zug";

// In the order of e0_elastic and e0_plastic, because one loop index picks the name and both
// denominators.
constexpr const char* CURVE_NAMES[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                        "Knicklinie d"};

// Reads the flags left by the last Select_NAD_Rules_Shown, so the answer fits the running
// application only after Prepare_Printout. The rule is the array index itself; a new rule needs
// NAD_EC3_RULE_COUNT raised with it.
bool Shown(NAD_EC3_Rule rule) { return NAD_EC3_Rules_Shown[rule] != 0; }

// The title block naming the standard and the annex in force, then the list
// moved up by half a centimetre.
void Write_Title_Block(std::FILE* list, int norm_code) {
  Write_Table_Block_Start(list, 0, 0, 1);
  Print_If_File(list, " %s", Get_Norm_Designation(norm_code, 0, 0));
  // The pointer from c_str() is used up within this statement, so a temporary string is still
  // alive; don't store the pointer.
  Print_If_File(list, ", NA %s", List_Name_Text(Get_Active_NAD_Name()).c_str());
  Print_If_File(list, "\n0 0 -1 -1\n");
  Write_Table_Block_End(list);
  OLI_setYPositionCM(list, 1, -0.5);
}

// The title block of the standard, then the start of the table block with
// its column line.
void Write_Table_Start(std::FILE* list, int norm_code) {
  Write_Title_Block(list, norm_code);
  // This block stays open for the caller's rows; the caller must end it with
  // Write_Table_Block_End.
  Write_Table_Block_Start(list, 0, 0, 0);
  Print_If_File(list, "1 0 -1 -1 2\n 12 42\n");
  Print_If_File(list, " Kapitel      Wert                          Bedeutung\n");
}

// The text is passed as an argument, not as the format, so a percent sign in it would print as
// itself. The row brings its own line end.
void Write_Text_Row(std::FILE* list, const char* text) { Print_If_File(list, "%s", text); }

// The label field is cut at 11 characters, and the subscript escapes count towards them: a longer
// label would lose its closing escape. A value of 1.1 prints as "1.10 ".
void Write_Factor_Row(std::FILE* list, const char* label, double value, const char* meaning) {
  Print_List_Cells(list, "              %-11.11s = %-5.2lf               %-40s\n", label, value, meaning);
}

void Write_Imperfection_Rows(std::FILE* list, const EC3_1_Block& b) {
  Write_Text_Row(list, " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"_cp);
  // With the default denominators the first row reads 1/350 elastic and 1/300 plastic for
  // Knicklinie a0. Denominators are printed without decimals, so a fraction would be rounded.
  for (int curve = 0; curve < 5; ++curve)
    Print_List_Cells(list, "              %s = 1/%-3.0lf  %s = 1/%-3.0lf    %-40s\n", E0_L, b.e0_elastic[curve], E0_L,
                  b.e0_plastic[curve], CURVE_NAMES[curve]);
}

void Write_Partial_Factor_Rows(std::FILE* list, const EC3_1_Block& b) {
  // The short heading leaves out the design situation. Application 151, when selected by number,
  // has rules 0, 1, 4 and 5 and so gets the long heading, followed by the accidental rows below.
  Write_Text_Row(list, Shown(RULE_BOLTS_WELDS_PLATES)
                           ? " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"_cp
                           : " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_cp);
  Write_Factor_Row(list, GAMMA_M0, b.gamma_M0, CROSS_SECTION_FAILURE);
  Write_Factor_Row(list, GAMMA_M1, b.gamma_M1, STABILITY_FAILURE);
  if (Shown(RULE_GAMMA_M2)) {
    Write_Factor_Row(list, GAMMA_M2, b.gamma_M2, FRACTURE_IN_TENSION);
    // Nested under gamma_M2 because these two lines continue the meaning column of that row and
    // would make no sense without it.
    if (Shown(RULE_BOLTS_WELDS_PLATES)) {
      Write_Text_Row(list, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
      Write_Text_Row(list, "                                            Schweißnähten, Blechen auf Lochleibung\n"_cp);
    }
  }
  if (Shown(RULE_ACCIDENTAL)) {
    Write_Text_Row(list, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_cp);
    Write_Factor_Row(list, GAMMA_M0, b.gamma_M0_accidental, CROSS_SECTION_FAILURE);
    Write_Factor_Row(list, GAMMA_M1, b.gamma_M1_accidental, STABILITY_FAILURE);
    // The accidental gamma_M2 needs both rules: with rules 0 and 4 alone, only gamma_M0 and
    // gamma_M1 appear in each situation.
    if (Shown(RULE_GAMMA_M2)) Write_Factor_Row(list, GAMMA_M2, b.gamma_M2_accidental, FRACTURE_IN_TENSION);
  }
}

void Write_Lateral_Torsional_Rows(std::FILE* list, const EC3_1_Block& b) {
  Write_Text_Row(list, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
  // Both formats must keep exactly one %s, since they share the argument CHI_LT.
  Print_If_File(list,
                b.apply_f_to_chi_LT ? "              von %s ansetzen              Allgemeiner Fall\n"
                                    : "              von %s nicht ansetzen        Allgemeiner Fall\n",
                CHI_LT);
  Print_List_Cells(list, " 6.3.2.3(1)   %s = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n", LAMBDA_LT_0,
                b.lambda_LT_0);
  Print_List_Cells(list, "              %s = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", "β"_cp, b.beta);
  // The order sets the precedence: a given f hides both k_c variants, and the fixed k_c is printed
  // only when both switches are 0. The defaults (f_given 0, k_c_from_table_6_6 1) give the Table
  // 6.6 row.
  if (b.f_given)
    Print_List_Cells(list, " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors %s\n", b.f,
                  CHI_LT);
  else if (b.k_c_from_table_6_6)
    Print_If_File(list, " 6.3.2.3(2)   Beiwert %s aus Tabelle 6.6    Berechnung des Abminderungsfaktors %s\n", K_C,
                  CHI_LT);
  else
    Print_List_Cells(list, " 6.3.2.3(2)   Beiwert %s = %-5.3lf            Berechnung des Abminderungsfaktor %s\n", K_C,
                  b.k_c, CHI_LT);
}

// The group in force and the rule flags of the running application.
const NAD_EC3_Group& Prepare_Printout() {
  const NAD_EC3_Group& group = Get_NAD_EC3_Parameters();
  // Recomputed for each table, so no table depends on another having been printed first.
  Select_NAD_Rules_Shown();
  return group;
}

}  // namespace

void Write_NAD_Load_Note(std::FILE* list) {
  if (!list) return;
  const char* problem = Get_NAD_Load_Problem();
  if (problem) Write_Failure_Line(list, problem);
}

void Print_NAD_EN1993_1_1_Table(std::FILE* list) {
  if (!list) return;
  const EC3_1_Block& b = Prepare_Printout().ec3_1;
  // The other table functions do not write this note; a caller printing one of them without this
  // table has to call Write_NAD_Load_Note itself.
  Write_NAD_Load_Note(list);
  Write_Table_Start(list, NORM_EN1993_1_1);
  if (Shown(RULE_IMPERFECTIONS)) Write_Imperfection_Rows(list, b);
  if (Shown(RULE_STEEL_FACTORS)) Write_Partial_Factor_Rows(list, b);
  if (Shown(RULE_LATERAL_TORSIONAL)) Write_Lateral_Torsional_Rows(list, b);
  Write_Table_Block_End(list);

  // The first table is already closed here, so leaving early keeps the list complete; the fire
  // table opens its own title and table block.
  if (!Shown(RULE_FIRE)) return;
  Write_Table_Start(list, NORM_EN1993_1_2);
  Write_Text_Row(list, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_cp);
  Write_Factor_Row(list, GAMMA_M_FI, b.gamma_M_fi, "mechanisches Versagen");
  Write_Table_Block_End(list);
}

void Print_NAD_EN1993_1_5_Table(std::FILE* list) {
  if (!list) return;
  const EC3_8_Block& b = Prepare_Printout().ec3_8;
  // Tested before anything is written, so a hidden table leaves no title either, unlike the EN
  // 1993-1-1 table.
  if (!Shown(RULE_EN1993_1_5)) return;
  Write_Table_Start(list, NORM_EN1993_1_5);
  Print_If_File(list, " 3.1(1)       Anmerkung %d                   %s\n", b.shear_lag_note,
                "zur Berücksichtigung der Schubverzerrungen"_cp);
  Print_List_Cells(list, " 5.1(2)       %s = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
                "η"_cp, b.eta);
  Write_Table_Block_End(list);
}

void Print_NAD_EN1993_1_9_Table(std::FILE* list) {
  if (!list) return;
  const EC3_8_Block& b = Prepare_Printout().ec3_8;
  if (!Shown(RULE_EN1993_1_9)) return;
  Write_Table_Start(list, NORM_EN1993_1_9);
  Write_Text_Row(list, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"_cp);
  Write_Text_Row(list, "              niedrig        hoch           \n");
  const char* method_names[2] = {"Schadenstoleranz", "Versagen ohne Vorankündigung"_cp};
  // Rows run over the assessment method and columns over the consequence class, the transpose of
  // the storage order. The defaults print 1.00 and 1.15 for Schadenstoleranz, then 1.15 and 1.35.
  for (int method : {ASSESSMENT_DAMAGE_TOLERANT, ASSESSMENT_SAFE_LIFE})
    Print_List_Cells(list, "              %s = %-5.2lf    %s = %-5.2lf    %s\n", GAMMA_MF,
                  b.gamma_Mf[CONSEQUENCE_LOW][method], GAMMA_MF, b.gamma_Mf[CONSEQUENCE_HIGH][method],
                  method_names[method]);
  Write_Table_Block_End(list);
}

void Print_NAD_EN1993_6_Table(std::FILE* list) {
  if (!list) return;
  const EC3_8_Block& b = Prepare_Printout().ec3_8;
  if (!Shown(RULE_EN1993_6)) return;
  Write_Table_Start(list, NORM_EN1993_6);
  Print_List_Cells(list, " 7.5(1)       %s  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n", GAMMA_M_SER,
                b.gamma_M_ser);
  Write_Table_Block_End(list);
}
