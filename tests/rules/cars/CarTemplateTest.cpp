// Car templates, the per-model configuration and the template registry with its content
// checks.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Assets.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarModel.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/text/Localization.h"
#include "support/CarFixtures.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// The first tests build templates, configs and models by hand and call their methods directly; the
// RegistryTest ones write JSON files to a temporary folder and load them through engine::Assets.
// Content checks return lists of messages, which the tests join into one string and search for
// fragments, so neither the order of the messages nor additional ones matter there. Texts,
// materials and the template registry are static, so whichever test sets one also resets it.
class LocalizedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_ = std::make_unique<engine::Assets>(std::string(SPANNER_SOURCE_DIR) + "/assets");
    Localization::Init(*assets_, LanguageId::English);
  }
  // Drops the static texts while assets_ still exists, and keeps English from reaching the tests
  // that follow.
  void TearDown() override { Localization::Reset(); }
  std::unique_ptr<engine::Assets> assets_;
};

TEST_F(LocalizedTest, TitlesAndLockedTitles) {
  CarTemplate t;
  t.id = "minnowSport";
  t.carId = "minnow";
  // Level 4 and three restored cars. Levels count from 0 here, while the text shown to the player
  // counts from 1.
  t.unlockCondition = {4, 3};
  EXPECT_EQ(t.Title(), Localization::GetText("minnowSport"));
  EXPECT_EQ(t.CarTitle(), Localization::GetText("minnow"));
  // The same template as a factory variant takes the model's title in place of its own.
  t.factory = true;
  EXPECT_EQ(t.Title(), Localization::GetText("minnow"));
  EXPECT_NE(t.Title(), t.id);
  // The level is tested first: 2 is below 4, and 4 is shown as level 5. On the next line level 4
  // is reached, so the text turns to the cars, 1 of 3.
  EXPECT_EQ(t.GetLockedTitle(2, 0), "Unlocks at level 5");
  EXPECT_EQ(t.GetLockedTitle(4, 1), "Restore " + Localization::GetText("minnow") + ": 1/3");
}

TEST(CarTemplateTest, UnlockTestsAreInclusive) {
  CarTemplate t;
  // Both limits are reached by equality: level 4 and three cars are enough, one less is not.
  t.unlockCondition = {4, 3};
  EXPECT_FALSE(t.LevelReady(3));
  EXPECT_TRUE(t.LevelReady(4));
  EXPECT_FALSE(t.CarsReady(2));
  EXPECT_TRUE(t.CarsReady(3));
}

TEST(CarTemplateTest, PartsDifficultyKeepsTheFirstOfARepeatedId) {
  CarTemplate t;
  t.partsDifficulty = {{"a", 3}, {"b", 1}, {"a", 7}};
  auto map = t.GetPartsDifficulty();
  // Checked before the lookup, since map["a"] would itself add an entry that is not there.
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map["a"], 3);
}

TEST(CarTemplateTest, OrderingSortsByOrderAndPutsMissingTemplatesLast) {
  auto make = [](const char* id, int order) {
    auto t = std::make_shared<CarTemplate>();
    t->id = id;
    t->order = order;
    // Converted to CarTemplatePtr so that the list can mix these with nullptr.
    return CarTemplatePtr(t);
  };
  // A list built from stored ids holds a null where a variant has left the content.
  std::vector<CarTemplatePtr> list = {make("c", 3), nullptr, make("a", 1), nullptr, make("b", 2)};
  std::vector<CarTemplatePtr>& sorted = CarTemplates::GetOrderedTemplates(list);
  // Compares addresses: the caller's own vector is sorted in place and handed back, not a copy.
  EXPECT_EQ(&sorted, &list);
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0]->id, "a");
  EXPECT_EQ(list[1]->id, "b");
  EXPECT_EQ(list[2]->id, "c");
  EXPECT_EQ(list[3], nullptr);
  EXPECT_EQ(list[4], nullptr);
}

