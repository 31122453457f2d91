#pragma once
// Draws the engine's interface with Dear ImGui's draw lists: canvases in their order, rounded
// panels and buttons, pictures and render targets, fill fractions (horizontal, vertical,
// radial), opacity of groups, clipping of scroll lists, chart lines, and labels in the theme's
// font. Our
// widgets stay ours: ImGui only turns shapes and text into triangles and draws them.
#include <filesystem>

#include <glm/glm.hpp>

#include "engine/sdl/UiFonts.h"
#include "engine/ui/UiDrawList.h"

struct ImDrawList;
struct ImGuiContext;

namespace engine {

class GlResources;
class UiSystem;
struct UiDraw;

class UiDrawer {
 public:
  explicit UiDrawer(GlResources& resources) : resources_(resources) {}
  ~UiDrawer();
  UiDrawer(const UiDrawer&) = delete;
  UiDrawer& operator=(const UiDrawer&) = delete;

  // Needs the GL context current; loads the font from `assetRoot` (or the system).
  bool Init(const std::filesystem::path& assetRoot);
  UiFonts& Fonts() { return fonts_; }

  // Bakes the font for the interface's scale (when it changed) and gives `ui` its metrics;
  // Draw does it too. The window does it once before the game is built, so the bake's
  // memory is gone before the scene's arrives.
  void PrepareFonts(UiSystem& ui);
  // Lays out and draws `ui` over what is on the screen (`screenPixels` drawable pixels).
  void Draw(UiSystem& ui, const glm::ivec2& screenPixels, float dt);

 private:
  // Makes the font texture from the atlas just baked and frees the atlas's pixels.
  void UploadFonts();
  void DrawImage(ImDrawList& list, const UiDraw& item, float screenHeight);
  void DrawLabel(ImDrawList& list, const UiDraw& item, float screenHeight);
  void DrawLine(ImDrawList& list, const UiDraw& item, float screenHeight);

  GlResources& resources_;
  UiFonts fonts_;
  UiDrawList items_;
  unsigned int fontTexture_ = 0;
  ImGuiContext* context_ = nullptr;
  bool ready_ = false;
  int maxTextureSize_ = 4096;
};

}  // namespace engine
