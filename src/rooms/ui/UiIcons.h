#pragma once
// The interface's icons, painted in code from simple shapes (anti-aliased by supersampling),
// so they stay crisp and consistent and need no picture files: the two currencies, the
// settings gear, the flags of the shipped languages, the social links and the market's marks.
// Painted once on first use and kept.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"

namespace ui_icons {

// By name ("Textures/Ui/cash", "Textures/Ui/flag_russian", ...); null for an unknown name.
std::shared_ptr<const engine::Picture> Find(std::string_view name);

std::shared_ptr<const engine::Picture> Cash();
std::shared_ptr<const engine::Picture> Premium();
std::shared_ptr<const engine::Picture> Gear();
// A padlock: the mark of a feature the player has not reached yet.
std::shared_ptr<const engine::Picture> Lock();
// A white ring for countdowns (drawn with a radial fill), a car from the side in white (tinted
// by the image's colour), arrows for paging, a video's play sign.
std::shared_ptr<const engine::Picture> Ring();
std::shared_ptr<const engine::Picture> CarSide();
std::shared_ptr<const engine::Picture> ArrowLeft();
std::shared_ptr<const engine::Picture> ArrowRight();
std::shared_ptr<const engine::Picture> Video();

// An icon of another part of the interface, painted once from `shape` (the colour at a point
// of the unit square, y up; alpha 0 outside) and kept under `name`.
std::shared_ptr<const engine::Picture> Painted(
    const std::string& name, const std::function<engine::Color(glm::vec2)>& shape);

}  // namespace ui_icons
