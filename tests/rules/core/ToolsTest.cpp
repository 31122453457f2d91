// Tools: the registry read from the "Tools" folder (a malformed asset is left out with an error
// that names it, the sound ones still load), the engine kit on a car of the shipped minnow
// model (what it fits, repairs and leaves alone), the store's texts, and the content: every
// shipped kit loads and pays for itself on a badly worn car but not on a good one.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "rules/cars/CarConditions.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/RecordToolCar.h"
#include "rules/core/StoreItemInfo.h"
#include "rules/core/ToolEstimate.h"
#include "rules/core/ToolInfo.h"
#include "rules/core/ToolRepairKitEngine.h"
#include "rules/core/Tools.h"
#include "rules/text/Localization.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const char* kShipped = SPANNER_SOURCE_DIR "/assets";

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

std::string Kit(const std::string& id, const std::string& price, const std::string& cars,
                const std::string& extra = "") {
  return R"({"kind": "ToolRepairKitEngine", "id": ")" + id + R"(", "order": 1, "type": 2, )" +
         R"("icon": "Textures/Tools/icon", "price": )" + price + R"(, "carsIds": )" + cars + extra +
         "}";
}

class ToolsAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    Write(dir / "Cars/minnow.json", "{}");
    Write(dir / "Textures/Tools/icon.png", "png");
  }
  void TearDown() override { Tools::Reset(); }

  test::TempDir dir;
};

// Each faulty asset sits beside a sound one: the sound one loads, the faulty one is left out
// with an error that names its asset and what is wrong.
TEST_F(ToolsAssets, AnUnsoundAssetIsLeftOutWithAnErrorNamingIt) {
  struct Case {
    const char* name;
    std::string json;
    const char* says;
  };
  const Case cases[] = {
      {"unknownKind",
       R"({"kind": "ToolRepairKitBody", "id": "unknownKind", "price": {"type": 0, "amount": 5}})",
       "unknown kind \"ToolRepairKitBody\""},
      {"noKind", R"({"id": "noKind"})", "has no \"kind\""},
      {"missingCar", Kit("missingCar", R"({"type": 0, "amount": 500})", R"(["minnow", "zephyr"])"),
       "\"zephyr\", which does not exist"},
      {"noCars", Kit("noCars", R"({"type": 0, "amount": 500})", "[]"), "fits no car"},
      {"plainPrice", Kit("plainPrice", "500", R"(["minnow"])"), "field price: expected an object"},
      {"oddCurrency", Kit("oddCurrency", R"({"type": 3, "amount": 500})", R"(["minnow"])"),
       "currency 3"},
      {"freeKit", Kit("freeKit", R"({"type": 1, "amount": 0})", R"(["minnow"])"), "not above zero"},
      {"textAmount", Kit("textAmount", R"({"type": 0, "amount": "500"})", R"(["minnow"])"),
       "price.amount: expected an integer"},
      {"otherName", Kit("engineKitX", R"({"type": 0, "amount": 500})", R"(["minnow"])"),
       "differs from the asset's name \"otherName\""},
      {"noGroup",
       Kit("noGroup", R"({"type": 0, "amount": 500})", R"(["minnow"])", R"(, "type": 7)"),
       "type 7"},
      {"noIcon",
       Kit("noIcon", R"({"type": 0, "amount": 500})", R"(["minnow"])",
           R"(, "icon": "Textures/Tools/none")"),
       "icon \"Textures/Tools/none\""},
      {"notJson", "{ this is not json", "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir / "Tools");
    Write(dir / "Tools/good.json", Kit("good", R"({"type": 1, "amount": 6})", R"(["minnow"])"));
    Write(dir / (std::string("Tools/") + c.name + ".json"), c.json);
    engine::Assets assets(dir.Path());
    test::LogCapture log;
    Tools::Init(&assets);
    ASSERT_EQ(Tools::GetItems().size(), 1u);
    EXPECT_NE(Tools::GetItem("good"), nullptr);
    EXPECT_EQ(Tools::GetItem(c.name), nullptr);
    ASSERT_EQ(Tools::Errors().size(), 1u) << log.All();
    const std::string& error = Tools::Errors().front();
    EXPECT_NE(error.find(std::string("asset \"Tools/") + c.name + "\""), std::string::npos)
        << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_TRUE(log.Has(engine::LogType::Error, {c.name})) << log.All();
  }
}

TEST_F(ToolsAssets, ToolsComeInStoreOrderAndEqualOrdersByIdWithoutAnyAssets) {
  for (const auto& [id, order] : std::map<std::string, int>{{"c", 2}, {"a", 3}, {"b", 2}, {"d", 1}})
    Write(dir / ("Tools/" + id + ".json"), Kit(id, R"({"type": 0, "amount": 9})", R"(["minnow"])",
                                               R"(, "order": )" + std::to_string(order)));
  engine::Assets assets(dir.Path());
  Tools::Init(&assets);
  std::string ids;
  for (const ToolPtr& t : Tools::GetItems())
    ids += t->id;
  EXPECT_EQ(ids, "dbca");
  EXPECT_TRUE(Tools::Errors().empty());
  // A registry without assets is empty, not an error (a test's own tools go in by hand).
  Tools::Init(nullptr);
  EXPECT_TRUE(Tools::GetItems().empty());
  EXPECT_TRUE(Tools::Errors().empty());
}

// ---- the kit on a minnow --------------------------------------------------------------------

class EngineKit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    assets_ = new engine::Assets(kShipped);
    CarTemplates::Init(assets_);
    Localization::Init(*assets_, LanguageId::English);
  }
  static void TearDownTestSuite() {
    Localization::Reset();
    CarTemplates::Reset();
    delete assets_;
    assets_ = nullptr;
  }
  void SetUp() override {
    kit.id = "engineKitTest";
    kit.type = CarPart::Type::Engine;
    kit.carsIds = {"minnow", "larkspur"};
    config = CarConfig::Find(*assets_, "minnow");
  }
  // A car of the variant: every part perfect but `damages` (worn) and `missing` (left out),
  // with parts of other variants in `extra`.
  CarDataPtr Car(const std::string& variant, const std::map<std::string, float>& damages,
                 const std::vector<std::string>& missing,
                 const std::vector<std::string>& extra = {}) {
    CarDataPtr car = CarTemplates::GetItem(variant)->CreateCarData();
    std::erase_if(car->parts, [&](const CarPartDataPtr& p) {
      return std::find(missing.begin(), missing.end(), p->id) != missing.end();
    });
    for (const std::string& id : extra)
      car->parts.push_back(std::make_shared<CarPartData>(id, 0.0f));
    for (const CarPartDataPtr& p : car->parts)
      if (auto it = damages.find(p->id); it != damages.end()) p->SetDamage(it->second);
    return car;
  }
  std::map<std::string, float> Engine(const CarData& car) {
    std::map<std::string, float> out;
    for (const CarPart* p : config->carModel.Parts())
      if (p->type == CarPart::Type::Engine)
        for (const CarPartDataPtr& d : car.parts)
          if (d->id == p->id) out[d->id] = d->damage;
    return out;
  }

  static engine::Assets* assets_;
  ToolRepairKitEngine kit;
  CarConfigPtr config;
};

