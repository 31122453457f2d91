/*
 * Runs a paged list over a fixed set of card views. UpdateViews fetches the items afresh, works
 * out the page count, then has the derived list fill or clear each card slot. The parts and tools
 * lists supply the items and the card type, while paging, buttons and labels are shared in the
 * base. Init has to come first, as it stores the screen the lists fetch from and makes the cards.
 * Page clicks, and size changes while the list shows, end in UpdateViews too.
 */
#include "rooms/workshop/RepairScreenParts.h"

#include "engine/core/TextFormat.h"
#include "rooms/workshop/RepairPartView.h"
#include "rooms/workshop/RepairScreen.h"
#include "rooms/workshop/RepairScreenTab.h"
#include "rooms/workshop/ToolView.h"

void RepairScreenPages::Init(RepairScreen* screen) {
  screen_ = screen;
  for (int32_t i = 0; i < maxViewsCount; ++i)
    MakeView(i);
  if (prevPage) prevPage->onClick.Add([this] { PrevPageClicked(); });
  if (nextPage) nextPage->onClick.Add([this] { NextPageClicked(); });
}

// Changes only looks and input. The cards are not refilled here, so their content is whatever the
// last UpdateViews left.
void RepairScreenPages::Show(bool arg) {
  shown_ = arg;
  if (tab) tab->Show(arg);
  if (canvasGroup) {
    canvasGroup->alpha = arg ? 1.0f : 0.0f;
    canvasGroup->blocksInput = arg;
    canvasGroup->interactable = arg;
  }
}

void RepairScreenPages::UpdateViews() {
  // 1.
  Fetch();
  const int32_t items = ItemCount();
  // Nine items at eight a page give (9 + 7) / 8 = 2 pages.
  const int32_t n = PageSize();
  // 2. Pages rounded up.
  pages_ = n > 0 ? (items + n - 1) / n : 0;
  // 3. The last page has just emptied.
  if (pages_ > 0 && currentPageIndex_ >= pages_) currentPageIndex_ = pages_ - 1;
  // 4.
  for (int32_t i = 0; i < maxViewsCount; ++i) {
    // At 5 cards a page, page 1 starts at item 5. With 7 items, cards 0 and 1 are filled, and card
    // 2 (item 7) and those after it are cleared.
    const int32_t k = i + currentPageIndex_ * n;
    if (i < n && k < items)
      InitView(i, k);
    else
      TerminateView(i);
  }
  // 5.
  if (nextPage) nextPage->SetInteractable(currentPageIndex_ < pages_ - 1);
  if (prevPage) prevPage->SetInteractable(currentPageIndex_ > 0);
  if (emptyLabel) emptyLabel->SetActive(items == 0);
  if (pageLabel) {
    pageLabel->GetNode()->SetActive(pages_ > 1);
    pageLabel->SetText(engine::FormatText("{0} / {1}", {currentPageIndex_ + 1, pages_}));
  }
}

int32_t RepairScreenPages::PageSize() const {
  // Zero, a negative size or one above maxViewsCount falls back to maxViewsCount, as no more cards
  // are made.
  return pageSize_ > 0 && pageSize_ < maxViewsCount ? pageSize_ : maxViewsCount;
}

void RepairScreenPages::SetPageSize(int32_t size) {
  const int32_t before = PageSize();
  pageSize_ = size;
  const int32_t after = PageSize();
  if (after == before) return;
  // Page 1 at 8 a page starts at item 8. At 3 a page that gives 1 * 8 / 3 = page 2, items 6 to 8.
  currentPageIndex_ = after > 0 ? currentPageIndex_ * before / after : 0;
  if (screen_ && shown_) UpdateViews();
}

void RepairScreenPages::PrevPageClicked() {
  if (currentPageIndex_ <= 0) return;
  --currentPageIndex_;
  UpdateViews();
}

void RepairScreenPages::NextPageClicked() {
  if (currentPageIndex_ >= pages_ - 1) return;
  ++currentPageIndex_;
  UpdateViews();
}

// ---- parts --------------------------------------------------------------------------------

int32_t RepairScreenParts::ItemCount() {
  return static_cast<int32_t>(items_.size());
}

void RepairScreenParts::Fetch() {
  items_ = screen_ ? screen_->Parts() : std::vector<CarPartInfoWorkshop>{};
}

void RepairScreenParts::MakeView(int32_t index) {
  // Both must be set before Init, or the list is left without cards.
  if (!viewTemplate || !viewsContainer) return;
  if (RepairPartView* view = viewTemplate(viewsContainer, index)) {
    view->Setup();
    view->Terminate();
    views_.push_back(view);
  }
}

void RepairScreenParts::InitView(int32_t view, int32_t item) {
  // views_ is shorter than maxViewsCount when the template gave null, so slots past its end are
  // skipped.
  if (view >= static_cast<int32_t>(views_.size())) return;
  RepairScreen* screen = screen_;
  views_[static_cast<size_t>(view)]->Init(
      items_[static_cast<size_t>(item)],
      [screen](const CarPartInfoWorkshop& info) { screen->DragPart(info); },
      [screen](const CarPartInfoWorkshop& info, glm::vec2 point) {
        screen->DropPart(info, point);
      });
}

void RepairScreenParts::TerminateView(int32_t view) {
  if (view < static_cast<int32_t>(views_.size())) views_[static_cast<size_t>(view)]->Terminate();
}

// ---- tools --------------------------------------------------------------------------------

int32_t RepairScreenTools::ItemCount() {
  return static_cast<int32_t>(items_.size());
}

void RepairScreenTools::Fetch() {
  items_ = screen_ ? screen_->Tools() : std::vector<ToolInfo>{};
}

void RepairScreenTools::MakeView(int32_t index) {
  if (!viewTemplate || !viewsContainer) return;
  if (ToolView* view = viewTemplate(viewsContainer, index)) {
    view->Setup();
    view->Terminate();
    views_.push_back(view);
  }
}

void RepairScreenTools::InitView(int32_t view, int32_t item) {
  if (view >= static_cast<int32_t>(views_.size())) return;
  RepairScreen* screen = screen_;
  views_[static_cast<size_t>(view)]->Init(
      items_[static_cast<size_t>(item)],
      [screen](const ToolInfo& info, glm::vec2 point) { screen->DropTool(info, point); });
}

void RepairScreenTools::TerminateView(int32_t view) {
  if (view < static_cast<int32_t>(views_.size())) views_[static_cast<size_t>(view)]->Terminate();
}
