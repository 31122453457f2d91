#pragma once
// Builds the working day into a scene that has the interface shell: the ProgressController
// with its screens (the day-start overlay, the day's summary with its chart, the history) and
// its part of the HUD on the shell's clock and day (the clock as a button, the fast-forward and
// the day-over tag under it, the day as the history button).
namespace engine {
class Scene;
}

struct Shell;
class ProgressController;
class ProgressDayStartScreen;
class ProgressDayEndScreen;
class ProgressHistoryScreen;
class ProgressHud;

struct Progression {
  // Drawing order of the day flow's canvases: the summary over the HUD and the settings, the
  // history over the summary, both under the shared dialogs; the day start with the fades.
  static constexpr int kSummary = 90;
  static constexpr int kHistory = 95;
  static constexpr int kDayStart = 200;

  ProgressController* controller = nullptr;
  ProgressDayStartScreen* dayStartScreen = nullptr;
  ProgressDayEndScreen* dayEndScreen = nullptr;
  ProgressHistoryScreen* historyScreen = nullptr;
  ProgressHud* hud = nullptr;
};

Progression BuildProgression(engine::Scene& scene, const Shell& shell);

// Parts of the build, one per panel (ProgressSummaryBuild.cpp, ProgressHistoryBuild.cpp).
ProgressDayEndScreen* BuildProgressSummary(engine::Scene& scene);
ProgressHistoryScreen* BuildProgressHistory(engine::Scene& scene);
