/*
 * Runs the game's rooms inside the test process, on a recording store and test tones, and plays
 * them through pointer events. The constructor and Restart both go through Load, which makes a
 * frame loop and loads a scene that Build fills. Acting methods queue an event and run a frame, so
 * its effect can be checked when they return; finding methods look up widgets and objects in the
 * current scene. The game's data, texts and caches are global, so the destructor resets them for
 * the next test.
 */
#include "support/PlayDriver.h"

#include <algorithm>

#include "engine/frame/PlayTargets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "rooms/business/BusinessBuild.h"
#include "rooms/business/LevelupController.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/progression/Progression.h"
#include "rooms/services/MusicBox.h"
#include "rooms/services/SoundBox.h"
#include "rooms/shop/ShopBuild.h"
#include "rooms/workshop/CarBuilder.h"
#include "rooms/workshop/CarMaterialLibrary.h"
#include "rooms/workshop/WorkshopBuild.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/cars/CarConditions.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/core/Tools.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"
#include "rules/text/Localization.h"

namespace test {

namespace {

// Every sound the game names, as a short tone of its own.
const char* const kSounds[] = {"Sounds/button",
                               "Sounds/screen_show",
                               "Sounds/screen_hide",
                               "Sounds/money",
                               "Sounds/part_attach",
                               "Sounds/part_detach",
                               "Sounds/part_repair",
                               "Sounds/catalogue_page",
                               "Sounds/complete_repair",
                               "Sounds/car_engine",
                               "Sounds/impact_wrench_hit",
                               "Sounds/impact_wrench_miss",
                               "Sounds/engine_starter",
                               "Sounds/engine_run",
                               "Sounds/tool_apply",
                               "Sounds/suspension_change",
                               "Sounds/paint_spray"};

// The workshop's peers that live in folders beside it, reached as the game reaches them.
class LevelupLink : public engine::Component, public ILevelupController {
 public:
  LevelupController* controller = nullptr;
  // The controller is read when this is called, not when the returned function runs. With no
  // controller the function goes straight to `next`, so the chain of steps still goes on.
  std::function<void()> CheckLevelup(std::function<void()> next) override {
    return [levelup = controller, next = std::move(next)] {
      if (levelup)
        levelup->CheckLevelup(next);
      else if (next)
        next();
    };
  }
};

// Lets the workshop open the day flow through the interface it knows; does nothing until
// `controller` is set.
class DayFlowLink : public engine::Component, public IProgressController {
 public:
  ProgressController* controller = nullptr;
  void Show() override {
    if (controller) controller->Show();
  }
};

std::shared_ptr<const engine::AudioClip> Tone(const std::string& name) {
  // 4000 equal samples at 8000 a second: half a second on one channel, long enough for Playing to
  // catch it some frames after it starts.
  const int rate = 8000;
  return std::make_shared<engine::AudioClip>(name, rate, 1, std::vector<int16_t>(rate / 2, 1000));
}

}  // namespace

bool FakeGame::HasRoom(GameRoom room) const {
  return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

// The name is recorded even when no handler is set for the room, so a test can check a request for
// a room it has not built.
void FakeGame::Show(GameRoom room, const char* name) {
  shown.push_back(name);
  auto it = open.find(room);
  if (it != open.end() && it->second) it->second();
}

void FakeGame::ShowWorkshop() {
  shown.push_back("Workshop");
  if (workshop) workshop->Show();
}

PlayDriver::PlayDriver() : PlayDriver(Options{}) {}

PlayDriver::PlayDriver(Options options) : PlayDriver(std::move(options), Rooms{}) {}

PlayDriver::PlayDriver(Options options, Rooms rooms)
    : options_(std::move(options)),
      rooms_(std::move(rooms)),
      store_(std::make_unique<RecordingStore>()),
      assets_(std::make_unique<engine::Assets>(std::string(SPANNER_SOURCE_DIR) + "/assets")) {
  // The tones must be in place before Load, because Build fetches them by name.
  for (const char* name : kSounds)
    audio_.Add(Tone(name));
  engine::Audio::SetShared(&audio_);
  ui_.SetScreen(options_.screen);
  Load();
}

PlayDriver::~PlayDriver() {
  // The scene goes first, while the game data and caches its objects may use still exist.
  loop_.reset();
  GameData::Reset();
  Localization::Reset();
  CarTemplates::Reset();
  MaterialManager::Reset();
  CarMaterialLibrary::Reset();
  CarBuilder::ClearCache();
  Tools::Reset();
  // Cleared only while it is still this driver's, so audio that another owner has shared since
  // then stays.
  if (&engine::Audio::Shared() == &audio_) engine::Audio::SetShared(nullptr);
}

void PlayDriver::Load() {
  loop_ = std::make_unique<engine::FrameLoop>(&ui_, &platform_);
  // Filled again on each load: the clock belongs to the new loop, and Restart has replaced the
  // store. All of it must be set before the scene loads, since Build hands platform_ to GameData.
  platform_.store = store_.get();
  platform_.assets = assets_.get();
  platform_.clock = &loop_->GetTime();
  platform_.device = &device_;
  platform_.random = &random_;
  platform_.photos = rooms_.photos;
  loop_->SetFrameGrabber(rooms_.grabber);
  loop_->Scenes().Register(0, "Main", [this](engine::Scene& scene) { Build(scene); });
  loop_->Scenes().LoadNow(0);
  // The first frame runs the starts.
  Frame();
}

// Runs once for each load, so also after a Restart. The order matters: GameData comes before
// Localization, which needs the language from the settings, and the shell and workshop come before
// the rooms that are built on them.
void PlayDriver::Build(engine::Scene& scene) {
  GameData::Init(platform_);
  Localization::Init(*assets_, GameData::settings().Language());
  ShellOptions shellOptions;
  shellOptions.audio = &audio_;
  // The clips are not loaded from files; the tones are assigned by hand below.
  shellOptions.loadClips = false;
  shell_ = BuildShell(scene, shellOptions);
  shell_.soundBox->buttonSound = audio_.Clip("Sounds/button");
  shell_.soundBox->screenShowSound = audio_.Clip("Sounds/screen_show");
  shell_.soundBox->screenHideSound = audio_.Clip("Sounds/screen_hide");
  shell_.soundBox->moneySound = audio_.Clip("Sounds/money");
  workshop_ = BuildWorkshop(scene, shell_);
  // Its clips come from the driver's shared audio: the test tones.
  if (options_.shop) shop_ = BuildShop(scene, shell_, workshop_);
  game_.workshop = workshop_;
  // Cleared because a Restart builds without these rooms when the option is off, and the old
  // pointers belong to a scene that is gone.
  orders_ = Orders{};
  dayFlow_ = nullptr;
  if (options_.orders) {
    BusinessOptions businessOptions;
    businessOptions.loadClips = false;
    Business business = BuildBusiness(scene, shell_, businessOptions);
    // The link sits on the controller's own node, so the two share one lifetime.
    auto* levelup = business.levelupController->GetNode()->AddComponent<LevelupLink>();
    levelup->controller = business.levelupController;
    workshop_->levelupController = levelup;
    Progression progression = BuildProgression(scene, shell_);
    dayFlow_ = progression.controller;
    // Kept inactive until Enter starts the working day.
    dayFlow_->GetNode()->SetActive(false);
    // Going back to the workshop passes through game_, so it is recorded in `shown` like any other
    // visit.
    dayFlow_->Init([this] { game_.ShowWorkshop(); }, nullptr);
    auto* link = dayFlow_->GetNode()->AddComponent<DayFlowLink>();
    link->controller = dayFlow_;
    workshop_->progressController = link;
    orders_ = BuildOrders(scene, shell_, workshop_, business.carRenderer);
  }
  // The test's last chance to change the workshop: everything is wired, but Init has not run.
  if (options_.beforeInit) options_.beforeInit(*workshop_);
  workshop_->Init(&game_);
  if (rooms_.build) rooms_.build(scene, shell_, game_);
}

engine::Scene& PlayDriver::Scene() {
  return *loop_->CurrentScene();
}

// A missing record and an empty one both give an empty string.
std::string PlayDriver::Committed(const std::string& key) const {
  auto it = store_->Committed().find(key);
  return it == store_->Committed().end() ? std::string() : it->second;
}

// Starts the game again as a new process would find it: only committed records are carried over,
// and writes that were never flushed are lost. The old scene and game data go before the store
// they worked on is replaced.
void PlayDriver::Restart() {
  loop_.reset();
  GameData::Reset();
  auto fresh = std::make_unique<RecordingStore>();
  for (const auto& [key, value] : store_->Committed())
    fresh->Set(key, value);
  fresh->Flush();
  // Forgets the copying itself, so the recorded writes hold only what the restarted game does.
  fresh->ClearWrites();
  store_ = std::move(fresh);
  Load();
}

nlohmann::json PlayDriver::Saved(const std::string& key) const {
  const std::string text = Committed(key);
  // Checked first because parse throws on bad text; a missing or unreadable record becomes an
  // empty object.
  if (text.empty() || !nlohmann::json::accept(text)) return nlohmann::json::object();
  return nlohmann::json::parse(text);
}

// Puts a car made from a template into the game's data, or returns null for an unknown id. Parts
// in `missing` are removed first; the rest get `damage` unless `damages` names them. With damage
// 0.2 and {"door", 0.9}, a part with the id "door" gets 0.9 and the others 0.2.
CarDataPtr PlayDriver::GiveCar(const std::string& templateId, float damage,
                               const std::vector<std::string>& missing,
                               const std::map<std::string, float>& damages) {
  CarTemplatePtr carTemplate = CarTemplates::GetItem(templateId);
  if (!carTemplate) return nullptr;
  CarDataPtr car = carTemplate->CreateCarData();
  car->parts.erase(std::remove_if(car->parts.begin(), car->parts.end(),
                                  [&missing](const CarPartDataPtr& p) {
                                    return std::find(missing.begin(), missing.end(), p->id) !=
                                           missing.end();
                                  }),
                   car->parts.end());
  for (const CarPartDataPtr& p : car->parts) {
    auto it = damages.find(p->id);
    p->SetDamage(it == damages.end() ? damage : it->second);
  }
  car->price = 0;
  // Bought as a worn car ("Poor"): its restoration earns experience.
  car->condition = 3;
  GameData::TryPurchaseCar(car, Money::Cash(0));
  return car;
}

void PlayDriver::Enter() {
  // The working day starts with the workshop, as the title's Start does.
  if (dayFlow_) dayFlow_->GetNode()->SetActive(true);
  game_.ShowWorkshop();
  Frame();
}

// ---- frames -------------------------------------------------------------------------------

void PlayDriver::Frame(float dt) {
  // Audio moves on after the loop, so a sound started in this frame has already advanced by dt
  // when it returns.
  loop_->Frame(dt);
  audio_.Update(dt);
}

void PlayDriver::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i)
    Frame(dt);
}

