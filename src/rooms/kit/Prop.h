#pragma once
// A prop: one row of a room's prop table, made from the engine's primitives by a maker.
//
// Every prop is placed by its bottom centre: `at` is the middle of its footprint at the height
// of its underside (y = 0 stands on the floor, a lamp's `at` is the bottom of its shade). It is
// `size` big before it is turned by `yaw` degrees about the vertical axis, and its front faces
// -z at yaw 0: -90 turns it to face +x (a prop on the left wall), 90 to face -x, 180 to face
// +z. `paint` is its main paint; a maker may add the kit's common paints for details. It is
// part of every decoration level from `from` to `to`.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshBuilder.h"

namespace engine {
class Material;
class Node;
}  // namespace engine

namespace kit {

class Palette;
struct Shell;
struct Prop;
struct PropSite;

// The scene layer of every room prop (cameras draw it, taps can mask it out).
inline constexpr int kRoomLayer = 12;
// `to` of a prop that stays in every higher level.
inline constexpr int kEveryLevel = std::numeric_limits<int>::max();

// Builds a prop's meshes in its own frame (origin at its bottom centre, unturned) through
// `site.Add`. A room may write its own makers.
using Maker = void (*)(const PropSite& site);

struct Prop {
  Maker make = nullptr;
  glm::vec3 at{0.0f};
  glm::vec3 size{1.0f};
  float yaw = 0.0f;
  const char* paint = "White";
  int from = 0;
  int to = kEveryLevel;

  bool In(int level) const { return level >= from && level <= to; }
};

// What a maker works with: the prop's node (already placed and turned), its row, the room's
// paints and shell.
struct PropSite {
  engine::Node* node = nullptr;
  const Prop* prop = nullptr;
  const Palette* paints = nullptr;
  const Shell* shell = nullptr;

  const glm::vec3& Size() const;
  const char* Paint() const;
  // Adds a piece: a child node on the room layer drawing `mesh` with one paint per material
  // slot (the last paint also fills any slots beyond the list).
  engine::Node* Add(const std::string& name, const engine::MeshBuilder& mesh,
                    const std::vector<std::string>& slotPaints, bool shadows = true) const;
};

// A piece of a prop or of a room: a child node of `parent` on the room layer drawing `mesh`
// with one material per slot. Pieces whose materials all glow cast no shadow.
engine::Node* AddPiece(engine::Node* parent, const std::string& name,
                       const engine::MeshBuilder& mesh,
                       std::vector<std::shared_ptr<engine::Material>> materials,
                       bool shadows = true);

// Transforms for placing primitives inside a maker: a move, and a move with a turn.
glm::mat4 At(const glm::vec3& p);
glm::mat4 Turned(const glm::vec3& p, float degrees, const glm::vec3& axis);

}  // namespace kit
