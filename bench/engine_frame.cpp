// One frame of a busy room: 2,000 scene nodes of which 500 carry a component that moves its
// node every frame, meshes on every node, and an interface of 300 widgets (panels, labels and
// buttons in a scroll list). A frame is the loop's full frame plus what the window's drawers
// walk: the render queue of the main camera and the interface's draw list.
#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/frame/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/HitVolume.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

class Spinner : public Component {
 protected:
  void Update() override {
    angle_ += GetTime().DeltaTime();
    GetNode()->SetLocalRotation(glm::angleAxis(angle_, glm::vec3(0, 1, 0)));
  }

 private:
  float angle_ = 0;
};

void BuildScene(Scene& scene) {
  auto mesh = MeshBuilder("part").RoundedBox({1, 0.5f, 2}, 0.1f, 2).Build();
  auto material = Material::Create("Body");
  scene.CreateNode("camera")->AddComponent<Camera>()->main = true;
  // 2,000 nodes in groups of 20 nested 4 deep, every fourth node spinning (500).
  int made = 0;
  while (made < 2000) {
    Node* parent = scene.CreateNode("group");
    ++made;
    for (int i = 0; i < 19 && made < 2000; ++i, ++made) {
      Node* n =
          scene.CreateNode("part", i % 4 == 0 ? parent : parent->Child(parent->ChildCount() - 1));
      n->SetLocalPosition({0.1f * i, 0, 0.2f});
      auto* r = n->AddComponent<MeshRenderer>();
      r->mesh = mesh;
      r->materials = {material};
    }
  }
  std::vector<Node*> all;
  std::vector<Node*> stack{scene.Root()};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    if (n != scene.Root()) all.push_back(n);
    for (size_t i = 0; i < n->ChildCount(); ++i)
      stack.push_back(n->Child(i));
  }
  for (size_t i = 0; i < all.size() && i < 2000; i += 4)
    all[i]->AddComponent<Spinner>();

  // 300 widgets: 100 rows, each a panel image, a label and a button.
  Canvas* canvas = scene.CreateNode("screen")->AddComponent<Canvas>();
  Node* listNode = scene.CreateNode("list", canvas->GetNode());
  listNode->AddComponent<Rect>()->Stretch(40);
  auto* list = listNode->AddComponent<ScrollList>();
  Node* content = scene.CreateNode("content", listNode);
  list->content = content->AddComponent<Rect>();
  for (int i = 0; i < 100; ++i) {
    Node* row = scene.CreateNode("row", content);
    row->AddComponent<Rect>()->Place({0, 1}, {0, 0}, {1000, 100});
    row->AddComponent<Image>();
    Node* text = scene.CreateNode("text", row);
    text->AddComponent<Rect>()->Stretch(10);
    text->AddComponent<Label>()->text = "Part " + std::to_string(i) + " in good condition";
    Node* button = scene.CreateNode("buy", row);
    button->AddComponent<Rect>()->Place({1, 0.5f}, {-100, 0}, {160, 88});
    button->AddComponent<Button>();
  }
}

void BM_EngineFrame(benchmark::State& state) {
  UiSystem ui;
  ui.SetScreen({1920, 1080});
  FrameLoop loop(&ui);
  loop.Scenes().Register(0, "Bench", BuildScene);
  loop.Scenes().LoadNow(0);
  RenderQueue queue;
  UiDrawList drawList;
  loop.SetDrawCallback([&] {
    Scene& scene = *loop.CurrentScene();
    queue.Collect(scene, *Camera::Main(scene));
    drawList.Collect(ui);
    benchmark::DoNotOptimize(queue.Meshes().data());
    benchmark::DoNotOptimize(drawList.Items().data());
  });
  loop.Frame(1.0f / 60);  // warm up: starts, first layout, lists grown
  int frame = 0;
  for (auto _ : state) {
    // A finger drags the list now and then, as a player would.
    if (frame % 100 == 0) ui.Queue(UiSystem::PointerAction::Down, 1, {960, 500});
    if (frame % 100 > 0 && frame % 100 < 30)
      ui.Queue(UiSystem::PointerAction::Move, 1, {960, 500.0f + 10 * (frame % 100)});
    if (frame % 100 == 30) ui.Queue(UiSystem::PointerAction::Up, 1, {960, 800});
    loop.Frame(1.0f / 60);
    ++frame;
  }
  state.counters["meshes"] = static_cast<double>(queue.Meshes().size());
  state.counters["uiDraws"] = static_cast<double>(drawList.Items().size());
  state.counters["components"] = static_cast<double>(loop.CurrentScene()->ComponentCount());
}
BENCHMARK(BM_EngineFrame)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
