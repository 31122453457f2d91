#pragma once
// Fits a rectangle into the device's safe area (clear of notches and rounded corners) once,
// when it first runs. Later changes of the safe area are not followed.
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

class SafeArea : public engine::Component {
 public:
  struct Area {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
  };

  engine::Rect* rect = nullptr;

  // Fits `rect` to a safe area of a screen of that pixel size (what Start does with the
  // screen's own).
  void Fit(const Area& safeArea, float screenWidth, float screenHeight);
  const Area& LastSafeArea() const { return lastSafeArea_; }

 protected:
  void Start() override;

 private:
  Area lastSafeArea_;
};
