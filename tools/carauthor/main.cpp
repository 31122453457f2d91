// carauthor: keeps the car templates in step with their models.
//   carauthor [--assets DIR] --write    recompute every template's price and difficulties
//                                       from its model and rewrite the asset
//   carauthor [--assets DIR] --check    report templates that disagree with their models
//   carauthor [--assets DIR] --fill ID  set template ID's parts to all parts of its model
//   carauthor [--assets DIR] --report [SAMPLES]   print the economy table
// Run --write whenever a model changes (the model generator does it for you).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "carauthor/CarTemplateAuthoring.h"
#include "carauthor/EconomyReport.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: carauthor [--assets DIR] (--write | --check | --fill ID | --report "
               "[SAMPLES])\n");
  return 2;
}

bool WriteTemplate(engine::Assets& assets, const std::string& name, const CarTemplate& t) {
  std::filesystem::path path = assets.PathOf(name, ".json");
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << CarTemplateAuthoring::ToText(t);
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string root = SPANNER_DEFAULT_ASSET_DIR;
  std::string command;
  std::string argument;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--assets" && i + 1 < argc) {
      root = argv[++i];
    } else if (a == "--write" || a == "--check" || a == "--report" || a == "--fill") {
      command = a;
      if ((a == "--fill" || a == "--report") && i + 1 < argc && argv[i + 1][0] != '-')
        argument = argv[++i];
    } else {
      return Usage();
    }
  }
  if (command.empty() || (command == "--fill" && argument.empty())) return Usage();
  engine::Assets assets(root);

  if (command == "--report") {
    int samples = argument.empty() ? 400 : std::atoi(argument.c_str());
    std::fputs(EconomyReport(assets, samples > 0 ? samples : 400, 20240601).c_str(), stdout);
    return 0;
  }

  int problems = 0;
  for (const std::string& name : assets.ListFolder(CarTemplates::FOLDER)) {
    std::string error;
    CarTemplate t = *assets.Config<CarTemplate>(name, &error);
    if (!error.empty()) {
      ++problems;
      continue;
    }
    CarConfigPtr config = CarConfig::Find(assets, t.carId);
    if (command == "--check") {
      for (const std::string& line : CarTemplateAuthoring::Compare(t, config->carModel)) {
        std::fprintf(stderr, "%s\n", line.c_str());
        ++problems;
      }
      continue;
    }
    if (command == "--fill") {
      if (t.id != argument) continue;
      CarTemplateAuthoring::FillParts(t, config->carModel);
    }
    CarTemplateAuthoring::Refresh(t, config->carModel);
    if (!WriteTemplate(assets, name, t)) ++problems;
  }
  return problems == 0 ? 0 : 1;
}
