#pragma once
// The content author's operations on a car template, run over the parts of its model: fill
// the parts list, sum the price, work out each part's difficulty, and the debug summaries of
// prices and difficulties. The game never calls them; the tools do.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/cars/CarNode.h"
#include "rules/cars/CarTemplate.h"

class CarTemplateAuthoring {
 public:
  using PartsById = std::map<std::string, const CarPart*>;

  CarTemplateAuthoring() = delete;

  static PartsById MapParts(const CarNode& model);

  // parts := every part id of the model, once each, in ascending order.
  static void FillParts(CarTemplate& carTemplate, const CarNode& model);
  // price := the sum of the prices of the model's parts listed in parts.
  static void CalcPrice(CarTemplate& carTemplate, const CarNode& model);
  // partsDifficulty := (id, ChildsCount(id)) for every id of parts, in that order.
  static void SetDifficulty(CarTemplate& carTemplate, const CarNode& model);
  // 1 plus ChildsCount of every child of the part that the template lists. A child naming no
  // part counts nothing; a mounting loop is cut where it closes.
  static int32_t ChildsCount(const CarTemplate& carTemplate, const std::string& partId,
                             const PartsById& parts);
  // "<type> <sum of prices>" per part type among the template's parts; also logged.
  static std::vector<std::string> ShowPrices(const CarTemplate& carTemplate, const CarNode& model);
  // The sum of difficulties per part type of the model; also logged.
  static std::vector<std::string> ShowDifficulty(const CarTemplate& carTemplate,
                                                 const CarNode& model);

  // What the tool does to every template when a model changes: the parts list sorted and
  // without repeats, then CalcPrice and SetDifficulty.
  static void Refresh(CarTemplate& carTemplate, const CarNode& model);
  // How the stored template differs from its refreshed form (empty when they agree).
  static std::vector<std::string> Compare(const CarTemplate& stored, const CarNode& model);
  // The template as the asset file holds it: indented JSON in field order.
  static std::string ToText(const CarTemplate& carTemplate);
};
