#pragma once
// A card of one part lying in the warehouse: its preview picture, title, condition (the
// percentage left and a shape-coded icon, besides a band in the condition's colour) and what
// it brings (the repair price, or its scrap value). The player drags it onto the car, the
// repair area or the recycle area; while dragged it follows the finger and is drawn over the
// other cards, and it jumps back when dropped.
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/cars/CarPartInfoWorkshop.h"

class PriceView;

class RepairPartView : public engine::Component {
 public:
  using DragHandler = std::function<void(const CarPartInfoWorkshop&)>;
  using DropHandler = std::function<void(const CarPartInfoWorkshop&, glm::vec2)>;

  engine::Label* titleLabel = nullptr;
  engine::Image* preview = nullptr;
  // One node per condition Good, Normal, Bad, Broken; the one of the card's part shows.
  std::vector<engine::Node*> conditionViews;
  engine::Image* conditionIcon = nullptr;
  engine::Label* conditionLabel = nullptr;
  engine::Label* priceCaption = nullptr;
  PriceView* priceView = nullptr;
  engine::Draggable* drag = nullptr;

  // Connects the drag reports; once, when the card is made.
  void Setup();
  void Init(const CarPartInfoWorkshop& info, DragHandler onDrag, DropHandler onDrop);
  void Terminate();
  const std::optional<CarPartInfoWorkshop>& Info() const { return info_; }
  bool Dragging() const { return drag && drag->Dragging(); }

  // "75%": the part's condition left, rounded up.
  static std::string PercentText(float damage);

 private:
  void BeginDrag();
  void EndDrag(glm::vec2 point);

  std::optional<CarPartInfoWorkshop> info_;
  DragHandler onDrag_;
  DropHandler onDrop_;
  int siblingIndex_ = 0;
};
