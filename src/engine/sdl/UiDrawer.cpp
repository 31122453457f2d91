#include "engine/sdl/UiDrawer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/sdl/GlResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

ImU32 ToImColor(const Color& c, float opacity) {
  auto channel = [](float v) {
    return static_cast<ImU32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a * opacity));
}

ImTextureID TextureId(GLuint texture) {
  return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture));
}

// Our boxes have y up from the bottom; ImGui's y runs down from the top.
ImVec2 TopLeft(const Box2& b, float screenHeight) {
  return {b.min.x, screenHeight - b.max.y};
}
ImVec2 BottomRight(const Box2& b, float screenHeight) {
  return {b.max.x, screenHeight - b.min.y};
}

// The part of a picture's box that keeps the picture's aspect ratio, centred.
Box2 Fit(const Box2& box, float aspect) {
  if (aspect <= 0 || box.Width() <= 0 || box.Height() <= 0) return box;
  const float boxAspect = box.Width() / box.Height();
  glm::vec2 size = box.Size();
  if (boxAspect > aspect)
    size.x = size.y * aspect;
  else
    size.y = size.x / aspect;
  const glm::vec2 c = box.Center();
  return Box2{c - size * 0.5f, c + size * 0.5f};
}

}  // namespace

UiDrawer::~UiDrawer() {
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  if (context_) {
    if (ready_) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
  }
}

bool UiDrawer::Init(const std::filesystem::path& assetRoot) {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  const bool fontFound = fonts_.Load(assetRoot);
  ready_ = ImGui_ImplOpenGL3_Init("#version 300 es");
  GLint maxTexture = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  if (maxTexture > 0) maxTextureSize_ = maxTexture;
  if (ready_) {
    // The backend makes its shader and a texture of the small built-in font on its first
    // frame and would then replace ours: let it do that now and drop its texture, so the
    // font texture is only ever the one made from our atlas.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts->Clear();
  }
  return ready_ && fontFound;
}

void UiDrawer::UploadFonts() {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  unsigned char* alpha = nullptr;
  int width = 0, height = 0;
  atlas->GetTexDataAsAlpha8(&alpha, &width, &height);
  // One byte a texel that samples as white with the glyph's coverage, which is what the
  // backend's shader expects: a red texture read through a swizzle, or where there are no
  // swizzles (WebGL) luminance-alpha at two bytes, sent a band of rows at a time so no second
  // copy of the whole atlas is ever made.
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  glGenTextures(1, &fontTexture_);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#ifndef __EMSCRIPTEN__
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
#else
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA,
               GL_UNSIGNED_BYTE, nullptr);
  constexpr int kBand = 64;
  std::vector<uint8_t> band(static_cast<size_t>(width) * kBand * 2, 255);
  for (int y = 0; y < height; y += kBand) {
    const int rows = std::min(kBand, height - y);
    const unsigned char* from = alpha + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (size_t i = 0, n = static_cast<size_t>(width) * static_cast<size_t>(rows); i < n; ++i)
      band[2 * i + 1] = from[i];
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                    band.data());
  }
#endif
  glBindTexture(GL_TEXTURE_2D, 0);
  atlas->SetTexID(TextureId(fontTexture_));
  // The glyphs now live on the GPU; the atlas keeps only their positions. Its copies of the
  // font files (the atlas copies each face's bytes) go too: the glyphs are baked.
  atlas->ClearTexData();
  atlas->ClearInputData();
}

void UiDrawer::PrepareFonts(UiSystem& ui) {
  if (!ready_) return;
  if (fonts_.Prepare(ui.theme, ui.Scale(), maxTextureSize_)) UploadFonts();
  ui.SetFontMetrics(&fonts_);
}

