/*
 * Counts the distinct colours of a screenshot and writes pictures out as PNG files. The count for
 * a region copies its pixels into a smaller picture and hands that to the whole-picture count, so
 * both quantise in the same way.
 */
#include "support/WindowPixels.h"

#include <set>

#include <stb_image_write.h>

namespace test {

int CountColours(const engine::Picture& p) {
  std::set<uint32_t> colours;
  // Each channel keeps its top five bits, so 200 and 207 fall together (both 25) while 208 starts
  // the next step (26). Alpha is ignored.
  for (size_t i = 0; i + 3 < p.pixels.size(); i += 4)
    colours.insert((static_cast<uint32_t>(p.pixels[i] >> 3) << 10) |
                   (static_cast<uint32_t>(p.pixels[i + 1] >> 3) << 5) | (p.pixels[i + 2] >> 3));
  return static_cast<int>(colours.size());
}

int CountColours(const engine::Picture& p, const Region& r) {
  engine::Picture part;
  part.width = r.width;
  part.height = r.height;
  part.pixels.reserve(static_cast<size_t>(r.width) * static_cast<size_t>(r.height) * 4);
  // The region must lie inside the picture, because Pixel::At does not check its indexes.
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) {
      const Pixel px = Pixel::At(p, x, y);
      part.pixels.insert(part.pixels.end(), {static_cast<uint8_t>(px.r), static_cast<uint8_t>(px.g),
                                             static_cast<uint8_t>(px.b), 255});
    }
  return CountColours(part);
}

void SaveShot(const engine::Picture& picture, const std::string& name) {
  const char* dir = std::getenv("SPANNER_SHOT_DIR");
  if (!dir || !*dir) return;
  const std::string path = (std::filesystem::path(dir) / name).string();
  stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.pixels.data(),
                 picture.width * 4);
}

}  // namespace test
