#pragma once
// Whether the part group in view is not assembled, assembled but not repaired, or complete:
// one label and one image per state (the image's shape tells it as well as its colour), and a
// button shown while videos may be offered.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "rooms/workshop/CarAssemblyInfo.h"
#include "rules/facade/GameData.h"

class WorkshopAssemblyView : public engine::Component {
 public:
  std::vector<engine::Node*> statusLabels;
  std::vector<engine::Node*> statusImages;
  engine::Node* button = nullptr;

  void UpdateView(const CarAssemblyInfo& info) {
    const size_t s = static_cast<size_t>(info.Status());
    for (size_t i = 0; i < statusLabels.size(); ++i)
      if (statusLabels[i]) statusLabels[i]->SetActive(i == s);
    for (size_t i = 0; i < statusImages.size(); ++i)
      if (statusImages[i]) statusImages[i]->SetActive(i == s);
    if (button) button->SetActive(GameData::Initialized() && GameData::CanShowAds());
  }
};
