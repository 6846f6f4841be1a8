/*
 * Saves the screen raster, or a rectangle of it, as a PNG through libpng's simplified interface,
 * and reads a PNG back into 0xRRGGBB pixels. Writing copies the pixels to packed RGB bytes under
 * the screen lock, encodes them into a temporary file and renames that over the target. The
 * functions return 0 on success and 1 on failure.
 */
#include "platform/png_dump.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/px_internal.h"

int Write_Screen_PNG(const char* path) {
  // Held across the call so that the size read here still fits; the callee locks the same mutex
  // again, which must therefore allow relocking by its own thread.
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  const Pixel_Raster& screen = px_internal::Screen();
  return Write_Screen_Rectangle_PNG(path, 0, 0, screen.width - 1, screen.height - 1);
}

int Write_Screen_Rectangle_PNG(const char* path, int x1, int y1, int x2, int y2) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  const Pixel_Raster& screen = px_internal::Screen();
  // The corners may come in either order, and parts outside the screen are cut off; a rectangle
  // wholly outside becomes empty and fails below.
  const Pixel_Rect rect = Intersect({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)},
                                    screen.Bounds());
  if (!path || rect.Is_Empty()) return 1;
  const int width = static_cast<int>(rect.x2 - rect.x1 + 1);
  const int height = static_cast<int>(rect.y2 - rect.y1 + 1);
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  std::size_t i = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = screen.At(static_cast<int>(rect.x1) + x, static_cast<int>(rect.y1) + y);
      rgb[i++] = static_cast<unsigned char>(pixel >> 16);
      rgb[i++] = static_cast<unsigned char>(pixel >> 8);
      rgb[i++] = static_cast<unsigned char>(pixel);
    }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // Beside the target, so the rename stays in one directory and a failed write leaves an existing
  // file at path untouched.
  const std::string temporary = std::string(path) + ".tmp";
  const bool written = png_image_write_to_file(&image, temporary.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  if (!written || std::rename(temporary.c_str(), path) != 0) {
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}

int Read_PNG_File(const char* path, PNG_Image* result, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // Prefers libpng's own message to the fallback. It also serves before reading has begun, since
  // png_image_free accepts a zeroed image.
  const auto fail = [&](const char* fallback) {
    if (error) *error = image.message[0] ? image.message : fallback;
    png_image_free(&image);
    return 1;
  };
  if (!path || !result) return fail("no file");
  if (!png_image_begin_read_from_file(&image, path)) return fail("cannot read");
  // Set after the header is read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which depends on it.
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return fail("cannot decode");
  // The result is touched only once decoding has succeeded, so a failure leaves it as it was.
  result->width = static_cast<int>(image.width);
  result->height = static_cast<int>(image.height);
  result->pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < result->pixels.size(); ++i)
    result->pixels[i] = static_cast<std::uint32_t>(rgb[3 * i]) << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
  png_image_free(&image);
  return 0;
}
