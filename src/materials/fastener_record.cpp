#include "materials/fastener_record.h"

#include "materials/fastener_resistance.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "shell/position_file_text.h"

namespace {

// What each block version added.
constexpr int VERSION_SIZES_FROM_M5 = 1;  // version 0 counted the sizes from M12
constexpr int VERSION_COUNTERSINK = 2;
constexpr int VERSION_ELONGATION = 3;
constexpr int VERSION_GIVEN_PRELOAD = 4;
constexpr int VERSION_WASHERS = 5;
constexpr int VERSION_TAPPED_HOLE = 6;
constexpr int VERSION_CLEARANCE_2MM = 7;
constexpr int VERSION_RESERVED_THREE = 8;  // " %d %lf %lf" after the material, dropped
constexpr int VERSION_RESERVED_ONE = 9;    // " %d" after those, dropped
constexpr int VERSION_0_SIZE_OFFSET = SIZE_M12;

// One item of the block's line, in block order (which is not the record's
// field order): the version that added it and its field, an int or a
// double.
struct Block_Item {
  int since;
  int Fastener_Record::*int_field;
  double Fastener_Record::*double_field;
};

using F = Fastener_Record;
constexpr Block_Item BLOCK_ITEMS[] = {
    {0, &F::type, nullptr},
    {0, &F::strength_class, nullptr},
    {0, &F::preloaded, nullptr},
    {0, &F::hole_type, nullptr},
    {0, nullptr, &F::t_ks},
    {0, &F::large_flats, nullptr},
    {0, &F::fitted, nullptr},
    {0, &F::size, nullptr},
    {0, &F::own_strengths, nullptr},
    {0, &F::non_standard, nullptr},
    {0, nullptr, &F::f_yb},
    {0, nullptr, &F::f_ub},
    {0, nullptr, &F::d},
    {0, nullptr, &F::delta_d},
    {0, nullptr, &F::d0},
    {0, nullptr, &F::A},
    {0, nullptr, &F::A_s},
    {0, nullptr, &F::s},
    {0, nullptr, &F::e},
    {0, nullptr, &F::t_p},
    {0, nullptr, &F::d_p},
    {0, nullptr, &F::t_k},
    {0, nullptr, &F::t_m},
    {0, nullptr, &F::f_b_resin},
    {0, nullptr, &F::hole_clearance},
    {0, nullptr, &F::pin_d},
    {0, &F::replaceable_pin, nullptr},
    {0, &F::material_index, nullptr},
    {VERSION_COUNTERSINK, &F::countersunk, nullptr},
    {VERSION_COUNTERSINK, nullptr, &F::t_ms},
    {VERSION_COUNTERSINK, nullptr, &F::head_diameter},
    {VERSION_ELONGATION, nullptr, &F::elongation},
    {VERSION_GIVEN_PRELOAD, nullptr, &F::given_preload},
    {VERSION_WASHERS, &F::washers, nullptr},
    {VERSION_TAPPED_HOLE, &F::tapped_hole, nullptr},
    {VERSION_TAPPED_HOLE, nullptr, &F::engagement},
    {VERSION_CLEARANCE_2MM, &F::clearance_2mm, nullptr},
};

constexpr double INDENT_CM = 0.3;
constexpr double TO_KN = 0.001;
constexpr double TO_CM2 = 0.01;
constexpr double SMALL_LENGTH = 0.001;         // mm; depths and lengths below count as absent
constexpr double PRELOAD_TOLERANCE = 0.1;      // N
constexpr double HV_TENSILE_STRENGTH = 700.1;  // own strengths above: a high-strength bolt

const char* const TYPE_NAMES[] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen", "Ankerschraube"};

// The hole types 1..5 of preloaded bolts, and of the others (the long
// slots, which the page offers only preloaded bolts, by their names as a
// file may hold them).
const char* const PRELOADED_HOLE_NAMES[] = {
    "übergroßes Loch"_cp, "kurzes Langloch quer zur Kraftrichtung", "kurzes Langloch in Kraftrichtung",
    "großes Langloch quer zur Kraftrichtung"_cp, "großes Langloch in Kraftrichtung"_cp};
const char* const PLAIN_HOLE_NAMES[] = {"übergroßes Loch"_cp, "Langloch quer zur Kraftrichtung",
                                        "Langloch in Kraftrichtung", "großes Langloch quer zur Kraftrichtung"_cp,
                                        "großes Langloch in Kraftrichtung"_cp};

// The texts that differ between rivets and pins.
struct Own_Steel_Texts {
  const char* material_format;  // "%s...werkstoff: %s\n"
  const char* (*steel_name)(int);
  const char* suffix;  // subscript of the material lines
  const char* f_y_format;
  const char* f_u_format;
};
const Own_Steel_Texts RIVET_TEXTS = {"%sNietwerkstoff: %s\n", Get_Rivet_Steel_Name, "r",
                                     "%schar. Streckgrenze f╬\\yr╬r = %.1lf N/mm²\n"_cp,
                                     "%schar. Zugfestigkeit f╬\\ur╬r = %.1lf N/mm²\n"_cp};
const Own_Steel_Texts PIN_TEXTS = {"%sBolzenwerkstoff: %s\n", Get_Pin_Steel_Name, "p",
                                   "%schar. Streckgrenze f╬\\yp╬r = %.1lf N/mm²\n"_cp,
                                   "%schar. Zugfestigkeit f╬\\up╬r = %.1lf N/mm²\n"_cp};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

// The material of a rivet or pin: with computing values on a new line; the
// own material as the material lines show it, a catalogue steel by name
// with its strengths in force.
void Print_Own_Steel(const Fastener_Record& f, std::FILE* list, int print_flags, bool computing,
                     const Own_Steel_Texts& texts) {
  const char* const p = List_Line_Prefix;
  if (computing) Write_List_Text(list, "\n");
  if (f.material_index == FASTENER_STEEL_OWN_MATERIAL) {
    Print_Material(&f.material, list, print_flags, computing, texts.suffix);
    return;
  }
  Write_List_Text(list, texts.material_format, p, texts.steel_name(f.material_index));
  if (!computing) return;
  Write_List_Text(list, "%sRechenparameter:\n", p);
  const double indent = Get_Paragraph_Indent();
  Set_Paragraph_Indent(indent + INDENT_CM);
  Write_List_Text(list, texts.f_y_format, p, f.material.f_y);
  Write_List_Text(list, texts.f_u_format, p, f.material.f_u);
  Set_Paragraph_Indent(indent);
}

#pragma GCC diagnostic pop

// "t_k,s = ... mm" and ", t_m,s = ... mm", each when its depth is given.
void Write_Countersink_Depths(const Fastener_Record& f, std::FILE* list) {
  if (f.t_ks > SMALL_LENGTH) Write_List_Text(list, "t╬\\k,s╬r = %.1lf mm"_cp, f.t_ks);
  if (f.t_ms > SMALL_LENGTH) Write_List_Text(list, ", t╬\\m,s╬r = %.1lf mm"_cp, f.t_ms);
}

void Print_Rivet(const Fastener_Record& f, std::FILE* list, int print_flags, bool computing) {
  Print_Own_Steel(f, list, print_flags, computing, RIVET_TEXTS);
  Write_List_Text(list, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm"_cp, List_Line_Prefix, f.d0);
  if (f.countersunk) {
    Write_List_Text(list, ", Senkniet (");
    Write_Countersink_Depths(f, list);
    Write_List_Text(list, ")");
  }
  Write_List_Text(list, "\n");
}

void Print_Pin(const Fastener_Record& f, std::FILE* list, int print_flags, bool computing) {
  Print_Own_Steel(f, list, print_flags, computing, PIN_TEXTS);
  Write_List_Text(list, "%sDurchmesser des Bolzens d = %.1lf mm\n", List_Line_Prefix, f.pin_d);
  Write_List_Text(list, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n"_cp, List_Line_Prefix, f.d0);
}

// f_yb, f_ub and, when asked, the elongation line, indented under the
// caption the caller wrote.
void Write_Bolt_Strengths(const Fastener_Record& f, std::FILE* list, bool elongation, bool stainless) {
  const char* const p = List_Line_Prefix;
  const double indent = Get_Paragraph_Indent();
  Set_Paragraph_Indent(indent + INDENT_CM);
  Write_List_Text(list, "%schar. Streckgrenze f╬\\yb╬r = %.1lf N/mm²\n"_cp, p, f.f_yb);
  Write_List_Text(list, "%schar. Zugfestigkeit f╬\\ub╬r = %.1lf N/mm²\n"_cp, p, f.f_ub);
  if (elongation) {
    if (stainless)
      Write_List_Text(list, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n"_cp, p);
    else
      Write_List_Text(list, "%sBruchdehnung ε╬\\ub╬r = %.1lf N/mm²\n"_cp, p, f.elongation);
  }
  Set_Paragraph_Indent(indent);
}

// Steel or class of a bolt, injection bolt or anchor bolt.  Returns whether
// the list line is still open.
bool Print_Bolt_Steel(const Fastener_Record& f, std::FILE* list, int print_flags, bool computing) {
  const char* const p = List_Line_Prefix;
  const bool anchor = f.type == FASTENER_ANCHOR_BOLT;
  const bool elongation = (print_flags & PRINT_FASTENER_ELONGATION) != 0;
  if (anchor && f.material_index == FASTENER_STEEL_OWN_MATERIAL) {
    Print_Material(&f.material, list, print_flags, computing, "b");
    return false;
  }
  if (anchor && f.material_index >= 0 && f.material_index < FASTENER_STEEL_COUNT) {
    Write_List_Text(list, "%sBewehrungsstahl %s", p, Get_Anchor_Steel_Name(f.material_index));
    if (!computing) return true;
    Write_List_Text(list, "\n");
    Write_List_Text(list, "%sRechenparameter:\n", p);
    Write_Bolt_Strengths(f, list, elongation, false);
    return false;
  }
  const bool stainless = f.strength_class > LAST_CARBON_STEEL_CLASS;
  if (!f.own_strengths) {
    Write_List_Text(list, "Festigkeitsklasse %s", Get_Strength_Class_Name(f.strength_class));
    if (stainless) Write_List_Text(list, " (Edelstahl)");
  }
  if (!computing && !f.own_strengths) return true;
  Write_List_Text(list, "\n");
  Write_List_Text(list, f.own_strengths ? "%sFestigkeiten:\n" : "%sRechenparameter:\n", p);
  const bool with_elongation = elongation && (f.type == FASTENER_BOLT || anchor);
  Write_Bolt_Strengths(f, list, with_elongation, stainless && !f.own_strengths);
  return false;
}

// ", " on an open line, else the prefix at the start of the new one.
void Write_Separator(std::FILE* list, bool open) { Write_List_Text(list, "%s", open ? ", " : List_Line_Prefix); }

void Print_Size_And_Options(const Fastener_Record& f, std::FILE* list) {
  if (f.non_standard)
    Write_List_Text(list, "Schraubengröße nicht normiert"_cp);
  else
    Write_List_Text(list, "Schraubengröße %s"_cp, Get_Bolt_Size_Name(f.size));
  if (f.fitted) Write_List_Text(list, ", Passschraube");
  if (f.tapped_hole) {
    if (f.type == FASTENER_ANCHOR_BOLT) {
      Write_List_Text(list, ", Einbindetiefe Δe = %.1lf mm"_cp, f.engagement);
    } else {
      Write_List_Text(list, ", Bohrloch mit Gewinde");
      if (f.engagement > SMALL_LENGTH) Write_List_Text(list, " (Δe = %.1lf mm)"_cp, f.engagement);
    }
  }
  if (f.clearance_2mm && (f.size == SIZE_M12 || f.size == SIZE_M14)) Write_List_Text(list, ", 2 mm Lochspiel");
  if (f.countersunk) {
    Write_List_Text(list, ", Senkschraube (");
    Write_Countersink_Depths(f, list);
    Write_List_Text(list, ")");
  }
}

// Width across flats and what the list says about the preload
// (EN 1993-1-8 3.6.1).
void Print_Key_Width_And_Preload(const Fastener_Record& f, std::FILE* list, int depth) {
  const char* const p = List_Line_Prefix;
  const bool stainless = f.strength_class > LAST_CARBON_STEEL_CLASS;
  if (!f.large_flats) {
    Write_List_Text(list, "normale Schlüsselweite"_cp);
  } else {
    Write_List_Text(list, "große Schlüsselweite"_cp);
    const bool high_strength = f.own_strengths ? f.f_ub > HV_TENSILE_STRENGTH
                                               : f.strength_class == CLASS_8_8 || f.strength_class == CLASS_10_9;
    if (high_strength) Write_List_Text(list, " (HV-Schraube)");
  }
  if (f.preloaded && f.given_preload > PRELOAD_TOLERANCE) {
    Write_List_Text(list, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
    const double preload = Calc_Preload_From_Fub(f.f_ub, f.A_s, 0.0, nullptr, 0);
    const bool kept = f.given_preload < preload + PRELOAD_TOLERANCE;
    // The given preload against the admissible one as the formula writes it.
    const List_Relation relation = Maximum_Relation(f.given_preload, preload, kept, false);
    const Relation_Decimals d = Decimals_Against_Limit(f.given_preload * TO_KN, relation, preload * TO_KN, 1, 1);
    Write_List_Text(list, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.*lf kN  %s  zul "_cp, p, d.value,
                    f.given_preload * TO_KN, List_Relation_Sign(relation));
    Calc_Preload_From_Fub(f.f_ub, f.A_s, 0.0, list, depth, d.limit);
    Write_List_Text(list, "  %s", kept ? Get_Ok_Marker() : Get_Not_Ok_Marker());
  } else if (f.preloaded) {
    Write_List_Text(list, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
    Write_List_Text(list, "\n%sVorspannkraft ", p);
    Calc_Preload_From_Fub(f.f_ub, f.A_s, 0.0, list, depth);
  } else if (f.preload_possible) {
    Write_List_Text(list, ", vorgespannt");
    if (!stainless) {
      Write_List_Text(list, " (zur Info: Regelvorspannkraft ");
      Calc_Preload_From_Fyb(f.f_yb, f.A_s, list, depth);
      Write_List_Text(list, ")");
    }
  } else if (!stainless) {
    Write_List_Text(list, " (zur Info: Vorspannkraft gegen Lockern ");
    Calc_Half_Preload_From_Fyb(f.f_yb, f.A_s, list, depth);
    Write_List_Text(list, ")");
  }
}

// The hole line; nothing for a normal hole of a catalogue bolt without
// computing values.
void Print_Hole(const Fastener_Record& f, std::FILE* list, bool computing) {
  const char* const p = List_Line_Prefix;
  if (f.hole_type == HOLE_NORMAL) {
    if (!computing && !f.non_standard) return;
    Write_List_Text(list, "%snormales Lochspiel", p);
    if (f.non_standard) {
      const double catalogue =
          f.fitted || !Is_Catalogue_Size(f.reference_size) ? 0.0 : Bolt_Size_Table[f.reference_size].normal_clearance;
      if (f.delta_d > catalogue + SMALL_LENGTH) {
        const Relation_Line r = Format_Relation(f.delta_d, List_Relation::greater, catalogue, 1, 1);
        Write_List_Text(list, " (Nennlochspiel Δd = %s mm %s %s mm %s)"_cp, r.value.c_str(), r.sign, r.limit.c_str(),
                        Get_Purple_Alarm_Marker());
      }
    }
  } else {
    // The hole's size as stored, with the digits that state it (an
    // oversized hole of 2.04 mm is no hole of 2.0 mm).
    Write_List_Text(list, "%s%s", p, Get_Hole_Name(f.hole_type, f.preloaded));
    if (f.hole_type == HOLE_OVERSIZED)
      Write_List_Text(list, " (Lochspiel Δd╬\\groß╬r = %.*lf mm)"_cp, Decimals_Echoing_Value(f.hole_clearance, 1),
                      f.hole_clearance);
    else
      Write_List_Text(list, " (Lochlänge d╬\\L╬r = %.*lf mm)"_cp, Decimals_Echoing_Value(f.hole_clearance + f.d, 1),
                      f.hole_clearance + f.d);
  }
  Write_List_Text(list, "\n");
}

void Print_Dimensions(const Fastener_Record& f, std::FILE* list) {
  const char* const p = List_Line_Prefix;
  const bool anchor = f.type == FASTENER_ANCHOR_BOLT;
  Write_List_Text(list, f.non_standard ? "%sAbmessungen:\n" : "%sRechenparameter:\n", p);
  const double indent = Get_Paragraph_Indent();
  Set_Paragraph_Indent(indent + INDENT_CM);
  // The hole's clearance by its name: an oversized hole's Δd_groß, else
  // the normal hole's Δd; each size with the digits that state it.
  const bool oversized = f.hole_type == HOLE_OVERSIZED;
  const double clearance = oversized ? f.hole_clearance : f.delta_d;
  Write_List_Text(list, "%sSchaftdurchmesser d = %.*lf mm,", p, Decimals_Echoing_Value(f.d, 1), f.d);
  Write_List_Text(list, "  %s = %.*lf mm  →  Lochdurchmesser d╬\\0╬r = %.*lf mm\n"_cp,
                  oversized ? "Lochspiel Δd╬\\groß╬r"_cp : "Nennlochspiel Δd"_cp, Decimals_Echoing_Value(clearance, 1),
                  clearance, Decimals_Echoing_Value(f.d + clearance, 1), f.d + clearance);
  Write_List_Text(list, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n"_cp, p, f.A * TO_CM2);
  Write_List_Text(list, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n"_cp, p, f.A_s * TO_CM2);
  if (anchor) {
    Write_List_Text(list, "%sDurchmesser der Schraubenmutter (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"_cp, p, f.s);
    Write_List_Text(list, "%sDurchmesser der Schraubenmutter (Eckenmaß) d╬\\e╬r = %.2lf mm\n"_cp, p, f.e);
  } else {
    Write_List_Text(list, "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"_cp, p, f.s);
    Write_List_Text(list, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n"_cp, p, f.e);
    Write_List_Text(list, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n"_cp, p, f.t_k);
  }
  Write_List_Text(list, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n"_cp, p, f.t_m);
  Write_List_Text(list, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n"_cp, p, f.d_p);
  Write_List_Text(list, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n"_cp, p, f.t_p);
  if (!anchor) Write_List_Text(list, "%sUnterlegscheibe %sseitig\n", p, f.washers == 1 ? "ein" : "beid");
  Set_Paragraph_Indent(indent);
}

void Print_Bolt(const Fastener_Record& f, int shear_plane, int print_flags, std::FILE* list, int depth) {
  const bool computing = depth != 0;
  bool open = Print_Bolt_Steel(f, list, print_flags, computing);
  if (!(print_flags & PRINT_FASTENER_NO_SIZE)) {
    Write_Separator(list, open);
    Print_Size_And_Options(f, list);
    open = true;
  }
  if (!(print_flags & PRINT_FASTENER_NO_KEY_WIDTH)) {
    Write_Separator(list, open);
    Print_Key_Width_And_Preload(f, list, depth);
  }
  Write_List_Text(list, "\n");
  Print_Hole(f, list, computing);
  if (computing || f.non_standard) Print_Dimensions(f, list);
  if (f.type == FASTENER_INJECTION_BOLT)
    Write_List_Text(list, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n"_cp, List_Line_Prefix,
                    f.f_b_resin);
  if (f.type == FASTENER_BOLT && shear_plane >= SHEAR_PLANE_SHANK)
    Write_List_Text(list, "%s%s in der Scherfuge\n", List_Line_Prefix,
                    shear_plane == SHEAR_PLANE_THREAD ? "Gewinde" : "Schaft");
}

// Type, size, strength class and hole type select rows of the catalogue and
// of the list's texts; a value outside them is a damaged block.  The
// material index is free: anchor bolts keep their strength class in it.
// The rows an item of a block of the version selects: false for an item
// that selects none.  Version 0 counted the sizes from M12.
bool Catalogue_Rows(int Fastener_Record::*field, int version, int* lowest, int* highest) {
  *lowest = 0;
  if (field == &F::type) {
    *lowest = FASTENER_BOLT;
    *highest = FASTENER_ANCHOR_BOLT;
  } else if (field == &F::size) {
    *highest = BOLT_SIZE_COUNT - 1 - (version < VERSION_SIZES_FROM_M5 ? VERSION_0_SIZE_OFFSET : 0);
  } else if (field == &F::strength_class) {
    *highest = STRENGTH_CLASS_COUNT - 1;
  } else if (field == &F::hole_type) {
    *lowest = HOLE_NORMAL;
    *highest = HOLE_LONG_SLOT_LONGITUDINAL;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void Init_Fastener(Fastener_Record* fastener) {
  if (!fastener) return;
  *fastener = Fastener_Record{};
  Init_Material(&fastener->material);
}

void Copy_Fastener(const Fastener_Record* source, Fastener_Record* destination) {
  if (!source || !destination) return;
  *destination = *source;
  Copy_Material(&source->material, &destination->material);
}

int Write_Fastener(std::FILE* file, const Fastener_Record* fastener) {
  if (!file || !fastener) return 1;
  if (std::fprintf(file, " %d\n", FASTENER_BLOCK_VERSION) < 0) return 1;
  for (const Block_Item& item : BLOCK_ITEMS) {
    const int written = item.int_field ? std::fprintf(file, " %d", fastener->*item.int_field)
                                       : Write_Position_Items(file, " %lf", fastener->*item.double_field);
    if (written < 0) return 1;
  }
  if (std::fprintf(file, "\n") < 0) return 1;
  if (Write_Material(file, &fastener->material)) return 1;
  return std::fprintf(file, " 0 0.0 0.0 0\n") < 0 ? 1 : 0;
}

int Read_Fastener(File_Words& file, Fastener_Record* fastener) {
  if (!fastener) return 1;
  int version = 0;
  if (!Read_Block_Version(file, &version, FASTENER_BLOCK_VERSION)) return 1;

  Fastener_Record f = *fastener;
  for (const Block_Item& item : BLOCK_ITEMS) {
    if (item.since > version) break;  // the items are in the order the versions added them
    int lowest = 0, highest = 0;
    const bool read = !item.int_field ? Read_Block_Number(file, &(f.*item.double_field))
                      : Catalogue_Rows(item.int_field, version, &lowest, &highest)
                          ? Read_Block_Switch(file, &(f.*item.int_field), lowest, highest)
                          : Read_Block_Number(file, &(f.*item.int_field));
    if (!read) return 1;
  }
  // Version 0 counted the sizes from M12: the offset is added to a size
  // that has a row after it (Catalogue_Rows), so that it cannot overflow.
  if (version < VERSION_SIZES_FROM_M5) f.size += VERSION_0_SIZE_OFFSET;
  if (Read_Material(file, &f.material)) return 1;
  int reserved_int = 0;
  double reserved_a = 0.0, reserved_b = 0.0;
  if (version >= VERSION_RESERVED_THREE &&
      (!Read_Block_Number(file, &reserved_int) || !Read_Block_Numbers(file, {&reserved_a, &reserved_b})))
    return 1;
  if (version >= VERSION_RESERVED_ONE && !Read_Block_Number(file, &reserved_int)) return 1;
  *fastener = f;
  return 0;
}

void Print_Fastener(const Fastener_Record* fastener, int shear_plane, int print_flags, std::FILE* list, int depth) {
  if (!fastener || !list || fastener->type < FASTENER_BOLT || fastener->type > FASTENER_ANCHOR_BOLT) return;
  const Fastener_Record& f = *fastener;
  if (print_flags == 0)
    Write_List_Text(list, "%s%s%s: ", List_Line_Prefix, TYPE_NAMES[f.type],
                    f.type == FASTENER_PIN && f.replaceable_pin ? ", austauschbar" : "");
  if (f.type == FASTENER_RIVET)
    Print_Rivet(f, list, print_flags, depth != 0);
  else if (f.type == FASTENER_PIN)
    Print_Pin(f, list, print_flags, depth != 0);
  else
    Print_Bolt(f, shear_plane, print_flags, list, depth);
}

const char* Get_Hole_Name(int hole_type, int preloaded) {
  if (hole_type == HOLE_NORMAL) return "normales Loch";
  if (hole_type < HOLE_OVERSIZED || hole_type > HOLE_LONG_SLOT_LONGITUDINAL) return "";
  return (preloaded ? PRELOADED_HOLE_NAMES : PLAIN_HOLE_NAMES)[hole_type - 1];
}
