#pragma once
// A horizontal slider: pressing or dragging along it sets the value from the pointer's x
// within the rectangle. `fill` (stretched from the left to the value) and `handle` (placed at
// the value) are optional rects under it; they are placed at each layout.
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

class Slider : public Widget, public IPointerDownHandler, public IDragHandler {
 public:
  Slider();
  Slider(const Slider& other) = default;

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  Rect* fill = nullptr;
  Rect* handle = nullptr;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  // Clamped (and rounded for whole numbers); the handlers run when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void BeforeLayout() override;

 protected:
  void OnCopied(const CloneMap& map) override;

 private:
  float Clamp(float value) const;
  void SetFromScreenX(float x);
  float value_ = 0.0f;
};

}  // namespace engine
