/*
 * Derives a template's parts list, price and per-part difficulty from the parts of a car model,
 * and reports where stored values differ. The methods keep no state; they work on the template and
 * model passed in. Difficulty is a recursive count over the mounting tree, looked up through an id
 * map made by MapParts. Refresh puts the parts list in order first, because price and difficulty
 * are both computed from it, and Compare runs Refresh on a copy and lists the differences.
 */
#include "carauthor/CarTemplateAuthoring.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/JsonRecord.h"

namespace {

// Counts depth first. The path holds the ids from the starting part down to the current one, so
// only real loops are cut: a part reached through two branches counts in both. If a carries b and
// c, and each of them carries d, then b and c give 2 each and a gives 5.
int32_t CountFrom(const CarTemplate& t, const std::string& partId,
                  const CarTemplateAuthoring::PartsById& parts, const std::set<std::string>& listed,
                  std::vector<std::string>& path) {
  auto it = parts.find(partId);
  // Reached only for the starting part, since children are checked before the recursion. A
  // template id the model lacks therefore still gets difficulty 1.
  if (it == parts.end()) return 1;
  path.push_back(partId);
  int32_t count = 1;
  for (const std::string& child : it->second->childs) {
    if (!listed.count(child) || !parts.count(child)) continue;
    if (std::find(path.begin(), path.end(), child) != path.end()) continue;  // a loop
    count = engine::ClampedAdd(count, CountFrom(t, child, parts, listed, path));
  }
  // Leaving the part takes it off the path, so a sibling branch may count it again.
  path.pop_back();
  return count;
}

}  // namespace

CarTemplateAuthoring::PartsById CarTemplateAuthoring::MapParts(const CarNode& model) {
  PartsById parts;
  // When two parts share an id, emplace keeps the first and ignores the later ones.
  for (const CarPart* part : model.Parts())
    parts.emplace(part->id, part);
  return parts;
}

void CarTemplateAuthoring::FillParts(CarTemplate& carTemplate, const CarNode& model) {
  // The set drops repeats and iterates in ascending order, so the list already has the form
  // Refresh enforces.
  std::set<std::string> ids;
  for (const CarPart* part : model.Parts())
    ids.insert(part->id);
  carTemplate.parts.assign(ids.begin(), ids.end());
}

void CarTemplateAuthoring::CalcPrice(CarTemplate& carTemplate, const CarNode& model) {
  std::set<std::string> listed(carTemplate.parts.begin(), carTemplate.parts.end());
  int32_t price = 0;
  // Walks the model rather than the list: an id repeated in the template is not charged twice, and
  // an id without a part in the model adds nothing.
  for (const CarPart* part : model.Parts())
    if (listed.count(part->id)) price = engine::ClampedAdd(price, part->price);
  carTemplate.price = price;
}

void CarTemplateAuthoring::SetDifficulty(CarTemplate& carTemplate, const CarNode& model) {
  PartsById parts = MapParts(model);
  std::vector<CarTemplate::PartDifficulty> list;
  list.reserve(carTemplate.parts.size());
  for (const std::string& id : carTemplate.parts)
    list.push_back({id, ChildsCount(carTemplate, id, parts)});
  carTemplate.partsDifficulty = std::move(list);
}

int32_t CarTemplateAuthoring::ChildsCount(const CarTemplate& carTemplate, const std::string& partId,
                                          const PartsById& parts) {
  std::set<std::string> listed(carTemplate.parts.begin(), carTemplate.parts.end());
  std::vector<std::string> path;
  return CountFrom(carTemplate, partId, parts, listed, path);
}