engine::Assets* EngineKit::assets_ = nullptr;

TEST_F(EngineKit, FitsTheMissingRepairsTheWornAndLeavesThePerfectAndOtherGroupsAlone) {
  CarDataPtr car = Car("minnowFactory", {{"block", 0.5f}, {"head", 0.3f}, {"hood", 0.6f}},
                       {"airFilter", "battery", "turbo"});
  const CarPartDataPtr block =
      *std::find_if(car->parts.begin(), car->parts.end(),
                    [](const CarPartDataPtr& p) { return p->id == "block"; });
  const size_t before = car->parts.size();
  RecordToolCar target(car, config->carModel);
  ASSERT_TRUE(kit.CanApply(target, 2));
  kit.Apply(ToolInfo{}, target);
  const auto engine = Engine(*car);
  for (const char* id : {"airFilter", "battery", "block", "head", "starter", "intake"}) {
    ASSERT_TRUE(engine.count(id)) << id;
    EXPECT_EQ(engine.at(id), 0.0f) << id;
  }
  // The factory variant has no turbo: the kit adds none. The body is not its group.
  EXPECT_FALSE(engine.count("turbo"));
  EXPECT_FALSE(engine.count("intakeSport"));
  EXPECT_EQ(car->parts.size(), before + 2);
  for (const CarPartDataPtr& p : car->parts)
    if (p->id == "hood") {
      EXPECT_FLOAT_EQ(p->damage, 0.6f);
    }
  // A worn part keeps its record, repaired.
  EXPECT_EQ(block->damage, 0.0f);
}

TEST_F(EngineKit, CarriersComeFirstAndATakenSlotStaysAsItIs) {
  // The head and all it carries are missing; the sport intake fills the intake's slot.
  CarDataPtr car =
      Car("minnowFactory", {},
          {"head", "valveCover", "intake", "airFilter", "exhaustManifold", "ignitionCoil"},
          {"intakeSport"});
  RecordToolCar target(car, config->carModel);
  kit.Apply(ToolInfo{}, target);
  const auto engine = Engine(*car);
  for (const char* id : {"head", "valveCover", "airFilter", "exhaustManifold", "ignitionCoil"})
    EXPECT_TRUE(engine.count(id)) << id;
  EXPECT_FALSE(engine.count("intake")) << "two parts in one slot";
  EXPECT_TRUE(engine.count("intakeSport"));
}

