#pragma once
// Small builders for the shell's layouts in the theme's look: nodes placed by anchor and
// size, panels, texts, buttons, price rows. Sizes are design units of the 1920 x 1080
// reference.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
class Node;
class UiSystem;
}  // namespace engine

class PriceView;

namespace shell_widgets {

// Lines up the active children of its node, each as large as its rect's size, `spacing`
// apart, centred on the node: in a row or in a column from the top. A column with an
// `itemHeight` fits the node's height: its children are that high, `spacing` apart, while
// they fit; then the spacing shrinks to `minSpacing`, then the children down to the smallest
// touch target.
class StackLayout : public engine::Widget {
 public:
  bool horizontal = true;
  float spacing = 24.0f;
  float itemHeight = 0.0f;  // 0: each child's own height, nothing fitted
  float minSpacing = 8.0f;
  void BeforeLayout() override;
};

// The smallest a button may be each way, in design units at the interface's scale now (48 dp;
// the theme's minTouchSize without an interface).
float TouchFloor(const engine::UiSystem* ui);
// Heights and spacing for `count` items of `preferred` height `spacing` apart in `room`: the
// spacing shrinks to `minSpacing`, then the items to `floor` (not below, even if they then do
// not fit).
struct ColumnFit {
  float height;
  float spacing;
};
ColumnFit FitColumn(int count, float room, float preferred, float spacing, float minSpacing,
                    float floor);

// Sizes one child panel of its node each layout: its preferred size, shrunk to the room the
// node leaves once `insetTop`, `insetBottom` and `insetSides` and the device's safe area are
// kept clear, centred in that room. Put it on a canvas node so a dialog fits any screen the
// scale allows and a panel can keep clear of the HUD. Where that leaves less height than
// `minimum`, the panel rises into the top inset (over the HUD) as far as it must.
class FitPanel : public engine::Widget {
 public:
  engine::Rect* panel = nullptr;
  glm::vec2 preferred{1100.0f, 640.0f};
  glm::vec2 minimum{0.0f, 0.0f};
  // A minimum in touch targets too: `minimumRows` of the smallest touch target and
  // `minimumExtra` design units more (a panel of that many buttons in a column).
  int minimumRows = 0;
  float minimumExtra = 0.0f;
  float insetTop = 32.0f;
  float insetBottom = 32.0f;
  float insetSides = 32.0f;
  void BeforeLayout() override;
};

const engine::Theme& Theme();

// The height the HUD takes from the top of the safe area, its margin included.
float HudClearance();

// A top node with a canvas, hidden unless `visible`.
engine::Canvas* MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder,
                           bool visible = false);
// A child with a rect of `size` whose `pivot` sits at `position` from the parent's `anchor`.
engine::Node* Place(engine::Node* parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});
// A child that fills the parent, inset on every side.
engine::Node* Fill(engine::Node* parent, const std::string& name, float inset = 0.0f);
// A child that fills the parent between the given distances from its edges.
engine::Node* Inside(engine::Node* parent, const std::string& name, float left, float bottom,
                     float right, float top);
// A dialog's panel ("Panel", `size`, centred in `root`), shrunk to short screens and kept clear
// of the HUD by a FitPanel on `root`.
engine::Node* DialogPanel(engine::Node* root, glm::vec2 size, const engine::Color& color);
// The panel's title band ("TitleBand") across its top, `height` tall, with the accent line
// along its lower edge. The title itself is the caller's.
engine::Node* TitleBand(engine::Node* panel, float height);
engine::Image* Panel(engine::Node* node, const engine::Color& color, float cornerRadius);
engine::Label* Text(engine::Node* node, const std::string& text, float size,
                    const engine::Color& color, engine::HAlign align = engine::HAlign::Center);
// A rounded button filling `node` with a centred caption; `onClick` runs on a press.
engine::Button* MakeButton(engine::Node* node, const std::string& caption,
                           const engine::Color& color, std::function<void()> onClick,
                           engine::Label** captionOut = nullptr);
// A rounded button filling `node` with an icon (an arrow, a symbol) in place of a caption.
engine::Button* MakeIconButton(engine::Node* node, const engine::Color& color,
                               std::shared_ptr<const engine::Picture> icon,
                               std::function<void()> onClick);
// The full-screen dim behind a dialog; it takes the presses meant for what lies below.
void Dim(engine::Node* canvasNode);
// An icon and an amount side by side in `node`, set up for both currencies.
PriceView* MakePrice(engine::Node* node, float fontSize, bool colorize);
engine::Color Darker(const engine::Color& c, float factor = 0.8f);

}  // namespace shell_widgets
