/*
 * Builds interface nodes out of engine components, each helper returning a pointer to what it has
 * just made so that the caller can go on setting it up. Place gives a node its position and size;
 * Panel, Text and MakeButton then add components to a node that already exists. MakeButton itself
 * goes through Panel and Text.
 */
#include "app/UiBuild.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"

namespace ui {

engine::Canvas* MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder) {
  engine::Node* node = scene.CreateNode(name);
  auto* canvas = node->AddComponent<engine::Canvas>();
  canvas->sortOrder = sortOrder;
  return canvas;
}

engine::Node* Place(engine::Node* parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
  engine::Node* node = parent->CreateChild(name);
  auto* rect = node->AddComponent<engine::Rect>();
  rect->pivot = pivot;
  rect->Place(anchor, position, size);
  return node;
}

engine::Image* Panel(engine::Node* node, const engine::Color& color, float cornerRadius) {
  auto* image = node->AddComponent<engine::Image>();
  image->color = color;
  image->cornerRadius = cornerRadius;
  return image;
}

engine::Label* Text(engine::Node* node, const std::string& text, float size,
                    const engine::Color& color, engine::HAlign align) {
  auto* label = node->AddComponent<engine::Label>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->hAlign = align;
  label->shrinkToFit = true;
  return label;
}

engine::Button* MakeButton(engine::Node* node, const std::string& text, const engine::Color& normal,
                           const engine::Color& pressed, const engine::Color& textColor) {
  const engine::Theme& theme = engine::Theme::Default();
  engine::Image* background = Panel(node, normal, theme.cornerRadius);
  auto* button = node->AddComponent<engine::Button>();
  // The button refers to this image, so Panel has to run first; the image already starts in the
  // button's normal colour.
  button->target = background;
  button->normalColor = normal;
  button->pressedColor = pressed;
  // The caption sits on a child with its own Rect, which lets it be inset by the theme's spacing
  // while the background keeps the whole node.
  engine::Node* caption = node->CreateChild("Text");
  caption->AddComponent<engine::Rect>()->Stretch(theme.spacing);
  engine::Label* label = Text(caption, text, theme.fontLarge, textColor);
  label->bold = true;
  label->wrap = false;
  return button;
}

}  // namespace ui
