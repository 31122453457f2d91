/*
 * Builds back entries on a canvas's node, registers each with the scene in Awake and withdraws it
 * in OnDestroy, and answers what is asked of an entry: whether it counts now, and how high it
 * ranks.
 */
#include "engine/ui/BackHandler.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

BackHandler* BackHandler::Add(Canvas* canvas, std::function<void()> action,
                              std::function<bool()> open, int order) {
  if (canvas == nullptr) return nullptr;
  auto* handler = canvas->GetNode()->AddComponent<BackHandler>();
  handler->canvas = canvas;
  handler->action = std::move(action);
  handler->open = std::move(open);
  handler->order = order;
  return handler;
}

bool BackHandler::Live() const {
  if (!IsActiveAndEnabled()) return false;
  if (canvas && !canvas->Visible()) return false;
  return !open || open();
}

int BackHandler::Order() const {
  // Read from the canvas at each call, so a later change of sortOrder moves the entry too.
  if (order != kCanvasOrder) return order;
  return canvas ? canvas->sortOrder : 0;
}

void BackHandler::Awake() {
  GetScene()->Register<BackHandler>(this);
}

void BackHandler::OnDestroy() {
  GetScene()->Unregister<BackHandler>(this);
}

void BackHandler::OnCopied(const CloneMap& map) {
  canvas = map.Map(canvas);
}

}  // namespace engine
