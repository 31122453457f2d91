#pragma once
// A save for a window test, written before the game runs on it: a new game in `dir`'s save.db
// with the shipped content and every hint of the guide seen (its first steps would open over
// the rooms the test is about), then `prepare` acting on the game's models through GameData.
// The models and the content caches are let go before the save is flushed (the assets they
// read from go with this call).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/storage/SqliteStore.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/core/Tools.h"
#include "rules/facade/GameData.h"
#include "support/TutorialSeen.h"

namespace test {

inline void PrepareSave(const std::filesystem::path& dir, const std::function<void()>& prepare) {
  auto store = engine::SqliteStore::Open(dir / "save.db");
  ASSERT_TRUE(store && store->Ok());
  engine::Assets assets(std::string(SPANNER_SOURCE_DIR) + "/assets");
  engine::Random random(3);
  engine::Platform platform{store.get(), &assets, nullptr, nullptr, &random};
  store->Set("Tutorial", TutorialSeenRecord(assets));
  GameData::Init(platform);
  prepare();
  GameData::Reset();
  CarTemplates::Reset();
  MaterialManager::Reset();
  Tools::Reset();
  ASSERT_TRUE(store->Flush());
}

}  // namespace test
