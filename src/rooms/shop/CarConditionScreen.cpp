/*
 * Fills the diagnosis panel from the controller's car and handles its buttons. Setup stores the
 * variants to page through and starts at the car's own; paging, tab changes, Show and the end of a
 * video all lead to UpdateViews, which redraws everything from the current state. An undiagnosed
 * car gets the video offer, a diagnosed one gets the part list with its totals. Line views are
 * made on demand, kept and refilled, so a shorter list hides the surplus. Init has to supply the
 * controller before the screen can show a car.
 */
#include "rooms/shop/CarConditionScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "rooms/ads/IAdsController.h"
#include "rooms/services/MusicBox.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/shop/AssemblyPartView.h"
#include "rooms/shop/ShopWidgets.h"
#include "rooms/ui/ConditionIcons.h"
#include "rooms/ui/ToggleView.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"
#include "rules/text/Localization.h"

// ---- one line -----------------------------------------------------------------------------

void AssemblyPartView::Init(const CarPartObject& part) {
  if (titleLabel) titleLabel->SetText(part.Title());
  // Exactly one of the three marks shows: perfect needs an attached part without damage, missing
  // comes from the part itself, and whatever is neither gets the worn icon with its condition
  // text.
  const bool perfect = part.Attached() && part.Damage() <= 0;
  const bool gone = part.Missing();
  if (repaired) repaired->SetActive(perfect);
  if (missing) missing->SetActive(gone);
  if (wornIcon) {
    wornIcon->GetNode()->SetActive(!perfect && !gone);
    wornIcon->picture = condition_icons::Icon(part.Condition());
  }
  if (conditionLabel)
    conditionLabel->SetText(perfect || gone ? std::string() : part.ConditionText());
  GetNode()->SetActive(true);
}

void AssemblyPartView::Terminate() {
  GetNode()->SetActive(false);
}

// ---- the screen ---------------------------------------------------------------------------

void CarConditionScreen::Init(WorkshopController* controller) {
  controller_ = controller;
  views_.clear();
}

void CarConditionScreen::Setup(const std::vector<std::string>& templates) {
  templates_ = templates;
  templateIndex_ = 0;
  Car* car = controller_ ? controller_->GetCar() : nullptr;
  // A missing car or template leaves the id empty; the index then stays 0 and nothing is inserted.
  const std::string own = car && car->Template() ? car->Template()->id : std::string();
  auto it = std::find(templates_.begin(), templates_.end(), own);
  if (it != templates_.end()) {
    // With the variants a, b and c and a car of variant b, the screen opens at index 1.
    templateIndex_ = static_cast<int32_t>(it - templates_.begin());
  } else if (!own.empty()) {
    // The rule sets always list the car's own variant; one that does not still shows it.
    engine::Log::Warning("diagnosis: the rule set does not list the car's variant \"" + own + "\"");
    // Inserting at the front makes the index 0 set above point at the car's own variant.
    templates_.insert(templates_.begin(), own);
  }
}

void CarConditionScreen::Show() {
  // The content is refreshed before the canvas appears, so the panel does not open with the
  // previous car's lines.
  UpdateViews();
  SoundBox::PlayScreenShowSound();
  // The panel covers the left of the screen: the car shows in the rest.
  shop_widgets::FrameCarAside(controller_);
  ShowCanvas();
}

void CarConditionScreen::Hide() {
  HideCanvas();
}

void CarConditionScreen::CloseClicked() {
  SoundBox::PlayButtonSound();
  Hide();
  if (controller_) controller_->RepairFinish();
}

