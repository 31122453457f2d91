#include "engine/sdl/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/FontCheck.h"

namespace engine {

namespace {

// ImGui's form of a range list: pairs of first and last, ended by a zero.
std::vector<ImWchar> ToImGui(std::span<const GlyphRange> ranges) {
  std::vector<ImWchar> out;
  for (const GlyphRange& r : ranges) {
    out.push_back(static_cast<ImWchar>(r.first));
    out.push_back(static_cast<ImWchar>(r.last));
  }
  out.push_back(0);
  return out;
}

const std::vector<ImWchar>& InterfaceRanges() {
  static const std::vector<ImWchar> ranges = ToImGui(InterfaceGlyphRanges());
  return ranges;
}

const std::vector<ImWchar>& LogoRanges() {
  static const std::vector<ImWchar> ranges = ToImGui(LogoGlyphRanges());
  return ranges;
}

// Reads a font file of at most kMaxFontBytes; false when it cannot be read.
bool ReadFont(const std::filesystem::path& path, std::vector<unsigned char>& out) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size == 0 || size > kMaxFontBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.resize(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<size_t>(in.gcount()) == out.size();
}

// The first of the asset folder's and the system's copy that can be read.
std::filesystem::path FindFont(const std::filesystem::path& assetRoot, const char* file,
                               std::vector<unsigned char>& out) {
  for (const auto& path : {assetRoot / "Fonts" / file,
                           std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file})
    if (ReadFont(path, out)) return path;
  out.clear();
  return {};
}

// Keeps `bytes` when the baker can use them for every range it will bake.
bool Usable(std::vector<unsigned char>& bytes, std::string_view name) {
  std::string error;
  if (CheckFont(bytes, InterfaceGlyphRanges(), &error)) return true;
  Log::Error("the interface font " + std::string(name) + " cannot be used (" + error + ")");
  bytes.clear();
  return false;
}

}  // namespace

bool UiFonts::Load(const std::filesystem::path& assetRoot) {
  std::vector<unsigned char> regular, bold;
  const auto regularPath = FindFont(assetRoot, "DejaVuSans.ttf", regular);
  const auto boldPath = FindFont(assetRoot, "DejaVuSans-Bold.ttf", bold);
  if (regularPath.empty()) {
    Log::Error("the interface font DejaVuSans.ttf was not found; using the built-in font");
    regular_.clear();
    bold_.clear();
    regularPath_.clear();
    boldPath_.clear();
    bakedScale_ = 0;
    return false;
  }
  // The names in messages are the files' paths.
  const std::string regularName = regularPath.string();
  if (!Usable(regular, regularName)) {
    Log::Error("using the built-in font instead of " + regularName);
    regular_.clear();
    bold_.clear();
    regularPath_.clear();
    boldPath_.clear();
    bakedScale_ = 0;
    return false;
  }
  if (!boldPath.empty() && Usable(bold, boldPath.string())) boldPath_ = boldPath;
  regular_ = std::move(regular);
  bold_ = std::move(bold);
  regularPath_ = regularPath;
  bakedScale_ = 0;
  return true;
}

void UiFonts::Reload() {
  // The files were read and checked once; after a bake their bytes were let go.
  if (regular_.empty() && !regularPath_.empty()) {
    if (!ReadFont(regularPath_, regular_) || !Usable(regular_, regularPath_.string())) {
      Log::Error("using the built-in font instead of " + regularPath_.string());
      regularPath_.clear();
      boldPath_.clear();
      bold_.clear();
      return;
    }
  }
  if (bold_.empty() && !boldPath_.empty() &&
      (!ReadFont(boldPath_, bold_) || !Usable(bold_, boldPath_.string())))
    boldPath_.clear();
}

void UiFonts::Release() {
  // Only files can be read again; bytes given by Use stay.
  if (!regularPath_.empty()) std::vector<unsigned char>().swap(regular_);
  if (!boldPath_.empty()) std::vector<unsigned char>().swap(bold_);
}

bool UiFonts::Use(std::vector<unsigned char> regular, std::vector<unsigned char> bold,
                  std::string_view name) {
  bakedScale_ = 0;
  regularPath_.clear();
  boldPath_.clear();
  if (!Usable(regular, name)) {
    Log::Error("using the built-in font instead of " + std::string(name));
    regular_.clear();
    bold_.clear();
    return false;
  }
  if (!bold.empty()) Usable(bold, std::string(name) + " (bold)");
  regular_ = std::move(regular);
  bold_ = std::move(bold);
  return true;
}

bool UiFonts::Prepare(const Theme& theme, float scale, int maxTextureSize) {
  scale_ = scale;
  if (bakedScale_ > 0 && std::abs(scale / bakedScale_ - 1.0f) < 0.05f) return false;
  bakedScale_ = scale;
  Reload();
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  const int limit = std::max(1024, maxTextureSize);
  struct Face {
    float design;
    bool bold;
    const std::vector<ImWchar>* ranges;
  };
  const Face faces[] = {
      {theme.fontSmall, false, &InterfaceRanges()},  {theme.fontNormal, false, &InterfaceRanges()},
      {theme.fontLarge, false, &InterfaceRanges()},  {theme.fontTitle, false, &InterfaceRanges()},
      {theme.fontSmall, true, &InterfaceRanges()},   {theme.fontNormal, true, &InterfaceRanges()},
      {theme.fontLarge, true, &InterfaceRanges()},   {theme.fontTitle, true, &InterfaceRanges()},
      {theme.fontTitle * 2.0f, true, &LogoRanges()},
  };
  // Glyphs too many for the GPU's largest texture (phones and software WebGL take 4096 or
  // 8192 a side) are baked smaller and drawn scaled up.
  float shrink = 1.0f;
  bool built = false;
  for (int attempt = 0; attempt < 5; ++attempt) {
    atlas->Clear();
    atlas->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    atlas->TexDesiredWidth = std::min(4096, limit);
    baked_.clear();
    for (const Face& face : faces) {
      const float pixels = std::max(8.0f, std::round(face.design * scale * shrink));
      std::vector<unsigned char>& data = face.bold && !bold_.empty() ? bold_ : regular_;
      ImFont* font = nullptr;
      if (!data.empty()) {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;  // the atlas takes a copy; ours is let go after
        config.OversampleH = 1;
        config.OversampleV = 1;
        // Advances stay as the font file has them (no snapping to whole pixels): the headless
        // text checks measure with the file's advances, and snapped ones drift by up to 4 %.
        font = atlas->AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()), pixels,
                                           &config, face.ranges->data());
      } else {
        ImFontConfig config;
        config.SizePixels = pixels;
        font = atlas->AddFontDefault(&config);
      }
      // Measured and drawn at the unshrunk size.
      baked_.push_back(Baked{font, pixels / shrink, face.bold});
    }
    built = atlas->Build();
    if (!built || (atlas->TexHeight <= limit && atlas->TexWidth <= limit)) break;
    // Bake smaller by the area that is over, with a little to spare.
    shrink *= 0.95f * std::sqrt(static_cast<float>(limit) / static_cast<float>(atlas->TexHeight));
    Log::Info("the interface font atlas is larger than the GPU takes; baking it smaller");
  }
  if (!built) {
    // Not expected after the check; the built-in font still gives readable text.
    Log::Error("the interface font could not be baked; using the built-in font");
    regular_.clear();
    bold_.clear();
    atlas->Clear();
    baked_.clear();
    for (const Face& face : faces) {
      ImFontConfig config;
      config.SizePixels = std::max(8.0f, std::round(face.design * scale));
      baked_.push_back(Baked{atlas->AddFontDefault(&config), config.SizePixels, face.bold});
    }
    atlas->Build();
    regularPath_.clear();
    boldPath_.clear();
  }
  Release();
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
