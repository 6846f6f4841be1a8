#include "position/crane_rail.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "cross_sections/cross_section.h"
#include "cross_sections/weld_throat_text.h"
#include "materials/fastener_admissibility.h"
#include "materials/fastener_catalogue.h"
#include "output/list_text_writer.h"
#include "platform/cp850_text.h"
#include "shell/position_file_text.h"
#include "shell/block_switches.h"
#include "position/file_version.h"

namespace {

// Dimensions of a rail within this of its table's are the table's.
constexpr double RAIL_TABLE_TOLERANCE = 0.001;  // mm

// Section values of a standard rail in one wear state, in the units of the
// rail tables: h_r mm, A cm², I_y, I_z, I_t cm⁴.
struct Rail_State {
  double h_r, A, I_y, I_z, I_t;
};

struct Rail_Row {
  double b_k, b_r, h;
  Rail_State states[3];  // new, 12.5 % worn, 25 % worn
};

// Crane rails form A (DIN 536-1) and form F (DIN 536-2), new and worn.
constexpr Rail_Row A_Rail_Table[A_RAIL_COUNT] = {
    {45, 125, 55, {{55.0, 28.2, 90, 169, 39.1}, {52.5, 27.1, 78.3, 167, 34.7}, {50.0, 26.0, 67.4, 165, 30.8}}},
    {55, 150, 65, {{65.0, 40.6, 179, 336, 88.1}, {61.8, 38.8, 155, 332, 77.9}, {58.7, 37.1, 132, 327, 68.5}}},
    {65, 175, 75, {{75.0, 55.1, 322, 608, 173}, {71.2, 52.7, 276, 599, 152}, {67.5, 50.3, 235, 590, 133}}},
    {75, 200, 85, {{85.0, 71.8, 536, 1010, 310}, {80.6, 68.5, 459, 995, 271}, {76.2, 65.2, 388, 979, 237}}},
    {100, 200, 95, {{95.0, 95.1, 870, 1342, 671}, {90.0, 90.0, 744, 1301, 581}, {85.0, 85.1, 629, 1259, 499}}},
    {120, 220, 105,
     {{105.0, 128.6, 1382, 2345, 1308}, {99.0, 120.7, 1165, 2258, 1121}, {93.1, 113.6, 973, 2173, 954}}},
    {150, 220, 150,
     {{150.0, 193.6, 4413, 3652, 3013}, {143.7, 183.4, 3891, 3475, 2667}, {137.5, 174.5, 3412, 3301, 2359}}},
};
constexpr Rail_Row F_Rail_Table[F_RAIL_COUNT] = {
    {100, 100, 80, {{80.0, 73.6, 413, 548, 604}, {75.0, 68.5, 341, 506, 511}, {70.0, 63.6, 279, 464, 427}}},
    {120, 120, 80, {{80.0, 89.5, 498, 971, 907}, {75.0, 83.5, 412, 899, 765}, {70.0, 77.6, 336, 827, 637}}},
};

constexpr double MIN_RAIL_WIDTH = 30.0;  // mm, flat bar and special form
constexpr double CM2 = 100.0;            // mm² per cm²
constexpr double CM4 = 10000.0;          // mm⁴ per cm⁴

// The table row of a size index: above the table the last row, below it
// (only from a damaged file) the first.
void Take_Table_Row(Crane_Rail_Record& r, const Rail_Row* table, int count) {
  if (r.size_index > count - 1) r.size_index = count - 1;
  if (r.size_index < 0) r.size_index = 0;
  const Rail_Row& row = table[r.size_index];
  r.b_k = row.b_k;
  r.b_r = row.b_r;
  r.h = row.h;
  const int state = r.wear == RAIL_NEW ? 0 : r.wear == RAIL_WORN_12_5 ? 1 : 2;
  const Rail_State& s = row.states[state];
  r.h_r = s.h_r;
  r.A = s.A * CM2;
  r.I_y = s.I_y * CM4;
  r.I_z = s.I_z * CM4;
  r.I_t = s.I_t * CM4;
}

// The sizes of the rail tables of a kind; 0 for a kind without a table.
int Table_Sizes(int kind) { return kind == RAIL_FORM_A ? A_RAIL_COUNT : kind == RAIL_FORM_F ? F_RAIL_COUNT : 0; }

// The words of the block's measures, by which a rail whose section values
// overflow is refused.
struct Measure_Places {
  File_Words::Place b_r, h_r, b_k, h;
};

// Every switch is read within its documented values (see block_switches.h);
// the size index only where the kind uses it.
bool Read_Items(File_Words& file, int v, Crane_Rail_Record& r, Measure_Places& places) {
  if (!Read_Block_Switch(file, &r.kind, RAIL_FLAT_BAR, RAIL_SPECIAL)) return false;
  const int sizes = Table_Sizes(r.kind);
  if (!(sizes > 0 ? Read_Block_Switch(file, &r.size_index, 0, sizes - 1) : Read_Block_Number(file, &r.size_index)))
    return false;
  if (!Read_Block_Number(file, &r.b_r)) return false;
  places.b_r = file.Last_Place();
  if (!Read_Block_Number(file, &r.h_r)) return false;
  places.h_r = file.Last_Place();
  if (!Read_Block_Number(file, &r.I_y) || !Read_Block_Number(file, &r.I_z) || !Read_Block_Number(file, &r.I_t) ||
      !Read_Block_Number(file, &r.A))
    return false;
  if (Read_Material(file, &r.material) != 0) return false;
  if (!Read_Block_Switch(file, &r.connection, RAIL_SHEAR_RESISTANT, RAIL_FLOATING) ||
      !Read_Block_Switch(file, &r.means, RAIL_BOLTED, RAIL_STAGGERED_WELDS) || !Read_Block_Number(file, &r.a_w) ||
      !Read_Block_Number(file, &r.l_w))
    return false;
  if (v > 7) {
    if (!Read_On_Off(file, &r.pad) || !Read_Block_Number(file, &r.e_s)) return false;
    if (Read_Fastener(file, &r.fastener) != 0) return false;
  } else {
    // No bolts before version 8: they keep what the caller's record holds,
    // with the strengths of their material's grade as a fastener block read
    // from the file derives them, so that the next save and read give the
    // same rail.
    Update_Material_Strengths(&r.fastener.material, 0.0, nullptr, 0, nullptr);
  }
  if (v > 8 && !Read_Block_Switch(file, &r.crane_class, 0, CRANE_CLASS_COUNT - 1)) return false;
  if (v > 11) {
    if (!Read_Block_Number(file, &r.b_k)) return false;
    places.b_k = file.Last_Place();
  }
  if (v > 14 && !Read_Block_Switch(file, &r.wear, RAIL_NEW, RAIL_WORN_25)) return false;
  if (v > 15) {
    if (!Read_Block_Number(file, &r.h)) return false;
    places.h = file.Last_Place();
  } else if (r.kind == RAIL_FLAT_BAR) {  // no nominal height before version 16
    r.h = r.h_r / Get_Rail_Wear_Factor(r.wear);
  } else if (r.kind == RAIL_SPECIAL) {
    r.h = r.h_r;
  }
  return true;
}

// The default rail's fastening: fillet welds and their sections of
// intermittent welds, mm; high-strength bolts M16 8.8 at e_s from the rail
// foot's edge, mm.
constexpr double DEFAULT_RAIL_WELD_THROAT = 5.0;
constexpr double DEFAULT_RAIL_WELD_LENGTH = 60.0;
constexpr double DEFAULT_RAIL_BOLT_EDGE_DISTANCE = 25.0;
constexpr int DEFAULT_RAIL_BOLT_SIZE = 5;  // M16
// The input check's tolerance of the bolt distances, mm.
constexpr double RAIL_ROOM_TOLERANCE = 0.001;

// Bolts nobody chose: the record's initial ones (the first size and class
// of the tables, neither own strengths nor own dimensions).
bool Rail_Bolts_Not_Given(const Fastener_Record& f) {
  const Fastener_Record initial{};
  return f.size == initial.size && f.strength_class == initial.strength_class && !f.own_strengths &&
         !f.non_standard;
}

// A rail nobody gave, as a position that never had a crane-runway girder
// holds it: a flat bar of no height, no welds, no bolts chosen and no bolt
// distance (its width is derived, 30 mm at least, Rail_Width_Taken).
bool Rail_Not_Given(const Crane_Rail_Record& r) {
  return r.kind == RAIL_FLAT_BAR && r.h == 0.0 && r.a_w == 0.0 && r.l_w == 0.0 && r.e_s == 0.0 &&
         Rail_Bolts_Not_Given(r.fastener);
}

// The default rail's bolts, checked for admissibility, of their own
// material with its strengths, as the fastener block reads it back (so
// that a position saved with them reads as it was).
void Set_Default_Rail_Bolts(Crane_Rail_Record& r) {
  Init_Fastener(&r.fastener);
  r.fastener.size = DEFAULT_RAIL_BOLT_SIZE;
  r.fastener.strength_class = CLASS_8_8;
  Check_Fastener_Admissibility(&r.fastener, nullptr, 0);
  Init_Material_With_Strengths(&r.fastener.material);
}

}  // namespace

