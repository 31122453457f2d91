#pragma once
// The screen shown instead of the game when the save cannot be opened for writing (another copy
// of the game has it, another program holds it, it is read-only, the disk is full or failing):
// what happened and what to do, in the player's language, and a button that quits. No career
// is started that could not be saved.
#include <filesystem>

#include "engine/scene/Component.h"

namespace engine {
class Scene;
class Label;
enum class SaveFault;
}  // namespace engine

class SaveErrorScreen : public engine::Component {
 public:
  engine::Label* title = nullptr;
  engine::Label* text = nullptr;

  // Builds the screen into the scene for the fault found opening `file`.
  static SaveErrorScreen* Build(engine::Scene& scene, engine::SaveFault fault,
                                const std::filesystem::path& file);
  // The localisation key of the text that explains a fault.
  static const char* TextKey(engine::SaveFault fault);

  void QuitClicked();
};