TEST(CarTemplateTest, PristineCarHasEveryPartUndamagedAndTheDefaultColours) {
  auto materials = std::make_shared<MaterialManager>();
  materials->defaultWindowsColor = {0.1f, 0.2f, 0.3f, 0.5f};
  materials->defaultWheelsColor = {0.9f, 0.8f, 0.7f, 1};
  // Has to come before CreateCarData, which takes the window and wheel colours from this instance.
  MaterialManager::SetInstance(materials);
  CarTemplate t;
  t.id = "xFactory";
  t.carId = "x";
  t.color = {1, 0, 0, 1};
  t.clearence = 0.04f;
  t.parts = {"a", "b", "c"};
  CarDataPtr car = t.CreateCarData();
  // Done as soon as the car exists, so that a failing ASSERT below cannot leave the instance to
  // other tests. The local pointer keeps the colours readable for the comparisons.
  MaterialManager::Reset();
  EXPECT_EQ(car->id, "x");
  EXPECT_EQ(car->templateId, "xFactory");
  EXPECT_EQ(car->color, t.color);
  EXPECT_EQ(car->windowsColor, materials->defaultWindowsColor);
  EXPECT_EQ(car->wheelsColor, materials->defaultWheelsColor);
  EXPECT_EQ(car->clearence, 0.04f);
  // One sum for four fields, each of which starts at zero in a new car.
  EXPECT_EQ(car->condition + car->mileage + car->price + car->time, 0);
  ASSERT_EQ(car->parts.size(), 3u);
  // The car's parts follow the order of the template's list.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(car->parts[i]->id, t.parts[i]);
    EXPECT_EQ(car->parts[i]->damage, 0);
  }
}

TEST(CarConfigTest, MileageRoundsHalfToEvenAndClearenceRateClamps) {
  CarConfig c;
  // Read exactly at the keys, where the curve gives 12.5 and 13.5; the halves go to the even
  // neighbours 12 and 14.
  c.mileageCurve = engine::Curve({{0, 0, 0, 0}, {2.5f, 12.5f, 0, 0}, {3.5f, 13.5f, 0, 0}});
  EXPECT_EQ(c.GetMileage(2.5f), 12);
  EXPECT_EQ(c.GetMileage(3.5f), 14);
  // The rate is the place within the range: 0.05 lies 0.15 above the lower end of a range 0.2
  // wide, which gives 0.75. Values outside it stop at 0 and 1.
  c.clearenceRange = {-0.1f, 0.1f};
  EXPECT_EQ(c.GetClearenceRate(-1), 0);
  EXPECT_EQ(c.GetClearenceRate(1), 1);
  EXPECT_FLOAT_EQ(c.GetClearenceRate(0.05f), 0.75f);
  c.clearenceRange = {0.2f, 0.2f};
  EXPECT_EQ(c.GetClearenceRate(0.2f), 0);  // an empty range is not a division by zero
}

TEST(CarModelTest, PartsInDepthFirstOrderIncludingInactiveNodes) {
  // The last argument names the parts mounted on this one, by id. That is separate from the node
  // tree, which the children vectors below build.
  CarNode a = test::PartNode("A", CarPart::Type::Body, "a", 1, {"B"});
  CarNode b = test::PartNode("B", CarPart::Type::Body, "b", 1, {"C"});
  CarNode c = test::PartNode("C", CarPart::Type::Body, "c", 1);
  c.active = false;
  CarNode holder;  // a plain node between parts
  holder.name = "holder";
  // Children are held by value, so each push_back copies. The tree has to be built from the inside
  // out: a child added to b after b went into a would be lost.
  holder.children.push_back(c);
  b.children.push_back(holder);
  a.children.push_back(b);
  CarNode model = test::Model("car", {a, test::PartNode("D", CarPart::Type::Chassis, "a", 1)});
  std::vector<std::string> ids;
  for (const CarPart* p : model.Parts())
    ids.push_back(p->id);
  // C is found although it is inactive and hangs under a node without a part; D comes last as the
  // second child of the root.
  EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "C", "D"}));
  // Slot "a" is shared by a body and a chassis part: not alternatives, and reported.
  auto errors = CarModel::Check(model, "car");
  // Exactly one message, so the inactive node and the plain holder are accepted without complaint.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("groupId \"a\" is shared by parts of different types"),
            std::string::npos);
}

