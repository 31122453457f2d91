/*
 * Runs one bolt operation at a time on one part. Show sets the part and the direction, each tap
 * goes through BoltTap, and the tapped bolts gather in a list that also gives the count on the
 * label. The operation ends either in BoltTap, when the list is full, or in CancelClicked. Both
 * ways hide the screen, clear the state and then report the part and direction to the workshop
 * controller.
 */
#include "rooms/workshop/BoltsScreen.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/workshop/CarBolt.h"
#include "rooms/workshop/CarBoltView.h"
#include "rooms/workshop/CarPartObject.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

void BoltsScreen::LoadDefaultClips() {
  engine::Audio& audio = engine::Audio::Shared();
  impactWrenchMissSound = audio.Clip("Sounds/impact_wrench_miss");
  impactWrenchHitSound = audio.Clip("Sounds/impact_wrench_hit");
}

void BoltsScreen::Init(WorkshopController* controller) {
  controller_ = controller;
  bolts_.clear();
  if (!touhpad) return;
  touhpad->onDrag.Add([this](glm::vec2 delta) {
    if (controller_ && controller_->cam) controller_->cam->Move(delta);
  });
  touhpad->onZoom.Add([this](float steps) {
    if (controller_ && controller_->cam) controller_->cam->Zoom(steps);
  });
  touhpad->onClick.Add([this](glm::vec2 point) { BoltTap(point); });
}

// The flag is true for attaching and false for detaching. It picks the label, is passed to the
// part's bolts and goes back to the controller at the end.
void BoltsScreen::Show(CarPartObject* part, bool arg) {
  // 1.
  arg_ = arg;
  part_ = part;
  bolts_.clear();
  // 2.
  if (boltsModeLabel && part)
    boltsModeLabel->SetText(engine::FormatText(
        arg ? LocalizationValues::WorkshopBoltsAttach() : LocalizationValues::WorkshopBoltsDetach(),
        {Localization::GetText(part->id)}));
  // 3.
  if (part) part->ShowBolts(arg);
  UpdateCount();
  // 4.
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
  if (GameData::Initialized()) GameData::tutorial().ChangeScreen(TutorialScreenType::WorkshopBolts);
}

void BoltsScreen::Hide() {
  // Needs the part, so callers that forget it must call Hide first.
  if (part_) part_->HideBolts();
  HideCanvas();
}

void BoltsScreen::CancelClicked() {
  if (!Visible()) return;
  // Copied out because the members are cleared before the controller is told. The controller can
  // then open bolt mode again from its callback without its new state being wiped.
  CarPartObject* part = part_;
  const bool arg = arg_;
  Hide();
  part_ = nullptr;
  bolts_.clear();
  if (controller_) controller_->BoltsCancelled(part, arg);
}

void BoltsScreen::UpdateCount() {
  if (!countLabel) return;
  const int total = part_ ? part_->BoltsCount() : 0;
  countLabel->SetText(
      engine::FormatText("{0} / {1}", {static_cast<int32_t>(bolts_.size()), total}));
}

// Does not check for repeats. Callers pass only bolts that are not in the list yet, otherwise the
// count would reach the total too early.
void BoltsScreen::TapBolt(CarBolt* bolt) {
  bolt->Attach();
  bolts_.push_back(bolt);
}

void BoltsScreen::BoltTap(const glm::vec2& point) {
  if (!Visible() || !part_ || !controller_ || !controller_->cam) return;
  // 1. Only the node hit counts, and only a bolt of this part that has not been tapped yet.
  engine::Node* hit = controller_->cam->Cast(point);
  CarBolt* bolt = hit ? hit->GetComponent<CarBolt>() : nullptr;
  // A bolt's floating marker counts as the bolt.
  if (!bolt && hit && hit->GetComponent<CarBoltView>() && hit->Parent())
    bolt = hit->Parent()->GetComponent<CarBolt>();
  const std::vector<CarBolt*>& own = part_->Bolts();
  // A bolt of another part, or one already tapped, is dropped here and so sounds like a miss.
  if (bolt && (std::find(own.begin(), own.end(), bolt) == own.end() ||
               std::find(bolts_.begin(), bolts_.end(), bolt) != bolts_.end()))
    bolt = nullptr;
  if (!bolt) {
    // 3.
    SoundBox::PlaySound(impactWrenchMissSound);
    return;
  }
  // 2.
  SoundBox::PlaySound(impactWrenchHitSound);
  const bool quick = GameData::Initialized() && GameData::settings().QuickBolts();
  if (quick) {
    // The bolt that was hit is among these, so it needs no call of its own. Bolts tapped before
    // the setting was turned on are skipped.
    for (CarBolt* b : own)
      if (std::find(bolts_.begin(), bolts_.end(), b) == bolts_.end()) TapBolt(b);
  } else {
    TapBolt(bolt);
  }
  UpdateCount();
  // With 4 bolts, the fourth tap makes 4 >= 4 and finishes the operation; in quick mode the first
  // tap already does.
  if (static_cast<int32_t>(bolts_.size()) >= part_->BoltsCount()) {
    CarPartObject* part = part_;
    const bool arg = arg_;
    Hide();
    part_ = nullptr;
    bolts_.clear();
    controller_->BoltsComplete(part, arg);
  }
}
