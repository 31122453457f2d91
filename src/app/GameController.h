#pragma once
// The root component of the main scene. At its creation the game starts, in this order:
//   1. vertical sync off and the frame rate capped at 60 frames per second;
//   2. GameData.Init: the models from their stored records;
//   3. the texts in the language of the settings;
//   4. Init of the room controllers, each given this controller, in the order workshop,
//      garage, paintshop, map, museum, progress, warehouse (in Start: they are built after
//      this controller).
// Loading the main scene again (a language change) runs all of it again with fresh models.
#include "engine/scene/Component.h"

class ProgressController;

class GameController : public engine::Component {
 public:
  // The room controllers, set when the main scene is built; each gets its Init before its
  // first frame.
  ProgressController* progressController = nullptr;

  // Whether the start-up ran to the end (false when the platform lacked a store or assets).
  bool StartupDone() const { return startupDone_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool startupDone_ = false;
};
