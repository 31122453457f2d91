// carmodels: writes the game's car content from the descriptions in Models.cpp.
//   carmodels [--assets DIR] [--check]
// Writes Cars/<id>.json, CarTemplates/<variant>.json (parts, price and difficulties worked out
// by the authoring operations), CarMaterials.json, the partGroups of CarConditions.json (the
// condition classes there are kept as they are), and merges the titles of models, variants and
// parts into Localization/English.json, Russian.json and German.json (other texts and their
// order kept). With --check it writes nothing and fails, naming each file, when a committed file
// differs from what it would write.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "carauthor/CarTemplateAuthoring.h"
#include "carmodels/Builder.h"
#include "carmodels/Texts.h"
#include "engine/storage/JsonRecord.h"
#include "rules/cars/CarConditions.h"
#include "rules/cars/CarModel.h"
#include "rules/cars/MaterialManager.h"
#include "rules/records/ConditionPalette.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Turns a record into a JSON value by way of its text form, so that it can be nested in a larger
// document or have single fields picked out. With exceptions off, unreadable text gives a
// discarded value instead of a throw.
template <class T>
Json Record(const T& record) {
  return Json::parse(engine::json::ToJson(record), nullptr, false);
}

// --check: compare with the committed files instead of writing them.
bool checkOnly = false;

// Binary mode keeps line endings as they are, which the byte-for-byte comparison in Write depends
// on. A file that can't be opened reads as an empty string, so callers that must tell the two
// apart test for existence first.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The one way out to disk for all output, so the --check switch is obeyed here alone. False means
// a difference in check mode and a failed write otherwise; callers count either as a problem and
// carry on.
bool Write(const fs::path& path, const std::string& text) {
  if (checkOnly) {
    // A missing file counts as different, even if the expected text were empty.
    if (fs::exists(path) && Read(path) == text) return true;
    std::fprintf(stderr, "%s differs from what carmodels writes\n", path.string().c_str());
    return false;
  }
  // Needed for a fresh asset folder, where opening a file in a directory that doesn't exist would
  // fail.
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file) std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
  return static_cast<bool>(file);
}

// Shorthand for one material: colour, then metallic, then gloss. Alpha comes last so that opaque
// materials can leave it out.
CarMaterial M(const char* name, float r, float g, float b, float metallic, float gloss,
              float a = 1) {
  return {name, {r, g, b, a}, metallic, gloss, {}};
}

