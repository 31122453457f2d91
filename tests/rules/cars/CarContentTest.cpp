// The shipped car content: every model, template, condition class, material and title.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "rules/cars/CarConditions.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarModel.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/text/Localization.h"
#include "support/LocalizationTestSupport.h"
#include "support/LogCapture.h"

namespace {

// Checks the content in the source tree's assets folder and not the code that reads it. Models()
// turns the Cars folder into model ids, and each test walks those ids, with their templates, parts
// or nodes, and compares them with the other assets they refer to: condition classes, materials,
// sounds and texts. The template registry and the texts are static state, so they are set up and
// dropped around each test. Most bounds are minimums, which lets content grow without a change
// here.
class CarContentTest : public ::testing::Test {
 protected:
  void SetUp() override { CarTemplates::Init(&assets_); }
  // Runs before assets_ is destroyed, so the registry lets go of it in time. Only the title test
  // loads texts, but the reset is made for all.
  void TearDown() override {
    CarTemplates::Reset();
    Localization::Reset();
  }
  std::vector<std::string> Models() const {
    std::vector<std::string> ids;
    for (const std::string& name : assets_.ListFolder("Cars"))
      ids.push_back(name.substr(5));
    return ids;
  }
  engine::Assets assets_{std::string(SPANNER_SOURCE_DIR) + "/assets"};
};

TEST_F(CarContentTest, ModelsAndTemplatesLoadWithoutErrors) {
  test::LogCapture log;
  EXPECT_TRUE(CarTemplates::Errors().empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.All();
  ASSERT_GE(Models().size(), 3u);
  // Gathered over all models and checked once at the end: no single model has to have a part
  // mounted on two others, but the content as a whole must.
  bool twoParents = false;
  for (const std::string& id : Models()) {
    CarConfigPtr config = CarConfig::Find(assets_, id);
    EXPECT_TRUE(config->Errors().empty()) << id;
    auto parts = config->carModel.Parts();
    EXPECT_GE(parts.size(), 30u) << id;
    // Indexed by the part type's number, so it relies on the types being 0, 1 and 2.
    int perType[3] = {};
    std::map<std::string, int> parents;
    for (const CarPart* p : parts) {
      ++perType[static_cast<int>(p->type)];
      EXPECT_GT(p->price, 0) << id << " " << p->id;
      for (const std::string& child : p->childs)
        ++parents[child];
    }
    for (int count : perType)
      EXPECT_GE(count, 8) << id;
    for (const auto& [child, count] : parents)
      twoParents |= count > 1;
    EXPECT_GE(CarTemplates::GetItemsByCar(id).size(), 2u) << id;
    // Strictly greater, because an empty range would give rate 0 for every clearence.
    EXPECT_GT(config->clearenceRange.y, config->clearenceRange.x) << id;
  }
  EXPECT_TRUE(twoParents);
}

TEST_F(CarContentTest, ConditionsCoverEveryGroupAndWorseCarsAreWorse) {
  test::LogCapture log;
  auto conditions = CarConditions::Find(assets_);
  EXPECT_TRUE(conditions->Check().empty());
  // A group without an entry would quietly get the default repair time, so the absence has to be
  // looked for here.
  std::set<std::string> groups;
  for (const auto& g : conditions->partGroups)
    groups.insert(g.partGroupId);
  // One generator runs through all models and templates, so adding or removing one shifts the
  // draws of those that follow.
  engine::Random random(17);
  for (const std::string& id : Models()) {
    CarConfigPtr config = CarConfig::Find(assets_, id);
    for (const CarPart* p : config->carModel.Parts())
      EXPECT_TRUE(groups.count(p->groupId)) << id << " " << p->groupId;
    for (const CarTemplatePtr& t : CarTemplates::GetItemsByCar(id)) {
      // Starts above any sum reached here, so that class 1 passes and sets the mark for class 2.
      double lastValue = 1e9;
      double lastPresent = 1e9;
      for (int c = 1; c <= 5; ++c) {
        double value = 0;
        double present = 0;
        // Single cars vary too much to compare; the sums over 60 cars must fall in value from
        // class to class, while the number of parts may also stay equal.
        for (int i = 0; i < 60; ++i) {
          CarDataPtr car = config->CreateCarData(*t, static_cast<float>(c), *conditions, random);
          value += car->price;
          present += static_cast<double>(car->parts.size());
          ASSERT_EQ(car->condition, c);
        }
        EXPECT_LT(value, lastValue) << t->id << " class " << c;
        EXPECT_LE(present, lastPresent) << t->id << " class " << c;
        lastValue = value;
        lastPresent = present;
      }
    }
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.All();
}

TEST_F(CarContentTest, EveryMaterialSlotHasAMaterial) {
  auto materials = assets_.Config<MaterialManager>(MaterialManager::PATH);
  EXPECT_TRUE(materials->Check().empty());
  EXPECT_GE(materials->ColorTypesCount(), 2);
  for (const std::string& id : Models()) {
    // Nothing here holds the CarConfigPtr, so the node pointers rely on assets_ keeping the config
    // loaded. The stack visits every node, with or without a part.
    std::vector<const CarNode*> stack{&CarConfig::Find(assets_, id)->carModel};
    while (!stack.empty()) {
      const CarNode* node = stack.back();
      stack.pop_back();
      for (const CarMeshPrimitive& m : node->meshes)
        EXPECT_NE(materials->FindMaterial(m.material), nullptr)
            << id << " " << node->name << " " << m.material;
      for (const CarNode& child : node->children)
        stack.push_back(&child);
    }
  }
}

TEST_F(CarContentTest, EveryEngineSoundIsAShippedClip) {
  int engines = 0;
  for (const std::string& id : Models()) {
    std::vector<const CarNode*> stack{&CarConfig::Find(assets_, id)->carModel};
    while (!stack.empty()) {
      const CarNode* node = stack.back();
      stack.pop_back();
      if (node->engine) {
        ++engines;
        // Either format will do for a clip, and both sounds of each engine are looked up.
        for (const std::string& clip : {node->engine->starterSound, node->engine->engineSound}) {
          const bool shipped = std::filesystem::exists(assets_.PathOf(clip, ".wav")) ||
                               std::filesystem::exists(assets_.PathOf(clip, ".ogg"));
          EXPECT_TRUE(shipped) << id << " names the missing clip \"" << clip << "\"";
        }
      }
      for (const CarNode& child : node->children)
        stack.push_back(&child);
    }
  }
  EXPECT_GE(engines, static_cast<int>(Models().size()));
}

TEST_F(CarContentTest, EveryModelVariantAndPartHasATitleInEveryShippedLanguage) {
  const std::vector<LanguageId> languages = ShippedLanguages(assets_);
  // Without this an empty list would let the test pass with nothing checked.
  ASSERT_FALSE(languages.empty());
  for (LanguageId language : languages) {
    ASSERT_TRUE(Localization::Init(assets_, language));
    for (const std::string& id : Models()) {
      EXPECT_TRUE(Localization::Has(id)) << LanguageName(language) << " " << id;
      for (const CarPart* p : CarConfig::Find(assets_, id)->carModel.Parts())
        EXPECT_TRUE(Localization::Has(p->id)) << LanguageName(language) << " " << p->id;
      for (const CarTemplatePtr& t : CarTemplates::GetItemsByCar(id))
        if (!t->factory) {
          EXPECT_TRUE(Localization::Has(t->id)) << LanguageName(language) << " " << t->id;
        }
    }
  }
}

}  // namespace
