#pragma once
// A small world for game-state tests: test assets in a temporary folder, a memory store that
// remembers every write, a fixed clock and device, and a restart that keeps only what was
// flushed, as a new process would find it.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/storage/MemoryStore.h"
#include "support/LogCapture.h"

namespace test {

// A memory store that records every write that reached it, in order.
class RecordingStore : public engine::MemoryStore {
 public:
  std::vector<std::pair<std::string, std::string>> writes;

  // The keys of the writes since the last ClearWrites, in order.
  std::vector<std::string> WrittenKeys() const;
  void ClearWrites() { writes.clear(); }

 protected:
  bool DoSet(std::string_view key, std::string_view value) override;
};

class TestWorld {
 public:
  // Writes the test assets; WriteAsset may replace them before the first Init.
  TestWorld();
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  // Writes "<name>.json" under the asset root (and forgets loaded assets).
  void WriteAsset(const std::string& name, const std::string& json);

  engine::Platform Platform();
  RecordingStore& Store() { return *store_; }
  engine::Assets& Assets();

  // GameData::Init on this world, with the English texts loaded.
  void Init();
  // A new process: a fresh store holding only what was committed, fresh models from it.
  void Restart();
  // The committed text of a key, or "" when it has none.
  std::string Committed(const std::string& key) const;

  engine::ManualClock clock;
  engine::RecordingDevice device;
  engine::Random random{42};

 private:
  std::filesystem::path root_;
  std::unique_ptr<RecordingStore> store_;
  std::unique_ptr<engine::Assets> assets_;
};

// The stored form of a car slot holding no car.
extern const char* const kNoCarJson;

}  // namespace test
