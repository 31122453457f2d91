#include "rooms/business/MapScreen.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/Button.h"
#include "rooms/business/MapController.h"
#include "rooms/business/MapOfferView.h"
#include "rooms/services/IGameController.h"
#include "rooms/ui/ScreenLabel.h"
#include "rules/facade/GameData.h"
#include "rules/services/Tutorial.h"
#include "rules/text/LocalizationValues.h"

void MapScreen::Init(MapController* controller) {
  controller_ = controller;
  views.clear();
  if (offerViewTemplate == nullptr) return;
  offerViewTemplate->SetActive(false);
  for (engine::Rect* area : areas) {
    if (area == nullptr) continue;
    engine::Node* copy = GetScene()->Copy(*offerViewTemplate, area->GetNode());
    copy->SetActive(true);
    auto* view = copy->GetComponent<MapOfferView>();
    if (view == nullptr) continue;
    view->onClicked = [this](MapOfferView* v) { OnOfferClicked(v); };
    if (view->body)
      if (auto* button = view->body->GetComponentInChildren<engine::Button>(true))
        button->onClick.Add([view] { view->OnButtonClicked(); });
    view->Hide();
    views.push_back(view);
  }
}

void MapScreen::Show() {
  if (screenLabel) screenLabel->Show(LocalizationValues::LabelMap());
  if (museumButton)
    museumButton->SetActive(controller_ && controller_->Controller() &&
                            controller_->Controller()->HasRoom(GameRoom::Museum));
  ShowCanvas();
  if (GameData::Initialized()) GameData::tutorial().ChangeScreen(TutorialScreenType::Map);
}

void MapScreen::Hide() {
  HideCanvas();
}

void MapScreen::AddOffer(const MapOfferPtr& offer) {
  engine::Random* random = Services().platform ? Services().platform->random : nullptr;
  std::vector<MapOfferView*> copy = views;
  while (!copy.empty()) {
    const auto index =
        random ? static_cast<size_t>(random->Range(0, static_cast<int32_t>(copy.size()))) : 0;
    MapOfferView* view = copy[index];
    if (view->Available()) {
      view->Show(offer);
      return;
    }
    copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
  }
  // No free marker: the offer stays in the controller's list without one.
}

void MapScreen::RemoveOffer(const MapOfferPtr& offer) {
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    if ((*it)->Offer() == offer) {
      (*it)->Hide();
      return;
    }
}

void MapScreen::ClearOffers() {
  for (MapOfferView* view : views)
    view->Hide();
}

MapOfferView* MapScreen::ViewOf(const MapOfferPtr& offer) const {
  for (MapOfferView* view : views)
    if (offer && view->Offer() == offer) return view;
  return nullptr;
}

void MapScreen::WorkshopClicked() {
  if (controller_) controller_->ShowWorkshop();
}

void MapScreen::GarageClicked() {
  if (controller_) controller_->ShowGarage();
}

void MapScreen::MuseumClicked() {
  if (controller_) controller_->ShowMuseum();
}

void MapScreen::OnOfferClicked(MapOfferView* view) {
  // A bought offer stays on its marker until the next check; its marker does nothing.
  if (view == nullptr || !view->Offer() || !view->Offer()->carData) return;
  if (controller_) controller_->ShowOffer(view->Offer());
}

void MapLayout::BeforeLayout() {
  if (picture == nullptr || screen == nullptr || GetRect() == nullptr) return;
  if (pictureSize.x <= 0 || pictureSize.y <= 0) return;
  const engine::Box2 canvas = GetRect()->CanvasBox();
  const glm::vec2 room = canvas.Size();
  const float scale = std::max(room.x / pictureSize.x, room.y / pictureSize.y);
  const glm::vec2 size = pictureSize * scale;
  picture->anchorMin = picture->anchorMax = {0.5f, 0.5f};
  picture->offsetMin = -size * 0.5f;
  picture->offsetMax = size * 0.5f;
  const glm::vec2 pictureMin = canvas.min + (room - size) * 0.5f;

  // Where marker centres may go, in canvas units.
  glm::vec2 freeMin = canvas.min + glm::vec2(insetSides, insetBottom) + markerHalf;
  glm::vec2 freeMax = canvas.max - glm::vec2(insetSides, insetTop) - markerHalf;
  freeMin.y += markerBelow;
  for (MapOfferView* view : screen->views) {
    engine::Node* areaNode = view ? view->GetNode()->Parent() : nullptr;
    auto* area = areaNode ? areaNode->GetComponent<engine::Rect>() : nullptr;
    auto* rect = view ? view->GetNode()->GetComponent<engine::Rect>() : nullptr;
    if (area == nullptr || rect == nullptr) continue;
    const glm::vec2 areaMin = pictureMin + size * area->anchorMin + area->offsetMin;
    const glm::vec2 areaMax = pictureMin + size * area->anchorMax + area->offsetMax;
    const glm::vec2 centre = (areaMin + areaMax) * 0.5f;
    const glm::vec2 half = glm::max((areaMax - areaMin) * 0.5f, glm::vec2(0.0f));
    glm::vec2 at = centre + glm::clamp(view->LocalPosition(), -half, half);
    for (int axis = 0; axis < 2; ++axis)
      at[axis] = freeMin[axis] <= freeMax[axis] ? std::clamp(at[axis], freeMin[axis], freeMax[axis])
                                                : (freeMin[axis] + freeMax[axis]) * 0.5f;
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->SetAnchoredPosition(at - centre);
  }
}
