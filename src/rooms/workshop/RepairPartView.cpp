// The repair screen's cards: parts and tools.
#include "rooms/workshop/RepairPartView.h"

#include "engine/assets/Assets.h"
#include "engine/core/Numbers.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "rooms/ui/ConditionIcons.h"
#include "rooms/ui/PriceView.h"
#include "rooms/workshop/ToolView.h"
#include "rules/text/Localization.h"

namespace {

// Gives null for an empty name or when the platform or its assets are absent, so a card can be
// filled without a loaded picture.
std::shared_ptr<const engine::Picture> Picture(const engine::Component& c,
                                               const std::string& name) {
  const engine::Platform* platform = c.Services().platform;
  if (name.empty() || !platform || !platform->assets) return nullptr;
  return platform->assets->FindPicture(name);
}

// A point outside every screen: a drop there hits no area.
constexpr glm::vec2 kNowhere{-1.0e6f, -1.0e6f};

// Saves the node's place in `index` before moving it to the end of its siblings, where it is drawn
// over the other cards. The caller puts it back from the same variable when the drag ends.
void ToTop(engine::Node* node, int& index) {
  index = node->SiblingIndex();
  if (node->Parent()) node->SetSiblingIndex(static_cast<int>(node->Parent()->ChildCount()) - 1);
}

}  // namespace

std::string RepairPartView::PercentText(float damage) {
  // Rounding up keeps a worn part from reading 0% while anything is left: damage 0.255 leaves 74.5
  // and shows 75%, and only damage 1 or more gives 0% or less.
  const int32_t left = engine::CeilToInt((1.0f - damage) * 100.0f);
  return engine::FormatText("{0}%", {left});
}

// A cancelled drag also runs through EndDrag, so the drop handler still hears of it and the screen
// can take its drop areas away.
void RepairPartView::Setup() {
  if (!drag) return;
  drag->onBeginDrag.Add([this](glm::vec2) { BeginDrag(); });
  drag->onEndDrag.Add([this](glm::vec2 point) { EndDrag(point); });
  // Called off mid-drag: dropped nowhere.
  drag->onCancelDrag.Add([this] { EndDrag(kNowhere); });
}

void RepairPartView::Init(const CarPartInfoWorkshop& info, DragHandler onDrag, DropHandler onDrop) {
  info_ = info;
  onDrag_ = std::move(onDrag);
  onDrop_ = std::move(onDrop);
  if (titleLabel) titleLabel->SetText(info.Title());
  if (preview) preview->picture = Picture(*this, info.Preview());
  // The condition's number is the index into conditionViews, so the bands must stand in the order
  // of the enum.
  const auto condition = static_cast<size_t>(info.Condition());
  for (size_t i = 0; i < conditionViews.size(); ++i)
    if (conditionViews[i]) conditionViews[i]->SetActive(i == condition);
  if (conditionIcon) conditionIcon->picture = condition_icons::Icon(info.Condition());
  // A part without data counts as undamaged and shows 100%.
  const float damage = info.Data() ? info.Data()->damage : 0.0f;
  if (conditionLabel) conditionLabel->SetText(PercentText(damage));
  // A part that can be repaired shows the repair price, any other its scrap value.
  const bool repair = info.CanRepair();
  if (priceCaption)
    priceCaption->SetText(Localization::GetText(repair ? "RepairCard_repair" : "RepairCard_scrap"));
  if (priceView) priceView->Setup(repair ? info.RepairPrice() : info.SellPrice());
  GetNode()->SetActive(true);
}

// With the handlers and the info gone, a drag report that still arrives finds nothing to pass on.
void RepairPartView::Terminate() {
  onDrag_ = nullptr;
  onDrop_ = nullptr;
  info_.reset();
  GetNode()->SetActive(false);
}

void RepairPartView::BeginDrag() {
  ToTop(GetNode(), siblingIndex_);
  if (onDrag_ && info_) onDrag_(*info_);
}

void RepairPartView::EndDrag(glm::vec2 point) {
  // The order is restored before the checks below, so a card terminated in the middle of a drag
  // still returns to its place.
  GetNode()->SetSiblingIndex(siblingIndex_);
  // The handler may terminate or refill this very card: it gets its own copies.
  if (!onDrop_ || !info_) return;
  DropHandler handler = onDrop_;
  const CarPartInfoWorkshop info = *info_;
  handler(info, point);
}

// ---- tools --------------------------------------------------------------------------------

void ToolView::Setup() {
  if (!drag) return;
  drag->onBeginDrag.Add([this](glm::vec2) { ToTop(GetNode(), siblingIndex_); });
  drag->onEndDrag.Add([this](glm::vec2 point) {
    GetNode()->SetSiblingIndex(siblingIndex_);
    if (!onDrop_ || !info_) return;
    DropHandler handler = onDrop_;
    // Copied for the same reason as in RepairPartView::EndDrag: the handler may change this card
    // while it runs.
    const ToolInfo info = *info_;
    handler(info, point);
  });
  // Only the order needs undoing here: a tool card reports no start of a drag, so the screen has
  // nothing to take back.
  drag->onCancelDrag.Add([this] { GetNode()->SetSiblingIndex(siblingIndex_); });
}

void ToolView::Init(const ToolInfo& info, DropHandler onDrop) {
  info_ = info;
  onDrop_ = std::move(onDrop);
  if (titleLabel) titleLabel->SetText(info.Title());
  if (preview) preview->picture = Picture(*this, info.Preview());
  GetNode()->SetActive(true);
}

void ToolView::Terminate() {
  onDrop_ = nullptr;
  info_.reset();
  GetNode()->SetActive(false);
}
