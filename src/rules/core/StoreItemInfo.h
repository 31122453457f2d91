#pragma once
// One entry of the tool store: what it shows of a tool and what buying it makes.
#include <string>

#include "rules/core/Tool.h"

struct StoreItemInfo {
  ToolPtr config;

  std::string Title() const { return config ? config->Title() : std::string(); }
  std::string Descr() const { return config ? config->Descr() : std::string(); }
  std::string InfoDescr() const { return config ? config->InfoDescr() : std::string(); }
  const std::string& Preview() const;
  Money Price() const { return config ? config->price : Money(); }
  // "StoreItemPurchase_descr" with the title.
  std::string PurchaseDescr() const;
  // A new owned-tool record (null without a tool).
  ToolDataPtr Create() const { return config ? config->Create() : nullptr; }
};
