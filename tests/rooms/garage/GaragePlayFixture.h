#pragma once
// The play driver with the rooms around the workshop built as the game builds them: the
// business rooms (the map, the car card, the sale dialog), the garage and the museum, opened
// through the fake game controller the way the game's buttons open them. Pictures of the
// drawn frame come from a painted stand-in and photos go to a folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/PhotoAlbum.h"
#include "engine/frame/PlayTargets.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/business/BusinessBuild.h"
#include "rooms/business/CarInfoScreen.h"
#include "rooms/business/CarSaleScreen.h"
#include "rooms/business/MapController.h"
#include "rooms/garage/GarageBuild.h"
#include "rooms/garage/GarageController.h"
#include "rooms/museum/MuseumBuild.h"
#include "rooms/museum/MuseumController.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Garage.h"
#include "support/PlayDriver.h"
#include "support/TempDir.h"

namespace test {

// A frame of the screen: a small picture in one colour, numbered by how many were taken.
class PaintedFrames : public engine::FrameGrabber {
 public:
  int grabbed = 0;
  bool Grab(engine::Picture& out) override {
    ++grabbed;
    out.width = 64;
    out.height = 36;
    out.pixels.assign(64 * 36 * 4, static_cast<uint8_t>(40 * grabbed));
    return true;
  }
};

class GaragePlay : public ::testing::Test {
 protected:
  GaragePlay() : album_(photos_.Path() / "Photos") {}

  void SetUp() override {
    PlayDriver::Rooms rooms;
    rooms.grabber = &frames_;
    rooms.photos = &album_;
    rooms.build = [this](engine::Scene& scene, const Shell& shell, FakeGame& game) {
      BusinessOptions business;
      business.loadClips = false;
      Business built = BuildBusiness(scene, shell, business);
      WorkshopController& workshop = *game.workshop;
      workshop.carInfoScreen = built.carInfoScreen;
      workshop.carSaleScreen = built.carSaleScreen;
      map_ = built.mapController;
      garage_ = BuildGarage(scene, shell, built);
      museum_ = BuildMuseum(scene, shell);
      garage_->Init(&game);
      map_->Init(&game);
      museum_->Init(&game);
      game.rooms = {GameRoom::Workshop, GameRoom::Map, GameRoom::Garage, GameRoom::Museum};
      game.open[GameRoom::Map] = [this] { map_->Show(); };
      game.open[GameRoom::Garage] = [this] { garage_->Show(); };
      game.open[GameRoom::Museum] = [this] { museum_->Show(); };
    };
    play_ = std::make_unique<PlayDriver>(PlayDriver::Options{}, rooms);
  }

  PlayDriver& Play() { return *play_; }
  GarageController& Garage() { return *garage_; }
  MuseumController& Museum() { return *museum_; }
  MapController& Map() { return *map_; }
  const std::filesystem::path& PhotoFolder() const { return album_.Folder(); }

  // A clean car of the variant, finished or not, straight into the garage's list.
  CarDataPtr Park(const std::string& templateId, bool repaired = true) {
    CarDataPtr car = CarTemplates::GetItem(templateId)->CreateCarData();
    car->repaired = repaired;
    GameData::garage().AddCar(car);
    return car;
  }
  // The garage opened as the player opens it: the workshop's map button (when the workshop
  // shows), then the map's garage button; the camera settled.
  void OpenGarage() {
    LeaveWorkshop();
    Map().ShowGarage();
    Settle();
  }
  void OpenMuseum() {
    LeaveWorkshop();
    Map().ShowMuseum();
    Play().Frames(3);
  }
  // What the workshop's map button does (the map's level aside).
  void LeaveWorkshop() {
    WorkshopController& workshop = Play().Workshop();
    if (!workshop.Shown()) return;
    if (workshop.workshopScreen) workshop.workshopScreen->Hide();
    workshop.ShowMap();
  }
  // Frames until the camera's glide has ended.
  void Settle() { Play().Frames(75); }
  // Taps the widget at a path below a top node ("CarSaleScreen", "Panel/Cards/Plain/Button").
  bool TapPath(const std::string& top, const std::string& path) {
    engine::Node* root = Play().Scene().FindNode(top);
    engine::Node* node = root ? root->Find(path) : nullptr;
    std::optional<glm::vec2> at = node ? engine::play::WidgetPoint(node) : std::nullopt;
    if (!at) return false;
    Play().TapAt(*at);
    return true;
  }
  // The workshop's car parked through its car card, the message closed.
  void ParkFromWorkshop() {
    ASSERT_TRUE(Play().Tap("InfoButton"));
    ASSERT_TRUE(Play().Tap("MoveGarage"));
    ASSERT_TRUE(Play().Tap("Ok"));
  }

  TempDir photos_;
  PaintedFrames frames_;
  engine::FolderPhotoAlbum album_;
  std::unique_ptr<PlayDriver> play_;
  MapController* map_ = nullptr;
  GarageController* garage_ = nullptr;
  MuseumController* museum_ = nullptr;
};

}  // namespace test
