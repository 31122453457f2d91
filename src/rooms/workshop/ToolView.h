#pragma once
// A card of one owned tool: its picture and title. Dragged onto the car, it is applied (after
// a confirmation); it jumps back when dropped.
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/core/ToolInfo.h"

class ToolView : public engine::Component {
 public:
  using DropHandler = std::function<void(const ToolInfo&, glm::vec2)>;

  engine::Label* titleLabel = nullptr;
  engine::Image* preview = nullptr;
  engine::Draggable* drag = nullptr;

  void Setup();
  void Init(const ToolInfo& info, DropHandler onDrop);
  void Terminate();
  const std::optional<ToolInfo>& Info() const { return info_; }

 private:
  std::optional<ToolInfo> info_;
  DropHandler onDrop_;
  int siblingIndex_ = 0;
};
