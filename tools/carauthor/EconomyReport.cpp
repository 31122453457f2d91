/*
 * Builds a Markdown report by generating worn cars and averaging the estimates made for them. For
 * each template it prints the unlock terms and the authoring summaries, then a table with one row
 * per condition class, and KitsReport appends a table for each repair kit. CarTemplates::Init has
 * to run before KitsReport, which looks templates up by car. The sums are divided by the sample
 * count, so that count must be above zero.
 */
#include "carauthor/EconomyReport.h"

#include <fmt/format.h>

#include "carauthor/CarTemplateAuthoring.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "rules/business/OfferEstimate.h"
#include "rules/cars/CarConditions.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/ToolEstimate.h"
#include "rules/core/ToolRepairKitEngine.h"
#include "rules/core/Tools.h"
#include "rules/text/Localization.h"

namespace {

// Running sums over the samples of one table row. They are divided by the sample count only when
// the row is printed.
struct Totals {
  double value = 0;
  double missing = 0;
  double broken = 0;
  double time = 0;
  double repairCost = 0;
  double newParts = 0;
  double scrap = 0;
};

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines)
    out += (out.empty() ? "" : ", ") + line;
  return out;
}

// What each repair kit saves on the cars it fits, per condition class, beside its price.
std::string KitsReport(engine::Assets& assets, const CarConditions& conditions, int samples,
                       uint64_t seed) {
  // Indexed by the condition class, so its length must cover the 0 to 5 loops below.
  static const char* kClassNames[] = {"Perfect", "Good", "Ok", "Bad", "Awful", "Junk"};
  Tools::Init(&assets);
  // Started again from the seed instead of continuing the caller's generator, so the kit figures
  // do not depend on how many numbers the tables before them drew.
  engine::Random random(seed);
  std::string out = "\n### Repair kits: saving in cash (and repair minutes) per condition class\n";
  for (const ToolPtr& tool : Tools::GetItems()) {
    // The cast gives null for other kinds of tool, which have no table here.
    const auto* kit = dynamic_cast<const ToolRepairKitEngine*>(tool.get());
    if (!kit) continue;
    out += fmt::format("\n**{}**: {} {}\n\n| variant |", tool->id, tool->price.amount,
                       tool->price.type == Money::Type::Cash ? "cash" : "premium");
    for (int c = 0; c <= 5; ++c)
      out += fmt::format(" {} {} |", c, kClassNames[c]);
    // Seven columns: the variant name and the six classes written by the loop above. Changing the
    // class range means changing this row too.
    out += "\n|---|---|---|---|---|---|---|\n";
    for (const std::string& carId : kit->carsIds) {
      CarConfigPtr config = CarConfig::Find(assets, carId);
      for (const CarTemplatePtr& t : CarTemplates::GetItemsByCar(carId)) {
        out += "| " + t->id + " |";
        for (int c = 0; c <= 5; ++c) {
          double saving = 0;
          double minutes = 0;
          for (int i = 0; i < samples; ++i) {
            // A new car is generated for each sample and each class, so neighbouring columns
            // compare different cars, and small sample counts make them noisy.
            CarDataPtr car = config->CreateCarData(*t, static_cast<float>(c), conditions, random);
            const ToolEstimate e = EstimateTool(*kit, *car, config->carModel, conditions);
            saving += e.Saving();
            minutes += e.MinutesSaved();
          }
          out += fmt::format(" {:.0f} ({:.0f} min) |", saving / samples, minutes / samples);
        }
        out += "\n";
      }
    }
  }
  return out;
}

}  // namespace

std::string EconomyReport(engine::Assets& assets, int samples, uint64_t seed) {
  static const char* kClassNames[] = {"Perfect", "Good", "Ok", "Bad", "Awful", "Junk"};
  CarTemplates::Init(&assets);
  auto conditions = CarConditions::Find(assets);
  engine::Random random(seed);
  std::string out;
  std::string lastCar;
  for (const CarTemplatePtr& t : CarTemplates::GetItems()) {
    CarConfigPtr config = CarConfig::Find(assets, t->carId);
    // Keyed by id, so the part count in the heading counts distinct ids.
    auto parts = CarTemplateAuthoring::MapParts(config->carModel);
    // The model heading is printed whenever the car id changes from the previous template.
    // Templates of one model must stand next to each other in GetItems, or the heading repeats.
    if (t->carId != lastCar) {
      lastCar = t->carId;
      out += fmt::format("\n### {} ({}), {} parts in the model\n", t->carId, config->year,
                         parts.size());
    }
    // The minimum level is stored counting from zero and shown counting from one: a stored 2
    // prints as level 3.
    out += fmt::format(
        "\n**{}** (order {}, unlock: level {}, {} {} repaired, {} {}) - {} parts, price {}\n",
        t->id, t->order, t->unlockCondition.minLevel + 1, t->unlockCondition.repairedCarsCount,
        t->carId, t->unlockPrice.amount,
        t->unlockPrice.type == Money::Type::Cash ? "cash" : "premium", t->parts.size(), t->price);
    out += fmt::format("- ShowPrices: {}\n",
                       Join(CarTemplateAuthoring::ShowPrices(*t, config->carModel)));
    out += fmt::format("- ShowDifficulty (Body, Chassis, Engine): {}\n\n",
                       Join(CarTemplateAuthoring::ShowDifficulty(*t, config->carModel)));
    out +=
        "| class | buy price | missing | broken | repair time | repair cost | new parts | "
        "scrap | sale when done | margin |\n"
        "|---|---|---|---|---|---|---|---|---|---|\n";
    // Starts at class 1, so class 0 has no row here although the kit tables have a column for it.
    for (int c = 1; c <= 5; ++c) {
      Totals sum;
      double sale = 0;
      double margin = 0;
      for (int i = 0; i < samples; ++i) {
        CarDataPtr car = config->CreateCarData(*t, static_cast<float>(c), *conditions, random);
        // The market's own estimate, without running costs: the plain path of the table.
        const OfferEstimate e = EstimateOffer(*car, *t, config->carModel, 720, 0);
        sum.value += e.buyPrice;
        sum.time += e.repairMinutes;
        sum.missing += e.missingParts;
        sum.broken += e.brokenParts;
        sum.newParts += e.newPartsCost;
        sum.scrap += e.scrapValue;
        sum.repairCost += e.repairCost;
        sale += e.saleWhenDone;
        // The margin column averages the estimate's profitLow; it is not worked out from the other
        // columns.
        margin += e.profitLow;
      }
      double n = samples;
      sale /= n;
      margin /= n;
      out += fmt::format(
          "| {} {} | {:.0f} | {:.1f} | {:.1f} | {:.0f} min | {:.0f} | {:.0f} | {:.0f} | "
          "{:.0f} | {:.0f} |\n",
          c, kClassNames[c], sum.value / n, sum.missing / n, sum.broken / n, sum.time / n,
          sum.repairCost / n, sum.newParts / n, sum.scrap / n, sale, margin);
    }
  }
  out += KitsReport(assets, *conditions, samples, seed);
  return out;
}
