#include "rooms/orders/TutorialController.h"

#include <algorithm>

#include "engine/scene/Ref.h"
#include "rooms/orders/TutorialPointerScreen.h"
#include "rooms/orders/TutorialScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"

void TutorialController::Start() {
  if (!GameData::Initialized()) return;
  warehouse_ = GameData::warehouse().Listen(this);
  missions_ = GameData::missions().Listen(this);
  tutorial_ = GameData::tutorial().Listen(this);
}

void TutorialController::Update() {
  if (waiting_ && !(busy && busy())) Check();
}

void TutorialController::OnDestroy() {
  warehouse_.Reset();
  missions_.Reset();
  tutorial_.Reset();
}

void TutorialController::OnMissionChanged(MissionsStatus status) {
  if (status == MissionsStatus::Started) Check(TutorialStepType::MissionStart);
  if (status == MissionsStatus::Finished) Check(TutorialStepType::MissionComplete);
}

void TutorialController::OnScreenChanged(TutorialScreenType) {
  Check(TutorialStepType::Screen);
}

const TutorialStep* TutorialController::Configured(const std::string& name) const {
  if (name.empty() || !GameData::Initialized() || !GameData::tutorial().config) return nullptr;
  for (const TutorialStep& step : GameData::tutorial().config->steps)
    if (step.name == name) return &step;
  return nullptr;
}

std::vector<std::string> TutorialController::StepsLeft() const {
  std::vector<std::string> names;
  for (const Queued& q : left_)
    names.push_back(q.step.name);
  return names;
}

void TutorialController::Check(TutorialStepType stepType) {
  if (!GameData::Initialized()) return;
  Tutorial& tutorial = GameData::tutorial();
  // 1.-2. The steps not shown yet, made once; later only shrinking.
  if (!available_) available_ = tutorial.GetAvailableSteps();
  if (available_->empty()) return;
  // 3. The first that fits.
  const int32_t mission = GameData::missions().Id();
  const TutorialScreenType screen = tutorial.CurrentScreen();
  const TutorialStep* found = nullptr;
  for (const TutorialStep& step : *available_)
    if (step.type == stepType && step.InCondition(mission, screen)) {
      found = &step;
      break;
    }
  if (!found) return;
  // 4. It and its chain, each once in the queue (a chain that loops stops there).
  for (const TutorialStep* step = found; step;) {
    const bool queued = std::any_of(left_.begin(), left_.end(), [step](const Queued& q) {
      return !q.replay && q.step.name == step->name;
    });
    if (queued) break;
    left_.push_back({*step, false});
    step = Configured(step->nextStep);
  }
  // 5. With a busy screen to mind, from the next frame: what opens in the same frame (the
  // day's opening overlay with the workshop) is then on screen to be waited for.
  if (shown_) return;
  if (busy)
    waiting_ = true;
  else
    Check();
}

void TutorialController::Check() {
  waiting_ = false;
  if (left_.empty()) {
    shown_ = false;
    return;
  }
  if (busy && busy()) {
    shown_ = false;
    waiting_ = true;
    return;
  }
  shown_ = true;
  const Queued next = left_.front();
  left_.pop_front();
  Display(next);
  // Recorded once displayed: after a display that ended at once has shown the next one.
  if (next.replay || !available_) return;
  auto it = std::find_if(available_->begin(), available_->end(),
                         [&next](const TutorialStep& s) { return s.name == next.step.name; });
  if (it == available_->end()) return;
  available_->erase(it);
  GameData::TutorialStepShown(next.step.name);
}

void TutorialController::Display(const Queued& queued) {
  const TutorialStep& step = queued.step;
  auto callback = [self = engine::Ref<TutorialController>(this)] {
    if (TutorialController* controller = self.Get()) controller->Check();
  };
  if (!step.fingerId.empty()) {
    if (tutorialScreen) return tutorialScreen->Show(step, callback);
  } else if (step.pointerId.empty()) {
    if (infoScreen)
      return infoScreen->Show(Localization::GetText(step.title), Localization::GetText(step.descr),
                              Localization::GetText(step.ok), callback);
  } else if (tutorialPointerScreen) {
    return tutorialPointerScreen->Show(step, callback, !queued.replay);
  }
  // A display that is not there skips the step.
  callback();
}

bool TutorialController::Replay(const std::string& stepId) {
  const TutorialStep* step = Configured(stepId);
  if (!step) return false;
  left_.push_front({*step, true});
  if (!shown_) Check();
  return true;
}
