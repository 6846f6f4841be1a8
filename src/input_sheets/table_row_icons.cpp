/*
 * Turns four pictures written as character grids into the layered one-bit images of the table
 * editor's row controls. The images start with a size but no layers. The first
 * Init_Table_Row_Icons passes each picture with its colour table to Build_Icon, which makes one
 * bit plane per colour and hangs the planes on the image. The planes live in static storage inside
 * that function, because the images keep plain pointers into it.
 */
#include "input_sheets/table_row_icons.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/px_colours.h"

// Build_Icon takes the row length and stride from this width, so 13 must equal the width asserted
// for DELETE_ROWS. The same holds for the other three images and their pictures.
Tree_View_Image Delete_Row_Icon{13, 16, 0, nullptr};
Tree_View_Image Duplicate_Row_Icon{17, 16, 0, nullptr};
Tree_View_Image Duplicate_Row_Off_Icon{17, 16, 0, nullptr};
Tree_View_Image Append_Row_Icon{35, 16, 0, nullptr};

namespace {

// The pictures, one character a pixel from the top row down: '.' leaves the
// screen as it is, every other character is a pixel of the layer that the
// character names in the icon's layer table.
constexpr const char* DELETE_ROWS[16] = {
    "....#####....",
    "....#...#....",
    "#############",
    "#wwwwwwwwwww#",
    "#############",
    ".#wYoYbYoYb#.",
    ".#wYoYbYoYb#.",
    ".#wYoYbYoYb#.",
    ".#wYoYbYoYb#.",
    ".#wYoYbYoYb#.",
    ".#wYoYbYoYb#.",
    ".#wYoYbYoYb#.",
    ".#wYoYbYoYb#.",
    ".#wYoYbYoYb#.",
    ".#wYoYbYoYb#.",
    "..#########..",
};

constexpr const char* DUPLICATE_ROWS[16] = {
    ".................",
    "##########.......",
    "#gggggggg#.......",
    "#gwwwwwwg#.......",
    "#gggggggg#.......",
    "##########.......",
    "..b..............",
    "..b.....rrrrrrrrr",
    "..b.....rpppppppr",
    "..b..b..rpwwwwwpr",
    "..bbbbbbrpppppppr",
    ".....b..rrrrrrrrr",
    ".................",
    ".................",
    ".................",
    ".................",
};

// The duplicate icon's boxes in light greys, crossed out from corner to
// corner in two blue-greys.
constexpr const char* DUPLICATE_OFF_ROWS[16] = {
    ".B..............C",
    "##B#######.....C.",
    "#ggBggggg#....C..",
    "#gwwBwwwg#...C...",
    "#ggggBggg#..C....",
    "######B###.C.....",
    "..#....B..C......",
    "..#.....BC#######",
    "..#.....CBgggggg#",
    "..#..#.C#gBwwwwg#",
    "..####C##ggBgggg#",
    ".....C..####B####",
    "....C........B...",
    "...C..........B..",
    "..C............B.",
    ".C..............B",
};

constexpr const char* APPEND_ROWS[16] = {
    "...................................",
    "...................................",
    "rrrrrrrrrrrrrrrrrrrrrrrrrrrr.......",
    "rwwwwwwwwwwwwwwwwwwwwwwwwwwr.......",
    "rwwwwwwwwwwwwwwwwwwwwwwwwwwr.......",
    "rwwwwwrwrrwwwrrrwwwrwwwrwwwr....#..",
    "rwwwwwrrwwrwrwwwrwwrwwwrwwwr....##.",
    "rwwwwwrwwwrwrrrrrwwrwwwrwwwr.######",
    "rwwwwwrwwwrwrwwwwwwrwwwrwwwr.######",
    "rwwwwwrwwwrwrwwwrwwrwwrrwwwr....##.",
    "rwwwwwrwwwrwwrrrwwwwrrwrwwwr....#..",
    "rwwwwwwwwwwwwwwwwwwwwwwwwwwr.......",
    "rwwwwwwwwwwwwwwwwwwwwwwwwwwr.......",
    "rrrrrrrrrrrrrrrrrrrrrrrrrrrr.......",
    "...................................",
    "...................................",
};

// 1 when every row of the picture is exactly width characters long.
template <std::size_t H>
constexpr bool Rows_Have_Width(const char* const (&rows)[H], std::size_t width) {
  // A picture with fewer than 16 strings also stops the build: the missing rows are null pointers,
  // which string_view cannot measure in a constant expression.
  for (const char* row : rows)
    if (std::string_view(row).size() != width) return false;
  return true;
}
// Build_Icon reads a picture up to the image width without checking for the end of the string, so
// a short row must be caught here.
static_assert(Rows_Have_Width(DELETE_ROWS, 13));
static_assert(Rows_Have_Width(DUPLICATE_ROWS, 17));
static_assert(Rows_Have_Width(DUPLICATE_OFF_ROWS, 17));
static_assert(Rows_Have_Width(APPEND_ROWS, 35));

// One layer of a picture: its character and its RGB.
struct Layer_Colour {
  // The letter has a meaning only within one icon's table: 'b' is an orange-brown in the delete
  // icon but pure blue in the duplicate icon.
  char key;
  int r, g, b;
};

// How a layer's colour is looked up.
enum class Colour_Lookup { palette_index, rgb_code };

// The duplicate icon uses all six; a picture with more colours needs this raised.
constexpr int MAX_LAYERS = 6;

// The storage behind one icon: its layer records and their bit rows.
struct Icon_Storage {
  std::array<Tree_View_Image_Layer, MAX_LAYERS> layers{};
  std::array<std::vector<unsigned char>, MAX_LAYERS> bits;
};

// Splits the picture into one plane per entry of the colour table. The keys within a table differ,
// so a pixel is set in at most one plane and the order of the layers does not alter the picture. A
// character without an entry, such as '.', is set in none.
template <std::size_t H, std::size_t L>
void Build_Icon(Tree_View_Image& image, Icon_Storage& storage, const char* const (&rows)[H],
                const Layer_Colour (&colours)[L], Colour_Lookup lookup) {
  static_assert(L <= MAX_LAYERS);
  // Whole bytes per row, rounded up: 13 pixels take 2 bytes, 17 take 3 and 35 take 5.
  const int stride = (image.width + 7) / 8;
  for (std::size_t l = 0; l < L; ++l) {
    std::vector<unsigned char>& bits = storage.bits[l];
    // Must clear the plane first, since the loop below only ever sets bits. The leftmost pixel is
    // the highest bit: x = 10 goes to byte 1 with mask 0x20.
    bits.assign(static_cast<std::size_t>(stride) * H, 0);
    for (std::size_t y = 0; y < H; ++y)
      for (int x = 0; x < image.width; ++x)
        if (rows[y][x] == colours[l].key)
          bits[y * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x / 8)] |=
              static_cast<unsigned char>(0x80 >> (x % 8));
    const Layer_Colour& c = colours[l];
    // The result is either a palette index or a colour code, and nothing stored here records
    // which, so the lookup has to suit the way the icon is drawn.
    storage.layers[l].colour =
        lookup == Colour_Lookup::palette_index ? Nearest_Color_Index(c.r, c.g, c.b) : Nearest_RGB_Color(c.r, c.g, c.b);
    // Taken after the assign, which may move the buffer; the vector must not be resized from here
    // on.
    storage.layers[l].bits = bits.data();
  }
  image.layer_count = static_cast<int>(L);
  image.layers = storage.layers.data();
}

}  // namespace

