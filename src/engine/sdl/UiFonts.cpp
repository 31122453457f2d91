#include "engine/sdl/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Latin with its extensions A, Greek, Cyrillic, general punctuation, currency signs, the
// numero sign, arrows and the card suits.
const ImWchar kRanges[] = {0x0020, 0x017F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x2010, 0x205E, 0x20A0,
                           0x20CF, 0x2116, 0x2116, 0x2190, 0x2193, 0x2660, 0x2667, 0};

bool ReadFont(const std::filesystem::path& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

bool FindFont(const std::filesystem::path& assetRoot, const char* file,
              std::vector<unsigned char>& out) {
  return ReadFont(assetRoot / "Fonts" / file, out) ||
         ReadFont(std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file, out);
}

}  // namespace

bool UiFonts::Load(const std::filesystem::path& assetRoot) {
  const bool found = FindFont(assetRoot, "DejaVuSans.ttf", regular_);
  if (!found) Log::Error("the interface font DejaVuSans.ttf was not found");
  if (!FindFont(assetRoot, "DejaVuSans-Bold.ttf", bold_)) bold_ = regular_;
  return found;
}

bool UiFonts::Prepare(const Theme& theme, float scale, int maxTextureSize) {
  scale_ = scale;
  if (bakedScale_ > 0 && std::abs(scale / bakedScale_ - 1.0f) < 0.05f) return false;
  bakedScale_ = scale;
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  const int limit = std::max(1024, maxTextureSize);
  // The theme's sizes, and one twice the title size for logos and big numbers.
  const float sizes[] = {theme.fontSmall, theme.fontNormal, theme.fontLarge, theme.fontTitle,
                         theme.fontTitle * 2.0f};
  float shrink = 1.0f;
  for (int attempt = 0; attempt < 5; ++attempt) {
    atlas->Clear();
    baked_.clear();
    atlas->TexDesiredWidth = std::min(4096, limit);
    // No rounding of the height up to a power of two: that alone can double the texture.
    atlas->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    for (int b = 0; b < 2; ++b) {
      std::vector<unsigned char>& data = b == 0 ? regular_ : bold_;
      for (float design : sizes) {
        const float pixels = std::max(8.0f, std::round(design * scale * shrink));
        ImFont* font = nullptr;
        if (!data.empty()) {
          ImFontConfig config;
          config.FontDataOwnedByAtlas = false;  // the bytes stay ours for the next bake
          // Horizontal oversampling sharpens small text only; large glyphs would just double
          // the atlas.
          config.OversampleH = pixels < 40.0f ? 2 : 1;
          config.OversampleV = 1;
          font = atlas->AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()), pixels,
                                             &config, kRanges);
        }
        if (!font) {
          ImFontConfig config;
          config.SizePixels = pixels;
          font = atlas->AddFontDefault(&config);
        }
        // Measured and drawn at the unshrunk size: a shrunk bake is scaled up when drawn.
        baked_.push_back(Baked{font, pixels / shrink, b == 1});
      }
    }
    atlas->Build();
    if (atlas->TexHeight <= limit && atlas->TexWidth <= limit) break;
    // Too tall for the GPU: bake smaller by the area that is over, with a little to spare.
    shrink *= 0.95f * std::sqrt(static_cast<float>(limit) / static_cast<float>(atlas->TexHeight));
    Log::Info("the interface font atlas is larger than the GPU takes; baking it smaller");
  }
  return true;
}

ImFont* UiFonts::Nearest(float pixels, bool bold) const {
  ImFont* best = nullptr;
  float bestDistance = FLT_MAX;
  for (const Baked& b : baked_) {
    if (b.bold != bold) continue;
    // Prefer glyphs baked larger: shrinking looks better than enlarging.
    const float distance = b.pixels >= pixels ? b.pixels / pixels : 1.6f * pixels / b.pixels;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = b.font;
    }
  }
  return best;
}

float UiFonts::TextWidth(std::string_view utf8, float size) const {
  return Width(utf8, size, false);
}

float UiFonts::BoldTextWidth(std::string_view utf8, float size) const {
  return Width(utf8, size, true);
}

// Measured with the very glyphs the drawer uses for that size and face.
float UiFonts::Width(std::string_view utf8, float size, bool bold) const {
  if (utf8.empty() || size <= 0) return 0.0f;
  ImFont* font = Nearest(size * std::max(scale_, 0.01f), bold);
  if (!font) return ApproxFontMetrics().TextWidth(utf8, size);
  return font->CalcTextSizeA(size, FLT_MAX, 0.0f, utf8.data(), utf8.data() + utf8.size()).x;
}

}  // namespace engine
