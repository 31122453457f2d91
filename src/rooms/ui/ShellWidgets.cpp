/*
 * Builds the nodes of dialogs, buttons and price rows out of engine components, and refits some of
 * them before layout. Place and Fill create a child with a rect, Inside, DialogPanel and TitleBand
 * build on those two, and Panel and Text put an image or a label on an existing node. StackLayout
 * and FitPanel then rewrite the anchors and offsets of the rects they manage whenever BeforeLayout
 * runs, so a position set on such a rect by hand does not last. Both work in design units, so
 * pixel values from the UiSystem are divided by its scale first.
 */
#include "rooms/ui/ShellWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/UiIcons.h"

namespace shell_widgets {

float TouchFloor(const engine::UiSystem* ui) {
  if (ui == nullptr) return Theme().minTouchSize;
  return std::ceil(ui->MinTouchPixels() / ui->Scale() - 0.01f);
}

// Tries three steps in order: everything as preferred, then tighter spacing, then lower items.
// Four items of 100 with spacing 24 need 472. In a room of 436 the spacing drops to 12; in a room
// of 400 even the minimum of 8 needs 424, so the height becomes (400 - 24) / 4 = 94.
ColumnFit FitColumn(int count, float room, float preferred, float spacing, float minSpacing,
                    float floor) {
  ColumnFit fit{preferred, spacing};
  // Keeps zero items away from the division by `count` below.
  if (count <= 0) return fit;
  auto total = [count](float h, float g) { return count * h + (count - 1) * g; };
  if (total(preferred, spacing) <= room) return fit;
  // A single item has no gap to shrink, and the test keeps `count - 1` from dividing by zero.
  if (count > 1) fit.spacing = std::max(minSpacing, (room - count * preferred) / (count - 1));
  if (total(preferred, fit.spacing) <= room) return fit;
  fit.spacing = count > 1 ? minSpacing : 0.0f;
  // The floor is capped at `preferred`, so a large touch minimum does not raise items that were
  // meant to be smaller.
  fit.height = std::max(std::min(floor, preferred), (room - (count - 1) * fit.spacing) / count);
  return fit;
}

// Works in two passes: the first adds up sizes and counts children, the second places them. Both
// must skip the same children (inactive or without a rect), or the total would no longer match
// what is placed.
void StackLayout::BeforeLayout() {
  engine::Node* node = GetNode();
  float total = 0;
  int count = 0;
  for (size_t i = 0; i < node->ChildCount(); ++i) {
    engine::Node* child = node->Child(i);
    engine::Rect* r = child->ActiveSelf() ? child->GetComponent<engine::Rect>() : nullptr;
    if (!r) continue;
    total += horizontal ? r->OffsetSize().x : r->OffsetSize().y;
    ++count;
  }
  float gap = spacing;
  float height = 0;
  // A row, a zero `itemHeight` or a node without a rect leaves `height` at 0, which the second
  // pass reads as "keep the child's own height".
  if (!horizontal && itemHeight > 0 && GetRect()) {
    const ColumnFit fit = FitColumn(count, GetRect()->CanvasBox().Height(), itemHeight, spacing,
                                    minSpacing, TouchFloor(Services().ui));
    gap = fit.spacing;
    height = fit.height;
  }
  if (count > 1) total += gap * static_cast<float>(count - 1);
  // A row starts half its length left of the centre: widths 100 and 200 with a gap of 24 make 324,
  // so the children start at -162 and -38 and end at 162. A column counts `at` downwards from the
  // top edge.
  float at = horizontal ? -total / 2 : 0;
  for (size_t i = 0; i < node->ChildCount(); ++i) {
    engine::Node* child = node->Child(i);
    engine::Rect* r = child->ActiveSelf() ? child->GetComponent<engine::Rect>() : nullptr;
    if (!r) continue;
    glm::vec2 size = r->OffsetSize();
    if (height > 0) size.y = height;
    if (horizontal) {
      r->anchorMin = r->anchorMax = {0.5f, 0.5f};
      r->offsetMin = {at, -size.y / 2};
      at += size.x + gap;
    } else {
      r->anchorMin = r->anchorMax = {0.5f, 1.0f};
      // Offsets grow upwards, so the distance down from the top edge is negated, and the lower
      // edge lies one item height further down.
      r->offsetMin = {-size.x / 2, -at - size.y};
      at += size.y + gap;
    }
    r->offsetMax = r->offsetMin + size;
  }
}

void FitPanel::BeforeLayout() {
  if (panel == nullptr || GetRect() == nullptr) return;
  // The device's safe area comes on top of the insets: no button of a dialog under a notch.
  glm::vec2 low(0.0f), high(0.0f);
  if (const engine::UiSystem* ui = Services().ui) {
    const float scale = ui->Scale();
    // Turns the unsafe strips at the left and bottom, then those at the right and top, into design
    // units. The clamp to zero keeps a safe area reaching past the screen from widening the room.
    low = glm::max(ui->SafeArea().min / scale, glm::vec2(0.0f));
    high = glm::max((ui->ScreenSize() - ui->SafeArea().max) / scale, glm::vec2(0.0f));
  }
  const glm::vec2 box = GetRect()->CanvasBox().Size();
  const float left = insetSides + low.x;
  const float right = insetSides + high.x;
  const float bottom = insetBottom + low.y;
  float top = insetTop + high.y;
  // Too short for the panel's least: it rises over what the top inset keeps clear (the HUD),
  // down to the bottom inset's margin.
  float least = minimum.y;
  if (minimumRows > 0)
    least = std::max(least, minimumExtra + minimumRows * TouchFloor(Services().ui));
  // Gives up only as much of the top inset as is missing. With a box 600 high, bottom 32, top 150
  // and a least height of 450, the room is 418, so `top` drops to 118. It does not go below
  // `insetBottom` plus the safe area's top strip, even if the panel then stays under its minimum.
  if (box.y - bottom - top < least) top = std::max(insetBottom + high.y, box.y - bottom - least);
  const glm::vec2 room = box - glm::vec2(left + right, top + bottom);
  // On a very small box the insets can exceed it and make `room` negative; the outer max keeps the
  // size from following.
  const glm::vec2 size = glm::max(glm::min(preferred, room), glm::vec2(0.0f));
  // With both anchors in the lower left corner, the offsets below are plain coordinates within the
  // node's box.
  panel->anchorMin = panel->anchorMax = {0.0f, 0.0f};
  const float x = left + (room.x - size.x) / 2;
  const float y = bottom + (room.y - size.y) / 2;
  panel->offsetMin = {x, y};
  panel->offsetMax = {x + size.x, y + size.y};
}

// Room for one row of touch height between the margin and a spacing. The safe area is left out;
// FitPanel adds that to its `insetTop` by itself.
float HudClearance() {
  const engine::Theme& theme = Theme();
  return theme.margin + theme.minTouchSize + theme.spacing;
}

const engine::Theme& Theme() {
  return engine::Theme::Default();
}

// Scales the colour channels only and keeps alpha, so a translucent colour stays as translucent as
// it was.
engine::Color Darker(const engine::Color& c, float factor) {
  return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

engine::Canvas* MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder,
                           bool visible) {
  engine::Node* node = scene.CreateNode(name);
  auto* canvas = node->AddComponent<engine::Canvas>();
  canvas->sortOrder = sortOrder;
  if (!visible) canvas->Hide();
  return canvas;
}

engine::Node* Place(engine::Node* parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
  engine::Node* node = parent->CreateChild(name);
  auto* rect = node->AddComponent<engine::Rect>();
  // Set before the call below, so that Place runs with the final pivot and not the default one.
  rect->pivot = pivot;
  rect->Place(anchor, position, size);
  return node;
}

engine::Node* Fill(engine::Node* parent, const std::string& name, float inset) {
  engine::Node* node = parent->CreateChild(name);
  node->AddComponent<engine::Rect>()->Stretch(inset);
  return node;
}

engine::Node* Inside(engine::Node* parent, const std::string& name, float left, float bottom,
                     float right, float top) {
  engine::Node* node = Fill(parent, name);
  auto* rect = node->GetComponent<engine::Rect>();
  rect->offsetMin = {left, bottom};
  // The upper offsets count from the parent's right and top edges, so a distance inwards is
  // negative: `right` = 20 gives -20.
  rect->offsetMax = {-right, -top};
  return node;
}

// The centred placement is just a starting point: the FitPanel on `root` rewrites the panel's rect
// at layout. To resize the dialog later, change the `preferred` of that FitPanel, not the rect.
engine::Node* DialogPanel(engine::Node* root, glm::vec2 size, const engine::Color& color) {
  const engine::Theme& theme = Theme();
  engine::Node* panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, size);
  Panel(panel, color, theme.cornerRadius * 2);
  auto* fit = root->AddComponent<FitPanel>();
  fit->panel = panel->GetComponent<engine::Rect>();
  fit->preferred = size;
  fit->insetTop = fit->insetBottom = fit->insetSides = theme.margin;
  return panel;
}

