#pragma once
// The interface's icons, painted in code from simple shapes (anti-aliased by supersampling),
// so they stay crisp and consistent and need no picture files: the two currencies, the
// settings gear, the flags of the shipped languages and the social links. Painted once on
// first use and kept.
#include <memory>
#include <string_view>

#include "engine/assets/Assets.h"

namespace ui_icons {

// By name ("Textures/Ui/cash", "Textures/Ui/flag_russian", ...); null for an unknown name.
std::shared_ptr<const engine::Picture> Find(std::string_view name);

std::shared_ptr<const engine::Picture> Cash();
std::shared_ptr<const engine::Picture> Premium();
std::shared_ptr<const engine::Picture> Gear();

}  // namespace ui_icons
