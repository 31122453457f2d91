// A small room built the way the game builds its rooms: a 3D car body with a hit volume seen by
// a camera, a full-screen touch area that turns the camera by dragging and taps the scene
// through a ray, and a canvas of buttons over it. Driven only by queued pointer reports and
// frames, as the window drives it.
#include <gtest/gtest.h>

#include "engine/frame/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/HitVolume.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Raycast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Turns the camera by drags and reports what a tap hits.
class RoomTouch : public Widget,
                  public IPointerDownHandler,
                  public IDragHandler,
                  public IPointerUpHandler {
 public:
  RoomTouch() { acceptsInput = true; }
  Node* cameraPivot = nullptr;
  Node* lastTapped = nullptr;
  int taps = 0;

  void OnPointerDown(const PointerEvent& e) override {
    pointer_ = e.pointerId;
    dragged_ = false;
  }
  void OnDrag(const PointerEvent& e) override {
    if (e.pointerId != pointer_) return;
    dragged_ = true;
    yaw_ += e.delta.x * 0.1f;
    cameraPivot->SetLocalRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)));
  }
  void OnPointerUp(const PointerEvent& e) override {
    if (e.pointerId != pointer_ || dragged_) return;
    ++taps;
    Camera* cam = Camera::Main(*GetScene());
    const glm::vec2 screen = Services().ui->ScreenSize();
    auto hit = Raycast(*GetScene(), cam->ScreenPointToRay(e.position, screen), 20, cam->layerMask);
    lastTapped = hit ? hit->node : nullptr;
  }

 protected:
  void OnCopied(const CloneMap& map) override { cameraPivot = map.Map(cameraPivot); }

 private:
  int pointer_ = -1;
  bool dragged_ = false;
  float yaw_ = 0;
};

struct Room {
  Node* car = nullptr;
  Node* hood = nullptr;
  RoomTouch* touch = nullptr;
  Button* openButton = nullptr;
  Label* title = nullptr;
  Canvas* hud = nullptr;
};

void BuildRoom(Scene& scene, Room& room) {
  // The car: a body and a hood, both tappable, on layer 0.
  room.car = scene.CreateNode("car");
  auto body = MeshBuilder("body").RoundedBox({2, 1, 4}, 0.2f, 3).Build();
  auto* r = room.car->AddComponent<MeshRenderer>();
  r->mesh = body;
  r->materials = {Material::Create("Body", Color{0.8f, 0.1f, 0.1f, 1})};
  r->MakeMaterialsOwn();
  room.car->AddComponent<HitVolume>()->FitTo(*body);
  room.hood = scene.CreateNode("hood", room.car);
  room.hood->SetLocalPosition({0, 0.6f, 1.2f});
  auto* hv = room.hood->AddComponent<HitVolume>();
  hv->size = {1.8f, 0.1f, 1.4f};

  // The camera on a pivot, 8 units behind the car.
  Node* pivot = scene.CreateNode("pivot");
  Node* camNode = scene.CreateNode("camera", pivot);
  camNode->SetLocalPosition({0, 0, -8});
  auto* cam = camNode->AddComponent<Camera>();
  cam->main = true;

  // The room's touch area, under the buttons.
  Canvas* roomCanvas = scene.CreateNode("roomScreen")->AddComponent<Canvas>();
  Node* pad = scene.CreateNode("touchpad", roomCanvas->GetNode());
  pad->AddComponent<Rect>();
  pad->AddComponent<Image>()->color = Color{0, 0, 0, 0};
  room.touch = pad->AddComponent<RoomTouch>();
  room.touch->cameraPivot = pivot;

  // The buttons, on a canvas drawn over the room.
  room.hud = scene.CreateNode("hud")->AddComponent<Canvas>();
  room.hud->sortOrder = 10;
  Node* button = scene.CreateNode("open", room.hud->GetNode());
  button->AddComponent<Rect>()->Place({1, 0}, {-200, 100}, {300, 120});
  button->AddComponent<Image>();
  room.openButton = button->AddComponent<Button>();
  Node* caption = scene.CreateNode("caption", button);
  caption->AddComponent<Rect>();
  room.title = caption->AddComponent<Label>();
  room.title->text = "Open";
  Node* hood = room.hood;
  Label* title = room.title;
  room.openButton->onClick.Add([hood, title] {
    hood->SetActive(!hood->ActiveSelf());
    title->text = hood->ActiveSelf() ? "Open" : "Close";
  });
}

TEST(ExampleScene, ButtonsAndTheThreeDRoomAreDrivenByPointerReports) {
  UiSystem ui;
  ui.SetScreen({1280, 720});
  FrameLoop loop(&ui);
  Room room;
  loop.Scenes().Register(1, "Main", [&room](Scene& s) { BuildRoom(s, room); });
  loop.Scenes().LoadNow(1);
  loop.Frame(1.0f / 60);
  auto frame = [&] { loop.Frame(1.0f / 60); };
  auto tap = [&](glm::vec2 p, int id = 0) {
    ui.Queue(UiSystem::PointerAction::Down, id, p);
    frame();
    ui.Queue(UiSystem::PointerAction::Up, id, p);
    frame();
  };

  // A tap in the middle of the screen: the camera looks at the car's back, the body is hit.
  tap({640, 360});
  EXPECT_EQ(room.touch->taps, 1);
  EXPECT_EQ(room.touch->lastTapped, room.car);

  // The button sits at the bottom-right, over the touch area: pressing it does not tap the room.
  const glm::vec2 buttonCentre = room.openButton->GetRect()->ScreenBox().Center();
  EXPECT_NEAR(buttonCentre.x, 1280 - 200 * ui.Scale(), 1e-3f);
  tap(buttonCentre);
  EXPECT_EQ(room.touch->taps, 1);
  EXPECT_FALSE(room.hood->ActiveSelf());
  EXPECT_EQ(room.title->text, "Close");

  // Dragging across the touch area turns the camera half round, to the car's front.
  ui.Queue(UiSystem::PointerAction::Down, 1, {100, 360});
  frame();
  for (int i = 1; i <= 18; ++i) {
    ui.Queue(UiSystem::PointerAction::Move, 1, {100.0f + 100 * i, 360});
    frame();
  }
  ui.Queue(UiSystem::PointerAction::Up, 1, {1900, 360});
  frame();
  EXPECT_EQ(room.touch->taps, 1) << "a drag is not a tap";
  Camera* cam = Camera::Main(*loop.CurrentScene());
  EXPECT_NEAR(cam->GetNode()->Position().z, 8.0f, 1e-3f);

  // Put the hood back and tap the car's top from the front: the hood is nearer than the body.
  tap(buttonCentre);
  EXPECT_TRUE(room.hood->ActiveSelf());
  const glm::vec3 hoodOnScreen = cam->WorldToScreenPoint(room.hood->Position(), ui.ScreenSize());
  tap({hoodOnScreen.x, hoodOnScreen.y});
  EXPECT_EQ(room.touch->lastTapped, room.hood);

  // Reloading the scene builds it anew and the new buttons work.
  Button* old = room.openButton;
  loop.Scenes().Load(1);
  frame();
  EXPECT_NE(room.openButton, old);
  tap(buttonCentre);
  EXPECT_FALSE(room.hood->ActiveSelf());
}

}  // namespace
}  // namespace engine
