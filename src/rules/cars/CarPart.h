#pragma once
// The designer fields of one part of a car model: what the part is, which slot it fills, what it
// costs new and which parts are mounted on it. The car rules read them straight from the model
// file; the 3D car keeps them on the part's node.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/cars/CarVectors.h"

struct CarPart {
  // Part group; also the index of the workshop's part view mode.
  enum class Type : int32_t { Body = 0, Chassis = 1, Engine = 2 };
  static constexpr int TypesCount = 3;
  static const char* TypeName(Type type);

  // Unique within the model; also the localisation key of the part's title.
  std::string id;
  Type type = Type::Body;
  // The slot: parts of one type sharing it are alternatives for one place. Also keys the
  // repair time, the shadow's floor group and the jacks' wheel groups.
  std::string groupId;
  // Value when new, in cash.
  int32_t price = 0;
  // Ids of the parts mounted on this one.
  std::vector<std::string> childs;
  // Name of the part's preview picture asset.
  std::string preview;
  // Camera distance in bolt mode.
  float distance = 1;
  // Moves up and down with the suspension height.
  bool canLowered = true;
  // Tilts with the suspension height, from angleRange.x (lowest) to angleRange.y (highest).
  bool canRotate = false;
  Float2 angleRange;
  // The parts in `childs` are physically carried by this one (they follow it when it moves).
  bool parentChilds = false;

  // The localised title (its key is the id).
  std::string Title() const;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("type", type);
    v("groupId", groupId);
    v("price", price);
    v("childs", childs);
    v("preview", preview);
    v("distance", distance);
    v("canLowered", canLowered);
    v("canRotate", canRotate);
    v("angleRange", angleRange);
    v("parentChilds", parentChilds);
  }
};
