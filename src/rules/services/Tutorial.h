#pragma once
// The tutorial: the steps already shown (each is shown once in the life of a saved game) and
// the screen in front. Saved under "Tutorial".
#include <memory>
#include <string>
#include <vector>

#include "rules/records/ListenerList.h"
#include "rules/services/ITutorialListener.h"
#include "rules/services/TutorialConfig.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

class Tutorial {
 public:
  static constexpr const char* KEY = "Tutorial";

  struct Data {
    // Names of the steps shown, in the order shown, each once.
    std::vector<std::string> tutorialSteps;

    template <class V>
    void Fields(V& v) {
      v("tutorialSteps", tutorialSteps);
    }
  };

  Tutorial(engine::KeyValueStore& store, engine::Assets& assets);
  Tutorial(const Tutorial&) = delete;
  Tutorial& operator=(const Tutorial&) = delete;

  std::shared_ptr<const TutorialConfig> config;
  std::shared_ptr<Data> data;

  // Not stored; None until a screen announces itself.
  TutorialScreenType CurrentScreen() const { return currentScreen_; }

  void Subscribe(ITutorialListener* listener) { listeners_.Subscribe(listener); }
  void Unsubscribe(ITutorialListener* listener) { listeners_.Unsubscribe(listener); }
  // Subscribes; the handle unsubscribes when it goes.
  [[nodiscard]] Subscription Listen(ITutorialListener* listener) {
    return listeners_.Listen(listener);
  }

  // Sets the screen in front and tells every listener, also when it was in front already.
  void ChangeScreen(TutorialScreenType screenType);
  bool StepCompleted(const std::string& stepId) const;
  // The configured steps not shown yet, in designer order.
  std::vector<TutorialStep> GetAvailableSteps() const;
  // Records the step as shown (once) and saves, also when it was recorded already.
  void AddStep(const std::string& stepId);

 private:
  Data Load() const;
  void Save() const;

  engine::KeyValueStore& store_;
  ListenerList<ITutorialListener> listeners_;
  TutorialScreenType currentScreen_ = TutorialScreenType::None;
};
