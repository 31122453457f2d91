/*
 * Keeps the registry of tool kinds by id and lets an owned tool answer through its kind. ToolInfo
 * forwards to its config and, without one, gives empty text or does nothing.
 */
#include "rooms/workshop/Tool.h"

#include <algorithm>

#include "engine/core/TextFormat.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

std::string ToolInfo::Title() const {
  return config ? config->Title() : std::string();
}

const std::string& ToolInfo::Preview() const {
  // Static because a reference is returned and has to outlive the call.
  static const std::string none;
  return config ? config->icon : none;
}

const std::string& ToolInfo::Sound() const {
  static const std::string none;
  return config ? config->applySound : none;
}

std::string ToolInfo::ApplyDescr() const {
  return engine::FormatText(LocalizationValues::CarToolApplyDescr(), {Title()});
}

void ToolInfo::Apply(Car& car) const {
  if (config) config->Apply(*this, car);
}

std::string Tool::Title() const {
  return Localization::GetText("StoreItemTitle_" + id);
}

std::map<std::string, ToolPtr>& Tools::Items() {
  static std::map<std::string, ToolPtr> items;
  return items;
}

void Tools::Register(ToolPtr tool) {
  // A later tool with the same id replaces the earlier one.
  if (tool) Items()[tool->id] = std::move(tool);
}

void Tools::Reset() {
  Items().clear();
}

ToolPtr Tools::GetItem(const std::string& id) {
  auto it = Items().find(id);
  return it == Items().end() ? nullptr : it->second;
}

std::vector<ToolPtr> Tools::GetItems() {
  std::vector<ToolPtr> out;
  for (const auto& [id, tool] : Items())
    out.push_back(tool);
  // The map yields tools by id, and the stable sort keeps that sequence among equal `order`
  // values.
  std::stable_sort(out.begin(), out.end(),
                   [](const ToolPtr& a, const ToolPtr& b) { return a->order < b->order; });
  return out;
}
