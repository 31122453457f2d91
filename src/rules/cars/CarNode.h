#pragma once
// A car model as one tree of nodes, the way it is stored in "Cars/<id>" and built into the
// scene: every node has a name, an active flag, a local pose, the mesh primitives that draw it
// and, optionally, the components it carries (a part, a bolt, an opener, the engine animation,
// the shadow, the jacks, and on the root the car itself). The rules only read the parts; the
// scene builder instantiates the whole tree.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "rules/cars/CarPart.h"
#include "rules/cars/CarVectors.h"

// One drawable primitive of a node, placed in the node's frame by `position` and `rotation`
// (Euler degrees, applied z, then x, then y, like every rotation of the model). In its own
// frame, centred on the origin:
//   "box"         extents `size`;
//   "roundedBox"  extents `size`, edges rounded by `radius`;
//   "cylinder"    axis along y, height size.y, radius size.x at the bottom and size.z at the top;
//   "wedge"       extents `size`, the top sloping from full height at -z to none at +z;
//   "torus"       a ring about the y axis, `radius` from the axis to the tube's centre, tube
//                 half width size.x (along y) and half height size.y (radially): a tyre;
//   "plane"       size.x by size.z facing +y;
//   "sphere"      radius `radius`.
// `material` names the material slot: "Body", "Windows" and "Wheels" take the car's own paint,
// any other name one of the fixed materials of "CarMaterials".
struct CarMeshPrimitive {
  std::string shape;
  Float3 size;
  float radius = 0;
  Float3 position;
  Float3 rotation;
  std::string material;

  template <class V>
  void Fields(V& v) {
    v("shape", shape);
    v("size", size);
    v("radius", radius);
    v("position", position);
    v("rotation", rotation);
    v("material", material);
  }
};

// A bolt holding its part: the node's meshes are the bolt seat; `colRadius` is the radius of
// its hit sphere; `active` and `inactive` are the materials of the seat; the bolt's floating
// marker is placed `viewOffset` away (world units) from the seat.
struct CarNodeBolt {
  float colRadius = 0.04f;
  std::string active = "BoltActive";
  std::string inactive = "BoltInactive";
  Float3 viewOffset;

  template <class V>
  void Fields(V& v) {
    v("colRadius", colRadius);
    v("active", active);
    v("inactive", inactive);
    v("viewOffset", viewOffset);
  }
};

// A hood, boot lid or door that swings open about its node's origin (the hinge).
struct CarNodeOpener {
  // Euler degrees of the open pose relative to the closed one.
  Float3 targetAngle;
  float time = 1;

  template <class V>
  void Fields(V& v) {
    v("targetAngle", targetAngle);
    v("time", time);
  }
};

// The engine's start and run animation. The animation itself is a shake of the node: an
// offset and a turn of the given amplitudes at `shakeFrequency` cycles per second, played
// while the parameter `animParamName` is on, its speed scaled as the engine runs.
struct CarNodeEngine {
  std::string animParamName = "Engine";
  std::string starterSound;
  std::string engineSound;
  engine::Curve engineSoundPitchCurve;
  engine::Curve engineAnimaSpeedCurve;
  float starterTime = 1;
  float runTime = 5;
  float animationSpeed = 10;
  bool changeSoundPitch = false;
  Float3 shakeOffset;
  Float3 shakeAngles;
  float shakeFrequency = 1;

  template <class V>
  void Fields(V& v) {
    v("animParamName", animParamName);
    v("starterSound", starterSound);
    v("engineSound", engineSound);
    v("engineSoundPitchCurve", engineSoundPitchCurve);
    v("engineAnimaSpeedCurve", engineAnimaSpeedCurve);
    v("starterTime", starterTime);
    v("runTime", runTime);
    v("animationSpeed", animationSpeed);
    v("changeSoundPitch", changeSoundPitch);
    v("shakeOffset", shakeOffset);
    v("shakeAngles", shakeAngles);
    v("shakeFrequency", shakeFrequency);
  }
};

// The ground shadow, shown while a body part of the floor group is attached.
struct CarNodeShadow {
  std::string bottomGroupId;

  template <class V>
  void Fields(V& v) {
    v("bottomGroupId", bottomGroupId);
  }
};

// Jack stands: jacksItems[i] (a node name) shows while no part of wheelGroups[i] is attached.
struct CarNodeJacks {
  std::vector<std::string> wheelGroups;
  std::vector<std::string> jacksItems;

  template <class V>
  void Fields(V& v) {
    v("wheelGroups", wheelGroups);
    v("jacksItems", jacksItems);
  }
};

// A camera point of the workshop: a point in the car's frame and the camera distance.
struct CarPoint {
  Float3 offset;
  float distance = 1;

  template <class V>
  void Fields(V& v) {
    v("offset", offset);
    v("distance", distance);
  }
};

// The car component of the root node: camera points and the nodes (by name) of its helpers.
struct CarNodeCar {
  // One per part view mode, indexed by CarPart::Type.
  std::vector<CarPoint> workshopPoints;
  // Nodes whose pose is a camera pose of the map, garage and museum rooms.
  std::vector<std::string> offerPoints;
  // Nodes carrying an opener, opened together by OpenHood.
  std::vector<std::string> hoods;
  std::string engine;
  std::string shadow;
  std::string jacks;

  template <class V>
  void Fields(V& v) {
    v("workshopPoints", workshopPoints);
    v("offerPoints", offerPoints);
    v("hoods", hoods);
    v("engine", engine);
    v("shadow", shadow);
    v("jacks", jacks);
  }
};

struct CarNode {
  std::string name;
  bool active = true;
  Float3 position;
  Float3 rotation;
  Float3 scale{1, 1, 1};
  std::vector<CarMeshPrimitive> meshes;
  // Components; null when the node has none of that kind.
  std::shared_ptr<CarPart> part;
  std::shared_ptr<CarNodeBolt> bolt;
  std::shared_ptr<CarNodeOpener> opener;
  std::shared_ptr<CarNodeEngine> engine;
  std::shared_ptr<CarNodeShadow> shadow;
  std::shared_ptr<CarNodeJacks> jacks;
  std::shared_ptr<CarNodeCar> car;
  std::vector<CarNode> children;

  // Every part under (and on) this node, inactive ones included, parents before children,
  // siblings in order. The pointers live as long as the tree.
  std::vector<const CarPart*> Parts() const;
  // The first node of that name in the same walk, or null.
  const CarNode* Find(const std::string& nodeName) const;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("active", active);
    v("position", position);
    v("rotation", rotation);
    v("scale", scale);
    v("meshes", meshes);
    v("part", part);
    v("bolt", bolt);
    v("opener", opener);
    v("engine", engine);
    v("shadow", shadow);
    v("jacks", jacks);
    v("car", car);
    v("children", children);
  }
};
