#pragma once
// The pieces the shop's screens are laid out from, in the shell's look: the panel down the
// right of the screen (the car shows left of it, and the panel stays clear of the clock's
// fast-forward under the HUD's left half), tab rows, buttons with a caption, and a scrolling
// list. Sizes are design units of the 1920 x 1080 reference.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"

namespace engine {
class Canvas;
class Node;
}  // namespace engine
class ToggleView;
class WorkshopController;

namespace shop_widgets {

// Under the HUD and the dialogs, over the workshop's own screens.
constexpr int kOrder = 12;
// The HUD's band at the top.
constexpr float kTop = 160;
constexpr float kPanelWidth = 720;
constexpr float kTabHeight = 108;  // a touch target at every scale
constexpr float kButtonHeight = 112;
// The panel's padding and the width of one of two buttons side by side at its foot.
constexpr float kPad = 24;
constexpr float kHalf = (kPanelWidth - 3 * kPad) / 2;

// Where the car shows while a side panel is up (WorkshopCamera::framing): left of the panel.
constexpr glm::vec2 kCarFraming{-0.17f, 0.0f};

// The panel down the right, from under the HUD (`hud`, which may have a button hanging under
// its clock) to the bottom margin, in the device's safe area.
engine::Node* SidePanel(engine::Node* root, const std::string& name, const engine::Canvas* hud);
// Moves the workshop's camera so the car shows beside the side panel.
void FrameCarAside(WorkshopController* controller);
// A button with a caption of `fontSize` that shrinks to fit.
engine::Button* CaptionButton(engine::Node* parent, const std::string& name,
                              const std::string& text, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size, glm::vec2 pivot, const engine::Color& color,
                              std::function<void()> onClick, float fontSize);
// A row of tabs across the top of `panel`, one per text; `click(i)` for the tab i.
std::vector<ToggleView*> Tabs(engine::Node* panel, const std::string& name,
                              const std::vector<std::string>& texts,
                              std::function<void(int)> click);
// A vertical list filling `parent` between the given distances; its content is the list's
// child "Content".
engine::ScrollList* List(engine::Node* parent, const std::string& name, float bottom, float top);
// The caption label of a button made by CaptionButton.
engine::Label* CaptionOf(engine::Button* button);

}  // namespace shop_widgets
