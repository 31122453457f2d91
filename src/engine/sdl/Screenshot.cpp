/*
 * Copies the default framebuffer into memory as a top-down RGBA picture, and encodes such a
 * picture as a PNG through stb_image_write. The read needs the GL context current; the write works
 * on memory alone.
 */
#include "engine/sdl/Screenshot.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <algorithm>

namespace engine {

Picture ReadScreen(const glm::ivec2& size) {
  Picture out;
  out.width = std::max(0, size.x);
  out.height = std::max(0, size.y);
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  if (out.pixels.empty()) return out;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  const auto row = static_cast<std::ptrdiff_t>(out.width) * 4;
  auto at = [&](int y) { return out.pixels.begin() + y * row; };
  // glReadPixels gives the bottom row first, so rows are swapped end for end in place: of 5 rows,
  // 0 trades with 4, 1 with 3, and row 2 stays.
  for (int y = 0; y < out.height / 2; ++y)
    std::swap_ranges(at(y), at(y + 1), at(out.height - 1 - y));
  for (size_t i = 3; i < out.pixels.size(); i += 4)
    out.pixels[i] = 255;
  return out;
}

bool WritePng(const Picture& picture, const std::filesystem::path& file, std::string* error) {
  if (picture.width <= 0 || picture.height <= 0) {
    if (error) *error = "nothing to write";
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), picture.width, picture.height, 4,
                      picture.pixels.data(), picture.width * 4)) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine
