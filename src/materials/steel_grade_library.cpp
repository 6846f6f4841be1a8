/*
 * Turns a steel grade id into a row of material values. Ids without the user bit select a row of
 * one of two built-in sets, which are built once from a common table; ids with it are searched in
 * a list of user grades registered at run time. That list is shared by the whole program and also
 * remembers its last hit. An id that matches nothing yields the fallback row of its set, so
 * callers always receive usable values and recognise the case by the name.
 */
#include "materials/steel_grade_library.h"

#include <array>
#include <new>
#include <vector>

namespace {

constexpr const char* FALLBACK_NAME = "?????";
constexpr int USER_NUMBER_MASK = USER_STEEL_GRADE_BIT - 1;  // lower 15 bits
constexpr int ROW_MASK = 0xFFFF;
constexpr int USER_GROWTH = 10;

// Every built-in row: E, G and nu of steel, alpha_T 1.2e-5 per kelvin.
constexpr double STEEL_E = 210000.0;
constexpr double STEEL_G = 81000.0;
constexpr double STEEL_NU = 0.3;
constexpr double STEEL_ALPHA_T = 1.2e-5;

// Only the columns that differ between grades; Make_Row adds the id and the elastic constants.
struct Library_Values {
  const char* name;
  double f_y_to_limit, f_y_above_limit, thickness_limit, largest_thickness, f_u, weld_factor;
};

// Set 1, the Eurocode values, rows 0..43.
constexpr Library_Values SET_1_VALUES[STEEL_LIBRARY_ROW_COUNT] = {
    {"S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95},
    {"S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 0.95},
    {"S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 0.95},
    {"S235J0 (St37-3)", 235, 215, 40, 100, 360, 0.95},
    {"S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8},
    {"S235", 235, 215, 40, 100, 360, 0.95},
    {"S275", 275, 255, 40, 80, 410, 0.95},
    {"S355", 355, 335, 40, 80, 490, 0.8},
    {"S275 N/NL", 275, 255, 40, 80, 370, 0.95},
    {"S275 M/ML", 275, 255, 40, 80, 370, 0.95},
    {"S355 N/NL", 355, 335, 40, 80, 470, 0.8},
    {"S355 M/ML", 355, 335, 40, 80, 450, 0.8},
    {"S460 N/NL", 460, 430, 40, 80, 550, 0.6},
    {"S460 M/ML", 460, 430, 40, 80, 530, 0.6},
    {"S 240 GP", 240, 215, 40, 80, 340, 0.95},
    {"S 270 GP", 270, 250, 40, 80, 410, 0.95},
    {"S 320 GP", 320, 295, 40, 80, 440, 0.95},
    {"S 355 GP", 355, 330, 40, 80, 480, 0.8},
    {"S 390 GP", 390, 365, 40, 80, 490, 0.8},
    {"S 430 GP", 430, 400, 40, 80, 510, 0.6},
    {"St Sp 460", 460, 430, 40, 80, 550, 0.6},
    {"St Sp 500", 500, 460, 40, 80, 590, 0.6},
    {"FK 3.6", 180, 180, 80, 80, 300, 0.6},
    {"FK 4.6", 240, 240, 80, 80, 400, 0.6},
    {"FK 4.8", 320, 320, 80, 80, 400, 0.6},
    {"FK 5.6", 300, 300, 80, 80, 500, 0.6},
    {"FK 5.8", 400, 400, 80, 80, 500, 0.6},
    {"FK 8.8", 640, 640, 80, 80, 800, 0.6},
    {"FK 10.9", 900, 900, 80, 80, 1000, 0.6},
    {"S235 (1052)", 240, 215, 40, 100, 360, 0.95},
    {"S275 (1052)", 275, 255, 40, 80, 430, 0.95},
    {"S355 (1052)", 360, 335, 40, 80, 510, 0.8},
    {"S450", 440, 410, 40, 80, 550, 0.6},
    {"S420 N/NL", 420, 390, 40, 80, 520, 0.6},
    {"S420 M/ML", 420, 390, 40, 80, 520, 0.6},
    {"S220GD", 220, 220, 40, 100, 300, 0.6},
    {"S250GD", 250, 250, 40, 100, 330, 0.6},
    {"S280GD", 280, 280, 40, 100, 360, 0.6},
    {"S320GD", 320, 320, 40, 100, 390, 0.6},
    {"S350GD", 350, 350, 40, 100, 420, 0.6},
    {"S390GD", 390, 390, 40, 100, 460, 0.6},
    {"S420GD", 420, 420, 40, 100, 480, 0.6},
    {"S450GD", 450, 450, 40, 100, 510, 0.6},
    {"S550GD", 550, 550, 40, 100, 560, 0.6},
};

// Where set 0 (the older values) differs from set 1.
struct Older_Value {
  // Index into SET_1_VALUES, and so also the row number within the finished set.
  int row;
  const char* name;     // none: the name of set 1
  double f_y_to_limit;  // 0: the value of set 1
};
// Only the name and the yield strength up to the thickness limit can differ. Row 0 of set 0
// therefore has 240 up to 40 mm but still 215 above it, and row 6 changes its name alone.
constexpr Older_Value SET_0_DIFFERENCES[] = {
    {0, nullptr, 240}, {1, nullptr, 240}, {2, nullptr, 240},       {3, nullptr, 240},
    {4, nullptr, 360}, {5, "S235 (St37)", 240}, {6, "S275 (St44)", 0}, {7, "S355 (St52)", 360},
    {10, nullptr, 360}, {11, nullptr, 360},
};

// Rows 0..43 and the fallback row 44 of one set.
using Library_Set = std::array<Steel_Grade, STEEL_LIBRARY_ROW_COUNT + 1>;

Steel_Grade Make_Row(int set, int row, const Library_Values& v) {
  Steel_Grade grade;
  // The set sits above the row number, so the id alone leads back to this row in Find_Steel_Grade.
  grade.id = (set << STEEL_LIBRARY_SET_SHIFT) | row;
  grade.name = v.name;
  grade.E = STEEL_E;
  grade.G = STEEL_G;
  grade.nu = STEEL_NU;
  grade.alpha_T = STEEL_ALPHA_T;
  grade.f_y_to_limit = v.f_y_to_limit;
  grade.f_y_above_limit = v.f_y_above_limit;
  grade.thickness_limit = v.thickness_limit;
  grade.largest_thickness = v.largest_thickness;
  grade.f_u = v.f_u;
  grade.weld_factor = v.weld_factor;
  return grade;
}

Library_Set Build_Set(int set) {
  Library_Set rows;
  for (int row = 0; row < STEEL_LIBRARY_ROW_COUNT; ++row) rows[row] = Make_Row(set, row, SET_1_VALUES[row]);
  // Both sets start as set 1; the older values are then laid over it.
  if (set != 1)
    for (const Older_Value& older : SET_0_DIFFERENCES) {
      if (older.name) rows[older.row].name = older.name;
      if (older.f_y_to_limit > 0) rows[older.row].f_y_to_limit = older.f_y_to_limit;
    }
  // The fallback: the values of row 0 of the set.
  rows[STEEL_LIBRARY_FALLBACK_INDEX] = rows[0];
  // The copy still carries the id of row 0 and needs its own. Looking up this id fails the row
  // count test in Find_Steel_Grade and so arrives at the fallback row again.
  rows[STEEL_LIBRARY_FALLBACK_INDEX].id = (set << STEEL_LIBRARY_SET_SHIFT) | STEEL_LIBRARY_FALLBACK_INDEX;
  rows[STEEL_LIBRARY_FALLBACK_INDEX].name = FALLBACK_NAME;
  if (set != 1) rows[STEEL_LIBRARY_FALLBACK_INDEX].f_y_to_limit = SET_0_DIFFERENCES[0].f_y_to_limit;
  return rows;
}

// Both sets are built on the first call and live until the program ends, so references to their
// rows stay valid. Any set number other than 1 means set 0.
const Library_Set& Library(int set) {
  static const Library_Set set_0 = Build_Set(0);
  static const Library_Set set_1 = Build_Set(1);
  return set == 1 ? set_1 : set_0;
}

// Shifted as unsigned so that a negative id brings in zeros and not copies of its sign bit.
int Set_Of(int id) { return static_cast<int>(static_cast<unsigned>(id) >> STEEL_LIBRARY_SET_SHIFT); }

// Drops the set bits, so a user grade is the same in every set: 5 and 0x10005 both become 0x8005.
// Numbers that agree in the lower 15 bits name the same grade.
int User_Id(int id) { return (id & USER_NUMBER_MASK) | USER_STEEL_GRADE_BIT; }

struct User_Grades {
  std::vector<Steel_Grade> rows;
  std::size_t last_found = 0;  // index of the last row found
};

User_Grades& Users() {
  static User_Grades users;
  return users;
}

// Index of the user grade of a user id, or -1; remembers the index found.
int Find_User_Row(int user_id) {
  User_Grades& users = Users();
  // The remembered index is only a hint. It is checked against the size and the id, so an outdated
  // one merely costs a search, while repeated lookups of one grade skip the loop.
  if (users.last_found < users.rows.size() && users.rows[users.last_found].id == user_id)
    return static_cast<int>(users.last_found);
  for (std::size_t i = 0; i < users.rows.size(); ++i)
    if (users.rows[i].id == user_id) {
      users.last_found = i;
      return static_cast<int>(i);
    }
  return -1;
}

}  // namespace

const Steel_Grade& Get_Default_Steel_Grade(int set) {
  return Library(set == 1 ? 1 : 0)[STEEL_LIBRARY_FALLBACK_INDEX];
}

// Returned by value, so the caller's row is unaffected when a later registration replaces the
// grade or moves the list in memory.
Steel_Grade Find_Steel_Grade(int id) {
  const int set = Set_Of(id);
  if (id & USER_STEEL_GRADE_BIT) {
    const int user = Find_User_Row(User_Id(id));
    if (user >= 0) return Users().rows[static_cast<std::size_t>(user)];
  } else {
    // The mask removes the set bits and keeps the row from being negative; rows from 44 upward go
    // to the fallback.
    const int row = id & ROW_MASK;
    if (row < STEEL_LIBRARY_ROW_COUNT) return Library(set == 1 ? 1 : 0)[row];
  }
  return Get_Default_Steel_Grade(set);
}

double Get_Steel_Grade_Yield(int id, double thickness) {
  const Steel_Grade row = Find_Steel_Grade(id);
  // A thickness equal to the limit still takes the higher value: S235 of set 1 gives 235 at 40 mm
  // and 215 at 41 mm. The largest thickness is not consulted, so 150 mm also gives 215.
  return thickness > row.thickness_limit ? row.f_y_above_limit : row.f_y_to_limit;
}

int Register_User_Steel_Grade(const Steel_Grade& row) {
  User_Grades& users = Users();
  try {
    // The row is completed in a copy before the list is touched, so running out of memory here
    // leaves the registered grades unchanged.
    Steel_Grade stored = row;
    stored.id = User_Id(row.id);
    if (stored.name.empty()) stored.name = FALLBACK_NAME;
    // A grade already registered under this number is replaced in place, which keeps each id
    // unique in the list.
    const int existing = users.rows.empty() ? -1 : Find_User_Row(stored.id);
    if (existing >= 0) {
      users.rows[static_cast<std::size_t>(existing)] = std::move(stored);
    } else {
      // Room is made for ten more rows at a time, so the following insertion needs no new storage
      // for the list.
      if (users.rows.size() >= users.rows.capacity()) users.rows.reserve(users.rows.size() + USER_GROWTH);
      users.rows.push_back(std::move(stored));
    }
  } catch (const std::bad_alloc&) {
    // 0 cannot be mistaken for an id, because every user id has the user bit set.
    return 0;
  }
  return User_Id(row.id);
}

int Count_User_Steel_Grades() { return static_cast<int>(Users().rows.size()); }

// Replaces the rows and the remembered index together. Ids handed out earlier then lead to the
// fallback row until their grades are registered again.
void Forget_User_Steel_Grades() { Users() = User_Grades{}; }
