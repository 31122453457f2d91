#pragma once
// A frame loop with an interface on a 1920 x 1080 screen and helpers to build widgets.
#include <gtest/gtest.h>

#include "engine/frame/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

struct UiFixture : ::testing::Test {
  UiSystem ui;
  FrameLoop loop{&ui};
  Scene* scene = nullptr;

  void SetUp() override {
    ui.SetScreen({1920, 1080});
    loop.Scenes().Register(0, "Ui", [](Scene&) {});
    loop.Scenes().LoadNow(0);
    scene = loop.CurrentScene();
  }
  Canvas* MakeCanvas(const char* name, int order = 0) {
    auto* c = scene->CreateNode(name)->AddComponent<Canvas>();
    c->sortOrder = order;
    return c;
  }
  // A node with a Rect at a fixed box (design units from the parent's lower-left corner).
  Node* MakeBox(Node* parent, const char* name, glm::vec2 min, glm::vec2 size) {
    Node* n = scene->CreateNode(name, parent);
    auto* r = n->AddComponent<Rect>();
    r->anchorMin = r->anchorMax = {0, 0};
    r->offsetMin = min;
    r->offsetMax = min + size;
    return n;
  }
  Button* MakeButton(Node* parent, const char* name, glm::vec2 min, glm::vec2 size, int* clicks) {
    Node* n = MakeBox(parent, name, min, size);
    n->AddComponent<Image>();
    auto* b = n->AddComponent<Button>();
    if (clicks) b->onClick.Add([clicks] { ++*clicks; });
    return b;
  }
  void Tap(glm::vec2 p, int id = 0) {
    ui.PointerDown(id, p);
    ui.PointerUp(id, p);
  }
};

}  // namespace engine::test