TEST_F(EngineKit, TheVariantDecidesWhatBelongsAndWithoutOneNothingHappens) {
  CarDataPtr rally = Car("minnowRally", {}, {"turbo"});
  RecordToolCar rallyCar(rally, config->carModel);
  kit.Apply(ToolInfo{}, rallyCar);
  EXPECT_TRUE(Engine(*rally).count("turbo"));

  CarDataPtr odd = Car("minnowFactory", {{"block", 0.4f}}, {"battery"});
  odd->templateId = "minnowVanished";
  RecordToolCar oddCar(odd, config->carModel);
  test::LogCapture log;
  kit.Apply(ToolInfo{}, oddCar);
  EXPECT_FALSE(Engine(*odd).count("battery"));
  EXPECT_FLOAT_EQ(Engine(*odd).at("block"), 0.4f);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, {"engineKitTest", "no variant"}));
}

TEST_F(EngineKit, FitsOnlyItsModelsInItsGroupAndNamesThemInTheStore) {
  CarDataPtr car = Car("minnowFactory", {}, {});
  RecordToolCar minnow(car, config->carModel);
  EXPECT_TRUE(kit.CanApply(minnow, 2));
  EXPECT_FALSE(kit.CanApply(minnow, 0));
  EXPECT_FALSE(kit.CanApply(minnow, 1));
  CarDataPtr other = std::make_shared<CarData>(*car);
  other->id = "bramble";
  EXPECT_FALSE(kit.CanApply(RecordToolCar(other, config->carModel), 2));

  EXPECT_EQ(kit.Descr(), "Fits: Minnow, Larkspur");
  EXPECT_EQ(kit.Create()->id, "engineKitTest");
  auto shared = std::make_shared<ToolRepairKitEngine>(kit);
  EXPECT_EQ(StoreItemInfo{shared}.PurchaseDescr(), "Buy .StoreItemTitle_engineKitTest?");
  const ToolInfo owned{shared, kit.Create()};
  EXPECT_EQ(owned.ApplyDescr(), "Use .StoreItemTitle_engineKitTest on this car?");
}

// ---- the shipped kits -----------------------------------------------------------------------

// What a kit saves on average over generated cars of a variant and condition class.
double MeanSaving(const Tool& tool, const CarTemplate& t, const CarConfig& config,
                  const CarConditions& conditions, int condition, engine::Random& random) {
  constexpr int kSamples = 120;
  double sum = 0;
  for (int i = 0; i < kSamples; ++i) {
    CarDataPtr car = config.CreateCarData(t, static_cast<float>(condition), conditions, random);
    sum += EstimateTool(tool, *car, config.carModel, conditions).Saving();
  }
  return sum / kSamples;
}

TEST_F(EngineKit, EveryShippedKitLoadsAndPaysOnABadCarButNotOnAGoodOne) {
  // A premium is worth what ten of them add to a sale (a quarter of a car of about 10 000).
  constexpr double kCashPerPremium = 250;
  Tools::Init(assets_);
  EXPECT_TRUE(Tools::Errors().empty()) << Tools::Errors().front();
  auto conditions = CarConditions::Find(*assets_);
  engine::Random random(11);
  const std::vector<ToolPtr> tools = Tools::GetItems();
  ASSERT_GE(tools.size(), 4u);
  std::set<std::string> fitted;
  for (const ToolPtr& tool : tools) {
    SCOPED_TRACE(tool->id);
    EXPECT_NE(Localization::GetText("StoreItemTitle_" + tool->id)[0], '.');
    const auto* shipped = dynamic_cast<const ToolRepairKitEngine*>(tool.get());
    ASSERT_NE(shipped, nullptr);
    const double price = tool->price.type == Money::Type::Cash
                             ? tool->price.amount
                             : tool->price.amount * kCashPerPremium;
    for (const std::string& carId : shipped->carsIds) {
      fitted.insert(carId);
      CarConfigPtr model = CarConfig::Find(*assets_, carId);
      for (const CarTemplatePtr& t : CarTemplates::GetItemsByCar(carId)) {
        SCOPED_TRACE(t->id);
        // "Good" (1) and "Bad" (3) of the condition classes.
        EXPECT_LT(MeanSaving(*tool, *t, *model, *conditions, 1, random), price);
        const int worn = tool->price.type == Money::Type::Cash ? 3 : 5;
        EXPECT_GT(MeanSaving(*tool, *t, *model, *conditions, worn, random), price);
      }
    }
  }
  // Every car model has a kit of its own.
  for (const std::string& path : assets_->ListFolder("Cars"))
    EXPECT_TRUE(fitted.count(path.substr(5))) << path;
  Tools::Reset();
}

}  // namespace