std::vector<std::string> CarTemplateAuthoring::ShowPrices(const CarTemplate& carTemplate,
                                                          const CarNode& model) {
  std::set<std::string> listed(carTemplate.parts.begin(), carTemplate.parts.end());
  // Keyed by the numeric part type, so lines come out in that order, and a type with no listed
  // part gets no line.
  std::map<int32_t, int32_t> sums;
  for (const CarPart* part : model.Parts())
    if (listed.count(part->id)) {
      int32_t& sum = sums[static_cast<int32_t>(part->type)];
      sum = engine::ClampedAdd(sum, part->price);
    }
  std::vector<std::string> lines;
  for (const auto& [type, sum] : sums) {
    lines.push_back(std::string(CarPart::TypeName(static_cast<CarPart::Type>(type))) + " " +
                    std::to_string(sum));
    engine::Log::Info(lines.back());
  }
  return lines;
}

std::vector<std::string> CarTemplateAuthoring::ShowDifficulty(const CarTemplate& carTemplate,
                                                              const CarNode& model) {
  // Taken from the template without recounting, so the sums are as current as its last Refresh.
  std::map<std::string, int32_t> difficulty = carTemplate.GetPartsDifficulty();
  std::map<int32_t, int32_t> sums;
  for (const CarPart* part : model.Parts()) {
    // The entry is created before the lookup, so each type in the model gets a line, even with sum
    // 0.
    int32_t& sum = sums[static_cast<int32_t>(part->type)];
    if (auto it = difficulty.find(part->id); it != difficulty.end())
      sum = engine::ClampedAdd(sum, it->second);
  }
  std::vector<std::string> lines;
  for (const auto& [type, sum] : sums) {
    lines.push_back(std::to_string(sum));
    engine::Log::Info(lines.back());
  }
  return lines;
}

void CarTemplateAuthoring::Refresh(CarTemplate& carTemplate, const CarNode& model) {
  // unique removes only neighbouring repeats, so the sort must come first: hood, bed, hood becomes
  // bed, hood, hood and then bed, hood.
  std::sort(carTemplate.parts.begin(), carTemplate.parts.end());
  carTemplate.parts.erase(std::unique(carTemplate.parts.begin(), carTemplate.parts.end()),
                          carTemplate.parts.end());
  CalcPrice(carTemplate, model);
  SetDifficulty(carTemplate, model);
}

std::vector<std::string> CarTemplateAuthoring::Compare(const CarTemplate& stored,
                                                       const CarNode& model) {
  CarTemplate fresh = stored;
  Refresh(fresh, model);
  std::vector<std::string> out;
  std::string where = "template \"" + stored.id + "\": ";
  if (fresh.parts != stored.parts) out.push_back(where + "parts are not sorted or repeat an id");
  if (fresh.price != stored.price)
    out.push_back(where + "price " + std::to_string(stored.price) + " but its parts sum to " +
                  std::to_string(fresh.price));
  // With different lengths the entries cannot be paired by index, so one line reports the sizes
  // and the entry comparison is skipped.
  if (fresh.partsDifficulty.size() != stored.partsDifficulty.size()) {
    out.push_back(where + "partsDifficulty has " + std::to_string(stored.partsDifficulty.size()) +
                  " entries for " + std::to_string(fresh.partsDifficulty.size()) + " parts");
  } else {
    for (size_t i = 0; i < fresh.partsDifficulty.size(); ++i) {
      const auto& a = stored.partsDifficulty[i];
      const auto& b = fresh.partsDifficulty[i];
      if (a.partId != b.partId || a.difficulty != b.difficulty)
        out.push_back(where + "difficulty of \"" + b.partId + "\" should be " +
                      std::to_string(b.difficulty) + " (stored \"" + a.partId + "\" " +
                      std::to_string(a.difficulty) + ")");
    }
  }
  return out;
}

std::string CarTemplateAuthoring::ToText(const CarTemplate& carTemplate) {
  // Parsed again as ordered_json because the plain json type would sort the keys. With exceptions
  // turned off, bad text gives a discarded value instead of a throw.
  auto j = nlohmann::ordered_json::parse(engine::json::ToJson(carTemplate), nullptr, false);
  return j.dump(2) + "\n";
}
