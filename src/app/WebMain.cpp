// Spanner Street in the browser: the same game as the desktop's, with the save in the page's
// local storage, sound muted until the first touch, and the frame loop on the browser's
// animation frames. The page around it is engine/web/page/index.html.
#include <chrono>
#include <memory>

#include "app/GameStart.h"
#include "app/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/sdl/GameWindow.h"
#include "engine/web/BrowserLoop.h"
#include "engine/web/FetchHttpClient.h"
#include "engine/web/TouchAudioOutput.h"
#include "engine/web/WebDevice.h"
#include "engine/web/WebDisplayDensity.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebStore.h"
#include "rooms/services/RemoteLogger.h"
#include "rules/text/Localization.h"

namespace {

// Everything the game needs, alive for the whole page (the browser owns the loop).
struct WebGame {
  engine::WebStore store;
  engine::Assets assets{SPANNER_DEFAULT_ASSET_DIR};
  engine::Random random{
      static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
  engine::Platform platform{&store, &assets, nullptr, nullptr, &random};
  engine::FetchHttpClient http;
  engine::WebDevice device;
  engine::GameWindow window{platform, assets};
  LanguageId pageLanguage = LanguageId::Unknown;
};

// The page's own texts follow the game's language.
void UpdatePageTexts(WebGame& game) {
  const LanguageId language = Localization::Language();
  if (language == game.pageLanguage || !Localization::Has("Web_turn")) return;
  game.pageLanguage = language;
  engine::PageTexts texts;
  texts.languageCode = Localization::GetText("Web_code");
  texts.turnPhone = Localization::GetText("Web_turn");
  texts.thanks = Localization::GetText("Web_thanks");
  texts.playAgain = Localization::GetText("Web_again");
  texts.openLink = Localization::GetText("Web_link");
  engine::WebPage::SetTexts(texts);
}

}  // namespace

int main() {
  if (!engine::LocalStorageMedium::Available())
    engine::Log::Warning("the browser's storage is off: this game will not be saved");
  auto* game = new WebGame();  // never freed: it lives as long as the page
  Localization::SetAssets(&game->assets);
  game->window.UseDevice(game->device);
  game->window.SetAudioOutputFactory([](std::string*) -> std::unique_ptr<engine::AudioOutput> {
    return std::make_unique<engine::TouchAudioOutput>();
  });
  game->window.SetSafeAreaSource(engine::WebPage::SafeArea);
  game->window.SetDisplayDensity(std::make_unique<engine::WebDisplayDensity>());
  // A damaged save was kept aside: the main scene tells the player once.
  if (!game->store.KeptAside().empty()) TellDamagedSave(game->store.KeptAside());

  engine::WindowOptions options;
  // At two or more device pixels per CSS pixel the edges are already fine: multisampling would
  // only multiply the GPU's work on a phone.
  if (engine::WebPage::DevicePixelRatio() >= 2.0) game->window.Renderer().SetMultisampling(false);
  std::string error;
  if (!game->window.Open(options, true, &error)) {
    engine::Log::Error("the game cannot start: " + error);
    return 1;
  }
  engine::WebPage::ReportRenderer(
      game->window.Renderer().RendererName(),
      game->window.Loop().Render().Effective() == engine::RenderQuality::Low);
  // The remote log's requests go through the page's fetch; without an address (as shipped)
  // the game has no HTTP client and nothing goes out.
  SceneOptions sceneOptions;
  sceneOptions.remoteLogUrl = RemoteLoggerConfig::Find(game->assets)->url;
  if (!sceneOptions.remoteLogUrl.empty()) game->platform.http = &game->http;
  StartGame(game->window, sceneOptions);
  engine::BrowserLoop::Run(
      game->window, {}, [game] { UpdatePageTexts(*game); },
      [game] {
        game->store.Flush();
        engine::WebPage::ShowThanks();
      });
  return 0;
}
