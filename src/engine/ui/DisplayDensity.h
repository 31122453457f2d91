#pragma once
// Where the interface learns the physical size of the screen's pixels: pixels per
// density-independent point (dp, 1/160 inch). The desktop window asks the display
// (engine/sdl SdlDisplayDensity); a browser build answers with the device pixel ratio; tests
// and the --dpi option give a fixed figure. 0 means not known.
namespace engine {

class DisplayDensity {
 public:
  virtual ~DisplayDensity() = default;
  virtual float PixelsPerDp() const = 0;
};

class FixedDisplayDensity : public DisplayDensity {
 public:
  explicit FixedDisplayDensity(float pixelsPerDp) : pixelsPerDp_(pixelsPerDp) {}
  float PixelsPerDp() const override { return pixelsPerDp_; }

 private:
  float pixelsPerDp_;
};

}  // namespace engine
