#pragma once
// The screen's density in the browser: a CSS pixel is the web's density-independent point, so
// pixels per dp is the page's device pixel ratio (3 on many phones), read whenever asked (it
// changes with the browser's zoom and when the window moves to another screen).
#include "engine/ui/DisplayDensity.h"
#include "engine/web/WebPage.h"

namespace engine {

class WebDisplayDensity : public DisplayDensity {
 public:
  float PixelsPerDp() const override { return static_cast<float>(WebPage::DevicePixelRatio()); }
};

}  // namespace engine
