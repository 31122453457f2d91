#pragma once
// Picks a body colour type: its localised name ("CarPaintColorType_{0}") between a previous and
// a next button, each enabled while there is a type that way, and which of how many it is.
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class ColorTypeView : public engine::Component {
 public:
  engine::Button* prevButton = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Label* colorTypeLabel = nullptr;
  // "2 / 3" under the name; empty while there is only one type.
  engine::Label* countLabel = nullptr;

  void Init(std::function<void(int32_t)> callback) { callback_ = std::move(callback); }
  void Init(int32_t colorTypesCount);
  void Setup(int32_t type);
  void PrevButtonClicked();
  void NextButtonClicked();

  int32_t ColorType() const { return colorType_; }
  int32_t ColorTypesCount() const { return colorTypesCount_; }

 private:
  void Refresh();
  std::function<void(int32_t)> callback_;
  int32_t colorType_ = 0;
  int32_t colorTypesCount_ = 1;
};
