/*
 * Builds two buttons over the workshop room and keeps their visibility in step with the game. Show
 * and Hide set one flag, away_, and switch the 3D room and its touch area at once; Update then
 * works out from that flag and the title's state whether the canvas shows. Build fills in only the
 * canvas and the buttons. The other pointers start null, so each is tested before use.
 */
#include "app/HubButtons.h"

#include "app/TitleScreen.h"
#include "app/WorkshopStage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/business/CarSaleScreen.h"
#include "rooms/business/WorkshopCarSale.h"
#include "rooms/services/IGameController.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Workshop.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

namespace {
// Over the room's touch area, under the map and the HUD.
constexpr int kOrder = 10;
constexpr glm::vec2 kButton{340, 112};
}  // namespace

HubButtons* HubButtons::Build(engine::Scene& scene) {
  using namespace shell_widgets;
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "HubButtons", kOrder);
  auto* hub = canvas->GetNode()->AddComponent<HubButtons>();
  hub->canvas = canvas;
  engine::Node* bar = Fill(canvas->GetNode(), "Bar", theme.margin);
  engine::Node* map = Place(bar, "MapButton", {1, 0}, {0, 0}, kButton, {1, 0});
  hub->mapButton = MakeButton(map, LocalizationValues::LabelMap(), theme.buttonNormal,
                              [hub] { hub->MapClicked(); });
  // Measured from the same corner as Map, so the shift is Map's width plus one gap: a spacing of
  // 20 would give -360.
  engine::Node* sell =
      Place(bar, "SellButton", {1, 0}, {-(kButton.x + theme.spacing), 0}, kButton, {1, 0});
  engine::Label* sellCaption = nullptr;
  hub->sellButton = MakeButton(
      sell, Localization::GetText("Hub_sell"), theme.secondary, [hub] { hub->SellClicked(); },
      &sellCaption);
  sellCaption->color = theme.text;
  return hub;
}

// The canvas is left to Update, which shows it only if the title is still in its started view.
void HubButtons::Show() {
  away_ = false;
  if (stage) stage->GetNode()->SetActive(true);
  if (touchArea) touchArea->Show();
}

void HubButtons::Hide() {
  away_ = true;
  if (canvas) canvas->Hide();
  if (touchArea) touchArea->Hide();
  // Nothing of the room is drawn under another room's screen.
  if (stage) stage->GetNode()->SetActive(false);
}

void HubButtons::Update() {
  // Shown in the started view while the player is in the workshop.
  const bool shown = !away_ && title && title->StartedView();
  if (canvas && canvas->Visible() != shown) canvas->SetEnabled(shown);
  // The warehouse is read only once the game data exists; before that the button counts as having
  // no car to sell.
  const bool ownCar = GameData::Initialized() && GameData::warehouse().HasCar();
  if (sellButton && sellButton->GetNode()->ActiveSelf() != ownCar)
    sellButton->GetNode()->SetActive(ownCar);
}

void HubButtons::MapClicked() {
  SoundBox::PlayButtonSound();
  if (!GameData::MapUnlocked()) {
    if (infoScreen)
      infoScreen->Show(LocalizationValues::LockedTitle(), GameData::workshop().MapUnlockLevelText(),
                       LocalizationValues::LabelOk(), {});
    return;
  }
  // Tested before Hide, or the workshop would vanish with no map to take its place.
  if (!controller || !controller->HasRoom(GameRoom::Map)) return;
  Hide();
  controller->ShowMap();
}

void HubButtons::SellClicked() {
  SoundBox::PlayButtonSound();
  if (!workshopSale || !carSaleScreen) return;
  // Asked for at each click; an empty result means nothing to sell, and no dialog opens.
  const std::optional<CarInfo> info = workshopSale->CurrentInfo();
  if (!info) return;
  carSaleScreen->Show(*info, workshopSale);
}
