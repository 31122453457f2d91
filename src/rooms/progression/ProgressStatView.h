#pragma once
// One line of the day's summary: the statistic's name and its value, the value in the colour
// of a gain, a loss or nothing.
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "rules/progression/Progress.h"

class ProgressStatView : public engine::Component {
 public:
  ProgressStatView() = default;
  ProgressStatView(const ProgressStatView& other) = default;

  engine::Label* titleLabel = nullptr;
  engine::Label* valueLabel = nullptr;
  std::shared_ptr<engine::Material> positiveMat;
  std::shared_ptr<engine::Material> negativeMat;
  std::shared_ptr<engine::Material> zeroMat;
  // Shown above the Total line only: the rule that sets the sum apart (may be null).
  engine::Node* totalRule = nullptr;

  // The name (Progress::GetStatText) and the value as a plain number: positiveMat from 1 up,
  // negativeMat below 0, zeroMat for 0. The line becomes visible.
  void Show(const ProgressStat& stat);
  void Hide();

 protected:
  void OnCopied(const engine::CloneMap& map) override;
};
