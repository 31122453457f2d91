#pragma once
// What the game asks of the page around it (page/index.html): whether the player has touched
// it yet (browsers start sound only after that), the safe area the page measured, the texts
// the page shows outside the game (the turn-your-phone message, the thanks page, the link
// offer) in the game's language, the thanks page when the game quits, and reports of the
// renderer and of each frame for the page's own figures and the browser test.
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Box2.h"

namespace engine {

struct PageTexts {
  std::string languageCode;  // "en", "ru", ... for the page's lang attribute
  std::string turnPhone;     // shown while the phone is held upright
  std::string thanks;        // the page after quitting
  std::string playAgain;     // its button
  std::string openLink;      // offered when the browser blocked a link's new tab
};

class WebPage {
 public:
  WebPage() = delete;

  // True once the player has touched, clicked or typed on the page.
  static bool UserActivated();
  // CSS pixels to device pixels (3 on many phones).
  static double DevicePixelRatio();
  // The browser's preferred language tag ("ru-RU"); empty when it tells none.
  static std::string BrowserLanguage();
  // The safe area in drawable pixels from the bottom-left, from the page's measure of the
  // browser's safe-area insets (CSS pixels) and the drawable's size.
  static Box2 SafeArea(glm::ivec2 drawable);
  static void SetTexts(const PageTexts& texts);
  // Opens a link in a new tab; when the browser blocks it, the page offers the link instead.
  static void OpenLink(const std::string& url);
  // The game is over: the page shows its thanks state in place of the game.
  static void ShowThanks();
  // After every drawn frame: how many so far, the index of the scene on screen, the mean time
  // the game's frames took (to the swap, in milliseconds) and the frame's zoom input (wheel and
  // pinch steps).
  static void ReportFrame(int frames, int scene, double meanFrameMs, float zoomSteps);
  // Once the window is open: the GPU's name as the browser gives it and the drawing quality
  // the game starts with.
  static void ReportRenderer(const std::string& name, bool lowQuality);
};

}  // namespace engine
