#pragma once
// The icon of a part's condition, told by its shape as well as its colour (the condition
// palette): a tick in a disc (good), a half-filled ring (worn), a triangle with a bar (bad), a
// cross in a diamond (broken) and a dashed ring (missing). Painted once and kept.
#include <memory>

#include "engine/assets/Assets.h"
#include "rules/records/CarPartCondition.h"

namespace condition_icons {

std::shared_ptr<const engine::Picture> Icon(CarPartCondition::Type type);

}  // namespace condition_icons