void UiDrawer::Draw(UiSystem& ui, const glm::ivec2& screenPixels, float dt) {
  if (!ready_ || screenPixels.x <= 0 || screenPixels.y <= 0) return;
  ImGuiIO& io = ImGui::GetIO();
  // ImGui works in drawable pixels here: our layout already is in pixels.
  io.DisplaySize = ImVec2(static_cast<float>(screenPixels.x), static_cast<float>(screenPixels.y));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  PrepareFonts(ui);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  items_.Collect(ui);
  const float height = io.DisplaySize.y;
  for (const UiDraw& item : items_.Items()) {
    list.PushClipRect(TopLeft(item.clip, height), BottomRight(item.clip, height), true);
    if (item.image)
      DrawImage(list, item, height);
    else if (item.label)
      DrawLabel(list, item, height);
    else if (item.line)
      DrawLine(list, item, height);
    list.PopClipRect();
  }
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void UiDrawer::DrawImage(ImDrawList& list, const UiDraw& item, float screenHeight) {
  const Image& image = *item.image;
  const ImU32 color = ToImColor(image.DrawColor(), item.opacity);
  if ((color & IM_COL32_A_MASK) == 0) return;  // a touch area
  GLuint texture = 0;
  ImVec2 uv0(0, 0), uv1(1, 1);
  float aspect = 0;
  if (image.renderTarget) {
    const auto& t = resources_.TargetOf(image.renderTarget);
    texture = t.color;
    uv0 = ImVec2(0, 1);  // drawn bottom row first
    uv1 = ImVec2(1, 0);
    aspect = static_cast<float>(t.width) / static_cast<float>(t.height);
  } else if (image.picture) {
    texture = resources_.TextureOf(image.picture);
    aspect = static_cast<float>(image.picture->width) / std::max(1, image.picture->height);
  }
  Box2 box = item.screen;
  if (texture && image.preserveAspect) box = Fit(box, aspect);
  const float rounding =
      std::min(image.cornerRadius * item.scale, 0.5f * std::min(box.Width(), box.Height()));
  const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.fill != Image::Fill::None && amount <= 0.0f) return;

  if (image.fill == Image::Fill::Radial && amount < 1.0f) {
    // A fan from the centre, clockwise from the top (counter-clockwise from the end), large
    // enough to cover the box; the box's clip cuts it to shape. A fully rounded image (a disc)
    // fills as a pie of its own circle.
    const ImVec2 tl = TopLeft(box, screenHeight);
    const ImVec2 br = BottomRight(box, screenHeight);
    const ImVec2 c((tl.x + br.x) * 0.5f, (tl.y + br.y) * 0.5f);
    const float half = 0.5f * std::min(br.x - tl.x, br.y - tl.y);
    const float r = rounding >= half - 0.5f ? half : 0.75f * std::hypot(br.x - tl.x, br.y - tl.y);
    const int steps = std::max(3, static_cast<int>(std::ceil(amount * 64.0f)));
    const float sweep =
        2.0f * std::numbers::pi_v<float> * amount * (image.fillFromEnd ? -1.0f : 1.0f);
    const float start = -0.5f * std::numbers::pi_v<float>;
    auto uvAt = [&](const ImVec2& p) {
      const float u = (p.x - tl.x) / std::max(1.0f, br.x - tl.x);
      const float v = (p.y - tl.y) / std::max(1.0f, br.y - tl.y);
      return ImVec2(uv0.x + (uv1.x - uv0.x) * u, uv0.y + (uv1.y - uv0.y) * v);
    };
    list.PushClipRect(tl, br, true);
    list.PushTextureID(texture ? TextureId(texture) : ImGui::GetIO().Fonts->TexID);
    const ImVec2 white = ImGui::GetDrawListSharedData()->TexUvWhitePixel;
    list.PrimReserve(steps * 3, steps * 3);
    for (int i = 0; i < steps; ++i) {
      const float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
      const float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
      const ImVec2 p0(c.x + r * std::cos(a0), c.y + r * std::sin(a0));
      const ImVec2 p1(c.x + r * std::cos(a1), c.y + r * std::sin(a1));
      list.PrimVtx(c, texture ? uvAt(c) : white, color);
      list.PrimVtx(p0, texture ? uvAt(p0) : white, color);
      list.PrimVtx(p1, texture ? uvAt(p1) : white, color);
    }
    list.PopTextureID();
    list.PopClipRect();
    return;
  }

  // Horizontal and vertical fills show the whole shape clipped to the filled part, so a
  // rounded bar keeps its round ends.
  Box2 shown = box;
  if (image.fill == Image::Fill::Horizontal) {
    const float w = box.Width() * amount;
    if (image.fillFromEnd)
      shown.min.x = box.max.x - w;
    else
      shown.max.x = box.min.x + w;
  } else if (image.fill == Image::Fill::Vertical) {
    const float h = box.Height() * amount;
    if (image.fillFromEnd)
      shown.min.y = box.max.y - h;
    else
      shown.max.y = box.min.y + h;
  }
  const bool clipped = !(shown == box);
  if (clipped)
    list.PushClipRect(TopLeft(shown, screenHeight), BottomRight(shown, screenHeight), true);
  const ImVec2 tl = TopLeft(box, screenHeight);
  const ImVec2 br = BottomRight(box, screenHeight);
  if (texture)
    list.AddImageRounded(TextureId(texture), tl, br, uv0, uv1, color, rounding);
  else
    list.AddRectFilled(tl, br, color, rounding);
  if (clipped) list.PopClipRect();
}