TEST(CarModelTest, CheckFindsBrokenModels) {
  // A carries B and B carries A, a loop that ends with A mounted on itself; "ghost" is in no node.
  CarNode a = test::PartNode("A", CarPart::Type::Body, "a", 1, {"B", "ghost"});
  CarNode b = test::PartNode("B", CarPart::Type::Body, "b", 1, {"A"});
  CarNode twin = test::PartNode("A", CarPart::Type::Body, "t", 1);
  // Renamed so that only the part id repeats, not the node name.
  twin.name = "twin";
  CarNode carrier = test::PartNode("E", CarPart::Type::Body, "e", 1, {"F"});
  // Two carriers for one part are allowed in general; it is this flag on E that makes F's second
  // carrier, G, an error.
  carrier.part->parentChilds = true;
  CarNode other = test::PartNode("G", CarPart::Type::Body, "g", 1, {"F"});
  CarNode f = test::PartNode("F", CarPart::Type::Body, "f", 1);
  f.meshes.clear();
  CarNode odd = test::PartNode("H", CarPart::Type::Body, "h", 1);
  // A number outside the enum, as a cast from content could give.
  odd.part->type = static_cast<CarPart::Type>(7);
  CarNode stray;
  stray.name = "stray";
  // Placed directly under the root, so no part is above it.
  stray.bolt = std::make_shared<CarNodeBolt>();
  CarNode model = test::Model("car", {a, b, twin, carrier, other, f, odd, stray});
  // Changed after the model was built, so it no longer matches the "car" that Check is given.
  model.name = "wrong";
  model.car->hoods = {"A"};  // a node without an opener
  model.car->workshopPoints.resize(2);
  std::string all;
  // One pass has to report all of these: a fault found early must not hide the later ones.
  for (const auto& e : CarModel::Check(model, "car"))
    all += e + "\n";
  for (const char* expected :
       {"root node is named \"wrong\" instead of \"car\"", "part id \"A\" is used twice",
        "lists child \"ghost\" that the model lacks", "part \"A\" is mounted on itself",
        "carries \"F\", which is mounted on another part too", "part \"F\" has no mesh",
        "bolt \"stray\" is not under a part", "hood node \"A\" has no opener",
        "workshopPoints has 2 points", "part \"H\" has unknown type 7"})
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
}

TEST(CarModelTest, CheckTemplateAgainstItsModel) {
  // Both bumpers share the group "front", so they are alternatives for one slot and a template may
  // have only one of them.
  CarNode model =
      test::Model("car", {test::PartNode("bumper", CarPart::Type::Body, "front", 1),
                          test::PartNode("bumperSport", CarPart::Type::Body, "front", 1),
                          test::PartNode("door", CarPart::Type::Body, "door", 1)});
  CarTemplate t;
  t.id = "carFactory";
  t.carId = "car";
  // Three list faults in one: bumperSport after door breaks the order, door comes twice, and wing
  // is not in the model.
  t.parts = {"bumper", "door", "bumperSport", "door", "wing"};
  // The door has two entries, the first of them below the minimum of 1, and bumperSport has none.
  t.partsDifficulty = {{"bumper", 1}, {"door", 0}, {"door", 1}};
  std::string all;
  for (const auto& e : CarModel::CheckTemplate(model, t))
    all += e + "\n";
  for (const char* expected :
       {"names part \"wing\" that model \"car\" lacks", "lists part \"door\" twice",
        "not in ascending order at \"bumperSport\"", "has both \"bumper\" and \"bumperSport\"",
        "two difficulties for \"door\"", "difficulty of \"door\" is below 1",
        "no difficulty for part \"bumperSport\""})
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
}

// --- the registry over assets ------------------------------------------------------------

class RegistryTest : public ::testing::Test {
 protected:
  // The registry was given the address of an Assets local to the test body, already gone by now;
  // the reset keeps the next test from meeting it.
  void TearDown() override { CarTemplates::Reset(); }
  // Takes the asset name without its extension. The stream is a temporary, so the file is written
  // and closed when the statement ends, before any Assets reads it.
  void Put(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / (name + ".json")) << text;
  }
  // A model small enough to read and complete enough to pass the checks: part a carries part b,
  // there are three workshop points, and the nodes e, s and j exist for the engine, shadow and
  // jacks named in "car". Dropping one of them would bring errors into the test that expects none.
  static std::string ModelJson(const std::string& id) {
    // childs is pasted between the brackets as it is, so the caller supplies the quotes; an empty
    // text gives an empty list.
    auto part = [](const char* pid, const char* childs) {
      return std::string("{\"name\":\"") + pid +
             "\",\"meshes\":[{\"shape\":\"box\",\"material\":\"Body\"}]," + "\"part\":{\"id\":\"" +
             pid + "\",\"groupId\":\"" + pid + "\",\"price\":10,\"childs\":[" + childs + "]}}";
    };
    return "{\"carModel\":{\"name\":\"" + id +
           "\",\"car\":{\"workshopPoints\":[{},{},{}],\"engine\":\"e\",\"shadow\":\"s\",\"jacks\":"
           "\"j\"},"
           "\"children\":[" +
           part("a", "\"b\"") + "," + part("b", "") +
           ",{\"name\":\"e\",\"engine\":{}},{\"name\":\"s\",\"shadow\":{}},{\"name\":\"j\","
           "\"jacks\":{}}]}}";
  }
  // parts and difficulty are raw JSON list contents, quotes and commas included. That lets a test
  // write faulty lists, and empty texts give empty lists.
  static std::string TemplateJson(const std::string& id, const std::string& car, int order,
                                  const std::string& parts, const std::string& difficulty) {
    return "{\"id\":\"" + id + "\",\"carId\":\"" + car + "\",\"order\":" + std::to_string(order) +
           ",\"parts\":[" + parts + "],\"partsDifficulty\":[" + difficulty + "]}";
  }
  test::TempDir dir_;
};