double Rail_Width_Taken(double b_r) { return b_r >= 0.0 && b_r < MIN_RAIL_WIDTH ? MIN_RAIL_WIDTH : b_r; }

bool Rail_Section_Derived(const Crane_Rail_Record& rail) {
  return !(rail.kind == RAIL_FLAT_BAR && (rail.b_r < 0.0 || rail.h < 0.0));
}

double Get_Rail_Wear_Factor(int wear) {
  if (wear == RAIL_WORN_12_5) return 0.875;
  if (wear == RAIL_WORN_25) return 0.75;
  return 1.0;
}

void Init_Crane_Rail(Crane_Rail_Record* rail) {
  if (!rail) return;
  *rail = Crane_Rail_Record{};
  Init_Material(&rail->material);
  Init_Fastener(&rail->fastener);
}

void Copy_Crane_Rail(const Crane_Rail_Record* source, Crane_Rail_Record* destination) {
  if (!source || !destination || source == destination) return;
  Crane_Rail_Record copy = *source;
  Copy_Material(&source->material, &copy.material);
  Copy_Fastener(&source->fastener, &copy.fastener);
  *destination = copy;
}

void Set_Crane_Rail_Defaults(Crane_Rail_Record* rail) {
  if (!rail) return;
  Init_Crane_Rail(rail);
  rail->kind = RAIL_FLAT_BAR;
  rail->size_index = 0;
  rail->wear = RAIL_WORN_25;
  Init_Material_With_Strengths(&rail->material);
  rail->b_k = 50.0;
  rail->b_r = 50.0;
  rail->h = 30.0;
  rail->connection = RAIL_SHEAR_RESISTANT;
  rail->means = RAIL_CONTINUOUS_WELDS;
  rail->pad = 0;
  rail->a_w = DEFAULT_RAIL_WELD_THROAT;
  rail->l_w = DEFAULT_RAIL_WELD_LENGTH;
  Set_Default_Rail_Bolts(*rail);
  rail->e_s = DEFAULT_RAIL_BOLT_EDGE_DISTANCE;
  rail->crane_class = 2;  // S2
  Update_Crane_Rail_Properties(rail);
}