MaterialManager Materials() {
  MaterialManager m;
  m.bodyMat = M("Body", 1, 1, 1, 0.3f, 0.7f);
  m.windowsMat = M("Windows", 0.15f, 0.2f, 0.25f, 0, 0.95f, 0.55f);
  m.wheelsMat = M("Wheels", 0.75f, 0.75f, 0.78f, 0.8f, 0.6f);
  // How wear looks on a fitted part: dull and dusty, then rusting, then rotten. The bright
  // highlights are the status materials, shown only while the status colouring is on.
  m.conditionMaterials = {M("ConditionGood", 0.55f, 0.56f, 0.55f, 0.1f, 0.35f),
                          M("ConditionNormal", 0.62f, 0.55f, 0.44f, 0.05f, 0.18f),
                          M("ConditionBad", 0.55f, 0.32f, 0.17f, 0.05f, 0.1f),
                          M("ConditionBroken", 0.33f, 0.17f, 0.1f, 0, 0.05f)};
  // The status colouring takes the condition palette, which colour-blind players can tell apart.
  auto status = [](const char* name, CarPartCondition::Type type) {
    // Taken from the palette rather than written as numbers, so a change of palette reaches this
    // file on the next run.
    const engine::Color c = condition_palette::Of(type);
    return M(name, c.r, c.g, c.b, 0, 0.2f);
  };
  m.statusMaterials = {status("StatusGood", CarPartCondition::Type::Good),
                       status("StatusNormal", CarPartCondition::Type::Normal),
                       status("StatusBad", CarPartCondition::Type::Bad),
                       status("StatusBroken", CarPartCondition::Type::Broken)};
  m.lockedMaterial = M("Locked", 0.08f, 0.08f, 0.1f, 0, 0.2f);
  // Gloss, metallic, pearl and matte: what the paintshop's colour types name.
  m.bodyMatSettings = {{0, 0.62f}, {0.85f, 0.74f}, {0.45f, 0.93f}, {0, 0.05f}};
  // Copied from the materials set above, so these two lines must stay below them.
  m.defaultWindowsColor = m.windowsMat.color;
  m.defaultWheelsColor = m.wheelsMat.color;
  // Models refer to these by name. Renaming or removing one that a mesh or bolt still uses makes
  // main report "no material" for that model.
  m.materials = {
      M("Chrome", 0.9f, 0.9f, 0.92f, 1, 0.9f),
      M("Rubber", 0.06f, 0.06f, 0.06f, 0, 0.2f),
      M("Plastic", 0.12f, 0.12f, 0.13f, 0, 0.3f),
      M("Metal", 0.55f, 0.56f, 0.58f, 0.8f, 0.5f),
      M("DarkMetal", 0.22f, 0.22f, 0.24f, 0.6f, 0.35f),
      M("CastIron", 0.3f, 0.26f, 0.24f, 0.5f, 0.2f),
      M("EngineBlock", 0.42f, 0.44f, 0.46f, 0.5f, 0.4f),
      M("EngineAccent", 0.6f, 0.08f, 0.06f, 0.2f, 0.7f),
      M("Interior", 0.25f, 0.2f, 0.17f, 0, 0.25f),
      M("HeadLight", 0.95f, 0.95f, 0.85f, 0.2f, 0.95f),
      M("TailLight", 0.75f, 0.05f, 0.05f, 0.1f, 0.9f),
      M("Plate", 0.95f, 0.95f, 0.9f, 0, 0.4f),
      M("Underbody", 0.15f, 0.15f, 0.15f, 0.2f, 0.2f),
      M("Caliper", 0.7f, 0.1f, 0.08f, 0.3f, 0.6f),
      M("Spring", 0.75f, 0.6f, 0.1f, 0.4f, 0.5f),
      M("Radiator", 0.3f, 0.3f, 0.32f, 0.7f, 0.4f),
      M("Battery", 0.1f, 0.1f, 0.12f, 0, 0.4f),
      M("TerminalRed", 0.8f, 0.1f, 0.1f, 0.2f, 0.5f),
      M("Shadow", 0, 0, 0, 0, 0, 0.5f),
      M("Jack", 0.9f, 0.6f, 0.1f, 0.3f, 0.5f),
      M("Bolt", 0.7f, 0.7f, 0.72f, 0.9f, 0.6f),
      M("BoltActive", 0.2f, 0.85f, 0.3f, 0, 0.5f),
      M("BoltInactive", 0.9f, 0.2f, 0.2f, 0, 0.5f),
  };
  return m;
}

// Walks the node and all its descendants and adds each material name they use. The set drops
// repeats, so a missing material is reported once per model and not once per mesh.
void CollectMaterials(const CarNode& node, std::set<std::string>& out) {
  for (const CarMeshPrimitive& m : node.meshes)
    out.insert(m.material);
  // A bolt names two further materials, one for each of its states, which don't appear among the
  // meshes.
  if (node.bolt) {
    out.insert(node.bolt->active);
    out.insert(node.bolt->inactive);
  }
  for (const CarNode& child : node.children)
    CollectMaterials(child, out);
}

// Starting values for the condition classes, used only when CarConditions.json is missing or isn't
// a JSON object. Once the file exists, editing these rows changes nothing in it.
CarConditions DefaultConditions() {
  CarConditions c;
  c.conditions = {{CarCondition::Type::Perfect, {95, 5, 0, 0, 0}},
                  {CarCondition::Type::Good, {50, 40, 10, 0, 0}},
                  {CarCondition::Type::Ok, {25, 45, 25, 5, 2}},
                  {CarCondition::Type::Bad, {10, 35, 35, 15, 6}},
                  {CarCondition::Type::Awful, {5, 20, 40, 25, 12}},
                  {CarCondition::Type::Junk, {0, 10, 35, 40, 22}}};
  return c;
}

