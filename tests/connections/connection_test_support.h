// Shared ground of the connection tests: a known annex in force (the
// recommended values unless a test switches to the German annex), partial
// factors and plates as the producers fill them, and the lines of a
// captured list with the paragraph indent each stands at.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>

#include "connections/bolted_connection.h"
#include "connections/bolted_connection_verification.h"
#include "materials/annex_tree.h"
#include "materials/list_lines.h"
#include "materials/steel_grades.h"
#include "output/list_capture.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "support/code_page_text.h"

namespace connection_test {

using materials_test::List_Text_Of;

// Grade indices of the built-in table (steel_grades.cpp: rows 0, 1, 2).
inline constexpr int GRADE_S235 = 0;
inline constexpr int GRADE_S275 = 1;
inline constexpr int GRADE_S355 = 2;

// Half a unit of the last printed decimal of a kN value with two decimals,
// in N: list values checked against hand calculations rounded as printed.
inline constexpr double HALF_CENTI_KN = 5.0;
// Hand calculations carried to more digits than the code's doubles differ
// from them only by rounding.
inline constexpr double CLOSED_FORM = 1e-9;

// The partial factors of the tables of the connection tests: gamma_M0,
// gamma_M4, gamma_M6,ser 1.0, gamma_M2 1.25 (EN 1993-1-8 Table 2.1).
inline Partial_Safety_Factors Standard_Factors() {
  Partial_Safety_Factors f;
  Clear_Safety_Factors(&f);
  f.gamma_M0 = 1.0;
  f.gamma_M1 = 1.0;
  f.gamma_M2 = 1.25;
  f.gamma_M4 = 1.0;
  f.gamma_M6_ser = 1.0;
  return f;
}

// A plate of a built-in grade and thickness, strengths not yet derived (the
// input check derives them, as Check_Plate does for the producer).
inline Plate_Record Plate(int grade, double t) {
  Plate_Record p;
  Init_Plate(&p);
  p.material.grade = grade;
  p.t = t;
  return p;
}

// The same with the strengths in force for t, for direct calls of the
// resistance functions.
inline Plate_Record Derived_Plate(int grade, double t) {
  Plate_Record p = Plate(grade, t);
  Update_Material_Strengths(&p.material, t, nullptr, 0, nullptr);
  return p;
}

// Lines of a list whose text blocks carry an indent: each text line as
// "[<indent cm>] <text>\n", read back from the paragraph records
// (docs/list-format.md).
inline std::string Indented_Lines(const std::string& list) {
  std::istringstream in(list);
  std::string line, out;
  double indent = 0.0;
  // Reads one paragraph record after its flag word.
  const auto read_record = [&](unsigned flags) {
    std::string item;
    std::getline(in, item);  // style
    if (flags & 0x10) std::getline(in, item);
    indent = 0.0;
    if (flags & 0x20) {
      std::getline(in, item);
      int unit = 0;
      std::sscanf(item.c_str(), "%d %lf", &unit, &indent);
    }
  };
  while (std::getline(in, line)) {
    if (line == "#SHOWPARA") {
      std::getline(in, line);
      read_record(static_cast<unsigned>(std::stoul(line, nullptr, 16)));
    } else if (line == "#END_OF_TEXT") {
      std::getline(in, line);  // block-end record
      if (std::stoul(line, nullptr, 16) & 0x4) {
        std::getline(in, line);
        read_record(static_cast<unsigned>(std::stoul(line, nullptr, 16)));
      }
    } else if (!line.empty() && line[0] == ' ') {
      char prefix[16];
      std::snprintf(prefix, sizeof prefix, "[%.1f]", indent);
      out += prefix + line + "\n";
    }
  }
  return out;
}

// The list a writer produces, as Indented_Lines.
template <typename Write>
std::string Indented_List_Of(Write write) {
  output_test::List_Capture list;
  write(list.get());
  Close_Text_Block(list.get());
  return Indented_Lines(list.text());
}

// Runs a verification of the record with a list at the depth and once more
// on a copy without; both must end with the same record and result.
// Returns the text lines and the result.
template <typename Record>
std::string Listed_And_Silent(Record& record, int (*verify)(Record*, std::FILE*, int), int depth, int* result) {
  Record silent = record;
  const std::string lines = List_Text_Of([&](std::FILE* list) { *result = verify(&record, list, depth); });
  EXPECT_EQ(verify(&silent, nullptr, depth), *result);
  EXPECT_EQ(silent, record);
  return lines;
}

// Verdict markers as the lines end.
inline std::string Ok() { return Get_Ok_Marker(); }
inline std::string Not_Ok() { return Get_Not_Ok_Marker(); }
inline std::string Red() { return Get_Red_Alarm_Marker(); }
inline std::string Purple() { return Get_Purple_Alarm_Marker(); }

// The calculation-error line naming a divisor (symbol in UTF-8).
inline std::string Divisor_Error_Line(const std::string& text) {
  output_test::List_Capture list;
  Write_Calculation_Error_Line(list.get(), Cp(text).c_str());
  Close_Text_Block(list.get());
  return materials_test::Text_Lines(list.text());
}

// Every test runs under a known annex with the list writer ready.
class Connection_Test : public annex_test::Known_Annex_Test {
 protected:
  void SetUp() override {
    Known_Annex_Test::SetUp();
    Set_Paragraph_Indent(0.0);
    EC3_1_8_Note_Flag = 0;
  }

  // The rail fastening's record: an M16 8.8 bolt with the shank in the
  // shear plane through two 20 mm plates of S235, edge distance e_s 25 mm,
  // F_v,Ed 10 kN, plate 2 not verified, the factors of the tables.
  Bolted_Connection Rail_Bolt() const {
    Bolted_Connection r;
    Init_Bolted_Connection(&r);
    r.fastener.type = FASTENER_BOLT;
    r.fastener.size = 5;  // M16
    r.fastener.strength_class = CLASS_8_8;
    r.plate_1 = Plate(GRADE_S235, 20.0);
    r.plate_2 = Plate(GRADE_S235, 20.0);
    r.tension_category = 0;
    r.option_flags = CONNECTION_PLATE_2_NOT_VERIFIED;
    r.e1_1 = 25.0;
    r.e1_2 = 40.0;
    r.no_distance_check = 1;
    r.F_v_Ed = 10000.0;
    r.protocol_details = 1;
    r.forces_given = 1;
    r.factors = &factors_;
    return r;
  }

  // Verifies the record with a list at the depth and once more without;
  // both must end with the same record and result, and the result is error
  // bit 1.  Returns the text lines; the result where asked.
  static std::string Verify(Bolted_Connection& r, int depth, int* result = nullptr) {
    int listed = -1;
    const std::string lines = Listed_And_Silent(r, Verify_Bolted_Connection, depth, &listed);
    EXPECT_EQ(listed, r.error_bits & CONNECTION_FAILED);
    if (result) *result = listed;
    return lines;
  }

  Partial_Safety_Factors factors_ = Standard_Factors();
};

}  // namespace connection_test
