#pragma once
// Tells the player, once, that the save could not be read and was set aside: an information
// dialog naming the kept file, shown on the first frame of the scene it is built into, and a
// log line. The app builds it only in the run that found the damaged save, and only into the
// first main scene (a language change reloads the scene and must not tell it again).
#include <string>

#include "engine/scene/Component.h"

class InfoScreen;

class DamagedSaveNotice : public engine::Component {
 public:
  InfoScreen* infoScreen = nullptr;
  // The kept file's name, as the player finds it beside the new save ("save.db.corrupt-1").
  std::string keptFile;

  bool Told() const { return told_; }

 protected:
  void Start() override;

 private:
  bool told_ = false;
};
