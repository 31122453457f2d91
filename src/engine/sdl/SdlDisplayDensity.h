#pragma once
// The density of the display the window is on, as SDL reports it (its diagonal DPI), in
// pixels per dp (1/160 inch); 0 when the display does not tell. Asked when the window opens
// and when it moves to another display or changes size, never every frame.
#include "engine/ui/DisplayDensity.h"

namespace engine {

class SdlWindow;

class SdlDisplayDensity : public DisplayDensity {
 public:
  explicit SdlDisplayDensity(const SdlWindow& window) : window_(window) {}
  float PixelsPerDp() const override;

 private:
  const SdlWindow& window_;
};

}  // namespace engine
