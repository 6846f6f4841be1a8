/*
 * Draws BMP files, scaled, into a rectangle of the screen, leaving out the pixels of a key colour
 * when one is given. Both entry points take the screen lock, put the corners in order and call
 * Draw_Bitmap, which turns the name into a path, gets the decoded picture from the kept list or
 * from disk, and samples it into the clipped destination. When no picture can be had, a frame is
 * drawn in its place and 1 is returned instead of 0. The kept list is shared between calls, so the
 * lock must be held from the lookup until the last pixel is copied.
 */
#include "platform/px_bitmaps.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/data_files.h"
#include "platform/px_internal.h"
#include "platform/regular_file.h"
#include "platform/wke_trace.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t MAX_FILE_SIZE = 64u << 20;
// Limit for width and height; at 32 bits a pixel it keeps stride * height at or below 4 GiB, far
// inside 64 bits.
constexpr std::int64_t MAX_SIDE = 32768;
constexpr std::uint32_t MISSING_FRAME_RGB = 0xFF00FF;
constexpr int MISSING_NAME_FONT = 4098;

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top
};

// Folds only A to Z, whatever the locale; other bytes, such as those of umlauts, must be
// identical.
bool Same_Name_Ignoring_Case(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// The path of directory/name with every component of name matched without
// regard to case; empty when a component does not exist.
std::string Find_Ignoring_Case(const fs::path& directory, const std::string& name) {
  fs::path path = directory;
  std::size_t start = 0;
  while (start <= name.size()) {
    // Without a further slash, find gives npos and min turns it into the end of the name; start
    // then becomes size + 1 and the loop ends after this component.
    const std::size_t slash = std::min(name.find('/', start), name.size());
    const std::string component = name.substr(start, slash - start);
    start = slash + 1;
    // Empty components, as in "a//b", are dropped, while "." and ".." are appended without a
    // directory search.
    if (component.empty() || component == "." || component == "..") {
      if (!component.empty()) path /= component;
      continue;
    }
    std::error_code error;
    // The exact spelling wins over one that differs in case, and spares reading the directory.
    if (fs::exists(path / component, error)) {
      path /= component;
      continue;
    }
    bool found = false;
    // An empty path cannot be iterated, so "." stands in for it. A directory that cannot be read
    // ends the loop with found still false, the same as a missing component.
    for (fs::directory_iterator it(path.empty() ? fs::path(".") : path, error), end; !error && it != end;
         it.increment(error))
      if (Same_Name_Ignoring_Case(it->path().filename().string(), component)) {
        path /= it->path().filename();
        found = true;
        break;
      }
    if (!found) return {};
  }
  std::error_code error;
  return fs::is_regular_file(path, error) ? path.string() : std::string();
}

std::string Resolve_Bitmap_Path(const char* file) {
  std::string name(file);
  std::replace(name.begin(), name.end(), '\\', '/');
  // An absolute name is looked up from the root alone; neither environment variable is consulted.
  if (!name.empty() && name[0] == '/') return Find_Ignoring_Case("/", name.substr(1));
  // When set, this colon-separated list replaces the working and program directories instead of
  // adding to them; the first directory that holds the file wins.
  const char* list = std::getenv("WKE_BITMAP_PATH");
  if (!list) {
    // As the environment does: the working directory, then its program
    // directory, where the program's pictures are installed.
    const std::string here = Find_Ignoring_Case(".", name);
    const char* program_directory = std::getenv("EXEC");
    if (!here.empty() || !program_directory || !*program_directory) return here;
    return Find_Ignoring_Case(program_directory, name);
  }
  const std::string directories(list);
  std::size_t start = 0;
  while (start <= directories.size()) {
    const std::size_t colon = std::min(directories.find(':', start), directories.size());
    const std::string directory = directories.substr(start, colon - start);
    start = colon + 1;
    if (directory.empty()) continue;
    const std::string path = Find_Ignoring_Case(directory, name);
    if (!path.empty()) return path;
  }
  return {};
}

// Little-endian reads without a bounds check: the caller must know that at + 1, or at + 3 for U32,
// lies inside the data.
std::uint32_t U16(const std::vector<unsigned char>& d, std::size_t at) { return d[at] | d[at + 1] << 8; }
std::uint32_t U32(const std::vector<unsigned char>& d, std::size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// Reads a BMP file; on failure the reason.
bool Read_Bitmap(const std::string& path, Bitmap* bitmap, const char** reason) {
  std::error_code error;
  // The size is checked before reading so that a huge file is not loaded, and again on the bytes
  // read because the file may have grown in between.
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > MAX_FILE_SIZE) {
    *reason = error ? "unreadable" : "too large";
    return false;
  }
  std::string bytes;
  if (!Read_Data_File(path, &bytes) || bytes.size() > MAX_FILE_SIZE) {
    *reason = bytes.size() > MAX_FILE_SIZE ? "too large" : "unreadable";
    return false;
  }
  const std::vector<unsigned char> data(bytes.begin(), bytes.end());
  // 54 bytes are the 14-byte file header plus the 40-byte info header, so every fixed offset read
  // below, the last being 46 to 49, is in range.
  if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') {
    *reason = "not a BMP file";
    return false;
  }
  const std::uint32_t offset = U32(data, 10);
  const std::uint32_t header_size = U32(data, 14);
  const std::int64_t width = static_cast<std::int32_t>(U32(data, 18));
  const std::int64_t signed_height = static_cast<std::int32_t>(U32(data, 22));
  const std::uint32_t bits = U16(data, 28);
  const std::uint32_t compression = U32(data, 30);
  // Taken in 64 bits, because the most negative 32-bit height has no positive counterpart in 32
  // bits.
  const std::int64_t height = std::llabs(signed_height);
  if (header_size < 40 || U16(data, 26) != 1 || compression != 0 || (bits != 8 && bits != 24 && bits != 32)) {
    *reason = "unsupported BMP format";
    return false;
  }
  std::uint32_t palette_size = bits == 8 ? U32(data, 46) : 0;
  if (bits == 8 && palette_size == 0) palette_size = 256;
  // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
  // * 4 = 16 bytes, of which 15 hold pixels.
  const std::int64_t stride = (width * bits + 31) / 32 * 4;
  const std::uint64_t palette_start = 14ull + header_size;
  // These checks let the pixel loop index the data without further tests. The side limits must
  // come before stride * height, which is evaluated only once they have passed.
  if (width <= 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE || palette_size > 256 ||
      palette_start + 4ull * palette_size > data.size() ||
      static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(stride * height) > data.size()) {
    *reason = "damaged BMP file";
    return false;
  }
  bitmap->width = static_cast<int>(width);
  bitmap->height = static_cast<int>(height);
  bitmap->pixels.assign(static_cast<std::size_t>(width * height), 0);
  for (std::int64_t row = 0; row < height; ++row) {
    // Rows are stored bottom-up unless the height is negative.
    const std::int64_t stored = signed_height > 0 ? height - 1 - row : row;
    const std::size_t line = offset + static_cast<std::size_t>(stored * stride);
    for (std::int64_t x = 0; x < width; ++x) {
      std::uint32_t rgb = 0;
      if (bits == 8) {
        const std::uint32_t index = data[line + x];
        // An index beyond the palette stays black; the mask drops the fourth byte of the palette
        // entry.
        if (index < palette_size) rgb = U32(data, palette_start + 4 * index) & 0xFFFFFF;
      } else {
        const std::size_t at = line + static_cast<std::size_t>(x * (bits / 8));
        // Pixels are stored blue, green, red; the fourth byte of a 32-bit pixel is ignored.
        rgb = static_cast<std::uint32_t>(data[at + 2]) << 16 | data[at + 1] << 8 | data[at];
      }
      bitmap->pixels[static_cast<std::size_t>(row * width + x)] = rgb;
    }
  }
  return true;
}