void UiDrawer::DrawLabel(ImDrawList& list, const UiDraw& item, float screenHeight) {
  const Label& label = *item.label;
  if (label.text.empty()) return;
  const ImU32 color = ToImColor(label.DrawColor(), item.opacity);
  if ((color & IM_COL32_A_MASK) == 0) return;
  const TextLayoutResult& layout = label.Layout(fonts_);
  const float scale = item.scale;
  const float sizePixels = layout.fontSize * scale;
  if (sizePixels < 1.0f || layout.lines.empty()) return;
  ImFont* font = fonts_.Nearest(sizePixels, label.bold);
  const float lineHeight = fonts_.LineHeight(layout.fontSize) * scale;
  const float textHeight = lineHeight * static_cast<float>(layout.lines.size());
  const Box2& box = item.screen;
  // Tops in ImGui's downward y.
  const float boxTop = screenHeight - box.max.y;
  float top = boxTop;
  if (label.vAlign == VAlign::Middle)
    top = boxTop + (box.Height() - textHeight) * 0.5f;
  else if (label.vAlign == VAlign::Bottom)
    top = boxTop + box.Height() - textHeight;
  const char* text = label.text.data();
  for (const TextLine& line : layout.lines) {
    const float width = line.width * scale;
    float x = box.min.x;
    if (label.hAlign == HAlign::Center)
      x = box.min.x + (box.Width() - width) * 0.5f;
    else if (label.hAlign == HAlign::Right)
      x = box.max.x - width;
    // Whole pixels keep the glyphs sharp.
    const ImVec2 pos(std::round(x), std::round(top + (lineHeight - sizePixels) * 0.5f));
    list.AddText(font, sizePixels, pos, color, text + line.begin, text + line.begin + line.length);
    top += lineHeight;
  }
}

void UiDrawer::DrawLine(ImDrawList& list, const UiDraw& item, float screenHeight) {
  const Polyline& line = *item.line;
  const ImU32 color = ToImColor(line.color, item.opacity);
  if ((color & IM_COL32_A_MASK) == 0) return;
  // Kept between frames: a chart does not allocate once drawn.
  static std::vector<ImVec2> points;
  points.clear();
  const Box2& box = item.screen;
  for (const glm::vec2& p : line.points) {
    const glm::vec2 at = box.min + p * box.Size();
    points.emplace_back(at.x, screenHeight - at.y);
  }
  list.AddPolyline(points.data(), static_cast<int>(points.size()), color, ImDrawFlags_None,
                   std::max(1.0f, line.thickness * item.scale));
}

}  // namespace engine
