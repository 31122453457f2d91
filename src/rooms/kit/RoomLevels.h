#pragma once
// A room's decoration levels, built from declarative tables: the shell of the room (floor,
// walls with their windows, ceiling), the lights, and the props of a prop table, one scene
// node per level. Node i holds what level i shows: its own shell and lights and every prop
// whose [from, to] holds i (a prop in several levels is built once and copied). Showing a level
// activates its node only.
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "rooms/kit/Prop.h"

namespace engine {
class Node;
}

namespace kit {

class Palette;

// The room's inside, in metres: the floor spans x in [-halfWidth, halfWidth] and z in
// [front, back] at y = 0, under a ceiling at `height`. The same for every level, so the
// cameras' limits hold in each.
struct Shell {
  float halfWidth = 8.5f;
  float front = -8.5f;
  float back = 8.5f;
  float height = 5.4f;
  float wall = 0.2f;  // thickness of walls, floor and ceiling
};

// Openings in a wall, spread evenly along it, between sill and head heights.
struct Windows {
  int count = 0;
  float width = 2.0f;
  float sill = 1.2f;
  float head = 3.0f;
};

// The paints and windows of the shell in one level.
struct ShellLook {
  const char* floor = "Concrete";
  const char* walls = "White";
  const char* trim = "Black";  // skirting along the foot of the walls
  const char* frame = "Wood";  // window frames
  const char* ceiling = "White";
  Windows back;   // windows in the back wall (z = back)
  Windows sides;  // windows in each side wall
};

// The key light of a level, shining from `from` towards `to` (in the room's frame), and the
// ambient light.
struct Lighting {
  glm::vec3 from{-4.0f, 9.0f, -6.0f};
  glm::vec3 to{0.5f, 0.0f, 1.0f};
  float intensity = 0.95f;
  engine::Color color{1.0f, 0.96f, 0.9f, 1};
  engine::Color ambient{0.42f, 0.42f, 0.46f, 1};
};

struct Level {
  ShellLook shell;
  Lighting light;
};

// Builds one node per entry of `levels` under `parent` (named "<name><i>"), each holding its
// shell, its light and its props from `props`. All nodes start active; ShowLevel picks one.
std::vector<engine::Node*> BuildLevels(engine::Node* parent, const char* name, const Shell& shell,
                                       const Palette& paints, std::span<const Level> levels,
                                       std::span<const Prop> props);

// The props of `props` that level `level` shows, built under `parent` (no shell, no light): for
// rooms made of pieces, like a row of parking lots whose every lot is decorated by level.
void BuildProps(engine::Node* parent, const Shell& shell, const Palette& paints,
                std::span<const Prop> props, int level);
// A level's key light and ambient on a node of its own under `parent`.
engine::Node* AddLight(engine::Node* parent, const Lighting& light);

// Activates levels[index] only (index clamped to the levels there are); returns the index
// shown, or 0 when there are no levels.
int ShowLevel(const std::vector<engine::Node*>& levels, int index);

}  // namespace kit
