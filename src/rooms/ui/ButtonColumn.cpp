/*
 * Lays out a strip of buttons in the height available, first narrowing the gaps, then the items,
 * and at last moving some items into a side group behind a More button. Build creates the strip
 * and its optional More parts, Add registers the items, and BeforeLayout works everything out
 * again from the items active at that moment. The group it chooses is shared state: SetGroupOpen
 * shows or hides those items between layouts and InGroup looks them up.
 */
#include "rooms/ui/ButtonColumn.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneServices.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/text/Localization.h"

namespace {

bool Contains(const std::vector<engine::Node*>& list, const engine::Node* node) {
  return std::find(list.begin(), list.end(), node) != list.end();
}

}  // namespace

ButtonColumn* ButtonColumn::Build(engine::Node* parent, const std::string& name, bool left,
                                  float margin, float top, float bottom, float width,
                                  float itemHeight, float spacing, bool withMore) {
  using namespace shell_widgets;
  const engine::Theme& theme = Theme();
  engine::Node* strip = parent->CreateChild(name);
  auto* rect = strip->AddComponent<engine::Rect>();
  const float x = left ? 0.0f : 1.0f;
  rect->anchorMin = {x, 0};
  rect->anchorMax = {x, 1};
  rect->pivot = {x, 1};
  // The strip hangs on one side edge, and on the right the offsets run inwards as negatives. A
  // margin of 20 and a width of 100 give 20 to 120 on the left and -120 to -20 on the right.
  rect->offsetMin = {left ? margin : -margin - width, bottom};
  rect->offsetMax = {left ? margin + width : -margin, -top};
  auto* column = strip->AddComponent<ButtonColumn>();
  column->itemHeight = itemHeight;
  column->spacing = spacing;
  column->align = x;
  column->groupSide = left ? 1.0f : -1.0f;
  if (!withMore) return column;
  // The group's panel first, so it draws under the buttons it holds.
  column->groupPanel = Place(strip, "MoreGroup", {x, 1}, {0, 0}, {width, itemHeight}, {x, 1});
  Panel(column->groupPanel, Darker(theme.panel, 0.7f), theme.cornerRadius * 2);
  column->groupPanel->SetActive(false);
  engine::Node* more = Place(strip, name + "More", {x, 1}, {0, 0}, {width, itemHeight}, {x, 1});
  engine::Label* caption = nullptr;
  column->moreButton = MakeButton(
      more, Localization::GetText("Label_more") + " …", theme.panelLight,
      [column] {
        SoundBox::PlayButtonSound();
        column->ToggleGroup();
      },
      &caption);
  caption->color = theme.text;
  // Starts hidden like the panel; BeforeLayout turns it on once some items no longer fit.
  more->SetActive(false);
  return column;
}

void ButtonColumn::Add(engine::Node* item) {
  // A second entry for the same node would take a second slot and connect its click twice.
  if (item == nullptr || Contains(items_, item)) return;
  items_.push_back(item);
  // Hide works through this Group and does nothing to an item without one, so it has to exist
  // before the first layout.
  if (!item->GetComponent<engine::Group>()) item->AddComponent<engine::Group>();
  // Any press in the column closes the group: a choice was made.
  if (auto* button = item->GetComponent<engine::Button>())
    button->onClick.Add([this] { SetGroupOpen(false); });
}

// Acts on the group chosen by the last layout. While that is empty the flag is still set, but the
// panel stays off.
void ButtonColumn::SetGroupOpen(bool open) {
  open_ = open;
  for (engine::Node* item : group_)
    Hide(item, !open_);
  if (groupPanel) groupPanel->SetActive(open_ && !group_.empty());
}

bool ButtonColumn::InGroup(const engine::Node* item) const {
  return Contains(group_, item);
}

// The pixel minimum is divided by the UI scale to get design units: 96 pixels at scale 2 are 48,
// plus a half and rounded up 49. A column whose preferred height is smaller keeps that height as
// its floor.
float ButtonColumn::TouchFloor() const {
  const engine::UiSystem* ui = Services().ui;
  const float floor =
      ui ? ui->MinTouchPixels() / ui->Scale() : engine::Theme::Default().minTouchSize;
  // A hair over the rule, so rounding to pixels never takes a button below it.
  return std::min(itemHeight, std::ceil(floor + 0.5f));
}

// Leaves the node's active flag alone, because BeforeLayout reads that flag to decide which items
// take part.
void ButtonColumn::Hide(engine::Node* item, bool hidden) {
  auto* group = item->GetComponent<engine::Group>();
  if (!group) return;
  group->alpha = hidden ? 0.0f : 1.0f;
  group->blocksInput = !hidden;
  group->interactable = !hidden;
}

void ButtonColumn::PlaceItem(engine::Node* item, float x, float top, float height) {
  auto* r = item->GetComponent<engine::Rect>();
  if (!r) return;
  // Read before the offsets are overwritten, so an item keeps its width through repeated layouts.
  const float width = r->OffsetSize().x;
  r->anchorMin = r->anchorMax = {align, 1.0f};
  r->pivot = {align, 1.0f};
  // Tops are measured downwards, hence the minus signs. For a width of 100 at x 0, align 0 gives 0
  // to 100 and align 1 gives -100 to 0, so the item keeps to its edge.
  r->offsetMin = {x - align * width, -top - height};
  r->offsetMax = {x + (1.0f - align) * width, -top};
}

