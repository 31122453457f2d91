/*
 * Pages through a list of variant ids, previews the chosen one on the car and, once the player
 * confirms, rebuilds the car as that variant. Show fills the list and finds the car's own entry in
 * it; the paging methods move the shown index, TemplateChanged puts that variant on the car and
 * UpdateViews refreshes the widgets. Apply checks the conditions and asks, and Rebuild does the
 * work. A difference between the shown index and the car's own is what counts as an unapplied
 * change, so the two must be brought level whenever a preview is applied or dropped.
 */
#include "rooms/shop/TuningModeTemplate.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/ConfirmScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

bool TuningModeTemplate::CanApply() const {
  return templateIndex_ != templateIndexCurrent_;
}

void TuningModeTemplate::Show() {
  TuningScreenMode::Show();
  Car* car = controller ? controller->GetCar() : nullptr;
  if (!car) return;
  templateIds_ = GameData::experience().GetUnlockedTemplates(car->Id());
  // A car without a template leaves this empty; nothing is inserted then and both indices fall
  // back to 0.
  const std::string own = car->Template() ? car->Template()->id : std::string();
  auto it = std::find(templateIds_.begin(), templateIds_.end(), own);
  if (it == templateIds_.end() && !own.empty()) {
    // A car of a variant not unlocked (it came as it is): its own variant is the first stop.
    templateIds_.insert(templateIds_.begin(), own);
    it = templateIds_.begin();
  }
  // Both indices start equal, so the mode opens with nothing to apply. A car whose own variant is
  // third in the list starts with 2 in both.
  templateIndex_ = templateIndexCurrent_ =
      it == templateIds_.end() ? 0 : static_cast<int32_t>(it - templateIds_.begin());
  // A handler of 0 means not connected. Without this test a second Show with no Hide between would
  // connect the button twice.
  if (applyButton && applyHandler_ == 0)
    applyHandler_ = applyButton->onClick.Add([this] { Apply(); });
  UpdateViews();
}

void TuningModeTemplate::Hide() {
  if (applyButton && applyHandler_) applyButton->onClick.Remove(applyHandler_);
  applyHandler_ = 0;
  Car* car = controller ? controller->GetCar() : nullptr;
  // Must run before the indices are levelled on the next line: CanApply compares them, and
  // afterwards the preview would stay on the car.
  if (car && CanApply()) car->TemplateReset();
  templateIndex_ = templateIndexCurrent_;
  TuningScreenMode::Hide();
}

// Reads the car's current template, which during a preview is the one shown, and fetches the
// warehouse parts anew on each call. Without a car, template or config the result is a default
// CarRebuild.
CarRebuild TuningModeTemplate::Plan() const {
  Car* car = controller ? controller->GetCar() : nullptr;
  if (!car || !car->Template() || !car->Config()) return {};
  return PlanRebuild(*car->Data(), *car->Template(), car->Config()->carModel,
                     GameData::warehouse().GetParts(car->Id()));
}

std::string TuningModeTemplate::Titles(const std::vector<std::string>& partIds) const {
  std::string out;
  for (const std::string& id : partIds)
    out += (out.empty() ? "" : ", ") + Localization::GetText(id);
  return out;
}

void TuningModeTemplate::UpdateViews() {
  Car* car = controller ? controller->GetCar() : nullptr;
  if (!car) return;
  const int32_t count = static_cast<int32_t>(templateIds_.size());
  if (applyButton) applyButton->SetInteractable(CanApply());
  if (templateLabel) templateLabel->SetText(car->Template() ? car->Template()->Title() : "");
  if (prevTemplate) prevTemplate->SetInteractable(templateIndex_ > 0);
  // With three variants Next goes off at index 2. The count is signed, so an empty list compares
  // against -1 and Next is off there too.
  if (nextTemplate) nextTemplate->SetInteractable(templateIndex_ < count - 1);
  if (!statusLabel) return;
  std::string status;
  // The first reason that holds wins, from the most basic to the most specific; the plan is worked
  // out only for a repaired car with a different variant shown.
  if (count <= 1) {
    status = Localization::GetText("Tuning_onlyOne");
  } else if (!CanApply()) {
    status = Localization::GetText("Tuning_versionCurrent");
  } else if (!car->Repaired()) {
    status = LocalizationValues::CarTemplateNotRepaired();
  } else {
    const CarRebuild plan = Plan();
    status = plan.Possible() ? Localization::GetText("Tuning_versionReady")
                             : engine::FormatText(Localization::GetText("Tuning_versionLacking"),
                                                  {Titles(plan.lacking)});
  }
  statusLabel->SetText(status);
}

