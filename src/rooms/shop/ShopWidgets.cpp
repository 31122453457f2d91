/*
 * Lays out the widgets the shop's screens share on top of the shell's helpers, with sizes from the
 * header's constants and colours and spacing from the theme. Tabs makes its buttons through
 * CaptionButton, and CaptionOf finds such a button's label again by the name of its child node. No
 * state is kept here: the nodes made hang under the parent passed in.
 */
#include "rooms/shop/ShopWidgets.h"

#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/HudSpace.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/ToggleView.h"
#include "rooms/workshop/WorkshopController.h"

using namespace shell_widgets;

namespace shop_widgets {

// The rect hangs on the root's right edge and stretches with its height. Its two x offsets differ
// by kPanelWidth, so it stays 720 wide whatever the root's width. BelowHud sits on the root and is
// made once: a second panel under the same root joins it, and the later `hud` replaces the earlier
// one.
engine::Node* SidePanel(engine::Node* root, const std::string& name, const engine::Canvas* hud) {
  const engine::Theme& theme = Theme();
  engine::Node* panel = root->CreateChild(name);
  auto* rect = panel->AddComponent<engine::Rect>();
  rect->anchorMin = {1, 0};
  rect->anchorMax = {1, 1};
  rect->offsetMin = {-(theme.margin + kPanelWidth), theme.margin};
  rect->offsetMax = {-theme.margin, -kTop};
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  // In the device's safe area, and under what hangs below the HUD's clock on a narrow screen.
  auto* fit = root->GetComponent<hud_space::BelowHud>();
  if (!fit) {
    fit = root->AddComponent<hud_space::BelowHud>();
    fit->safeArea = true;
  }
  fit->hud = hud;
  fit->Add(rect);
  return panel;
}

void FrameCarAside(WorkshopController* controller) {
  if (!controller || !controller->cam) return;
  controller->cam->framing = kCarFraming;
  // Placed again at once, not at the camera's next move.
  controller->cam->Move({0.0f, 0.0f});
}

engine::Label* CaptionOf(engine::Button* button) {
  engine::Node* node = button ? button->GetNode()->Find("Caption") : nullptr;
  return node ? node->GetComponent<engine::Label>() : nullptr;
}

engine::Button* CaptionButton(engine::Node* parent, const std::string& name,
                              const std::string& text, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size, glm::vec2 pivot, const engine::Color& color,
                              std::function<void()> onClick, float fontSize) {
  engine::Node* node = Place(parent, name, anchor, position, size, pivot);
  engine::Label* caption = nullptr;
  engine::Button* button = MakeButton(node, text, color, std::move(onClick), &caption);
  // Picks the text colour by the sum of the channels, alpha left out: a grey of 0.7 gives 2.1 and
  // textDark, one of 0.5 gives 1.5 and the normal text colour.
  const bool light = color.r + color.g + color.b > 1.8f;
  caption->color = light ? Theme().textDark : Theme().text;
  caption->fontSize = fontSize;
  caption->shrinkToFit = true;
  return button;
}

std::vector<ToggleView*> Tabs(engine::Node* panel, const std::string& name,
                              const std::vector<std::string>& texts,
                              std::function<void(int)> click) {
  const engine::Theme& theme = Theme();
  std::vector<ToggleView*> toggles;
  const float count = static_cast<float>(texts.size());
  // Half a padding goes before, between and after the tabs, so n tabs share the width less n + 1
  // gaps. With a padding of 24 and two tabs: (720 - 36) / 2 = 342 each, at x = 12 and 366, the
  // last ending at 708.
  const float width = (kPanelWidth - (count + 1) * theme.padding * 0.5f) / count;
  for (size_t i = 0; i < texts.size(); ++i) {
    const int index = static_cast<int>(i);
    const float x = theme.padding * 0.5f + static_cast<float>(i) * (width + theme.padding * 0.5f);
    engine::Button* b = CaptionButton(
        panel, name + std::to_string(i), texts[i], {0, 1}, {x, -theme.padding * 0.5f},
        {width, kTabHeight}, {0, 1}, theme.secondary, [click, index] { click(index); },
        theme.fontNormal);
    auto* toggle = b->GetNode()->AddComponent<ToggleView>();
    toggle->button = b;
    engine::Node* mark =
        Place(b->GetNode(), "Selected", {0.5f, 0}, {0, 8}, {width - 40, 10}, {0.5f, 0});
    Panel(mark, theme.accent, 5);
    toggle->selectedObject = mark;
    toggles.push_back(toggle);
  }
  return toggles;
}

engine::ScrollList* List(engine::Node* parent, const std::string& name, float bottom, float top) {
  const engine::Theme& theme = Theme();
  engine::Node* node =
      Inside(parent, name, theme.padding * 0.5f, bottom, theme.padding * 0.5f, top);
  auto* list = node->AddComponent<engine::ScrollList>();
  list->spacing = theme.spacing * 0.75f;
  list->padding = theme.padding * 0.5f;
  engine::Node* content = node->CreateChild("Content");
  list->content = content->AddComponent<engine::Rect>();
  return list;
}

}  // namespace shop_widgets
