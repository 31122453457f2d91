/*
 * Loads the record of shown steps once, at construction, and from then on answers from that copy
 * in memory. Recording a step changes the copy and saves it at once. The configured steps are
 * filtered against the recorded names at each call, so the list of open steps is not kept
 * anywhere.
 */
#include "rules/services/Tutorial.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/storage/RecordStore.h"

std::shared_ptr<const TutorialConfig> TutorialConfig::Find(engine::Assets& assets) {
  return assets.Config<TutorialConfig>(PATH);
}

Tutorial::Tutorial(engine::KeyValueStore& store, engine::Assets& assets)
    : config(TutorialConfig::Find(assets)), store_(store) {
  data = std::make_shared<Data>(Load());
}

Tutorial::Data Tutorial::Load() const {
  return engine::LoadRecord<Data>(store_, KEY);
}

void Tutorial::Save() const {
  engine::SaveRecord(store_, KEY, data);
}

void Tutorial::ChangeScreen(TutorialScreenType screenType) {
  // The screen is stored first, so a listener that asks for CurrentScreen already gets the new
  // one.
  currentScreen_ = screenType;
  listeners_.Notify([screenType](ITutorialListener& l) { l.OnScreenChanged(screenType); });
}

bool Tutorial::StepCompleted(const std::string& stepId) const {
  const auto& steps = data->tutorialSteps;
  return std::find(steps.begin(), steps.end(), stepId) != steps.end();
}

std::vector<TutorialStep> Tutorial::GetAvailableSteps() const {
  std::vector<TutorialStep> result;
  for (const TutorialStep& step : config->steps)
    if (!StepCompleted(step.name)) result.push_back(step);
  return result;
}

void Tutorial::AddStep(const std::string& stepId) {
  if (!StepCompleted(stepId)) data->tutorialSteps.push_back(stepId);
  Save();
}