void TuningModeTemplate::PrevTemplate() {
  if (templateIndex_ <= 0) return;
  SoundBox::PlayButtonSound();
  --templateIndex_;
  TemplateChanged();
}

void TuningModeTemplate::NextTemplate() {
  // The size is cast before 1 is taken off: an empty list gives -1, where the unsigned subtraction
  // would wrap to a huge number.
  if (templateIndex_ >= static_cast<int32_t>(templateIds_.size()) - 1) return;
  SoundBox::PlayButtonSound();
  ++templateIndex_;
  TemplateChanged();
}

void TuningModeTemplate::TemplateChanged() {
  Car* car = controller ? controller->GetCar() : nullptr;
  if (car && templateIndex_ >= 0 && templateIndex_ < static_cast<int32_t>(templateIds_.size()))
    car->TemplateChange(templateIds_[static_cast<size_t>(templateIndex_)]);
  UpdateViews();
}

// Nothing is changed here: each failed check ends in a message, and the rebuild waits for the
// confirmation.
void TuningModeTemplate::Apply() {
  Car* car = controller ? controller->GetCar() : nullptr;
  if (!car || !car->Template() || !CanApply()) return;
  SoundBox::PlayButtonSound();
  auto error = [this](const std::string& text) {
    if (infoScreen)
      infoScreen->Show(LocalizationValues::LabelError(), text, LocalizationValues::LabelOk(), {});
  };
  if (!car->Repaired()) return error(LocalizationValues::CarTemplateNotRepaired());
  const CarRebuild plan = Plan();
  const std::string title = car->Template()->Title();
  if (!plan.Possible())
    return error(engine::FormatText(Localization::GetText("CarTemplate_lacking"),
                                    {title, Titles(plan.lacking)}));
  Warehouse& warehouse = GameData::warehouse();
  // Compares the slots in use after the rebuild with the limit. With 48 of 50 used, a change of 2
  // still fits and a change of 3 is refused.
  if (warehouse.Slots() + plan.StoredChange() > warehouse.MaxSlots())
    return error(LocalizationValues::WarehouseFullDescr());
  if (!confirmScreen) return;
  // The callback keeps its own copy of this number. Asked as 4, it runs only while the counter is
  // 4; the first yes moves it to 5, so a repeated yes or one from an older question does nothing.
  const int32_t purchase = ++purchase_;
  confirmScreen->Show(LocalizationValues::CarTemplateTitle(),
                      engine::FormatText(LocalizationValues::CarTemplateDescr(), {title}),
                      LocalizationValues::LabelYes(), LocalizationValues::LabelNo(),
                      [this, purchase] {
                        if (purchase != purchase_) return;
                        ++purchase_;
                        Rebuild();
                      });
}

void TuningModeTemplate::Rebuild() {
  Car* car = controller ? controller->GetCar() : nullptr;
  if (!car || !car->Template() || !CanApply()) return;
  // Planned again: the warehouse may have changed while the question was open.
  const CarRebuild plan = Plan();
  if (!plan.Possible()) return UpdateViews();
  // The record is changed first. If that is refused, the 3D car has not been touched and only the
  // widgets are refreshed.
  if (!GameData::SetCarTemplate(car->Template()->id, plan.takeOff, plan.fit)) return UpdateViews();
  // The 3D car follows its record: what came off goes, what went on shows.
  for (const CarPartDataPtr& d : plan.takeOff)
    if (CarPartObject* part = car->GetPart(d->id); part && part->Data() == d) part->Detach();
  // Runs after the detaching loop, so a part id found in both lists ends up attached with its new
  // data.
  for (const CarPartDataPtr& d : plan.fit)
    if (CarPartObject* part = car->GetPart(d->id)) part->Attach(d);
  car->CheckParts();
  // Hide uses the same call to drop a preview, so here it has to come after the new variant was
  // stored.
  car->TemplateReset();
  if (controller->partAttachSound) SoundBox::PlaySound(controller->partAttachSound);
  // Levels the indices: CanApply turns false, the apply button goes off and Hide no longer resets
  // the car.
  templateIndexCurrent_ = templateIndex_;
  UpdateViews();
}