engine::Node* TitleBand(engine::Node* panel, float height) {
  const engine::Theme& theme = Theme();
  engine::Node* band = Inside(panel, "TitleBand", 0, 0, 0, 0);
  // Moving the lower anchor to the top edge collapses the stretched rect onto that edge; the
  // negative offset then pulls its lower side down by `height`.
  band->GetComponent<engine::Rect>()->anchorMin.y = 1;
  band->GetComponent<engine::Rect>()->offsetMin.y = -height;
  Panel(band, theme.panelLight, theme.cornerRadius * 2);
  engine::Node* accent = Inside(band, "Accent", 2 * theme.padding, 0, 2 * theme.padding, 0);
  accent->GetComponent<engine::Rect>()->anchorMax.y = 0;
  accent->GetComponent<engine::Rect>()->offsetMax.y = 6;
  Panel(accent, theme.accent, 3);
  return band;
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
  // Long texts, such as translations, get smaller instead of running out of their rect.
  label->shrinkToFit = true;
  return label;
}

// Adds the background image to `node` itself and the caption to a child inset by the theme's
// spacing. An empty `onClick` is not registered, so callers may pass none and add a handler later.
engine::Button* MakeButton(engine::Node* node, const std::string& caption,
                           const engine::Color& color, std::function<void()> onClick,
                           engine::Label** captionOut) {
  const engine::Theme& theme = Theme();
  engine::Image* background = Panel(node, color, theme.cornerRadius * 1.5f);
  auto* button = node->AddComponent<engine::Button>();
  button->target = background;
  button->normalColor = color;
  button->pressedColor = Darker(color);
  if (onClick) button->onClick.Add(std::move(onClick));
  // An empty caption still gets its label if the caller asks for it through `captionOut`, so the
  // text can be set later. With neither, no "Caption" child is made, which MakeIconButton relies
  // on.
  if (!caption.empty() || captionOut) {
    engine::Label* label =
        Text(Fill(node, "Caption", theme.spacing), caption, theme.fontLarge, theme.textDark);
    label->bold = true;
    label->wrap = false;
    if (captionOut) *captionOut = label;
  }
  return button;
}