void ButtonColumn::BeforeLayout() {
  engine::Rect* own = GetRect();
  if (own == nullptr) return;
  const float room = own->CanvasBox().Height();
  visible_.clear();
  for (engine::Node* item : items_)
    if (item->ActiveSelf()) visible_.push_back(item);
  const int n = static_cast<int>(visible_.size());
  engine::Node* last = pinLast && n > 0 ? visible_.back() : nullptr;
  // There is one gap fewer than items: three of 120 with gaps of 22 need 404. The max keeps an
  // empty column at 0.
  auto total = [](int count, float h, float g) { return count * h + std::max(0, count - 1) * g; };

  float h = itemHeight;
  float g = spacing;
  int slots = n;
  // At least two items are needed, since the gap is found by dividing by n - 1. Three items of 120
  // in a room of 390 get gaps of 15.
  if (n > 1 && total(n, h, g) > room) {
    g = std::max(minSpacing, (room - n * h) / (n - 1));
    if (total(n, h, g) > room) {
      g = minSpacing;
      h = (room - (n - 1) * g) / n;
      const float floor = TouchFloor();
      if (h < floor && moreButton == nullptr) {
        h = floor;  // no More: the column runs long rather than under the touch target
      } else if (h < floor) {
        // As many slots as fit at the floor; the last one of them is the More button.
        slots = std::max(1, static_cast<int>(std::floor((room + g) / (floor + g))));
        h = std::max(floor, std::min(itemHeight, (room - (slots - 1) * g) / slots));
      }
    }
  }

  // The items for the group: the rarest first, then from the end (never the pinned one).
  const int wanted = slots < n ? n - (slots - 1) : 0;
  const bool wasEmpty = group_.empty();
  group_.clear();
  for (engine::Node* item : rarest)
    if (static_cast<int>(group_.size()) < wanted && Contains(visible_, item) && item != last)
      group_.push_back(item);
  // With a single slot left, wanted equals n, yet a pinned item still stays in the column.
  for (int i = n - 1; i >= 0 && static_cast<int>(group_.size()) < wanted; --i)
    if (visible_[i] != last && !Contains(group_, visible_[i])) group_.push_back(visible_[i]);
  // Column order in the group too.
  std::sort(group_.begin(), group_.end(), [this](engine::Node* a, engine::Node* b) {
    return std::find(items_.begin(), items_.end(), a) < std::find(items_.begin(), items_.end(), b);
  });
  // Closes when a filled group empties, so it does not reappear open the next time the room gets
  // short.
  if (group_.empty() && !wasEmpty) open_ = false;
  // Goes over all the items, so those that left the group since the last layout become visible
  // again.
  for (engine::Node* item : items_)
    Hide(item, Contains(group_, item) && !open_);
  visible_.erase(std::remove_if(visible_.begin(), visible_.end(),
                                [this](engine::Node* item) { return Contains(group_, item); }),
                 visible_.end());
  if (moreButton) {
    moreButton->GetNode()->SetActive(!group_.empty());
    if (!group_.empty()) {
      // More goes to the end of the column, or just above the pinned item, which never enters the
      // group and so is still last here.
      auto at = pinLast && last ? visible_.end() - 1 : visible_.end();
      visible_.insert(at, moreButton->GetNode());
    }
  }
  if (groupPanel) groupPanel->SetActive(open_ && !group_.empty());

  // The column, from the top; the room left over before the pinned last item.
  const int count = static_cast<int>(visible_.size());
  // In a room of 500 the three items above leave 96 over; a column longer than its room leaves 0.
  const float slack = std::max(0.0f, room - total(count, h, g));
  float top = 0;
  engine::Node* moreNode = moreButton ? moreButton->GetNode() : nullptr;
  float moreTop = 0;
  for (int i = 0; i < count; ++i) {
    // A lone item stays at the top even when pinned.
    if (pinLast && i == count - 1 && count > 1) top += slack;
    if (visible_[i] == moreNode) moreTop = top;
    PlaceItem(visible_[i], 0, top, h);
    top += h + g;
  }
  laidHeight_ = h;
  laidSpacing_ = g;

  // The group beside the column, level with the More button and growing up from its lower
  // edge (down from the column's top when that is too high).
  if (group_.empty()) return;
  const float width = own->CanvasBox().Width();
  const float pad = minSpacing;
  // One column width plus a pad for each side of the gap, so the group's panel, itself a pad
  // wider, stays a pad clear of the column.
  const float x = groupSide * (width + 2 * pad);
  const int m = static_cast<int>(group_.size());
  const float height = total(m, h, g);
  // In the example above More sits at 248 and is 52 high, and two grouped items need 114: the
  // group starts at 186 and ends level with More at 300.
  const float groupTop = std::max(0.0f, moreTop + h - height);
  for (int i = 0; i < m; ++i)
    PlaceItem(group_[i], x, groupTop + i * (h + g), h);
  if (groupPanel) {
    auto* r = groupPanel->GetComponent<engine::Rect>();
    r->anchorMin = r->anchorMax = {align, 1.0f};
    r->offsetMin = {x - align * width - pad, -groupTop - height - pad};
    r->offsetMax = {x + (1.0f - align) * width + pad, -groupTop + pad};
  }
}
