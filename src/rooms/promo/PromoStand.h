#pragma once
// The 3D set of the promotion video, far below the rooms: two turntables, each with a car and
// a camera drawing it into a picture of its own. `shine` holds the car as restored, `wreck`
// the same variant worn and half stripped. Built on first use and active only while the
// video plays.
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Node;
class RenderTarget;
}  // namespace engine
class Car;

class PromoStand : public engine::Component {
 public:
  PromoStand() = default;
  PromoStand(const PromoStand&) = delete;

  // The variant shown; unknown or empty: the game's starting variant.
  std::string templateId = "brambleTrail";
  // The pictures fill the screen under the captions; a little below screen size is plenty.
  int pictureWidth = 1024;
  int pictureHeight = 576;

  // Builds the set (once). False when no car could be built; the pictures then show the
  // empty stand.
  bool Prepare();
  // Shows or hides the set (the cameras draw only while it is shown); `wreck` only while the
  // before/after scene needs it.
  void SetShown(bool shown, bool wreck);
  // Turns both cars to `degrees` about the vertical.
  void Turn(float degrees);

  const std::shared_ptr<engine::RenderTarget>& ShinePicture() const { return shinePicture_; }
  const std::shared_ptr<engine::RenderTarget>& WreckPicture() const { return wreckPicture_; }
  bool Prepared() const { return prepared_; }

 private:
  struct Table {
    engine::Node* root = nullptr;
    engine::Node* spin = nullptr;
    engine::Camera* camera = nullptr;
    Car* car = nullptr;
  };
  Table BuildTable(const std::string& name, float x,
                   const std::shared_ptr<engine::RenderTarget>& target);

  Table shine_;
  Table wreck_;
  std::shared_ptr<engine::RenderTarget> shinePicture_;
  std::shared_ptr<engine::RenderTarget> wreckPicture_;
  bool prepared_ = false;
};
