/*
 * Fills the screen with a panel that explains why the save did not open and offers only to quit.
 * Build asks TextKey for the message that fits the fault, formats it with the file's path and
 * wires the button to QuitClicked.
 */
#include "app/SaveErrorScreen.h"

#include "engine/core/Device.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Rect.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/text/Localization.h"

const char* SaveErrorScreen::TextKey(engine::SaveFault fault) {
  switch (fault) {
    case engine::SaveFault::InUse:
      return "SaveOpen_inUse";
    case engine::SaveFault::Locked:
      return "SaveOpen_locked";
    case engine::SaveFault::ReadOnly:
      return "SaveOpen_readOnly";
    case engine::SaveFault::DiskFull:
      return "SaveOpen_diskFull";
    case engine::SaveFault::None:
    // These share the general text below, as does a value outside the enum, so the function never
    // returns null.
    case engine::SaveFault::Failed:
      break;
  }
  return "SaveOpen_failed";
}

SaveErrorScreen* SaveErrorScreen::Build(engine::Scene& scene, engine::SaveFault fault,
                                        const std::filesystem::path& file) {
  using namespace shell_widgets;
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "SaveErrorCanvas", 100, true);
  engine::Node* root = canvas->GetNode();
  Panel(Fill(root, "Background"), theme.background, 0);
  auto* screen = root->AddComponent<SaveErrorScreen>();

  const glm::vec2 size{1240, 700};
  engine::Node* panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, size);
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  engine::Node* band = TitleBand(panel, 132);
  screen->title = Text(Fill(band, "Title", theme.padding), Localization::GetText("SaveOpen_title"),
                       theme.fontTitle, theme.text);
  screen->title->bold = true;
  screen->title->wrap = false;

  engine::Node* descr = panel->CreateChild("Descr");
  auto* rect = descr->AddComponent<engine::Rect>();
  rect->Stretch(2 * theme.padding);
  // Stretch sets all four sides, so it must come first; these two lines then clear the title band
  // and the button. With a padding of 20 the insets are 152 above and 156 below, which leaves 392
  // of the panel's 700 for the text.
  rect->offsetMax.y = -(132 + theme.padding);
  rect->offsetMin.y = 116 + 2 * theme.padding;
  const std::string where = file.string();
  screen->text = Text(descr, engine::FormatText(Localization::GetText(TextKey(fault)), {where}),
                      theme.fontLarge, theme.text);
  screen->text->vAlign = engine::VAlign::Top;

  engine::Node* quit =
      Place(panel, "Quit", {0.5f, 0}, {0, theme.padding * 1.5f}, {480, 116}, {0.5f, 0});
  MakeButton(quit, Localization::GetText("Settings_quit"), theme.buttonNormal,
             [screen] { screen->QuitClicked(); });
  return screen;
}

void SaveErrorScreen::QuitClicked() {
  // Without a platform or a device the click does nothing.
  if (const engine::Platform* platform = Services().platform; platform && platform->device)
    platform->device->Quit();
}
