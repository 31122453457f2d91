#pragma once
// Tells the player, once, when the game could not be saved and why (a full disk, a save file
// held by another program, a file that can no longer be written). The progress stays in the
// running game and every later operation tries to save it again; once a save succeeds the
// notice is ready to tell of the next fault. Once means once for the whole run: a reloaded
// scene does not tell the same fault again.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class KeyValueStore;
enum class SaveFault;
}  // namespace engine

class InfoScreen;

class SaveNotice : public engine::Component {
 public:
  InfoScreen* screen = nullptr;
  // The store to watch; null: the game's own (GameData's platform) once it is running.
  engine::KeyValueStore* store = nullptr;

  // The localisation key of the text that explains a fault.
  static const char* TextKey(engine::SaveFault fault);

 protected:
  void Update() override;

 private:
  // The store and the fault episode the player last confirmed, shared by every scene's notice.
  static uint64_t toldStore_;
  static int toldEpisode_;
};
