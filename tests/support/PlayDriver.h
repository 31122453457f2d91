#pragma once
// Plays the game headlessly the way a player does, for the play tests: the game's real content
// (cars, texts) over a memory store that keeps what was committed, a fixed clock, and the main
// scene's rooms built as the game builds them (the shell, the workshop), stepped frame by
// frame through the frame loop with no window. The driver finds widgets by node name or by
// their visible text, taps them, drags one onto another or to a point, taps 3D objects through
// the camera, and tells which screens are visible. Every sound the game plays is a short test
// clip of the same name, so tests can ask whether it played.
//
//   test::PlayDriver play;
//   play.GiveCar("minnowFactory", 0.5f);
//   play.Enter();
//   ASSERT_TRUE(play.Tap("RepairButton"));
//   ASSERT_TRUE(play.TapObject("hood"));
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/frame/FrameLoop.h"
#include "engine/render/FrameCapture.h"
#include "engine/ui/UiSystem.h"
#include "rooms/orders/OrdersBuild.h"
#include "rooms/services/IGameController.h"
#include "rooms/shop/ShopBuild.h"
#include "rooms/ui/Shell.h"
#include "rules/records/CarData.h"
#include "support/TestWorld.h"

class WorkshopController;
class ProgressController;

namespace engine {
class PhotoAlbum;
}

namespace test {

// The game's root controller for the tests: it records where the rooms led, and opens the
// rooms a test built (`open`, by room; the workshop opens its controller).
class FakeGame : public IGameController {
 public:
  std::vector<GameRoom> rooms{GameRoom::Workshop};
  std::vector<std::string> shown;
  WorkshopController* workshop = nullptr;
  std::map<GameRoom, std::function<void()>> open;

  bool HasRoom(GameRoom room) const override;
  void ShowMap() override { Show(GameRoom::Map, "Map"); }
  void ShowWorkshop() override;
  void ShowGarage() override { Show(GameRoom::Garage, "Garage"); }
  void ShowPaintshop() override { Show(GameRoom::Paintshop, "Paintshop"); }
  void ShowMuseum() override { Show(GameRoom::Museum, "Museum"); }
  void ShowWarehouse() override { Show(GameRoom::Warehouse, "Warehouse"); }

 private:
  void Show(GameRoom room, const char* name);
};

class PlayDriver {
 public:
  struct Options {
    glm::vec2 screen{1920.0f, 1080.0f};
    // Called with the fresh scene's workshop before it is initialised (peers, options).
    std::function<void(WorkshopController&)> beforeInit;
    // Build the catalogue, the tool store, the diagnosis and tuning (off: the workshop without
    // them, as when those features were not in the game).
    bool shop = true;
    // The rest of the game around the workshop, as the game builds it: the orders and the
    // tutorial guide (rooms/orders), the level-up flow with the car renderer, and the working
    // day, which starts with Enter.
    bool orders = false;
  };
  // More of the game around the workshop.
  struct Rooms {
    // Called once the workshop is initialised, to build and wire more rooms into the scene.
    std::function<void(engine::Scene&, const Shell&, FakeGame&)> build;
    // What reads the drawn frame for pictures, and where photos go (none: as on a headless
    // run, pictures come empty and there is no album).
    engine::FrameGrabber* grabber = nullptr;
    engine::PhotoAlbum* photos = nullptr;
  };

  // Builds more rooms into each fresh scene after the workshop: it adds them to the game's
  // rooms and openers and initialises their controllers with the game.
  using RoomsBuilder = std::function<void(engine::Scene&, const Shell&, FakeGame&)>;

  PlayDriver();
  explicit PlayDriver(Options options);
  PlayDriver(Options options, Rooms rooms);
  ~PlayDriver();
  PlayDriver(const PlayDriver&) = delete;
  PlayDriver& operator=(const PlayDriver&) = delete;

