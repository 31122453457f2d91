#pragma once
// The registry of every tool: all assets of the folder "Tools", loaded and checked on first
// use and kept until Reset. An asset that does not make a sound tool (an unknown kind, a
// malformed field, a price that is not cash or premium above zero, a kit for a car model that
// does not exist, a missing icon, an id other than its asset's name) is left out, with an
// error naming the asset in the log and in Errors(); the game goes on without that tool.
//
// A tool asset names its kind and then the kind's fields:
//   { "kind": "ToolRepairKitEngine", "id": "engineKitMinnow", "order": 1, "type": 2,
//     "icon": "Textures/Tools/engineKitMinnow", "price": { "type": 0, "amount": 1400 },
//     "applySound": "Sounds/tool_apply", "carsIds": ["minnow"] }
#include <string>
#include <vector>

#include "rules/core/Tool.h"

namespace engine {
class Assets;
}

class Tools {
 public:
  Tools() = delete;
  static constexpr const char* PATH = "Tools";

  // The assets the registry is loaded from; forgets a registry loaded before.
  static void Init(engine::Assets* assets);
  // Forgets the registry and the assets (for tests).
  static void Reset();

  // The tool of that id ("Tools/<id>"), or null.
  static ToolPtr GetItem(const std::string& id);
  // Every tool, by `order` ascending (equal orders by id).
  static std::vector<ToolPtr> GetItems();
  // Adds a tool made in code (a test's own); replaces one of the same id.
  static void Register(ToolPtr tool);
  // The content errors found while loading.
  static const std::vector<std::string>& Errors();
};
