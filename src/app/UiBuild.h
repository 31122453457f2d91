#pragma once
// Small helpers that make the app's interface nodes in the theme's look: panels, labels and
// buttons placed by anchor, position and size in design units.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {
class Scene;
class Node;
}  // namespace engine

namespace ui {

engine::Canvas* MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder);
// A node with a Rect placed at `position` from `anchor` (pivot as given).
engine::Node* Place(engine::Node* parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
engine::Image* Panel(engine::Node* node, const engine::Color& color, float cornerRadius);
engine::Label* Text(engine::Node* node, const std::string& text, float size,
                    const engine::Color& color, engine::HAlign align = engine::HAlign::Center);
// A rounded button filling `node` with a centred label.
engine::Button* MakeButton(engine::Node* node, const std::string& text, const engine::Color& normal,
                           const engine::Color& pressed, const engine::Color& textColor);

}  // namespace ui
