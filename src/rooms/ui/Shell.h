#pragma once
// The one entry point that builds the interface shell into a scene: the sound and music boxes,
// the HUD the rooms share (level, day, clock, balances, settings button), the settings screen
// with its controller, and the shared dialogs, each on its own canvas in a fixed drawing
// order. Controllers and screens take their dialog references from the returned Shell.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Scene;
class Audio;
}  // namespace engine

class SoundBox;
class MusicBox;
class InfoScreen;
class ConfirmScreen;
class ConfirmScreenPurchase;
class NotEnoughMoneyScreen;
class FadeScreen;
class ScreenLabel;
class CarRepairScreen;
class CarUnlockedScreen;
class LevelupScreen;
class MoneyViewPlayer;
class TimeView;
class DayView;
class LevelView;
class SettingsController;
class SettingsScreen;
class SaveNotice;
class TurnDeviceScreen;

struct Shell {
  // Drawing order of the shell's canvases; rooms draw below kHud.
  // The back entry of the rooms' hub (the started view over the workshop): below every room,
  // so back leaves a room first and returns to the title only from the hub.
  static constexpr int kHubBack = 1;
  static constexpr int kTitle = 40;
  static constexpr int kHud = 50;
  static constexpr int kSettings = 80;
  static constexpr int kDialogs = 100;
  static constexpr int kFade = 200;
  // The full-screen message shown in portrait, over everything.
  static constexpr int kTurnDevice = 300;

  SoundBox* soundBox = nullptr;
  MusicBox* musicBox = nullptr;

  engine::Canvas* hud = nullptr;
  engine::Button* settingsButton = nullptr;
  MoneyViewPlayer* money = nullptr;
  TimeView* time = nullptr;
  DayView* day = nullptr;
  LevelView* level = nullptr;
  ScreenLabel* screenLabel = nullptr;

  SettingsController* settingsController = nullptr;
  SettingsScreen* settingsScreen = nullptr;

  InfoScreen* infoScreen = nullptr;
  ConfirmScreen* confirmScreen = nullptr;
  ConfirmScreenPurchase* confirmScreenPurchase = nullptr;
  NotEnoughMoneyScreen* notEnoughMoneyScreen = nullptr;
  CarRepairScreen* carRepairScreen = nullptr;
  CarUnlockedScreen* carUnlockedScreen = nullptr;
  LevelupScreen* levelupScreen = nullptr;
  // Over every other dialog: the game could not be saved (told once per fault).
  InfoScreen* saveFailedScreen = nullptr;
  SaveNotice* saveNotice = nullptr;
  FadeScreen* fadeInScreen = nullptr;
  FadeScreen* fadeOutScreen = nullptr;
  TurnDeviceScreen* turnDeviceScreen = nullptr;
};

struct ShellOptions {
  // Where the sounds and music come from; null: engine::Audio::Shared.
  engine::Audio* audio = nullptr;
  // Load the shipped clips (off in tests that bring their own).
  bool loadClips = true;
};

Shell BuildShell(engine::Scene& scene, const ShellOptions& options = {});

// Another information dialog in the shared dialogs' look, on a canvas of its own (for a caller
// whose messages must not replace, or be replaced by, those of the shared one).
InfoScreen* BuildInfoScreen(engine::Scene& scene, const std::string& name, int order);

// Parts of the build, one per panel (ShellDialogs.cpp, ShellHud.cpp, ShellSettings.cpp).
void BuildShellDialogs(engine::Scene& scene, Shell& shell);
void BuildShellHud(engine::Scene& scene, Shell& shell);
void BuildShellSettings(engine::Scene& scene, Shell& shell);
