#include "engine/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>

namespace {

// JavaScript inside: clang-format would break it.
// clang-format off
// The page sets these up before the module starts (Module.spanner in index.html); each call
// checks for them, so the module also runs on a bare page.
EM_JS(int, spanner_page_activated, (), {
  return Module.spanner && Module.spanner.activated ? 1 : 0;
});

EM_JS(char*, spanner_page_language, (), {
  const tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  const size = lengthBytesUTF8(tag) + 1;
  const out = _malloc(size);
  stringToUTF8(tag, out, size);
  return out;
});

// Insets top, right, bottom, left in CSS pixels and the canvas's CSS width.
EM_JS(void, spanner_page_safe_area, (float* out), {
  const page = Module.spanner;
  const insets = page && page.safeInsets ? page.safeInsets() : [ 0, 0, 0, 0 ];
  const canvas = Module.canvas;
  const width = canvas && canvas.clientWidth ? canvas.clientWidth : 0;
  for (let i = 0; i < 4; ++i)
    HEAPF32[(out >> 2) + i] = insets[i];
  HEAPF32[(out >> 2) + 4] = width;
});

EM_JS(void, spanner_page_texts,
      (const char* code, const char* turn, const char* thanks, const char* again,
       const char* link),
      {
        if (!Module.spanner || !Module.spanner.setTexts) return;
        // The language the game itself plays in (the page's own guess is only lang).
        Module.spanner.gameLanguage = UTF8ToString(code);
        Module.spanner.setTexts({
          lang : UTF8ToString(code),
          turnPhone : UTF8ToString(turn),
          thanks : UTF8ToString(thanks),
          playAgain : UTF8ToString(again),
          openLink : UTF8ToString(link)
        });
      });

EM_JS(void, spanner_page_open_link, (const char* url), {
  const address = UTF8ToString(url);
  const opened = window.open(address, "_blank", "noopener");
  if (!opened && Module.spanner && Module.spanner.offerLink) Module.spanner.offerLink(address);
});

EM_JS(void, spanner_page_thanks, (), {
  if (Module.spanner && Module.spanner.showThanks) Module.spanner.showThanks();
});

EM_JS(void, spanner_page_frame, (int frames, int scene, double meanMs, float zoom), {
  if (Module.spanner && Module.spanner.frame) Module.spanner.frame(frames, scene, meanMs, zoom);
});

EM_JS(void, spanner_page_renderer, (const char* name, int low), {
  if (!Module.spanner) return;
  Module.spanner.stats.renderer = UTF8ToString(name);
  Module.spanner.stats.quality = low ? "low" : "high";
});
// clang-format on

}  // namespace

namespace engine {

bool WebPage::UserActivated() {
  return spanner_page_activated() != 0;
}

double WebPage::DevicePixelRatio() {
  return emscripten_get_device_pixel_ratio();
}

std::string WebPage::BrowserLanguage() {
  char* tag = spanner_page_language();
  std::string result(tag ? tag : "");
  std::free(tag);
  return result;
}

Box2 WebPage::SafeArea(glm::ivec2 drawable) {
  float values[5] = {0, 0, 0, 0, 0};
  spanner_page_safe_area(values);
  const glm::vec2 size(drawable);
  const float scale = values[4] > 0 ? size.x / values[4] : 1.0f;
  const float top = values[0] * scale, right = values[1] * scale;
  const float bottom = values[2] * scale, left = values[3] * scale;
  Box2 box{{left, bottom}, {size.x - right, size.y - top}};
  // Insets larger than the screen (a page mid-resize) give the whole screen, never a negative one.
  if (box.max.x <= box.min.x || box.max.y <= box.min.y) box = Box2{{0, 0}, size};
  return box;
}

void WebPage::SetTexts(const PageTexts& texts) {
  spanner_page_texts(texts.languageCode.c_str(), texts.turnPhone.c_str(), texts.thanks.c_str(),
                     texts.playAgain.c_str(), texts.openLink.c_str());
}

void WebPage::OpenLink(const std::string& url) {
  spanner_page_open_link(url.c_str());
}

void WebPage::ShowThanks() {
  spanner_page_thanks();
}

void WebPage::ReportFrame(int frames, int scene, double meanFrameMs, float zoomSteps) {
  spanner_page_frame(frames, scene, meanFrameMs, zoomSteps);
}

void WebPage::ReportRenderer(const std::string& name, bool lowQuality) {
  spanner_page_renderer(name.c_str(), lowQuality ? 1 : 0);
}

}  // namespace engine
