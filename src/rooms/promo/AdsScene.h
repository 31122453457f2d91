#pragma once
// Builds the ads into a scene: the loading overlay, the promotion video (the offline video
// service) with its 3D set, and the AdsController that uses them. The main scene and the window
// tests call it once, after the interface shell.
namespace engine {
class Scene;
class Audio;
}  // namespace engine
class AdsController;
class AdLoadingScreen;
class PromoVideoScreen;

struct AdsScene {
  // Drawing order: over the shell's dialogs, under its fades.
  static constexpr int kLoading = 180;
  static constexpr int kVideo = 190;

  AdsController* controller = nullptr;
  AdLoadingScreen* loading = nullptr;
  PromoVideoScreen* video = nullptr;
};

// `audio` plays the promotion's sounds (null: engine::Audio::Shared).
AdsScene BuildAds(engine::Scene& scene, engine::Audio* audio = nullptr);