void PlayDriver::Seconds(float seconds, float dt) {
  // Rounds up to whole frames: 1 second at a dt of 0.3 runs four frames, 1.2 seconds in all.
  for (float t = 0; t < seconds; t += dt)
    Frame(dt);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds runs no frame, and one met by the final frame still counts.
bool PlayDriver::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

// ---- finding ------------------------------------------------------------------------------

engine::Node* PlayDriver::Find(std::string_view nameOrText) {
  return engine::play::FindWidget(ui_, nameOrText);
}

std::string PlayDriver::Text(std::string_view nameOrText) {
  engine::Node* node = Find(nameOrText);
  if (!node) return {};
  // A label on the node itself wins over one below it. A widget not found gives the same empty
  // text as an empty label.
  if (auto* label = node->GetComponent<engine::Label>()) return label->text;
  if (auto* label = node->GetComponentInChildren<engine::Label>()) return label->text;
  return {};
}

std::vector<std::string> PlayDriver::Screens() {
  // Laid out first, so changes made since the last frame count.
  ui_.Layout();
  return engine::play::VisibleScreens(ui_);
}

bool PlayDriver::ScreenVisible(std::string_view canvasName) {
  const std::vector<std::string> screens = Screens();
  return std::find(screens.begin(), screens.end(), canvasName) != screens.end();
}

std::optional<glm::vec2> PlayDriver::ObjectPoint(std::string_view name) {
  const engine::Scene& scene = Scene();
  return engine::play::ObjectPoint(scene, ui_, engine::play::FindObject(scene, name));
}

bool PlayDriver::Playing(const std::string& sound) const {
  // The cast is there only to call Clip from a const method.
  auto clip = const_cast<engine::Audio&>(audio_).Clip(sound);
  return clip && audio_.Mixer().PlayingCount(clip.get()) > 0;
}

std::optional<glm::vec2> PlayDriver::Point(std::string_view nameOrText) {
  return engine::play::FindPoint(ui_, nameOrText);
}

// ---- acting -------------------------------------------------------------------------------

void PlayDriver::Press(glm::vec2 point, int pointer) {
  // Each pointer event gets a frame of its own, so the game sees a press and its release in
  // separate frames.
  ui_.Queue(engine::UiSystem::PointerAction::Down, pointer, point);
  Frame();
}

void PlayDriver::Move(glm::vec2 point, int pointer) {
  ui_.Queue(engine::UiSystem::PointerAction::Move, pointer, point);
  Frame();
}

void PlayDriver::Release(glm::vec2 point, int pointer) {
  ui_.Queue(engine::UiSystem::PointerAction::Up, pointer, point);
  Frame();
}

void PlayDriver::TapAt(glm::vec2 point) {
  Press(point);
  Release(point);
}

bool PlayDriver::Tap(std::string_view nameOrText) {
  std::optional<glm::vec2> point = Point(nameOrText);
  // Nothing is pressed and no frame runs when the target is not found.
  if (!point) return false;
  TapAt(*point);
  return true;
}

bool PlayDriver::TapObject(std::string_view name) {
  std::optional<glm::vec2> point = ObjectPoint(name);
  if (!point) return false;
  TapAt(*point);
  return true;
}

// Takes steps + 2 frames. From x 0 to 60 in 3 steps, the moves land on 20, 40 and 60, and the
// release comes at 60.
void PlayDriver::DragAt(glm::vec2 from, glm::vec2 to, int steps) {
  Press(from);
  for (int i = 1; i <= steps; ++i)
    Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  Release(to);
}

bool PlayDriver::Drag(std::string_view from, std::string_view onto) {
  std::optional<glm::vec2> a = Point(from);
  if (!a) return false;
  // Picked up first: what it may be dropped on can show only then.
  Press(*a);
  Move(*a + glm::vec2(0, 30));
  // Looked up only after the first move has had its frame, so a target that appears during the
  // drag is found.
  std::optional<glm::vec2> b = Point(onto);
  if (!b) {
    // Let go where the pointer is, so a failed drag does not leave it down for the next action.
    Release(*a + glm::vec2(0, 30));
    return false;
  }
  // The path is measured from the start point, not from the lifted one; the sixth move lands
  // exactly on the target.
  for (int i = 1; i <= 6; ++i)
    Move(*a + (*b - *a) * (static_cast<float>(i) / 6.0f));
  Release(*b);
  return true;
}

// For a drop on a fixed spot: the end needs no lookup, so only a missing `from` fails.
bool PlayDriver::DragTo(std::string_view from, glm::vec2 point) {
  std::optional<glm::vec2> a = Point(from);
  if (!a) return false;
  DragAt(*a, point);
  return true;
}

}  // namespace test
