#pragma once
// The pictures behind the paintshop's colour sliders, made once and shared: the hue circle
// from red round to red, a fade from opaque white to clear (tinted by the image's colour, it
// lays a grey or a black over the colour under it, which is exactly how saturation and
// brightness mix an HSV colour in RGB), and a checkerboard that shows through a clear tint.
#include <memory>

#include "engine/assets/Assets.h"

namespace color_tracks {

std::shared_ptr<const engine::Picture> Hue();
// Opaque on the left, clear on the right.
std::shared_ptr<const engine::Picture> FadeOut();
// Clear on the left, opaque on the right.
std::shared_ptr<const engine::Picture> FadeIn();
std::shared_ptr<const engine::Picture> Checker();

}  // namespace color_tracks
