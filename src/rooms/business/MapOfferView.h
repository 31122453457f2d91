#pragma once
// One place's marker on the town map. While it holds an offer it shows the car's mark, its
// price and a ring that empties as the offer's time runs out; a free marker shows nothing and
// takes no presses. The marker's node keeps its place in the layout either way (only its body
// is hidden). A marker holding an offer is named "Offer", a free one "Marker", so a script can
// tap the first offer on the map by name (`tap Offer`).
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/business/MapOffer.h"

namespace engine {
class Node;
class Rect;
}  // namespace engine

class MapOfferView : public engine::Component {
 public:
  static constexpr const char* kHeldName = "Offer";
  static constexpr const char* kFreeName = "Marker";

  MapOfferView() = default;
  MapOfferView(const MapOfferView& other) = default;

  // The ring whose fill shows the offer's remaining time.
  engine::Image* progressView = nullptr;
  // The mark tinted with the car's colour, and the price under it.
  engine::Image* carView = nullptr;
  engine::Label* priceLabel = nullptr;
  // What shows while the marker holds an offer (the button is on it).
  engine::Node* body = nullptr;
  // The largest random shift of the marker inside its area, each way, in design units.
  float positionOffset = 100.0f;
  std::function<void(MapOfferView*)> onClicked;

  const MapOfferPtr& Offer() const { return offer_; }
  bool Available() const { return offer_ == nullptr; }
  // Where in its area the marker was put (design units from the area's centre).
  const glm::vec2& LocalPosition() const { return localPosition_; }

  void Show(MapOfferPtr offer);
  void Hide();
  // The marker's button: the button sound, then onClicked.
  void OnButtonClicked();

 protected:
  void Update() override;
  void OnCopied(const engine::CloneMap& map) override;

 private:
  void SetFill();
  MapOfferPtr offer_;
  glm::vec2 localPosition_{0.0f};
};