void Give_Missing_Rail_Values(Crane_Rail_Record* rail) {
  if (!rail) return;
  Crane_Rail_Record& r = *rail;
  if (Rail_Not_Given(r)) {
    const int crane_class = r.crane_class;
    Set_Crane_Rail_Defaults(rail);
    r.crane_class = crane_class;
    return;
  }
  if (r.means > RAIL_BOLTED) {
    if (r.a_w <= NO_WELD_THROAT) r.a_w = DEFAULT_RAIL_WELD_THROAT;
    if (r.means > RAIL_CONTINUOUS_WELDS && r.l_w <= NO_WELD_THROAT) r.l_w = DEFAULT_RAIL_WELD_LENGTH;
    return;
  }
  if (Rail_Bolts_Not_Given(r.fastener)) Set_Default_Rail_Bolts(r);
  if (r.connection == RAIL_SHEAR_RESISTANT && r.e_s == 0.0) r.e_s = DEFAULT_RAIL_BOLT_EDGE_DISTANCE;
}

Rail_Foot_Bolt_Room Rail_Foot_Bolt_Room_Of(const Crane_Rail_Record& rail, const Cross_Section& girder) {
  Crane_Rail_Record taken = rail;
  if (Rail_Bolts_Not_Given(taken.fastener)) Set_Default_Rail_Bolts(taken);
  Fastener_Record bolt = taken.fastener;
  Check_Fastener_Admissibility(&bolt, nullptr, 0);
  static char size[16];
  std::snprintf(size, sizeof size, "%s", bolt.non_standard ? "" : Get_Bolt_Size_Name(bolt.size));
  Rail_Foot_Bolt_Room room;
  room.size = size;
  const double junction = girder.rolled ? girder.r : std::sqrt(2.0) * girder.a_o;
  const double clear = girder.t_w / 2.0 + junction + bolt.d_p / 2.0;
  room.L1 = 1.2 * (bolt.d + bolt.delta_d);
  if (rail.connection == RAIL_FLOATING) {
    room.e_s_min = std::max(0.0, clear - rail.b_r / 2.0);
    room.e_s_max = (girder.b_fo - rail.b_r) / 2.0 - room.L1;
    room.needed = rail.b_r + 2.0 * (room.e_s_min + room.L1);
  } else {
    room.e_s_min = room.L1;
    room.e_s_max = rail.b_r / 2.0 - clear;
    room.needed = 2.0 * (room.L1 + clear);
  }
  room.fits = room.e_s_max >= room.e_s_min - RAIL_ROOM_TOLERANCE;
  return room;
}

