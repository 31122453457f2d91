#pragma once
// Builds the garage into a scene: the controller with its room (GarageRoom) and camera
// settings, the garage screen and its photo mode, wired to the shell's dialogs and to the
// business rooms' car card and sale dialog. Call after BuildShell and BuildBusiness; then Init
// the controller with the game controller.
#include "engine/scene/Scene.h"

struct Shell;
struct Business;
class GarageController;
class GarageScreen;

GarageController* BuildGarage(engine::Scene& scene, const Shell& shell, const Business& business);
// The screen's layout (GarageScreenBuild.cpp).
GarageScreen* BuildGarageScreen(engine::Scene& scene, const Shell& shell);
