// The player is told once when the game cannot be saved, with the reason, and told again only
// after saving worked and then failed anew.
#include <gtest/gtest.h>

#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/SaveNotice.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/UiFixture.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/text/Localization.h"

namespace {

class SaveNoticeTest : public test::UiFixture {};

TEST_F(SaveNoticeTest, AFailedSaveIsToldOnceWithItsReasonAndTheProgressIsKept) {
  ShellOptions options;
  options.loadClips = false;
  Shell shell = BuildShell(*scene, options);
  ASSERT_NE(shell.saveNotice, nullptr);
  Frame();
  EXPECT_FALSE(shell.saveFailedScreen->Visible());

  struct Case {
    engine::SaveFault fault;
    const char* key;
  } cases[] = {{engine::SaveFault::DiskFull, "SaveFailed_diskFull"},
               {engine::SaveFault::Locked, "SaveFailed_locked"},
               {engine::SaveFault::ReadOnly, "SaveFailed_readOnly"},
               {engine::SaveFault::Failed, "SaveFailed_error"}};
  int32_t cash = GameData::warehouse().Cash();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    world.Store().FailCommits(c.fault);
    GameData::MoneyBonus(Money::Cash(10));
    cash += 10;
    Frame();
    ASSERT_TRUE(shell.saveFailedScreen->Visible());
    EXPECT_EQ(shell.saveFailedScreen->titleLabel->text, Localization::GetText("SaveFailed_title"));
    EXPECT_EQ(shell.saveFailedScreen->descrLabel->text, Localization::GetText(c.key));
    EXPECT_NE(shell.saveFailedScreen->descrLabel->text.rfind('.', 0), 0u) << "a real text";
    shell.saveFailedScreen->OkButtonClicked();

    // Still failing at the next operations: not told again, and nothing is lost.
    GameData::MoneyBonus(Money::Cash(10));
    cash += 10;
    Frame();
    EXPECT_FALSE(shell.saveFailedScreen->Visible());
    EXPECT_EQ(GameData::warehouse().Cash(), cash);

    // Saving works again: everything is written, and the next fault will be told.
    world.Store().FailCommits(engine::SaveFault::None);
    GameData::MoneyBonus(Money::Cash(0));
    Frame();
    EXPECT_EQ(world.Store().Fault(), engine::SaveFault::None);
    EXPECT_NE(world.Committed("Warehouse").find("\"money\":" + std::to_string(cash) + ","),
              std::string::npos);
  }
}

TEST_F(SaveNoticeTest, ARebuiltSceneTellsAFaultOnlyIfThePlayerHasNotReadIt) {
  ShellOptions options;
  options.loadClips = false;
  auto rebuild = [&] {
    scene = std::make_unique<engine::Scene>(
        "Reloaded", engine::SceneServices{nullptr, nullptr, &platform, nullptr});
    return BuildShell(*scene, options);
  };
  Shell first = BuildShell(*scene, options);
  world.Store().FailCommits(engine::SaveFault::DiskFull);
  GameData::MoneyBonus(Money::Cash(10));
  Frame();
  ASSERT_TRUE(first.saveFailedScreen->Visible());

  // Reloaded (a language change) while the message showed: the new scene shows it.
  Shell second = rebuild();
  Frame();
  ASSERT_TRUE(second.saveFailedScreen->Visible());
  second.saveFailedScreen->OkButtonClicked();

  // Read and confirmed: the next scene does not tell the same fault again.
  Shell third = rebuild();
  Frame();
  EXPECT_FALSE(third.saveFailedScreen->Visible());
}

}  // namespace