  // --- the world ---
  RecordingStore& Store() { return *store_; }
  engine::Assets& Assets() { return *assets_; }
  engine::Audio& Audio() { return audio_; }
  engine::UiSystem& Ui() { return ui_; }
  engine::Scene& Scene();
  WorkshopController& Workshop() { return *workshop_; }
  const Shell& GetShell() const { return shell_; }
  const Shop& GetShop() const { return shop_; }
  FakeGame& Game() { return game_; }
  // With Options::orders: what was built around the workshop (else empty).
  const Orders& GetOrders() const { return orders_; }
  ProgressController* DayFlow() const { return dayFlow_; }
  // The committed text of a saved key ("" when none) and its parse.
  std::string Committed(const std::string& key) const;
  // The committed record of a key, parsed (an empty object when none).
  nlohmann::json Saved(const std::string& key) const;
  // A new process on the committed records: the scene is built again from them.
  void Restart();

  // --- the game ---
  // Buys a worn car (condition class "Poor") of the variant for nothing: each part of it with
  // `damage` (or its own in `damages`), those named in `missing` left out. Call before Enter (or
  // the workshop rebuilds from the notification).
  CarDataPtr GiveCar(const std::string& templateId, float damage,
                     const std::vector<std::string>& missing = {},
                     const std::map<std::string, float>& damages = {});
  // What the title's Start does: the workshop opens.
  void Enter();

  // --- frames ---
  void Frame(float dt = 1.0f / 60.0f);
  void Frames(int count, float dt = 1.0f / 60.0f);
  void Seconds(float seconds, float dt = 1.0f / 30.0f);
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);

  // --- finding ---
  engine::Node* Find(std::string_view nameOrText);
  bool Showing(std::string_view nameOrText) { return Find(nameOrText) != nullptr; }
  // The text of the label on that node or under it ("" when none).
  std::string Text(std::string_view nameOrText);
  std::vector<std::string> Screens();
  bool ScreenVisible(std::string_view canvasName);
  // Where a widget (or else a 3D object) of that name shows on the screen, or none.
  std::optional<glm::vec2> Where(std::string_view nameOrText) { return Point(nameOrText); }
  // The screen point of a 3D object by name (a part, a bolt, the radio), or none.
  std::optional<glm::vec2> ObjectPoint(std::string_view name);
  // Whether the clip of that name ("Sounds/part_detach") plays now.
  bool Playing(const std::string& sound) const;

  // --- acting: false (nothing done) when the target is not found ---
  bool Tap(std::string_view nameOrText);
  void TapAt(glm::vec2 point);
  bool TapObject(std::string_view name);
  // Drags the widget onto another widget (found once the drag has begun, so drop areas that
  // show only while something is held count), or to a screen point.
  bool Drag(std::string_view from, std::string_view onto);
  bool DragTo(std::string_view from, glm::vec2 point);
  void DragAt(glm::vec2 from, glm::vec2 to, int steps = 8);
  // A press at a point with no release yet, and its release; for faults mid-press.
  void Press(glm::vec2 point, int pointer = 0);
  void Move(glm::vec2 point, int pointer = 0);
  void Release(glm::vec2 point, int pointer = 0);

 private:
  void Build(engine::Scene& scene);
  void Load();
  std::optional<glm::vec2> Point(std::string_view nameOrText);

  Options options_;
  Rooms rooms_;
  std::unique_ptr<RecordingStore> store_;
  std::unique_ptr<engine::Assets> assets_;
  engine::RecordingDevice device_;
  engine::Random random_{7};
  engine::Platform platform_;
  engine::Audio audio_;
  engine::UiSystem ui_;
  std::unique_ptr<engine::FrameLoop> loop_;
  FakeGame game_;
  Shell shell_;
  Shop shop_;
  WorkshopController* workshop_ = nullptr;
  Orders orders_;
  ProgressController* dayFlow_ = nullptr;
};

}  // namespace test