engine::Button* MakeIconButton(engine::Node* node, const engine::Color& color,
                               std::shared_ptr<const engine::Picture> icon,
                               std::function<void()> onClick) {
  engine::Button* button = MakeButton(node, "", color, std::move(onClick));
  // The inset of 26 applies to every side, so a button 100 wide leaves 48 for the icon.
  Fill(node, "Icon", 26)->AddComponent<engine::Image>()->picture = std::move(icon);
  return button;
}

void Dim(engine::Node* canvasNode) {
  engine::Image* dim = Panel(Fill(canvasNode, "Dim"), Theme().overlay, 0.0f);
  dim->acceptsInput = true;
}

// Lays out the icon at the left edge, 1.3 times the font size, and lets the amount fill the rest.
// At font size 40 the icon is 52 wide and the amount starts three quarters of a spacing after it.
PriceView* MakePrice(engine::Node* node, float fontSize, bool colorize) {
  const engine::Theme& theme = Theme();
  auto* price = node->AddComponent<PriceView>();
  const float icon = fontSize * 1.3f;
  engine::Node* iconNode = Place(node, "Icon", {0, 0.5f}, {0, 0}, {icon, icon}, {0, 0.5f});
  price->view = iconNode->AddComponent<engine::Image>();
  price->view->preserveAspect = true;
  engine::Node* amountNode = node->CreateChild("Amount");
  auto* rect = amountNode->AddComponent<engine::Rect>();
  rect->Stretch();
  rect->offsetMin.x = icon + theme.spacing * 0.75f;
  price->amount = Text(amountNode, "0", fontSize, theme.text, engine::HAlign::Left);
  price->amount->bold = true;
  price->amount->wrap = false;
  // Icon and material of both currencies are filled in here, while a single image and label serve
  // them both.
  price->cash.icon = ui_icons::Cash();
  price->premium.icon = ui_icons::Premium();
  price->cash.mat = engine::Material::Create("ui_cash", theme.cash);
  price->premium.mat = engine::Material::Create("ui_premium", theme.premium);
  price->colorize = colorize;
  return price;
}

}  // namespace shell_widgets
