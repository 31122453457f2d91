#pragma once
// The settings' hints page: every tutorial step the player has seen, grouped by the room it
// belongs to (the orders for steps of no particular screen), each a row that shows the hint
// again. Replaying closes the settings and leaves the saved tutorial as it is.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rules/services/TutorialStep.h"

namespace engine {
class Node;
class Label;
class ScrollList;
}  // namespace engine
class SettingsScreen;
class TutorialController;

class TutorialHintsView : public engine::Component {
 public:
  struct Row {
    // Empty for a room's heading.
    std::string stepId;
    std::string text;
  };

  TutorialController* controller = nullptr;
  SettingsScreen* settingsScreen = nullptr;
  engine::ScrollList* list = nullptr;
  engine::Node* emptyLabel = nullptr;
  static constexpr float kRowHeight = 112.0f;
  static constexpr float kHeadingHeight = 64.0f;

  // The rooms in the order the page lists them, and the name of each.
  static const std::vector<TutorialScreenType>& Rooms();
  static std::string RoomName(TutorialScreenType room);

  void Refresh();
  void ReplayClicked(const std::string& stepId);
  const std::vector<Row>& Rows() const { return rows_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Node* Pooled(std::vector<engine::Node*>& pool, size_t index, bool heading, size_t row);
  void HintPressed(engine::Node* node);

  std::vector<Row> rows_;
  std::vector<engine::Node*> headings_;
  std::vector<engine::Node*> hints_;
  std::map<engine::Node*, size_t> rowOf_;
  size_t seenCount_ = static_cast<size_t>(-1);
};
