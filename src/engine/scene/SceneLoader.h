#pragma once
// Scenes by index (0 boot, 1 main, ...): each index has a builder that makes the scene's
// nodes. Loading destroys the current scene (every component told) and builds the new one;
// loading the same index again builds it anew. A load asked for during a frame happens at the
// end of that frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class SceneLoader {
 public:
  using Builder = std::function<void(Scene& scene)>;

  explicit SceneLoader(SceneServices services = {}) : services_(services) {}
  void SetServices(SceneServices services) { services_ = services; }
  // Told with null before the current scene is destroyed and with the new scene once built.
  void SetOnChanged(std::function<void(Scene*)> onChanged) { onChanged_ = std::move(onChanged); }

  void Register(int index, std::string name, Builder builder);
  // Asks for a load at the end of the frame (the last request of a frame wins). Unknown
  // indices are logged and ignored.
  void Load(int index);
  // Loads at once; returns false for an unknown index.
  bool LoadNow(int index);
  // Carries out a pending Load; the frame loop calls it at the end of every frame.
  void ApplyPending();
  bool Pending() const { return pending_ >= 0; }

  Scene* Current() const { return current_.get(); }
  int CurrentIndex() const { return currentIndex_; }
  // Counts loads, so a test can tell a rebuilt scene from the old one.
  int LoadCount() const { return loads_; }

 private:
  struct Entry {
    int index;
    std::string name;
    Builder builder;
  };
  const Entry* Find(int index) const;

  SceneServices services_;
  std::function<void(Scene*)> onChanged_;
  std::vector<Entry> entries_;
  std::unique_ptr<Scene> current_;
  int currentIndex_ = -1;
  int pending_ = -1;
  int loads_ = 0;
};

}  // namespace engine
