#pragma once
// The title screen over the workshop room: the game's name, the player's balances and day,
// and the menu: Start (fades the title and shows the rooms' HUD) and the language, which opens
// the settings on their language page (where a choice asks before it reloads the scene).
// Back on the title asks whether to quit; back in the started view returns to the title.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Scene;
class Label;
class Group;
class Button;
class Assets;
class Canvas;
class Node;
}  // namespace engine
class SettingsController;
class SettingsScreen;

class TitleScreen : public engine::Component {
 public:
  engine::Label* cash = nullptr;
  engine::Label* premium = nullptr;
  engine::Label* day = nullptr;
  engine::Group* menu = nullptr;
  engine::Button* startButton = nullptr;
  engine::Button* languageButton = nullptr;
  // The rooms' HUD, shown once the player starts and hidden again on the way back.
  engine::Canvas* hud = nullptr;
  // The working day (its controller's node): it runs while the player plays, not behind the
  // title.
  engine::Node* dayFlow = nullptr;
  SettingsScreen* settingsScreen = nullptr;
  SettingsController* settingsController = nullptr;
  // Start: into the workshop. Back: the workshop's screens close under the title.
  std::function<void()> onStart;
  std::function<void()> onBack;

  // Builds the canvas and its widgets into the scene.
  static TitleScreen* Build(engine::Scene& scene);

  void StartClicked();
  void LanguageClicked();
  // Back from the started view to the menu.
  void Back();
  bool StartedView() const { return started_; }

 protected:
  void Update() override;

 private:
  void Refresh();
  int64_t shownCash_ = -1;
  int64_t shownPremium_ = -1;
  int32_t shownDay_ = -1;
  bool started_ = false;
  float menuAlpha_ = 1.0f;
};
