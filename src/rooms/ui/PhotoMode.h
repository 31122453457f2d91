#pragma once
// Photo mode of a 3D room: the interface steps aside (the room's screen, the HUD, the room's
// title), the player turns and zooms the room's camera with the touch area, and the shutter
// saves the view as the next numbered PNG in the platform's photo album; the saved file's name
// shows for a moment. The shutter's own buttons are hidden in the frame that is taken. The
// close button (and back) returns to the room's screen.
//
//   photoMode->Open(cam, [this] { Show(); });   // from a room screen's photo button
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"

namespace engine {
class Node;
class Scene;
class PhotoAlbum;
struct Picture;
}  // namespace engine
struct Shell;
class Touhpad;
class WorkshopCamera;

class PhotoMode : public UiScreen {
 public:
  // Drawn over the rooms and the HUD, under the dialogs.
  static constexpr int kOrder = 60;

  Touhpad* touhpad = nullptr;
  // The shutter, the close button and the hint: hidden while a picture is taken.
  engine::Node* controls = nullptr;
  engine::Button* shutterButton = nullptr;
  engine::Group* messageGroup = nullptr;
  engine::Label* messageLabel = nullptr;
  // Hidden while the mode is open, and shown again after (those that were showing).
  std::vector<engine::Canvas*> hideWhileOpen;
  // Where the photos go; the platform's when left null.
  engine::PhotoAlbum* album = nullptr;
  float messageSeconds = 2.5f;
  float messageFadeSeconds = 0.5f;

  // A camera, for the rooms' photo buttons.
  static std::shared_ptr<const engine::Picture> Icon();
  // Builds the mode's canvas ("<name>", hidden) over the shell's HUD and room title.
  static PhotoMode* Build(engine::Scene& scene, const Shell& shell, const std::string& name);

  void Open(WorkshopCamera* camera, std::function<void()> onClose);
  // The close button and back: the room's screen returns.
  void Close();
  void ShutterClicked();
  // A picture has been asked for and not yet saved.
  bool Taking() const { return taking_; }
  // The name of the last photo saved ("" when none or when it failed).
  const std::string& LastPhoto() const { return lastPhoto_; }
  const std::string& Message() const;
  // A short message over the shutter, fading out after a while.
  void ShowMessage(const std::string& text);

 protected:
  void OnDestroy() override;

 private:
  void Taken(const engine::Picture& picture);
  engine::PhotoAlbum* Album() const;

  WorkshopCamera* camera_ = nullptr;
  bool cameraDrift_ = false;
  std::function<void()> onClose_;
  std::vector<engine::Canvas*> restore_;
  bool taking_ = false;
  std::string lastPhoto_;
  engine::SequenceId message_ = 0;
};