// Adds or updates the given texts in a language file, one item per line, other items kept in
// their order.
bool MergeTexts(const fs::path& path,
                const std::vector<std::pair<std::string, std::string>>& texts) {
  // A missing or malformed file gives a discarded value here, which the next test turns into an
  // error before anything is written.
  Json file = Json::parse(Read(path), nullptr, false);
  if (file.is_discarded() || !file.contains("items") || !file["items"].is_array()) {
    std::fprintf(stderr, "%s is not a language file; texts not merged\n", path.string().c_str());
    return false;
  }
  Json& items = file["items"];
  // Maps each key to its position in the array. If the file holds a key twice, emplace keeps the
  // first position, so only that item is updated. Items without a string key are left out of the
  // index but still written back.
  std::map<std::string, size_t> index;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].contains("key") && items[i]["key"].is_string())
      index.emplace(items[i]["key"].get<std::string>(), i);
  for (const auto& [key, value] : texts) {
    if (auto it = index.find(key); it != index.end()) {
      // Only the value changes; the item keeps its place and its other fields.
      items[it->second]["value"] = value;
    } else {
      // The size before the push is the position the new item will get: with 10 items, the new one
      // is number 10. Indexing it at once means a key repeated in texts updates this item instead
      // of adding a second, so the last text wins.
      index.emplace(key, items.size());
      items.push_back(Json{{"key", key}, {"value", value}});
    }
  }
  // Written by hand because dump would put either everything on one line or each field on its own.
  // One item per line keeps diffs readable. The file is rebuilt from the items array alone.
  std::string out = "{\"items\": [\n";
  for (size_t i = 0; i < items.size(); ++i) {
    out += "  {";
    bool first = true;
    for (auto it = items[i].begin(); it != items[i].end(); ++it) {
      out += (first ? "" : ", ") + Json(it.key()).dump() + ": " +
             it.value().dump(-1, ' ', false, Json::error_handler_t::replace);
      first = false;
    }
    out += i + 1 < items.size() ? "},\n" : "}\n";
  }
  out += "]}\n";
  return Write(path, out);
}

}  // namespace

