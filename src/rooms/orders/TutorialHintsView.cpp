/*
 * Builds a list of the tutorial steps already completed, under a heading for each room that has
 * some, and replays the one pressed. Refresh first writes the rows as plain data, then gives each
 * row a node from one of two pools, which grow on demand and keep their nodes. Pooled notes in
 * rowOf_ which row a node stands for, and a press goes back through that map to the step's name.
 * Update runs Refresh again when the number of seen steps changes.
 */
#include "rooms/orders/TutorialHintsView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollList.h"
#include "rooms/orders/TutorialController.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/facade/GameData.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;

const std::vector<TutorialScreenType>& TutorialHintsView::Rooms() {
  using T = TutorialScreenType;
  // The order here is the order on the page, and Refresh visits just these values, so steps of a
  // type left out of the list would not appear.
  static const std::vector<TutorialScreenType> rooms = {
      T::None,   T::Workshop, T::WorkshopParts, T::WorkshopBolts, T::Catalogue, T::Store,
      T::Tuning, T::Map,      T::Garage,        T::Museum,        T::Paintshop, T::Warehouse};
  return rooms;
}

std::string TutorialHintsView::RoomName(TutorialScreenType room) {
  switch (room) {
    case TutorialScreenType::None:
      return Localization::GetText("Hints_orders");
    case TutorialScreenType::Workshop:
      return LocalizationValues::LabelWorkshop();
    case TutorialScreenType::WorkshopParts:
      return Localization::GetText("Hints_repair");
    case TutorialScreenType::WorkshopBolts:
      return Localization::GetText("Hints_bolts");
    case TutorialScreenType::Catalogue:
      return LocalizationValues::LabelCatalogue();
    case TutorialScreenType::Map:
      return LocalizationValues::LabelMap();
    case TutorialScreenType::Garage:
      return LocalizationValues::LabelGarage();
    case TutorialScreenType::Paintshop:
      return LocalizationValues::LabelPaintshop();
    case TutorialScreenType::Museum:
      return LocalizationValues::LabelMuseum();
    case TutorialScreenType::Store:
      return LocalizationValues::LabelStore();
    case TutorialScreenType::Tuning:
      return LocalizationValues::LabelTuning();
    case TutorialScreenType::Warehouse:
      return LocalizationValues::LabelWarehouse();
  }
  return {};
}

void TutorialHintsView::OnEnable() {
  Refresh();
}

void TutorialHintsView::Update() {
  // A step seen while the page is open joins it.
  if (GameData::Initialized() && GameData::tutorial().data->tutorialSteps.size() != seenCount_)
    Refresh();
}

void TutorialHintsView::Refresh() {
  rows_.clear();
  if (!GameData::Initialized() || !GameData::tutorial().config) return;
  const Tutorial& tutorial = GameData::tutorial();
  seenCount_ = tutorial.data->tutorialSteps.size();
  for (TutorialScreenType room : Rooms()) {
    bool heading = false;
    for (const TutorialStep& step : tutorial.config->steps) {
      if (step.screenType != room || !tutorial.StepCompleted(step.name)) continue;
      // The heading waits for the room's first completed step, so a room with none adds no rows.
      // Two completed steps in one room give three rows: heading, hint, hint.
      if (!heading) rows_.push_back({"", RoomName(room)});
      heading = true;
      rows_.push_back({step.name, Localization::GetText(step.title)});
    }
  }
  // Rows from two pools, headings and hints, put in the list's order.
  size_t headings = 0;
  size_t hints = 0;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const bool heading = rows_[i].stepId.empty();
    // Each pool has its own counter while i runs over both: for heading, hint, hint, heading, the
    // row at i = 3 takes headings_[1].
    engine::Node* node =
        heading ? Pooled(headings_, headings++, true, i) : Pooled(hints_, hints++, false, i);
    // Nodes are created as the pools grow, so a heading made late would otherwise stand after
    // older hints.
    node->SetSiblingIndex(static_cast<int>(i));
    if (auto* label = node->FindDescendant("Text")->GetComponent<engine::Label>())
      label->SetText(rows_[i].text);
  }
  for (size_t i = headings; i < headings_.size(); ++i)
    headings_[i]->SetActive(false);
  for (size_t i = hints; i < hints_.size(); ++i)
    hints_[i]->SetActive(false);
  if (emptyLabel) emptyLabel->SetActive(rows_.empty());
  if (list) list->SetScrollPosition(0);
}

// Callers must pass indexes that rise by one from zero, as Refresh does: a call adds at most one
// node, so a larger jump would read past the pool's end.
engine::Node* TutorialHintsView::Pooled(std::vector<engine::Node*>& pool, size_t index,
                                        bool heading, size_t row) {
  const engine::Theme& theme = Theme();
  if (index >= pool.size()) {
    engine::Node* content = list && list->content ? list->content->GetNode() : GetNode();
    engine::Node* node = content->CreateChild(heading ? "Heading" : "Hint");
    auto* rect = node->AddComponent<engine::Rect>();
    rect->offsetMax.y = heading ? kHeadingHeight : kRowHeight;
    if (heading) {
      Text(Fill(node, "Text", 6), "", theme.fontNormal, theme.accent, engine::HAlign::Left)->bold =
          true;
    } else {
      engine::Label* caption = nullptr;
      // The press captures the node and not its row, because a later Refresh may give the same
      // node to another row.
      MakeButton(
          node, "", theme.panelLight, [this, node] { HintPressed(node); }, &caption);
      // Refresh looks the label up by this name in both kinds of row.
      caption->GetNode()->SetName("Text");
      caption->hAlign = engine::HAlign::Left;
      caption->color = theme.text;
      caption->shrinkToFit = true;
      caption->minFontSize = theme.minFontSize;
      caption->fontSize = theme.fontNormal;
      caption->GetNode()->GetComponent<engine::Rect>()->Stretch(theme.padding);
    }
    pool.push_back(node);
  }
  engine::Node* node = pool[index];
  node->SetActive(true);
  rowOf_[node] = row;
  return node;
}

void TutorialHintsView::HintPressed(engine::Node* node) {
  auto it = rowOf_.find(node);
  // A node switched off keeps its old entry in rowOf_, which may lie beyond the end of a list that
  // has become shorter.
  if (it != rowOf_.end() && it->second < rows_.size()) ReplayClicked(rows_[it->second].stepId);
}

void TutorialHintsView::ReplayClicked(const std::string& stepId) {
  if (stepId.empty()) return;
  SoundBox::PlayButtonSound();
  // Replay may display the step at once, so the settings are closed first.
  if (settingsScreen) settingsScreen->Hide();
  if (controller) controller->Replay(stepId);
}