// Decoded pictures kept with the identity of the file each was read from.
// The icon bars and tiles draw the same few strips at every repaint; read
// and decoded anew each time, they took most of a repaint.  A file changed,
// replaced or removed since is read again (and fails as before); a picture
// that changed while it was read is drawn but not kept.  The most recently
// drawn come first; the oldest give way beyond a count or a sum of pixels.
struct Kept_Bitmap {
  std::string path;
  regular_file::File_Identity identity;
  Bitmap bitmap;
};

constexpr std::size_t KEPT_BITMAPS = 16;
constexpr std::size_t KEPT_PIXELS = std::size_t{8} << 20;  // 32 MiB of 0xRRGGBB

std::vector<Kept_Bitmap>& Kept_Bitmaps() {
  static std::vector<Kept_Bitmap> kept;  // drawn under the screen's lock
  return kept;
}

// The picture at path: one kept while the file keeps its identity, else
// read into *read; none, with the reason, when it cannot be read.
const Bitmap* Bitmap_At(const std::string& path, Bitmap* read, const char** reason) {
  // The result points either into the kept list or at *read, so it is good only until the next
  // call changes the list and while *read lives.
  std::vector<Kept_Bitmap>& kept = Kept_Bitmaps();
  regular_file::File_Identity before;
  const bool known = regular_file::Regular_File_Identity(path, &before);
  for (auto k = kept.begin(); k != kept.end(); ++k) {
    if (k->path != path) continue;
    if (known && k->identity == before) {
      // Moves the hit to the front and keeps the order of the others: a hit on C in A, B, C gives
      // C, A, B.
      std::rotate(kept.begin(), k, k + 1);
      return &kept.front().bitmap;
    }
    // The stale entry goes before the file is read again, so a path is kept at most once and a
    // failed read cannot bring back the old picture.
    kept.erase(k);
    break;
  }
  if (!Read_Bitmap(path, read, reason)) return nullptr;
  regular_file::File_Identity after;
  // Equal identities before and after show no change during the read. Refusing pictures above the
  // pixel limit also ensures that the new front entry survives the trimming below.
  if (!known || !regular_file::Regular_File_Identity(path, &after) || !(after == before) ||
      read->pixels.size() > KEPT_PIXELS)
    return read;
  kept.insert(kept.begin(), Kept_Bitmap{path, before, std::move(*read)});
  std::size_t pixels = 0, count = 0;
  for (const Kept_Bitmap& k : kept) {
    // Stops at the first picture that does not fit and drops everything after it, even smaller
    // ones: with room for 8 Mi pixels, sizes of 5, 2, 3 and 1 Mi keep just the first two.
    if (count == KEPT_BITMAPS || pixels + k.bitmap.pixels.size() > KEPT_PIXELS) break;
    pixels += k.bitmap.pixels.size();
    ++count;
  }
  kept.resize(count);
  return &kept.front().bitmap;
}