void Give_Missing_Rail_Values(Crane_Rail_Record* rail, const Cross_Section& girder) {
  if (!rail) return;
  Give_Missing_Rail_Values(rail);
  Crane_Rail_Record& r = *rail;
  if (r.means != RAIL_BOLTED) return;
  const Rail_Foot_Bolt_Room room = Rail_Foot_Bolt_Room_Of(r, girder);
  if (!room.fits || (r.e_s >= room.e_s_min && r.e_s <= room.e_s_max)) return;
  // Inside the room by its rounding where it is that wide.
  const double low = std::ceil(room.e_s_min * 10.0) / 10.0, high = std::floor(room.e_s_max * 10.0) / 10.0;
  if (r.e_s < room.e_s_min)
    r.e_s = low <= room.e_s_max ? low : room.e_s_min;
  else
    r.e_s = high >= room.e_s_min ? high : room.e_s_max;
}

void Update_Crane_Rail_Properties(Crane_Rail_Record* rail) {
  if (!rail) return;
  Crane_Rail_Record& r = *rail;
  if (r.connection < RAIL_SHEAR_RESISTANT) r.connection = RAIL_SHEAR_RESISTANT;
  if (r.connection > RAIL_FLOATING) r.connection = RAIL_FLOATING;
  switch (r.kind) {
    case RAIL_FLAT_BAR:
      r.b_r = Rail_Width_Taken(r.b_r);
      r.b_k = r.b_r;
      r.h_r = Get_Rail_Wear_Factor(r.wear) * r.h;
      if (!Rail_Section_Derived(r)) {
        r.A = r.I_y = r.I_z = r.I_t = 0.0;
        break;
      }
      r.A = r.b_r * r.h_r;
      r.I_y = r.b_r * r.h_r * r.h_r * r.h_r / 12.0;
      r.I_z = r.b_r * r.b_r * r.b_r * r.h_r / 12.0;
      r.I_t = Calc_Rect_Torsion_Constant(r.b_r, r.h_r, nullptr);
      break;
    case RAIL_FORM_A: Take_Table_Row(r, A_Rail_Table, A_RAIL_COUNT); break;
    case RAIL_FORM_F: Take_Table_Row(r, F_Rail_Table, F_RAIL_COUNT); break;
    case RAIL_SPECIAL:
      r.b_r = Rail_Width_Taken(r.b_r);
      r.b_k = r.b_r;
      r.h = r.h_r;
      break;
    default: break;
  }
}

std::vector<Rail_Table_Difference> Rail_Table_Differences(const Crane_Rail_Record& rail) {
  std::vector<Rail_Table_Difference> differences;
  if (rail.kind != RAIL_FORM_A && rail.kind != RAIL_FORM_F) return differences;
  Crane_Rail_Record table = rail;
  Update_Crane_Rail_Properties(&table);
  for (double Crane_Rail_Record::*d : {&Crane_Rail_Record::b_k, &Crane_Rail_Record::b_r, &Crane_Rail_Record::h})
    if (!(std::fabs(rail.*d - table.*d) <= RAIL_TABLE_TOLERANCE)) differences.push_back({d, rail.*d, table.*d});
  return differences;
}

double Get_A_Rail_Size(int index) {
  return static_cast<unsigned>(index) < static_cast<unsigned>(A_RAIL_COUNT) ? A_Rail_Table[index].b_k : 0.0;
}

double Get_F_Rail_Size(int index) {
  return static_cast<unsigned>(index) < static_cast<unsigned>(F_RAIL_COUNT) ? F_Rail_Table[index].b_k : 0.0;
}

