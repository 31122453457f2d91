/*
 * Shows one offer on a marker and frees the marker again. Show takes the offer, picks a random
 * shift and fills in colour, price and ring; Update then keeps the ring current until Hide drops
 * the offer. A press is passed to onClicked with the marker itself, so one handler can serve
 * several markers.
 */
#include "rooms/business/MapOfferView.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"
#include "rooms/services/SoundBox.h"

void MapOfferView::Show(MapOfferPtr offer) {
  offer_ = std::move(offer);
  engine::Random* random = Services().platform ? Services().platform->random : nullptr;
  // A negative offset counts as zero, so the range below is never reversed. An offset of 100 gives
  // a shift from -100 to 100 on each axis.
  const float reach = std::max(positionOffset, 0.0f);
  localPosition_ = random ? glm::vec2(random->Range(-reach, reach), random->Range(-reach, reach))
                          : glm::vec2(0.0f);
  if (auto* rect = GetNode()->GetComponent<engine::Rect>())
    rect->SetAnchoredPosition(localPosition_);
  if (offer_ && offer_->carData) {
    if (carView) carView->color = offer_->carData->color;
    if (priceLabel) priceLabel->SetText(engine::FormatText("{0}", {offer_->carData->price}));
  }
  // Set at once, so the ring does not show the previous offer's fill until the next Update.
  SetFill();
  if (body) body->SetActive(true);
  GetNode()->SetName(kHeldName);
}

void MapOfferView::Hide() {
  offer_ = nullptr;
  if (body) body->SetActive(false);
  GetNode()->SetName(kFreeName);
}

void MapOfferView::OnButtonClicked() {
  SoundBox::PlayButtonSound();
  if (onClicked) onClicked(this);
}

void MapOfferView::Update() {
  if (offer_) SetFill();
}

void MapOfferView::SetFill() {
  if (progressView && offer_)
    progressView->SetFillAmount(offer_->Progress(static_cast<float>(GetTime().RealTime())));
}

void MapOfferView::OnCopied(const engine::CloneMap& map) {
  // Swaps the pointers into the template for their counterparts in the copy; otherwise the copy
  // would drive the template's nodes.
  progressView = map.Map(progressView);
  carView = map.Map(carView);
  priceLabel = map.Map(priceLabel);
  body = map.Map(body);
  // A copy is a marker of its own: it holds no offer and answers to its own wiring.
  offer_ = nullptr;
  onClicked = nullptr;
}
