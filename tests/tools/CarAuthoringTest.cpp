// The template authoring operations, and the committed templates against their models.
#include <gtest/gtest.h>

#include <memory>

#include "carauthor/CarTemplateAuthoring.h"
#include "engine/assets/Assets.h"
#include "engine/storage/JsonRecord.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"

namespace {

// The id serves as node name, part id and group id alike. `childs` names other parts by id and is
// separate from the node tree.
CarNode PartNode(const std::string& id, CarPart::Type type, int price,
                 std::vector<std::string> childs = {}) {
  CarNode n;
  n.name = id;
  n.part = std::make_shared<CarPart>();
  n.part->id = id;
  n.part->type = type;
  n.part->groupId = id;
  n.part->price = price;
  n.part->childs = std::move(childs);
  return n;
}

// A leads to B and B to C through `childs`, while all four nodes sit side by side under the root
// and W stands alone. The tree order is C, A, B, W, so a part list of A, B, C, W cannot come from
// merely walking the nodes.
CarNode Chain() {
  CarNode root;
  root.name = "car";
  root.children = {
      PartNode("C", CarPart::Type::Body, 5), PartNode("A", CarPart::Type::Body, 100, {"B"}),
      PartNode("B", CarPart::Type::Body, 20, {"C"}), PartNode("W", CarPart::Type::Chassis, 7)};
  return root;
}

TEST(CarAuthoringTest, FillPartsPriceAndDifficulty) {
  CarNode model = Chain();
  CarTemplate t;
  CarTemplateAuthoring::FillParts(t, model);
  EXPECT_EQ(t.parts, (std::vector<std::string>{"A", "B", "C", "W"}));
  CarTemplateAuthoring::CalcPrice(t, model);
  // 5 + 100 + 20 + 7, the prices of all four parts.
  EXPECT_EQ(t.price, 132);
  CarTemplateAuthoring::SetDifficulty(t, model);
  auto d = t.GetPartsDifficulty();
  // A part counts itself and what it reaches through `childs`: A, B and C make 3 for A, and C
  // alone makes 1.
  EXPECT_EQ(d["A"], 3);
  EXPECT_EQ(d["B"], 2);
  EXPECT_EQ(d["C"], 1);
  EXPECT_EQ(d["W"], 1);
  EXPECT_EQ(t.partsDifficulty.front().partId, "A");  // in the order of parts

  t.parts = {"A", "B", "W"};  // C belongs to another variant
  // Only parts of the template count, so without C the chain from A ends at B: 2 for A and 1 for
  // B.
  CarTemplateAuthoring::SetDifficulty(t, model);
  d = t.GetPartsDifficulty();
  EXPECT_EQ(d["A"], 2);
  EXPECT_EQ(d["B"], 1);
  EXPECT_EQ(d.count("C"), 0u);
}

TEST(CarAuthoringTest, ChildsCountSurvivesLoopsAndUnknownChildren) {
  CarNode root;
  root.name = "car";
  root.children = {PartNode("A", CarPart::Type::Body, 1, {"B", "ghost"}),
                   PartNode("B", CarPart::Type::Body, 1, {"A"})};
  CarTemplate t;
  t.parts = {"A", "B", "ghost"};
  auto parts = CarTemplateAuthoring::MapParts(root);
  // A counts itself and B. The link from B back to A must not count A again or recurse for ever,
  // and "ghost" adds nothing because no node of the model has that id.
  EXPECT_EQ(CarTemplateAuthoring::ChildsCount(t, "A", parts), 2);
  EXPECT_EQ(CarTemplateAuthoring::ChildsCount(t, "ghost", parts), 1);
}

TEST(CarAuthoringTest, SummariesPerPartType) {
  CarNode model = Chain();
  CarTemplate t;
  t.parts = {"A", "B", "C"};
  CarTemplateAuthoring::SetDifficulty(t, model);
  // 100 + 20 + 5. The chassis gets no line here, as W is not in the template.
  EXPECT_EQ(CarTemplateAuthoring::ShowPrices(t, model), (std::vector<std::string>{"Body 125"}));
  // Every type of the model is summed, the chassis with none of its parts in the template.
  EXPECT_EQ(CarTemplateAuthoring::ShowDifficulty(t, model), (std::vector<std::string>{"6", "0"}));
}

TEST(CarAuthoringTest, CompareNamesEveryDisagreement) {
  CarNode model = Chain();
  CarTemplate t;
  t.id = "carFactory";
  t.parts = {"A", "B", "C"};
  CarTemplateAuthoring::Refresh(t, model);
  EXPECT_TRUE(CarTemplateAuthoring::Compare(t, model).empty());
  CarTemplate wrong = t;
  // The mistakes go into a copy, because `t` is still needed unspoilt for the round trip at the
  // end.
  wrong.price = 1;
  wrong.partsDifficulty[0].difficulty = 1;
  auto diffs = CarTemplateAuthoring::Compare(wrong, model);
  // The messages are read by index below, so their number is asserted first; the price comes
  // before the difficulties.
  ASSERT_EQ(diffs.size(), 2u);
  EXPECT_NE(diffs[0].find("price 1 but its parts sum to 125"), std::string::npos);
  EXPECT_NE(diffs[1].find("difficulty of \"A\" should be 3"), std::string::npos);
  // The text form reads back to the same template.
  CarTemplate back;
  ASSERT_TRUE(engine::json::FromJson(CarTemplateAuthoring::ToText(t), back));
  EXPECT_EQ(engine::json::ToJson(back), engine::json::ToJson(t));
}

TEST(CarAuthoringTest, CommittedTemplatesAgreeWithTheirModels) {
  engine::Assets assets(std::string(SPANNER_SOURCE_DIR) + "/assets");
  auto names = assets.ListFolder("CarTemplates");
  // With an empty folder the loop would check nothing and the test would still pass.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    std::string error;
    auto t = assets.Config<CarTemplate>(name, &error);
    // Stops at a template that does not load, since `t` is dereferenced next. Disagreements only
    // add failures, so one run lists them for all templates.
    ASSERT_TRUE(error.empty()) << error;
    CarConfigPtr config = CarConfig::Find(assets, t->carId);
    for (const std::string& diff : CarTemplateAuthoring::Compare(*t, config->carModel))
      ADD_FAILURE() << diff << " (run carauthor --write)";
  }
}

}  // namespace