int Write_Crane_Rail_Block(std::FILE* file, const Crane_Rail_Record* rail) {
  if (!file || !rail) return 1;
  const Crane_Rail_Record& r = *rail;
  if (Write_Position_Items(file, " %d %d %lf %lf %lf %lf %lf %lf\n", r.kind, r.size_index, r.b_r, r.h_r, r.I_y, r.I_z,
                           r.I_t, r.A) < 0)
    return 1;
  if (Write_Material(file, &r.material) != 0) return 1;
  if (Write_Position_Items(file, " %d %d %lf %lf", r.connection, r.means, r.a_w, r.l_w) < 0) return 1;
  if (Write_Position_Items(file, " %d %lf\n", r.pad, r.e_s) < 0) return 1;
  if (Write_Fastener(file, &r.fastener) != 0) return 1;
  if (std::fprintf(file, " %d", r.crane_class) < 0) return 1;
  return Write_Position_Items(file, " %lf %d %lf\n", r.b_k, r.wear, r.h) < 0 ? 1 : 0;
}

namespace {

// The measure whose size makes the section values overflow: the largest
// of those the block holds.
File_Words::Place Overflowing_Measure(const Crane_Rail_Record& read, const Measure_Places& places) {
  const std::pair<double, const File_Words::Place*> measures[] = {
      {read.b_r, &places.b_r}, {read.h_r, &places.h_r}, {read.b_k, &places.b_k}, {read.h, &places.h}};
  const auto* largest = &measures[0];
  for (const auto& measure : measures)
    if (measure.second->line > 0 && !(std::fabs(measure.first) <= std::fabs(largest->first))) largest = &measure;
  return *largest->second;
}

}  // namespace

int Read_Crane_Rail_Block(File_Words& file, Crane_Rail_Record* rail, int version) {
  if (!rail || !Is_Readable_File_Version(version)) return 1;
  Crane_Rail_Record read;
  Copy_Crane_Rail(rail, &read);
  Measure_Places places;
  if (!Read_Items(file, Layout_Version(version), read, places)) return 1;
  // A floating rail lies on clamps with bolts; welds stored with it are
  // kept as read, for the position's input check to take the clamps with
  // its note.
  const Crane_Rail_Record as_read = read;
  const double width_read = read.b_r, head_read = read.b_k, height_read = read.h;
  Update_Crane_Rail_Properties(&read);
  // A width or height so large that the section values derived from it
  // overflow (b_r = 1e200 mm gives I_z = b_r³ h_r/12 = inf) is no rail: such
  // a block would be saved as "inf" and never read again.
  for (const double value : {read.b_k, read.b_r, read.h, read.h_r, read.A, read.I_y, read.I_z, read.I_t})
    if (!std::isfinite(value)) {
      file.Refuse_At(Overflowing_Measure(as_read, places), Word_Fault::beyond_range);
      return 1;
    }
  // A flat bar or special form narrower than 30 mm keeps the width read
  // (its section values are those of the width taken): the position's input
  // check raises it and the list says so.  Its head width is its width
  // wherever it is computed (Update_Crane_Rail_Properties); the head width
  // the block holds stays as read, so that a file the program saved reads
  // and saves as it was (a block before version 12 holds none: the width).
  if (read.kind == RAIL_FLAT_BAR || read.kind == RAIL_SPECIAL) {
    read.b_r = width_read;
    read.b_k = Layout_Version(version) > 11 ? head_read : width_read;
  }
  // An A or F rail keeps its dimensions read (the worn section follows its
  // table): the input check refuses those that are not its table's.
  if (read.kind == RAIL_FORM_A || read.kind == RAIL_FORM_F) {
    read.b_r = width_read;
    read.b_k = head_read;
    read.h = height_read;
  }
  Copy_Crane_Rail(&read, rail);
  return 0;
}

