/*
 * Checks that a LocalizationLabel puts the text of its key into its label once, on the first scene
 * update in which its node is active. The fixture loads one English entry, and AddLabel starts the
 * label with a placeholder text. Tests step the scene by hand, so a surviving placeholder means
 * that no fill has happened.
 */
#include "rooms/services/LocalizationLabel.h"

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/LocalizationTestSupport.h"

namespace {

class LocalizationLabelTest : public ::testing::Test {
 protected:
  // The language tables are shared static state, so they are reset before and after each test.
  void SetUp() override {
    Localization::Reset();
    files.WriteLanguage("English", R"({"key":"Label_ok","value":"OK"})");
    ASSERT_TRUE(Localization::Init(files.Assets(), LanguageId::English));
  }
  void TearDown() override { Localization::Reset(); }

  LocalizationLabel* AddLabel(engine::Node* node, const std::string& key) {
    auto* label = node->AddComponent<LocalizationLabel>();
    label->key = key;
    label->value = node->AddComponent<engine::Label>();
    label->value->SetText("designer text");
    return label;
  }

  LocalizationTempAssets files;
  engine::Scene scene;
};

TEST_F(LocalizationLabelTest, FillsItsLabelWhenFirstActiveAndNotAfterwards) {
  struct Case {
    const char* key;
    // An unknown key shows as a dot followed by the key, so an empty key leaves just the dot.
    const char* text;
  } cases[] = {{"Label_ok", "OK"}, {"Label_missing", ".Label_missing"}, {"", "."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    engine::Node* node = scene.CreateNode(c.key);
    node->SetActive(false);
    auto* label = AddLabel(node, c.key);
    scene.Update();
    EXPECT_EQ(label->value->text, "designer text");  // not active yet
    node->SetActive(true);
    scene.Update();
    EXPECT_EQ(label->value->text, c.text);
    label->value->SetText("changed");
    node->SetActive(false);
    node->SetActive(true);
    scene.Update();
    EXPECT_EQ(label->value->text, "changed");  // filled once only
  }
}

TEST_F(LocalizationLabelTest, ACopyFillsItsOwnLabelAndAMissingLabelIsLogged) {
  engine::Node* row = scene.CreateNode("row");
  row->SetActive(false);
  auto* original = AddLabel(row, "Label_ok");
  // The copy's value must point at the copy's own label; otherwise the fill would land in the
  // inactive original.
  engine::Node* copy = scene.Copy(*row, nullptr);
  copy->SetActive(true);
  scene.Update();
  auto* copied = copy->GetComponent<LocalizationLabel>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value->text, "OK");
  EXPECT_EQ(original->value->text, "designer text");

  LocalizationLogRecorder log;
  // No label is assigned to value here, which is the case to be logged.
  auto* bare = scene.CreateNode("bare")->AddComponent<LocalizationLabel>();
  bare->key = "Label_ok";
  scene.Update();
  EXPECT_TRUE(log.Has({"LocalizationLabel", "Label_ok"}));
}

}  // namespace