// Redraws the whole panel in two exclusive halves: without a diagnosis it sets up the offer and
// returns early, otherwise it hides the video button and fills the list. It changes nothing on the
// car, so it may be called after any change of state.
void CarConditionScreen::UpdateViews() {
  Car* car = controller_ ? controller_->GetCar() : nullptr;
  const int32_t group = controller_ ? controller_->ViewModeIndex() : 0;
  for (size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i] && controller_) {
      toggles[i]->Available(controller_->ViewModeAvaialble(static_cast<int32_t>(i)));
      toggles[i]->Select(static_cast<int32_t>(i) == group);
    }
  const bool diagnosed = car && car->Diagnosed();
  if (partsItem) partsItem->SetActive(diagnosed);
  if (diagItem) diagItem->SetActive(!diagnosed);
  if (!diagnosed) {
    if (templateItem) templateItem->SetActive(false);
    IAdsController* ads = IAdsController::Find();
    // While a video is showing the button stays off even if another one is ready, and the reason
    // below stays empty, since the wait explains itself.
    const bool ready = !waiting_ && ads && ads->Ready(AdPlacement::CarDiagnose);
    if (videoButton) {
      videoButton->GetNode()->SetActive(true);
      videoButton->SetInteractable(ready);
    }
    if (videoReasonLabel) {
      std::string reason;
      if (!ready && !waiting_)
        reason = GameData::Initialized() && !GameData::settings().Videos()
                     ? Localization::GetText("Diagnosis_videosOff")
                     : Localization::GetText("Diagnosis_notReady");
      videoReasonLabel->SetText(reason);
    }
    return;
  }
  if (videoButton) videoButton->GetNode()->SetActive(false);
  if (templateItem) templateItem->SetActive(templates_.size() > 1);
  templateIndex_ =
      std::clamp(templateIndex_, 0, std::max(0, static_cast<int32_t>(templates_.size()) - 1));
  CarTemplatePtr shown =
      templates_.empty() ? car->Template() : CarTemplates::GetItem(templates_[templateIndex_]);
  std::vector<CarPartObject*> list;
  // A diagnosed car can only have come from the controller, so `controller_` is not null here. A
  // variant that is not found leaves the list empty.
  if (shown) list = controller_->GetAssemblyParts(*shown);
  while (partViewTemplate && container && views_.size() < list.size()) {
    AssemblyPartView* view = partViewTemplate(container, static_cast<int>(views_.size()));
    // Without this exit a factory that returns null would keep the loop running forever, as the
    // count would not grow.
    if (!view) break;
    views_.push_back(view);
  }
  int32_t gone = 0;
  int32_t worn = 0;
  for (size_t i = 0; i < views_.size(); ++i) {
    // Views outnumber parts after a longer list: with 12 views and 9 parts the last 3 are hidden
    // and kept for later.
    if (i >= list.size()) {
      views_[i]->Terminate();
      continue;
    }
    views_[i]->Init(*list[i]);
    if (list[i]->Missing())
      ++gone;
    else if (list[i]->Damage() > 0)
      ++worn;
  }
  if (summaryLabel) {
    // Perfect is what remains: 12 parts with 2 missing and 3 worn leave 7. The text receives the
    // numbers in the order missing, worn, perfect.
    const int32_t perfect = static_cast<int32_t>(list.size()) - gone - worn;
    summaryLabel->SetText(
        engine::FormatText(Localization::GetText("Diagnosis_summary"), {gone, worn, perfect}));
  }
  if (templateLabel) templateLabel->SetText(shown ? shown->Title() : std::string());
  if (prevTemplateButton) prevTemplateButton->SetInteractable(templateIndex_ > 0);
  if (nextTemplateButton)
    nextTemplateButton->SetInteractable(templateIndex_ <
                                        static_cast<int32_t>(templates_.size()) - 1);
}

void CarConditionScreen::PrevTemplate() {
  if (templateIndex_ <= 0) return;
  SoundBox::PlayButtonSound();
  --templateIndex_;
  UpdateViews();
}

void CarConditionScreen::NextTemplate() {
  if (templateIndex_ >= static_cast<int32_t>(templates_.size()) - 1) return;
  SoundBox::PlayButtonSound();
  ++templateIndex_;
  UpdateViews();
}

void CarConditionScreen::CategoryClicked(int32_t index) {
  if (!controller_ || index == controller_->ViewModeIndex()) return;
  if (!controller_->ViewModeAvaialble(index)) return;
  controller_->ViewModeChange(index);
  // Another group is another list, so it starts at the top; paging through variants leaves the
  // scroll position alone.
  if (scroll) scroll->SetScrollPosition(0);
  UpdateViews();
}

void CarConditionScreen::VideoButtonClicked() {
  IAdsController* ads = IAdsController::Find();
  if (!ads || waiting_ || !controller_ || !controller_->HasCar()) return;
  SoundBox::PlayButtonSound();
  // One press, one video.
  waiting_ = true;
  if (videoButton) videoButton->SetInteractable(false);
  MusicBox::Fade(false, 0.5f);
  // The reward belongs to the car the video was asked for.
  const CarDataPtr car = GameData::warehouse().Car();
  // The callback runs with this screen's pointer, so the screen has to exist until the video
  // reports back. `waiting_` is cleared first because UpdateViews reads it to enable the button
  // again. The music returns whatever the result, while the diagnosis needs a rewarded result, the
  // same car still in place and no diagnosis made meanwhile.
  ads->Show(AdPlacement::CarDiagnose, [this, car](AdResult result) {
    waiting_ = false;
    if (Rewarded(result) && car && GameData::warehouse().Car() == car && !car->diagnosed)
      GameData::DiagnoseCar();
    MusicBox::Fade(true, 0.5f);
    UpdateViews();
  });
}
