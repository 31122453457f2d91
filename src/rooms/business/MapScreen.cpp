/*
 * Places a marker in each map area and passes offers and taps between the markers and the
 * controller. Init copies the template into the areas and wires the buttons, AddOffer gives an
 * offer to a random free marker, and a tap goes back to the controller. MapLayout works on the
 * same list of views: it scales the picture over the canvas, then positions the markers clear of
 * the screen edges, the HUD and each other.
 */
#include "rooms/business/MapScreen.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "rooms/business/MapController.h"
#include "rooms/business/MapOfferView.h"
#include "rooms/services/IGameController.h"
#include "rooms/ui/HudSpace.h"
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
    // The copy becomes a child of the area's node, which MapLayout relies on when it takes a
    // marker's parent as its area.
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
  // Each busy marker drawn is struck from this copy, so every marker is tried at most once and the
  // loop ends. Without a random source the first free marker in order is taken.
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
  // An offer that never got a marker matches none, and nothing changes.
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
  // A free marker holds a null offer, so a null argument must not be compared or it would match
  // one.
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
  // The larger ratio makes the picture cover the canvas. A 500 x 400 picture on a 1000 x 600
  // canvas has ratios 2 and 1.5, so it becomes 1000 x 800 and runs 100 over at the top and the
  // bottom.
  const float scale = std::max(room.x / pictureSize.x, room.y / pictureSize.y);
  const glm::vec2 size = pictureSize * scale;
  picture->anchorMin = picture->anchorMax = {0.5f, 0.5f};
  picture->offsetMin = -size * 0.5f;
  picture->offsetMax = size * 0.5f;
  const glm::vec2 pictureMin = canvas.min + (room - size) * 0.5f;

  // Where marker centres may go, in canvas units: clear of the HUD, the buttons and the
  // device's safe area.
  glm::vec2 low(0.0f), high(0.0f);
  if (const engine::UiSystem* ui = Services().ui) {
    // The safe area is in screen units, so it is divided by the UI scale to get canvas units.
    // Without a UI system both margins stay zero.
    low = glm::max(ui->SafeArea().min / ui->Scale(), glm::vec2(0.0f));
    high = glm::max((ui->ScreenSize() - ui->SafeArea().max) / ui->Scale(), glm::vec2(0.0f));
  }
  // The limits are for the marker's centre, so half its size is added to the insets; the bottom
  // also leaves room for what hangs below the marker.
  glm::vec2 freeMin = canvas.min + low + glm::vec2(insetSides, insetBottom) + markerHalf;
  glm::vec2 freeMax = canvas.max - high - glm::vec2(insetSides, insetTop) - markerHalf;
  freeMin.y += markerBelow;
  auto clamp = [&](glm::vec2 at) {
    // If the insets leave no room on an axis, the limits cross and the centre goes midway between
    // them, since std::clamp needs its low bound not above its high one.
    for (int axis = 0; axis < 2; ++axis)
      at[axis] = freeMin[axis] <= freeMax[axis] ? std::clamp(at[axis], freeMin[axis], freeMax[axis])
                                                : (freeMin[axis] + freeMax[axis]) * 0.5f;
    // Under what hangs below the HUD's row there.
    const float hudBottom =
        hud_space::BottomOver(hud, at.x - markerHalf.x, at.x + markerHalf.x, canvas.max.y);
    const float top = hudBottom - 16.0f - markerHalf.y;
    // The marker is lowered only if it still stays above the bottom limit; otherwise it keeps its
    // height.
    if (at.y > top && top >= freeMin.y) at.y = top;
    return at;
  };
  placed_.clear();
  for (MapOfferView* view : screen->views) {
    engine::Node* areaNode = view ? view->GetNode()->Parent() : nullptr;
    auto* area = areaNode ? areaNode->GetComponent<engine::Rect>() : nullptr;
    auto* rect = view ? view->GetNode()->GetComponent<engine::Rect>() : nullptr;
    if (area == nullptr || rect == nullptr) continue;
    // The area's box is worked out from its anchors and offsets against the picture's new size. On
    // a 1000 wide picture, an anchor of 0.5 with an offset of -50 puts that edge 450 from the
    // picture's left.
    const glm::vec2 areaMin = pictureMin + size * area->anchorMin + area->offsetMin;
    const glm::vec2 areaMax = pictureMin + size * area->anchorMax + area->offsetMax;
    const glm::vec2 centre = (areaMin + areaMax) * 0.5f;
    const glm::vec2 half = glm::max((areaMax - areaMin) * 0.5f, glm::vec2(0.0f));
    // The random shift is first held inside the area, then the result is held inside the free part
    // of the canvas, which may move it out of the area.
    const glm::vec2 at = clamp(centre + glm::clamp(view->LocalPosition(), -half, half));
    // Only the markers that show take room.
    const bool shown = view->body == nullptr || view->body->ActiveInHierarchy();
    placed_.push_back({rect, centre, at});
    // A null rect takes a hidden marker out of the spreading below, though it still gets its
    // position here.
    if (!shown) placed_.back().rect = nullptr;
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->SetAnchoredPosition(at - centre);
  }
  // Apart: each pair that overlaps (the marker and its price below it) moves apart along the
  // axis where they overlap least, half each, a few rounds.
  const glm::vec2 reach{2 * markerHalf.x, 2 * markerHalf.y + markerBelow};
  // With a reach of 100 x 120 and centres 60 x 10 apart, the overlaps are 44 and 114. Relative to
  // the reach, x is the smaller, so each marker moves 22 and they end 104 apart, the extra 4 being
  // the gap. The clamp or another pair can undo part of this, hence the repeats; the limit of
  // eight ends it when there is no room for all.
  for (int round = 0; round < 8; ++round) {
    bool moved = false;
    for (size_t i = 0; i < placed_.size(); ++i)
      for (size_t j = i + 1; j < placed_.size(); ++j) {
        if (!placed_[i].rect || !placed_[j].rect) continue;
        glm::vec2& a = placed_[i].at;
        glm::vec2& b = placed_[j].at;
        const glm::vec2 d = b - a;
        const glm::vec2 overlap = reach + glm::vec2(4.0f) - glm::abs(d);
        if (overlap.x <= 0 || overlap.y <= 0) continue;
        const int axis = overlap.x / reach.x < overlap.y / reach.y ? 0 : 1;
        // At a distance of zero the sign is positive, so markers on the same spot still part.
        const float push = overlap[axis] * 0.5f * (d[axis] < 0 ? -1.0f : 1.0f);
        a[axis] -= push;
        b[axis] += push;
        a = clamp(a);
        b = clamp(b);
        moved = true;
      }
    if (!moved) break;
  }
  for (const Placed& p : placed_)
    if (p.rect) p.rect->SetAnchoredPosition(p.at - p.centre);
}
