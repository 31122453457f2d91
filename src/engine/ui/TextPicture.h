#pragma once
// Words painted into a picture with the interface's font, for text that stands in a 3D room
// (a parking lot's number, a car's year on its stand): white, its alpha the glyphs' coverage,
// so the material that shows it gives the colour. The font faces are read once per asset
// folder and kept.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/assets/Assets.h"

namespace engine {

struct TextPictureStyle {
  // From the font's ascent to its descent, in pixels.
  int pixelHeight = 128;
  bool bold = true;
  // Transparent border round the text, in pixels (keeps the edges clean when mipmapped).
  int padding = 8;
};

// The picture of `utf8` in the font under `assetRoot` ("Fonts/DejaVuSans[-Bold].ttf"); null
// (logged) when the font cannot be read. Empty text gives a picture of the padding only.
std::shared_ptr<const Picture> PaintText(const std::filesystem::path& assetRoot,
                                         std::string_view utf8, const TextPictureStyle& style = {});

}  // namespace engine