// Sorted inclusive corners make each side at least one pixel, so the scaling never divides by
// zero; swapped corners do not mirror the picture.
Pixel_Rect Ordered(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The frame and name that stand for a bitmap that cannot be drawn.
void Draw_Missing_Bitmap(const char* file, const Pixel_Rect& destination, const char* reason) {
  Trace_Environment_Call("Bitmap_Not_Drawn %s %s", Trace_Text(file), reason);
  Pixel_Raster& screen = px_internal::Screen();
  // Works on a copy of the current pen, so the colour, pattern and narrower clip set here do not
  // leak into later drawing.
  Pixel_Pen pen = px_internal::Current_Pen();
  pen.rgb = MISSING_FRAME_RGB;
  pen.pattern = 0xFFFFFFFFu;
  const Pixel_Rect& d = destination;
  Draw_Pixel_Line(screen, pen, d.x1, d.y1, d.x2, d.y1, 1);
  Draw_Pixel_Line(screen, pen, d.x1, d.y2, d.x2, d.y2, 1);
  Draw_Pixel_Line(screen, pen, d.x1, d.y1, d.x1, d.y2, 1);
  Draw_Pixel_Line(screen, pen, d.x2, d.y1, d.x2, d.y2, 1);
  if (!file) return;
  std::string name(file);
  const std::size_t separator = name.find_last_of("\\/");
  if (separator != std::string::npos) name.erase(0, separator + 1);
  // Keeps a long name from running over the frame.
  pen.clip = Intersect(pen.clip, {d.x1 + 1, d.y1 + 1, d.x2 - 1, d.y2 - 1});
  const px_font_tables::Font_Table& font = px_internal::Font_Of_Code(MISSING_NAME_FONT);
  px_internal::Draw_Text(screen, pen, font, d.x1 + 2, d.y1 + 1 + font.ascent, name.c_str(), -1);
}

int Draw_Bitmap(const char* file, const Pixel_Rect* source, const Pixel_Rect& destination, int r, int g,
                int b) {
  const std::string path = file ? Resolve_Bitmap_Path(file) : std::string();
  Bitmap read;
  const char* reason = "not found";
  const Bitmap* found = path.empty() ? nullptr : Bitmap_At(path, &read, &reason);
  if (!found) {
    Draw_Missing_Bitmap(file, destination, reason);
    return 1;
  }
  const Bitmap& bitmap = *found;
  const Pixel_Rect src = source ? *source : Pixel_Rect{0, 0, bitmap.width - 1, bitmap.height - 1};
  // One component outside 0 to 255, such as -1, turns the key off and every pixel is drawn.
  const bool keyed = r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255;
  const std::uint32_t key = keyed ? static_cast<std::uint32_t>(r << 16 | g << 8 | b) : 0;
  Pixel_Raster& screen = px_internal::Screen();
  // Just the visible part is walked, but positions are still measured from the destination's
  // corner, so clipping does not shift or rescale the picture.
  const Pixel_Rect visible = Intersect(destination, px_internal::Current_Pen().clip);
  const std::int64_t dw = destination.x2 - destination.x1 + 1, dh = destination.y2 - destination.y1 + 1;
  const std::int64_t sw = src.x2 - src.x1 + 1, sh = src.y2 - src.y1 + 1;
  for (std::int64_t y = visible.y1; y <= visible.y2; ++y) {
    // Takes the source row by rounding down, without blending: 4 rows stretched over 8 map offset
    // 5 to 5 * 4 / 8 = 2. The product is formed in 128 bits so that it cannot overflow.
    const std::int64_t sy = src.y1 + static_cast<std::int64_t>(__int128(y - destination.y1) * sh / dh);
    // A source rectangle may reach outside the picture; the screen keeps its content there.
    if (sy < 0 || sy >= bitmap.height) continue;
    for (std::int64_t x = visible.x1; x <= visible.x2; ++x) {
      const std::int64_t sx = src.x1 + static_cast<std::int64_t>(__int128(x - destination.x1) * sw / dw);
      if (sx < 0 || sx >= bitmap.width) continue;
      const std::uint32_t rgb = bitmap.pixels[static_cast<std::size_t>(sy * bitmap.width + sx)];
      if (keyed && rgb == key) continue;
      screen.At(static_cast<int>(x), static_cast<int>(y)) = rgb;
    }
  }
  return 0;
}

}  // namespace

// mode and flag go into the trace and have no effect on the drawing.
int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int flag, int r,
                         int g, int b) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Trace_Drawing_Call("pxDrawTransparentDIB %s %d %d %d %d %d %d %d %d %d", Trace_Text(file), x1, y1, x2,
                     y2, mode, flag, r, g, b);
  return Draw_Bitmap(file, nullptr, Ordered(x1, y1, x2, y2), r, g, b);
}

int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1,
                                int x2, int y2, int mode, int flag, int r, int g, int b) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Trace_Drawing_Call("pxDrawPartialTransparentDIB %s %d %d %d %d %d %d %d %d %d %d %d %d %d",
                     Trace_Text(file), sx1, sy1, sx2, sy2, x1, y1, x2, y2, mode, flag, r, g, b);
  const Pixel_Rect source = Ordered(sx1, sy1, sx2, sy2);
  return Draw_Bitmap(file, &source, Ordered(x1, y1, x2, y2), r, g, b);
}
