#pragma once
// The repair screen's two paged card lists: the parts of the group in view that lie in the
// warehouse (RepairScreenParts) and the owned tools that fit (RepairScreenTools). A list makes
// its cards once (maxViewsCount, 8 by default) and fills them page by page; the page steps back
// when the last one empties. A list that is not shown is transparent and takes no input. On a
// short screen the layout shows fewer cards at a time (SetPageSize): a page is then that many,
// the cards past it stay empty, and the page moves so the first card in view stays in view.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "rules/cars/CarPartInfoWorkshop.h"
#include "rules/core/ToolInfo.h"

class RepairScreen;
class RepairScreenTab;
class RepairPartView;
class ToolView;

class RepairScreenPages : public engine::Component {
 public:
  engine::Node* emptyLabel = nullptr;
  RepairScreenTab* tab = nullptr;
  engine::Group* canvasGroup = nullptr;
  int32_t maxViewsCount = 8;
  engine::Node* viewsContainer = nullptr;
  engine::Button* prevPage = nullptr;
  engine::Button* nextPage = nullptr;
  // "1 / 2" (beyond the buttons: where the player is).
  engine::Label* pageLabel = nullptr;

  void Init(RepairScreen* screen);
  void Setup() { currentPageIndex_ = 0; }
  void Show(bool arg);
  void UpdateViews();
  void PrevPageClicked();
  void NextPageClicked();
  // The cards a page shows, 1 to maxViewsCount (all of them unless set).
  void SetPageSize(int32_t size);
  int32_t PageSize() const;

  int32_t CurrentPageIndex() const { return currentPageIndex_; }
  int32_t Pages() const { return pages_; }
  bool Shown() const { return shown_; }

 protected:
  virtual int32_t ItemCount() = 0;
  virtual void MakeView(int32_t index) = 0;
  virtual void InitView(int32_t view, int32_t item) = 0;
  virtual void TerminateView(int32_t view) = 0;
  virtual void Fetch() = 0;

  RepairScreen* screen_ = nullptr;
  int32_t currentPageIndex_ = 0;
  int32_t pages_ = 0;
  bool shown_ = false;
  int32_t pageSize_ = 0;  // 0: maxViewsCount
};

class RepairScreenParts : public RepairScreenPages {
 public:
  // Makes the card of place `index` under the container (the card template).
  std::function<RepairPartView*(engine::Node* container, int32_t index)> viewTemplate;
  const std::vector<RepairPartView*>& Views() const { return views_; }

 protected:
  int32_t ItemCount() override;
  void MakeView(int32_t index) override;
  void InitView(int32_t view, int32_t item) override;
  void TerminateView(int32_t view) override;
  void Fetch() override;

 private:
  std::vector<RepairPartView*> views_;
  std::vector<CarPartInfoWorkshop> items_;
};

class RepairScreenTools : public RepairScreenPages {
 public:
  std::function<ToolView*(engine::Node* container, int32_t index)> viewTemplate;
  const std::vector<ToolView*>& Views() const { return views_; }

 protected:
  int32_t ItemCount() override;
  void MakeView(int32_t index) override;
  void InitView(int32_t view, int32_t item) override;
  void TerminateView(int32_t view) override;
  void Fetch() override;

 private:
  std::vector<ToolView*> views_;
  std::vector<ToolInfo> items_;
};
