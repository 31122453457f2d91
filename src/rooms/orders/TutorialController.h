#pragma once
// The tutorial guide: it listens for the moments a step waits for (a screen announced, the
// parts changed, a part repaired, a story mission started or completed), picks the first step
// not shown yet that fits the moment, the story mission and the screen in front, queues it
// with the chain of steps after it, and shows them one after another: a message, a hint with
// its finger, or a pointer over one element. A step counts as shown, and is saved as such
// (GameData::TutorialStepShown), the moment it is displayed.
//
// Beyond the moments, Replay shows a step once more (the settings' hints): it is displayed
// like any other, but neither recorded again nor followed by its chain.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rules/business/IMissionsListener.h"
#include "rules/core/IWarehouseListener.h"
#include "rules/records/Subscription.h"
#include "rules/services/ITutorialListener.h"
#include "rules/services/TutorialStep.h"

class InfoScreen;
class TutorialScreen;
class TutorialPointerScreen;

class TutorialController : public engine::Component,
                           public IWarehouseListener,
                           public IMissionsListener,
                           public ITutorialListener {
 public:
  TutorialScreen* tutorialScreen = nullptr;
  TutorialPointerScreen* tutorialPointerScreen = nullptr;
  InfoScreen* infoScreen = nullptr;
  // While this says the screen is taken (the day's opening overlay), the next step waits and
  // is shown the first frame after; with it set, a step waits at least until the next frame.
  std::function<bool()> busy;

  // Handles one moment.
  void Check(TutorialStepType stepType);
  // Shows the next queued step; the callback of every display.
  void Check();
  // Shows a configured step again without recording it; false for a name no step has.
  bool Replay(const std::string& stepId);

  bool Shown() const { return shown_; }
  // The names of the steps waiting to be shown, in order.
  std::vector<std::string> StepsLeft() const;
  // The steps not shown yet, once the first moment has made the list.
  const std::optional<std::vector<TutorialStep>>& StepsAvailable() const { return available_; }

  void OnMoneyChanged(Money::Type, int32_t) override {}
  void OnPartsChanged() override { Check(TutorialStepType::PartsChanged); }
  void OnToolsChanged() override {}
  void OnPartRepaired() override { Check(TutorialStepType::PartRepaired); }
  void OnCarChanged() override {}
  void OnMissionChanged(MissionsStatus status) override;
  void OnScreenChanged(TutorialScreenType screenType) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Queued {
    TutorialStep step;
    bool replay = false;
  };
  const TutorialStep* Configured(const std::string& name) const;
  void Display(const Queued& queued);

  std::optional<std::vector<TutorialStep>> available_;
  std::deque<Queued> left_;
  bool shown_ = false;
  bool waiting_ = false;  // a step is queued behind a busy screen
  Subscription warehouse_;
  Subscription missions_;
  Subscription tutorial_;
};
