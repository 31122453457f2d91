#pragma once
// Builds the museum into a scene: the controller with its room (MuseumRoom) and camera
// settings, the museum screen and its photo mode, wired to the shell's dialogs. Call after
// BuildShell; then Init the controller with the game controller.
#include "engine/scene/Scene.h"

struct Shell;
class MuseumController;
class MuseumScreen;

MuseumController* BuildMuseum(engine::Scene& scene, const Shell& shell);
// The screen's layout (MuseumScreenBuild.cpp).
MuseumScreen* BuildMuseumScreen(engine::Scene& scene, const Shell& shell);
