#pragma once
// A headless main scene with the ads controller: a game world with four configured
// placements, a video service the test drives, the loading overlay, and frames of chosen
// length.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/services/FakeVideoAdService.h"
#include "engine/ui/Canvas.h"
#include "rooms/ads/AdLoadingScreen.h"
#include "rooms/ads/AdsController.h"
#include "support/TestWorld.h"

namespace test {

inline constexpr int64_t kSecond = 10'000'000;

class AdsFixture : public ::testing::Test {
 protected:
  AdsFixture() {
    world.WriteAsset("Ads", R"({"minDay":3,"bonusMoneyVideoAmount":{"type":0,"amount":500},
      "items":[{"placement":0,"type":0,"cooldown":300},{"placement":1,"type":1,"cooldown":120},
               {"placement":2,"type":1,"cooldown":600},{"placement":3,"type":1,"cooldown":120}]})");
    world.WriteAsset("VantorAds", R"({"gameIdAndroid":"game-7","placements":[
      {"placement":0,"id":"end"},{"placement":1,"id":"sale-old"},{"placement":1,"id":"sale"},
      {"placement":2,"id":"bonus"},{"placement":3,"id":"diag"}]})");
    world.clock.SetUtcNow(engine::kFileTimeUnixEpoch + 1'700'000'000LL * kSecond);
    world.Init();
    NewService();
  }
  ~AdsFixture() override { scene.reset(); }

  // The scene with the controller on `kind`, and the overlay unless told otherwise.
  AdsController* Build(AdsController::ProviderKind kind = AdsController::ProviderKind::Vantor,
                       bool withLoading = true) {
    scene.reset();
    platform = world.Platform();
    scene = std::make_unique<engine::Scene>(
        "AdsTest", engine::SceneServices{nullptr, nullptr, &platform, nullptr});
    if (withLoading) {
      auto* canvas = scene->CreateNode("AdLoading")->AddComponent<engine::Canvas>();
      canvas->Hide();
      loading = canvas->GetNode()->AddComponent<AdLoadingScreen>();
      loading->canvas = canvas;
    }
    controller = scene->CreateNode("Ads")->AddComponent<AdsController>();
    controller->providerKind = kind;
    controller->service = service;
    Frame();  // the controller first runs and makes its provider
    return controller;
  }

  // A new process on what was saved: fresh models, a fresh scene and service.
  void Restart(AdsController::ProviderKind kind = AdsController::ProviderKind::Vantor) {
    scene.reset();
    world.Restart();
    NewService();
    Build(kind);
  }

  void NewService() {
    serviceOwned = std::make_unique<engine::FakeVideoAdService>();
    service = serviceOwned.get();
    service->ready = {"end", "sale", "bonus", "diag"};
  }

  void Frame(float dt = 0.1f) {
    scene->GetTime().BeginFrame(dt);
    scene->Update();
    scene->AdvanceSequences(dt);
    scene->LateUpdate();
    scene->FlushDestroyed();
  }
  void Frames(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt)
      Frame(dt);
  }
  void AdvanceClock(int64_t seconds) {
    world.clock.SetUtcNow(world.clock.UtcNowFileTime() + seconds * kSecond);
  }

  TestWorld world;
  engine::Platform platform;
  std::unique_ptr<engine::FakeVideoAdService> serviceOwned;
  engine::FakeVideoAdService* service = nullptr;
  std::unique_ptr<engine::Scene> scene;
  AdsController* controller = nullptr;
  AdLoadingScreen* loading = nullptr;
};

}  // namespace test