void Init_Table_Row_Icons() {
  static bool done = false;
  if (done) return;
  done = true;
  static Icon_Storage delete_storage, duplicate_storage, off_storage, append_storage;
  constexpr Layer_Colour DELETE_COLOURS[] = {
      {'#', 0, 0, 0}, {'w', 255, 255, 255}, {'Y', 255, 255, 0}, {'o', 239, 195, 0}, {'b', 224, 160, 64}};
  constexpr Layer_Colour DUPLICATE_COLOURS[] = {{'#', 0, 0, 0},       {'w', 255, 255, 255}, {'b', 0, 0, 255},
                                                {'p', 255, 138, 138}, {'g', 187, 187, 187}, {'r', 255, 0, 0}};
  constexpr Layer_Colour OFF_COLOURS[] = {{'g', 208, 208, 208}, {'w', 240, 240, 240}, {'B', 64, 160, 192},
                                          {'C', 128, 192, 192}, {'#', 176, 176, 176}};
  constexpr Layer_Colour APPEND_COLOURS[] = {{'#', 0, 0, 0}, {'w', 255, 255, 255}, {'r', 255, 0, 0}};
  Build_Icon(Delete_Row_Icon, delete_storage, DELETE_ROWS, DELETE_COLOURS, Colour_Lookup::palette_index);
  Build_Icon(Duplicate_Row_Icon, duplicate_storage, DUPLICATE_ROWS, DUPLICATE_COLOURS, Colour_Lookup::rgb_code);
  Build_Icon(Duplicate_Row_Off_Icon, off_storage, DUPLICATE_OFF_ROWS, OFF_COLOURS, Colour_Lookup::palette_index);
  Build_Icon(Append_Row_Icon, append_storage, APPEND_ROWS, APPEND_COLOURS, Colour_Lookup::palette_index);
}
