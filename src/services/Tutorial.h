#pragma once
// The tutorial: the steps already shown (each is shown once in the life of a saved game) and
// the screen in front. Saved under "Tutorial".
#include <memory>
#include <string>
#include <vector>

#include "services/TutorialConfig.h"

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

 private:
  Data Load() const;
  void Save() const;

  engine::KeyValueStore& store_;
  TutorialScreenType currentScreen_ = TutorialScreenType::None;
};