TEST_F(RegistryTest, FindsTemplatesByIdAndByCarInOrder) {
  Put("Cars/x", ModelJson("x"));
  const std::string good = "\"a\",\"b\"";
  const std::string diff =
      "{\"partId\":\"a\",\"difficulty\":2},{\"partId\":\"b\",\"difficulty\":1}";
  // The file names run against the order values, x1 with 5 and x2 with 1, so the list can only
  // come out right if it is sorted by order. They also differ from the ids, which are read from
  // the content.
  Put("CarTemplates/x1", TemplateJson("xLate", "x", 5, good, diff));
  Put("CarTemplates/x2", TemplateJson("xFactory", "x", 1, good, diff));
  engine::Assets assets(dir_.Path());
  CarTemplates::Init(&assets);
  auto list = CarTemplates::GetItemsByCar("x");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->id, "xFactory");
  EXPECT_EQ(list[1]->id, "xLate");
  // The same object, not an equal one: both ways of looking up share the loaded templates.
  EXPECT_EQ(CarTemplates::GetItem("xLate"), list[1]);
  EXPECT_EQ(CarTemplates::GetItem("nothing"), nullptr);
  EXPECT_TRUE(CarTemplates::GetItemsByCar("nothing").empty());
  EXPECT_EQ(CarTemplates::GetItems().size(), 2u);
  EXPECT_TRUE(CarTemplates::Errors().empty());
}

TEST_F(RegistryTest, ContentErrorsAreReportedWhenTheAssetsLoad) {
  Put("Cars/x", ModelJson("x"));
  Put("Cars/lonely", ModelJson("lonely"));
  const std::string diff =
      "{\"partId\":\"a\",\"difficulty\":2},{\"partId\":\"b\",\"difficulty\":1}";
  // Each asset brings its own fault: this one a repeated and an unknown part, the next a used id,
  // y a model that is not there, and z a number where the id should be text. The model "lonely"
  // above has no template at all.
  Put("CarTemplates/x1", TemplateJson("xFactory", "x", 1, "\"a\",\"b\",\"b\",\"ghost\"", diff));
  Put("CarTemplates/x2", TemplateJson("xFactory", "x", 2, "\"a\",\"b\"", diff));
  Put("CarTemplates/y", TemplateJson("yFactory", "y", 3, "", ""));
  Put("CarTemplates/z", "{\"id\": 5}");
  engine::Assets assets(dir_.Path());
  CarTemplates::Init(&assets);
  // Starts after Init and still catches the errors, because they are reported when the registry is
  // first asked, not by Init.
  test::LogCapture log;
  std::string all;
  for (const auto& e : CarTemplates::Errors())
    all += e + "\n";
  for (const char* expected :
       {"names part \"ghost\" that model \"x\" lacks", "lists part \"b\" twice",
        "template id \"xFactory\" is used twice",
        "car model \"y\" of template \"yFactory\" does not exist",
        "car model \"lonely\" has no templates", "CarTemplates/z\": field id"})
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
  // The first of two templates with one id is kept; play goes on with what loaded.
  EXPECT_EQ(CarTemplates::GetItem("xFactory")->order, 1);
  EXPECT_GE(log.Count(engine::LogType::Error), 5);
}

TEST_F(RegistryTest, ModelErrorsAreReportedOnceWithTheAssetName) {
  // Child "zz" is the fault searched for; the sparse model may bring further messages, so the test
  // fixes no number.
  Put("Cars/x",
      "{\"carModel\":{\"name\":\"x\",\"children\":[{\"name\":\"a\",\"part\":{\"id\":\"a\","
      "\"groupId\":\"a\",\"childs\":[\"zz\"]}}]}}");
  engine::Assets assets(dir_.Path());
  test::LogCapture log;
  CarConfigPtr first = CarConfig::Find(assets, "x");
  CarConfigPtr again = CarConfig::Find(assets, "x");
  EXPECT_EQ(first, again);
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"Cars/x", "child \"zz\" that the model lacks"}));
  int errors = log.Count(engine::LogType::Error);
  // The log holds one entry for each error in the list, so the second Find added none. The count
  // is taken before the absent model below logs its own.
  EXPECT_EQ(static_cast<size_t>(errors), first->Errors().size());
  // A model that is not there gives an empty model, reported, not a crash.
  CarConfigPtr missing = CarConfig::Find(assets, "nope");
  EXPECT_TRUE(missing->carModel.Parts().empty());
  EXPECT_FALSE(missing->Errors().empty());
}

}  // namespace