// Builds the models first, since that loop gathers the part ids, repair times and titles which the
// shared files after it are written from. Problems are counted rather than ending the run, so one
// run lists them all. Exit codes: 0 for success, 1 for problems, 2 for wrong arguments.
int main(int argc, char** argv) {
  fs::path root = SPANNER_DEFAULT_ASSET_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An --assets without a folder after it fails this test and ends in the usage message.
    if (a == "--assets" && i + 1 < argc) {
      root = argv[++i];
    } else if (a == "--check") {
      checkOnly = true;
    } else {
      std::fprintf(stderr, "usage: carmodels [--assets DIR] [--check]\n");
      return 2;
    }
  }
  MaterialManager materials = Materials();
  // Shared by all models: each BuildModel call gets the same map, and it is written as partGroups
  // at the end.
  std::map<std::string, int> repairMinutes;
  std::vector<std::pair<std::string, std::string>> english;
  std::vector<std::pair<std::string, std::string>> russian;
  std::vector<std::pair<std::string, std::string>> german;
  std::set<std::string> partIds;
  int problems = 0;
  auto fail = [&](const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    ++problems;
  };

  // A model that fails a check is still written, so its file can be looked at; the exit code tells
  // that something is wrong.
  for (const ModelPlan& plan : GameModels()) {
    CarNode model = BuildModel(plan, repairMinutes);
    for (const std::string& error : CarModel::Check(model, plan.id))
      fail(plan.id + ": " + error);
    std::set<std::string> used;
    CollectMaterials(model, used);
    for (const std::string& name : used)
      if (!materials.FindMaterial(name)) fail(plan.id + ": no material \"" + name + "\"");

    // The ordered JSON type writes fields in the order they are set. Moving these lines changes
    // the file's bytes and makes --check fail until the files are written anew.
    Json config;
    config["height"] = plan.roofY;
    config["year"] = plan.year;
    config["carModel"] = Json::parse(NodeToText(model, -1), nullptr, false);
    config["clearenceRange"] = Json{{"x", plan.clearenceLow}, {"y", plan.clearenceHigh}};
    config["mileageCurve"] = Record(plan.mileage);
    if (!Write(root / "Cars" / (plan.id + ".json"), config.dump(1) + "\n")) ++problems;

    // The three lists are filled side by side with the same keys, so each language file gets the
    // same set of items.
    english.emplace_back(plan.id, plan.titleEn);
    russian.emplace_back(plan.id, plan.titleRu);
    german.emplace_back(plan.id, plan.titleDe);
    // A set, since models share parts: each id gets its title once, and new titles are added in
    // sorted order whatever the order of the models.
    for (const CarPart* part : model.Parts())
      partIds.insert(part->id);

    for (const VariantPlan& v : plan.variants) {
      CarTemplate t;
      // The id is also the file name: "minnow" with the suffix "Factory" gives "minnowFactory".
      t.id = plan.id + v.suffix;
      t.carId = plan.id;
      t.order = v.order;
      t.factory = v.suffix == "Factory";
      t.color = v.color;
      t.clearence = v.clearence;
      // A premium price above zero wins and the cash price is then ignored; otherwise the car
      // costs cash.
      t.unlockPrice =
          v.unlockPremium > 0 ? Money::Premium(v.unlockPremium) : Money::Cash(v.unlockCash);
      t.unlockCondition = {v.minLevel, v.repairedCars};
      // Starts from the model's parts, from which the variant then leaves some out.
      CarTemplateAuthoring::FillParts(t, model);
      for (const std::string& id : v.without) {
        auto it = std::find(t.parts.begin(), t.parts.end(), id);
        // Catches a misspelt id, which would otherwise leave the part in without a word. An id
        // listed twice is reported too if the first pass removed its only entry.
        if (it == t.parts.end())
          fail(t.id + ": leaves out \"" + id + "\", which the model lacks");
        else
          t.parts.erase(it);
      }
      // Must follow the removals, so that what is worked out from the parts matches the final
      // list.
      CarTemplateAuthoring::Refresh(t, model);
      for (const std::string& error : CarModel::CheckTemplate(model, t))
        fail(error);
      if (!Write(root / "CarTemplates" / (t.id + ".json"), CarTemplateAuthoring::ToText(t)))
        ++problems;
      // A factory variant gets no title of its own; the model's title is already listed under the
      // model id.
      if (!t.factory) {
        english.emplace_back(t.id, v.titleEn);
        russian.emplace_back(t.id, v.titleRu);
        german.emplace_back(t.id, v.titleDe);
      }
    }
  }

  const auto& titles = PartTitles();
  // Goes by the ids the models use, so a title in the table that no model needs never reaches the
  // language files.
  for (const std::string& id : partIds) {
    auto it = titles.find(id);
    if (it == titles.end()) {
      fail("part \"" + id + "\" has no title");
      continue;
    }
    english.emplace_back(id, it->second.en);
    russian.emplace_back(id, it->second.ru);
    german.emplace_back(id, it->second.de);
  }

  {
    Json materialsJson = Record(materials);
    if (!Write(root / "CarMaterials.json", materialsJson.dump(1) + "\n")) ++problems;
  }
  {
    // The condition classes are designer data: kept when the file has them.
    fs::path path = root / "CarConditions.json";
    // A missing file gives null and a broken one a discarded value. Neither is an object, so both
    // take the defaults below.
    Json conditions = fs::exists(path) ? Json::parse(Read(path), nullptr, false) : Json();
    if (!conditions.is_object()) {
      CarConditions defaults = DefaultConditions();
      conditions = Json::object();
      conditions["defaultRepairTime"] = defaults.defaultRepairTime;
      conditions["conditions"] = Record(defaults)["conditions"];
    }
    // Built afresh each time, so a part group that no model uses any more disappears from the
    // file. The map is sorted, which keeps the order stable between runs.
    Json groups = Json::array();
    for (const auto& [group, minutes] : repairMinutes)
      groups.push_back(Json{{"partGroupId", group}, {"repairTime", minutes}});
    // Replaces this one field; all others in the file, the condition classes among them, stay as
    // read.
    conditions["partGroups"] = groups;
    if (!Write(path, conditions.dump(1) + "\n")) ++problems;
  }
  // Pointers, so the pairs don't copy the text lists.
  for (const auto& [language, texts] :
       {std::pair{"English", &english}, std::pair{"Russian", &russian},
        std::pair{"German", &german}}) {
    fs::path path = root / "Localization" / (std::string(language) + ".json");
    // Language files are extended but not created. A missing one counts as a problem, and the
    // remaining languages are still merged.
    if (!fs::exists(path)) {
      fail(path.string() + " does not exist; titles not merged");
      continue;
    }
    if (!MergeTexts(path, *texts)) ++problems;
  }
  return problems == 0 ? 0 : 1;
}
