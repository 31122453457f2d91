#pragma once
// Fits a rectangle into the device's safe area (clear of notches and rounded corners) when it
// first runs, and again whenever the safe area changes (a phone turned the other way round
// moves its notch to the other side; a game started upright gets the landscape insets once
// turned), so no button is left under a notch.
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
  void Update() override;

 private:
  Area lastSafeArea_;
};
