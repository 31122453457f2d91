#include "rooms/workshop/PartBadges.h"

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
  if (shown_ && ui && car && camera && badgeTemplate) {
    const auto type = static_cast<CarPart::Type>(controller->ViewModeIndex());
    const glm::vec2 screen = ui->ScreenSize();
    const float scale = ui->Scale();
    auto place = [&](const CarPartObject* part, int32_t value) {
      const glm::vec3 world = WorkshopController::PartPoint(*part);
      const glm::vec3 p = camera->WorldToScreenPoint(world, screen);
      if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) return;
      Badge& b = At(used++);
      if (!b.node) return;
      b.node->SetActive(true);
      const glm::vec2 at = glm::vec2(p.x, p.y) / scale;
      const glm::vec2 half = b.rect->OffsetSize() * 0.5f;
      b.rect->anchorMin = b.rect->anchorMax = {0.0f, 0.0f};
      b.rect->offsetMin = at - half;
      b.rect->offsetMax = at + half;
      // Texts and icons change only when the part's condition does.
      if (b.shown != value) {
        b.shown = value;
        const auto condition = static_cast<CarPartCondition::Type>(value % 8);
        b.icon->picture = condition_icons::Icon(condition);
        b.label->SetText(condition == CarPartCondition::Type::Missing
                             ? std::string()
                             : engine::FormatText("{0}%", {value / 8}));
      }
      ++visible_;
    };
    for (const CarPartObject* part : car->GetParts(type))
      if (part->Attached())
        place(part, engine::CeilToInt((1.0f - part->Damage()) * 100.0f) * 8 +
                        static_cast<int32_t>(part->Condition()));
    if (car->Template())
      for (const CarPartObject* part : car->GetAssemblyParts(*car->Template(), type))
        if (part->Missing()) place(part, static_cast<int32_t>(CarPartCondition::Type::Missing));
  }
  for (size_t i = used; i < badges_.size(); ++i)
    if (badges_[i].node && badges_[i].node->ActiveSelf()) badges_[i].node->SetActive(false);
}
