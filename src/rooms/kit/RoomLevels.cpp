#include "rooms/kit/RoomLevels.h"

#include <algorithm>
#include <string>

#include "engine/render/Light.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/kit/Palette.h"

namespace kit {

namespace {

using engine::MeshBuilder;

// One wall: built along x, `length` long, `height` high and `t` thick, centred on its own
// origin at its foot with the room's side towards -z, with `w.count` openings spread evenly,
// their frames and glass, and a skirting board along its foot. Each wall is a node of its own,
// so its pieces' bounds stay as thin as the wall.
void Wall(const PropSite& site, const char* name, float length, float height, float t,
          const Windows& w, const ShellLook& look) {
  MeshBuilder wall(name);
  MeshBuilder frames("WindowFrames");
  MeshBuilder glass("Glass");
  MeshBuilder skirting("Skirting");
  skirting.Box({length - 2 * t, 0.25f, 0.04f}, At({0, 0.125f, -t / 2 - 0.02f}));
  if (w.count <= 0) {
    wall.Box({length, height, t}, At({0, height / 2, 0}));
  } else {
    const float pier = (length - static_cast<float>(w.count) * w.width) / (w.count + 1);
    wall.Box({length, w.sill, t}, At({0, w.sill / 2, 0}));
    wall.Box({length, height - w.head, t}, At({0, (w.head + height) / 2, 0}));
    const float h = w.head - w.sill;
    const float cy = (w.sill + w.head) / 2;
    for (int i = 0; i <= w.count; ++i) {
      const float x0 = -length / 2 + static_cast<float>(i) * (pier + w.width);
      wall.Box({pier, h, t}, At({x0 + pier / 2, cy, 0}));
    }
    for (int i = 0; i < w.count; ++i) {
      const float cx = -length / 2 + pier + w.width / 2 + static_cast<float>(i) * (pier + w.width);
      const float depth = t + 0.06f;
      frames.Box({w.width + 0.1f, 0.08f, depth}, At({cx, w.sill, 0}));
      frames.Box({w.width + 0.1f, 0.08f, depth}, At({cx, w.head, 0}));
      frames.Box({0.08f, h, depth}, At({cx - w.width / 2, cy, 0}));
      frames.Box({0.08f, h, depth}, At({cx + w.width / 2, cy, 0}));
      frames.Box({0.05f, h, 0.1f}, At({cx, cy, 0}));
      frames.Box({w.width, 0.05f, 0.1f}, At({cx, cy, 0}));
      glass.Box({w.width, h, 0.01f}, At({cx, cy, 0.02f}));
    }
  }
  site.Add(name, wall, {look.walls}, false);
  site.Add("Skirting", skirting, {look.trim}, false);
  if (w.count > 0) {
    site.Add("WindowFrames", frames, {look.frame}, false);
    site.Add("Glass", glass, {"Glass"}, false);
  }
}

void BuildShell(engine::Node* level, const Shell& s, const ShellLook& look, const Palette& paints) {
  Prop row;
  PropSite site{level, &row, &paints, &s};
  const float width = 2 * s.halfWidth;
  const float depth = s.back - s.front;
  const float midZ = (s.back + s.front) / 2;
  const float t = s.wall;

  MeshBuilder floor("Floor");
  floor.Box({width + 2 * t, t, depth + 2 * t}, At({0, -t / 2, midZ}));
  site.Add("Floor", floor, {look.floor});

  MeshBuilder ceiling("Ceiling");
  ceiling.Box({width + 2 * t, t, depth + 2 * t}, At({0, s.height + t / 2, midZ}));
  // The ceiling would put the whole room in its shadow: the light stands for the lamps.
  site.Add("Ceiling", ceiling, {look.ceiling}, false);

  // Each wall turned so that its room side faces the middle of the room.
  struct Side {
    const char* name;
    glm::vec3 at;
    float yaw;
    float length;
    const Windows* windows;
  };
  const Windows none;
  const Side sides[] = {
      {"WallBack", {0, 0, s.back + t / 2}, 0, width + 2 * t, &look.back},
      {"WallFront", {0, 0, s.front - t / 2}, 180, width + 2 * t, &none},
      {"WallLeft", {-s.halfWidth - t / 2, 0, midZ}, -90, depth, &look.sides},
      {"WallRight", {s.halfWidth + t / 2, 0, midZ}, 90, depth, &look.sides},
  };
  for (const Side& side : sides) {
    engine::Node* n = level->CreateChild(side.name);
    n->SetLayer(kRoomLayer);
    n->SetLocalPosition(side.at);
    n->SetLocalRotation(glm::angleAxis(glm::radians(side.yaw), glm::vec3(0, 1, 0)));
    Wall(PropSite{n, &row, &paints, &s}, side.name, side.length, s.height, t, *side.windows, look);
  }
}

engine::Node* BuildProp(engine::Node* level, const Prop& p, const Shell& shell,
                        const Palette& paints) {
  engine::Node* n = level->CreateChild("Prop");
  n->SetLayer(kRoomLayer);
  n->SetLocalPosition(p.at);
  n->SetLocalRotation(glm::angleAxis(glm::radians(p.yaw), glm::vec3(0, 1, 0)));
  if (p.make) p.make(PropSite{n, &p, &paints, &shell});
  return n;
}

}  // namespace

std::vector<engine::Node*> BuildLevels(engine::Node* parent, const char* name, const Shell& shell,
                                       const Palette& paints, std::span<const Level> levels,
                                       std::span<const Prop> props) {
  std::vector<engine::Node*> nodes;
  for (size_t i = 0; i < levels.size(); ++i) {
    engine::Node* level = parent->CreateChild(std::string(name) + std::to_string(i));
    BuildShell(level, shell, levels[i].shell, paints);
    AddLight(level, levels[i].light);
    nodes.push_back(level);
  }
  for (const Prop& p : props) {
    engine::Node* first = nullptr;
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (!p.In(static_cast<int>(i))) continue;
      // Built once; the other levels get copies that share its meshes.
      if (first == nullptr) {
        first = BuildProp(nodes[i], p, shell, paints);
      } else {
        parent->GetScene()->Copy(*first, nodes[i]);
      }
    }
  }
  return nodes;
}

engine::Node* AddLight(engine::Node* parent, const Lighting& l) {
  engine::Node* sun = parent->CreateChild("Light");
  // In the parent's frame, so a room built away from the origin is lit the same.
  sun->SetLocalPosition(l.from);
  sun->LookAt(parent->TransformPoint(l.to));
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = l.intensity;
  light->color = l.color;
  light->ambient = l.ambient;
  return sun;
}

void BuildProps(engine::Node* parent, const Shell& shell, const Palette& paints,
                std::span<const Prop> props, int level) {
  for (const Prop& p : props)
    if (p.In(level)) BuildProp(parent, p, shell, paints);
}

int ShowLevel(const std::vector<engine::Node*>& levels, int index) {
  if (levels.empty()) return 0;
  const int shown = std::clamp(index, 0, static_cast<int>(levels.size()) - 1);
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i]) levels[i]->SetActive(static_cast<int>(i) == shown);
  return shown;
}

}  // namespace kit
