#pragma once
// Tuning the variant: paging through the unlocked variants of the car's model shows each one's
// title and what rebuilding the car as it takes; applying rebuilds a finished car as the
// variant, free of charge: the parts the variant has no place for come off into the warehouse
// and the parts it needs go on from the warehouse (new or repaired ones), so the 3D car shows
// the variant's parts at once.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rooms/shop/TuningScreenMode.h"
#include "rules/core/CarRebuild.h"

class ConfirmScreen;
class InfoScreen;

class TuningModeTemplate : public TuningScreenMode {
 public:
  ConfirmScreen* confirmScreen = nullptr;
  InfoScreen* infoScreen = nullptr;
  engine::Button* applyButton = nullptr;
  engine::Label* templateLabel = nullptr;
  engine::Button* prevTemplate = nullptr;
  engine::Button* nextTemplate = nullptr;
  // What applying the variant shown would take, or why it cannot be applied.
  engine::Label* statusLabel = nullptr;

  bool CanApply() const override;
  void Show() override;
  void Hide() override;
  void UpdateViews();
  void Apply();
  void PrevTemplate();
  void NextTemplate();
  void TemplateChanged();

  const std::vector<std::string>& TemplateIds() const { return templateIds_; }
  int32_t TemplateIndex() const { return templateIndex_; }

 private:
  // The rebuild as the variant shown, planned against the warehouse as it is now.
  CarRebuild Plan() const;
  // The titles of the parts, joined by ", ".
  std::string Titles(const std::vector<std::string>& partIds) const;
  void Rebuild();

  std::vector<std::string> templateIds_;
  int32_t templateIndex_ = 0;
  int32_t templateIndexCurrent_ = 0;
  int applyHandler_ = 0;
  int32_t purchase_ = 0;
};
