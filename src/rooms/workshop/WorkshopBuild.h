#pragma once
// Builds the workshop into a scene: the controller with its room (WorkshopRoom), its camera
// settings and sounds, the workshop screen, the repair screen and bolt mode, wired to the
// shell's dialogs. Call after BuildShell; then Init the controller with the game controller.
#include "engine/scene/Scene.h"

struct Shell;
class WorkshopController;

struct WorkshopBuildOptions {
  // Load the shipped sounds (off in tests that bring their own).
  bool loadClips = true;
};

WorkshopController* BuildWorkshop(engine::Scene& scene, const Shell& shell,
                                  const WorkshopBuildOptions& options = {});

// The screens, one per panel (WorkshopScreenBuild.cpp, RepairScreenBuild.cpp).
class WorkshopScreen;
class RepairScreen;
class BoltsScreen;
WorkshopScreen* BuildWorkshopScreen(engine::Scene& scene, const Shell& shell);
RepairScreen* BuildRepairScreen(engine::Scene& scene, const Shell& shell);
BoltsScreen* BuildBoltsScreen(engine::Scene& scene, const Shell& shell);
