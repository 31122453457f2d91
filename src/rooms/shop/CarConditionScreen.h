#pragma once
// The diagnosis: what the car in the workshop needs, one part group at a time (the group tabs)
// and for one variant of the car at a time (paging through those the rule set allows): each
// part perfect, missing or how good in percent. A car is diagnosed once, for good, by a video
// watched to the end (the "CarDiagnose" placement); until then the screen offers the video, and
// while no video can be shown the button is disabled and says why. Browsing the variants only
// changes what the screen shows; tuning changes the car's variant.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "rooms/ui/UiScreen.h"
#include "rooms/workshop/WorkshopPeers.h"

namespace engine {
class Node;
}  // namespace engine
class AssemblyPartView;
class ToggleView;

class CarConditionScreen : public UiScreen, public ICarConditionScreen {
 public:
  // Makes entry `index` under `container`.
  std::function<AssemblyPartView*(engine::Node* container, int index)> partViewTemplate;
  engine::Node* container = nullptr;
  engine::ScrollList* scroll = nullptr;
  engine::Node* partsItem = nullptr;
  engine::Node* diagItem = nullptr;
  engine::Node* templateItem = nullptr;
  engine::Button* videoButton = nullptr;
  engine::Button* prevTemplateButton = nullptr;
  engine::Button* nextTemplateButton = nullptr;
  engine::Label* templateLabel = nullptr;
  // Why the video button is disabled (empty while it can be pressed).
  engine::Label* videoReasonLabel = nullptr;
  // How many parts of the list are missing, worn and perfect.
  engine::Label* summaryLabel = nullptr;
  // One per part group.
  std::vector<ToggleView*> toggles;

  void Init(WorkshopController* controller) override;
  void Setup(const std::vector<std::string>& templates) override;
  void Show() override;
  void Hide();
  void Back() { CloseClicked(); }

  void PrevTemplate();
  void NextTemplate();
  void VideoButtonClicked();
  void CategoryClicked(int32_t index);
  void CloseClicked();

  int32_t TemplateIndex() const { return templateIndex_; }
  const std::vector<std::string>& Templates() const { return templates_; }
  const std::vector<AssemblyPartView*>& Views() const { return views_; }

 private:
  void UpdateViews();

  WorkshopController* controller_ = nullptr;
  std::vector<AssemblyPartView*> views_;
  std::vector<std::string> templates_;
  int32_t templateIndex_ = 0;
  // A video is showing for this screen.
  bool waiting_ = false;
};