void Print_Crane_Rail_Input(const Crane_Rail_Record* rail, std::FILE* list, int depth, bool fastener_assumed) {
  if (!rail || !list) return;
  const Crane_Rail_Record& r = *rail;
  const char* p = List_Line_Prefix;
  Write_List_Text(list, "%s╬HKranbahn\n"_cp, p);

  Write_List_Text(list, "%s", p);
  if (r.kind == RAIL_FLAT_BAR) Write_List_Text(list, "Flachstahlschiene");
  else if (r.kind == RAIL_FORM_A) Write_List_Text(list, "A-Kranschiene %.0lf", Get_A_Rail_Size(r.size_index));
  else if (r.kind == RAIL_FORM_F) Write_List_Text(list, "F-Kranschiene %.0lf", Get_F_Rail_Size(r.size_index));
  else Write_List_Text(list, "Sonderform der Kranschiene");
  if (r.connection == RAIL_SHEAR_RESISTANT) {
    Write_List_Text(list, ", schubfest");
  } else if (r.connection == RAIL_FLOATING) {
    Write_List_Text(list, ", schwimmend");
    Write_List_Text(list, r.means < 1 ? " mit Klemmen" : " mit Kehlnähten"_cp);
  }
  Write_List_Text(list, " mit dem Träger verbunden"_cp);
  if (r.connection == RAIL_FLOATING && r.pad) Write_List_Text(list, ", Kranschienenunterlage");
  Write_List_Text(list, "\n");

  if (r.connection == RAIL_FLOATING) {
    // Clamps in place of the fastening entered: their bolts are the record's
    // bolts, never entered for these clamps.
    Write_List_Text(list, fastener_assumed ? "%sKlemmverbindung mit Schrauben (angenommen, nicht eingegeben): "
                                           : "%sKlemmverbindung mit Schrauben: ",
                    p);
    Print_Fastener(&r.fastener, 0, 6, list, depth);
  } else if (r.means == RAIL_BOLTED) {
    Write_List_Text(list, "%sVerbindung mit HV-Schrauben: ", p);
    Print_Fastener(&r.fastener, 0, 14, list, depth);
  } else {
    Write_List_Text(list, "%sVerbindung mit Kehlnähten: "_cp, p);
    Write_List_Echo(list, "Nahtdicke a╬\\w╬r = %s mm"_cp, Format_Weld_Throat(r.a_w).c_str());
    if (r.means == RAIL_CONTINUOUS_WELDS) {
      Write_List_Text(list, " (durchlaufend)");
    } else {
      Write_List_Text(list, ", unterbrochene Naht");
      if (r.l_w > 0.1) Write_List_Echo(list, " mit Abschnittslänge l╬\\w╬r = %.1lf mm"_cp, r.l_w);
      if (r.means == RAIL_STAGGERED_WELDS) Write_List_Text(list, " (versetzt)");
    }
  }
  Write_List_Text(list, "\n");

  Write_List_Text(list, "%sSchiene: ", p);
  if (r.kind != RAIL_FLAT_BAR)
    Write_List_Text(list, "Kopfbreite b╬\\k╬r = %.1lf mm, Fußbreite b╬\\r╬r = %.1lf mm"_cp, r.b_k, r.b_r);
  else
    Write_List_Text(list, "Breite b╬\\r╬r = %.1lf mm"_cp, r.b_r);
  if (r.kind != RAIL_SPECIAL) Write_List_Text(list, ", Höhe h = %.1lf mm"_cp, r.h);
  if (r.wear == RAIL_WORN_12_5) Write_List_Text(list, ", %s Abnutzung", "12.5%");
  else if (r.wear == RAIL_WORN_25) Write_List_Text(list, ", %s Abnutzung", "25%");
  Write_List_Text(list, "\n");

  const bool worn = r.wear == RAIL_WORN_12_5 || r.wear == RAIL_WORN_25;
  const double indent = Get_Paragraph_Indent();
  Set_Paragraph_Indent(indent + 0.3);
  if (Rail_Section_Derived(r)) {
    Write_List_Text(list,
                    "%sHöhe, Querschnittsfläche, Trägheitsmomente der %sSchiene h╬\\r╬r = %.1lf mm, A╬\\r╬r = "
                    "%.2lf cm²,\n"_cp,
                    p, worn ? "abgenutzten " : "", r.h_r, r.A / CM2);
    Write_List_Text(list, "%sI╬\\yr╬r = %.2lf cm╬/4╬r, I╬\\tr╬r = %.2lf cm╬/4╬r\n"_cp, p, r.I_y / CM4, r.I_t / CM4);
  } else {
    // A refused width gives no section: none is printed, of another rail
    // or negative.
    Write_List_Text(list, "%sHöhe der %sSchiene h╬\\r╬r = %.1lf mm, A╬\\r╬r, I╬\\yr╬r und I╬\\tr╬r nicht ermittelt\n"_cp, p,
                    worn ? "abgenutzten " : "", r.h_r);
  }
  Set_Paragraph_Indent(indent);
}
