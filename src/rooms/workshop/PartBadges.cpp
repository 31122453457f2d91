/*
 * Places a condition badge over each visible part of the current view mode, every frame.
 * LateUpdate projects the parts to the screen, sorts them by depth, drops those that would overlap
 * a nearer badge and fills badges from a pool. The pool grows on demand and is reused from the
 * front; what a frame does not use is switched off. Each badge remembers its last value, so its
 * text and icon are set only on a change.
 */
#include "rooms/workshop/PartBadges.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/TextFormat.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/ConditionIcons.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"

// Needs badgeTemplate to be set, which LateUpdate checks first; new badges are made under this
// node.
PartBadges::Badge& PartBadges::At(size_t index) {
  while (badges_.size() <= index && badgeTemplate)
    badges_.push_back(badgeTemplate(GetNode()));
  return badges_[index];
}

void PartBadges::Show(bool arg) {
  shown_ = arg;
  GetNode()->SetActive(arg);
}

void PartBadges::LateUpdate() {
  visible_ = 0;
  const engine::UiSystem* ui = Services().ui;
  Car* car = controller ? controller->GetCar() : nullptr;
  engine::Camera* camera = controller && controller->cam ? controller->cam->cam : nullptr;
  size_t used = 0;
  candidates_.clear();
  if (shown_ && ui && car && camera && badgeTemplate) {
    // The view mode index is used directly as a part type, so both must keep the same order.
    const auto type = static_cast<CarPart::Type>(controller->ViewModeIndex());
    const glm::vec2 screen = ui->ScreenSize();
    const float scale = ui->Scale();
    auto consider = [&](const CarPartObject* part, int32_t value) {
      const glm::vec3 p = camera->WorldToScreenPoint(WorkshopController::PartPoint(*part), screen);
      // Points behind the camera have a depth of 0 or less and would still project to a screen
      // position, so they are dropped along with those off screen.
      if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) return;
      // Pixels become UI units: at scale 2, pixel (400, 300) is placed at (200, 150).
      candidates_.push_back({part, glm::vec2(p.x, p.y) / scale, p.z, value});
    };
    // Percent and condition share one number: damage 0.25 gives 75 * 8 + 1 = 601, later split into
    // 601 % 8 = 1 and 601 / 8 = 75. This needs condition values below 8.
    for (const CarPartObject* part : car->GetParts(type))
      if (part->Attached())
        consider(part, engine::CeilToInt((1.0f - part->Damage()) * 100.0f) * 8 +
                           static_cast<int32_t>(part->Condition()));
    // Missing parts get a badge only if the car's template calls for them.
    if (car->Template())
      for (const CarPartObject* part : car->GetAssemblyParts(*car->Template(), type))
        if (part->Missing()) consider(part, static_cast<int32_t>(CarPartCondition::Type::Missing));
    // Nearest first; a badge that would cover one already placed is left out.
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& a, const Candidate& b) { return a.depth < b.depth; });
    placed_.clear();
    for (const Candidate& c : candidates_) {
      bool covered = false;
      for (const glm::vec2& other : placed_) {
        const glm::vec2 d = glm::abs(other - c.at);
        // Both distances must be small: (100, 40) apart counts as covered, (100, 60) does not.
        // Badges left out are not in placed_, so they block nobody.
        covered = covered || (d.x < 130.0f && d.y < 56.0f);
      }
      if (covered) continue;
      placed_.push_back(c.at);
      Badge& b = At(used++);
      if (!b.node) continue;
      b.node->SetActive(true);
      const auto condition = static_cast<CarPartCondition::Type>(c.value % 8);
      const bool missing = condition == CarPartCondition::Type::Missing;
      // A missing part's badge is its ring alone.
      const glm::vec2 half = missing ? glm::vec2(29.0f, 28.0f) : b.rect->OffsetSize() * 0.5f;
      // With both anchors at the zero corner, the offsets are plain positions in UI units.
      b.rect->anchorMin = b.rect->anchorMax = {0.0f, 0.0f};
      b.rect->offsetMin = c.at - half;
      b.rect->offsetMax = c.at + half;
      // Texts and icons change only when the part's condition does.
      if (b.shown != c.value) {
        b.shown = c.value;
        b.icon->picture = condition_icons::Icon(condition);
        b.label->SetText(missing ? std::string() : engine::FormatText("{0}%", {c.value / 8}));
      }
      ++visible_;
    }
  }
  // Also runs when nothing could be shown; used is then 0 and the whole pool is hidden.
  for (size_t i = used; i < badges_.size(); ++i)
    if (badges_[i].node && badges_[i].node->ActiveSelf()) badges_[i].node->SetActive(false);
}
