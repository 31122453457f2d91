/*
 * Gives a test its own game state: a temporary folder of JSON assets and a memory store that logs
 * its writes. Init hands raw pointers to these to the global GameData and starts the texts in
 * English. WriteAsset and Restart replace objects behind those pointers, so assets are written
 * before Init, and Restart runs Init again. The destructor clears the globals and removes the
 * folder.
 */
#include "support/TestWorld.h"

#include <atomic>
#include <fstream>

#include <unistd.h>

#include "rules/facade/GameData.h"
#include "rules/text/Localization.h"

namespace test {

// The adjacent literals join into one line with no spaces or line breaks between the fields; a
// single raw string over several lines would keep its breaks.
const char* const kNoCarJson =
    R"({"id":"","templateId":"","condition":0,"mileage":0,"price":0,"time":0,"costs":0,)"
    R"("repairTime":0,"repaired":false,"diagnosed":false,"color":{"r":0,"g":0,"b":0,"a":0},)"
    R"("windowsColor":{"r":0,"g":0,"b":0,"a":0},"wheelsColor":{"r":0,"g":0,"b":0,"a":0},)"
    R"("colorType":0,"clearence":0,"parts":[]})";

// Keys come in the order they were written, and a key written twice appears twice.
std::vector<std::string> RecordingStore::WrittenKeys() const {
  std::vector<std::string> keys;
  for (const auto& write : writes)
    keys.push_back(write.first);
  return keys;
}

// Only writes the base store accepts are logged. The views are copied into strings, since their
// text may not outlive the call.
bool RecordingStore::DoSet(std::string_view key, std::string_view value) {
  bool ok = MemoryStore::DoSet(key, value);
  if (ok) writes.emplace_back(std::string(key), std::string(value));
  return ok;
}

namespace {

// The process id keeps test processes running side by side apart, and the counter separates worlds
// within one process: process 4321 gets "spanner-gamestate-4321-0", then
// "spanner-gamestate-4321-1".
std::filesystem::path NewTempFolder() {
  static std::atomic<int> counter{0};
  auto path =
      std::filesystem::temp_directory_path() / ("spanner-gamestate-" + std::to_string(::getpid()) +
                                                "-" + std::to_string(counter.fetch_add(1)));
  std::filesystem::create_directories(path);
  return path;
}

const char* const kEnglish = R"({"items":[
  {"key":"Language","value":"English"},
  {"key":"ProgressDay_0","value":"Monday"},
  {"key":"ProgressDay_1","value":"Tuesday"},
  {"key":"ProgressDay_2","value":"Wednesday"},
  {"key":"ProgressDay_3","value":"Thursday"},
  {"key":"ProgressDay_4","value":"Friday"},
  {"key":"ProgressDay_5","value":"Saturday"},
  {"key":"ProgressDay_6","value":"Sunday"},
  {"key":"ProgressDay_hours","value":"{0} h"},
  {"key":"ProgressDay_minutes","value":"{0:00} min"},
  {"key":"ProgressDayStat_Missions","value":"Orders"},
  {"key":"ProgressDayStat_OtherIncome","value":"Other income"},
  {"key":"ProgressDayStat_Total","value":"Total"}
]})";

}  // namespace

// These are defaults: a test can replace one by calling WriteAsset with the same name before Init.
TestWorld::TestWorld() : root_(NewTempFolder()), store_(std::make_unique<RecordingStore>()) {
  WriteAsset("Warehouse",
             R"({"defaultCash":5000,"defaultPremium":100,"slotsPerLevel":3,"levels":[1000,2000]})");
  WriteAsset("Progress", R"({"time":720,"timeOffset":540})");
  WriteAsset("Experience",
             R"({"defalutCarTemplate":"hatch_base","levels":[{"exp":100},{"exp":300}]})");
  for (const char* name : {"Workshop", "Garage", "Paintshop", "Jobs", "Tutorial", "Ads"})
    WriteAsset(name, "{}");
  WriteAsset("Localization", R"({"defaultLanguage":10})");
  WriteAsset("Localization/English", kEnglish);
}

// The globals let go first, while the store and assets they were given still exist; members are
// destroyed only after this body. The error code keeps a failed removal from throwing out of the
// destructor.
TestWorld::~TestWorld() {
  GameData::Reset();
  Localization::Reset();
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

// The name may hold folders: "Localization/English" becomes Localization/English.json under the
// root. The temporary stream closes at the end of its statement, so the file is complete before
// the loaded assets are dropped. References from an earlier Assets() call end here.
void TestWorld::WriteAsset(const std::string& name, const std::string& json) {
  auto file = root_ / (name + ".json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << json;
  assets_.reset();
}

engine::Assets& TestWorld::Assets() {
  if (!assets_) assets_ = std::make_unique<engine::Assets>(root_);
  return *assets_;
}

// The platform owns nothing: its store pointer holds until Restart, its assets pointer until the
// next WriteAsset or Restart.
engine::Platform TestWorld::Platform() {
  engine::Platform platform;
  platform.store = store_.get();
  platform.assets = &Assets();
  platform.clock = &clock;
  platform.device = &device;
  platform.random = &random;
  return platform;
}

void TestWorld::Init() {
  GameData::Init(Platform());
  Localization::Init(Assets(), LanguageId::English);
}

// Acts as a new process would: only committed values reach the new store, and anything set but not
// committed is lost. The globals are reset before the old store is destroyed. The clock, device
// and random source carry on as they were.
void TestWorld::Restart() {
  GameData::Reset();
  auto fresh = std::make_unique<RecordingStore>();
  for (const auto& [key, value] : store_->Committed())
    fresh->Set(key, value);
  // Commits the copied values, so that they survive a second Restart too; clearing the log then
  // leaves in it only what is written from here on.
  fresh->Flush();
  fresh->ClearWrites();
  store_ = std::move(fresh);
  assets_.reset();
  Init();
}

// A missing key and a key committed with empty text both give "".
std::string TestWorld::Committed(const std::string& key) const {
  auto it = store_->Committed().find(key);
  return it == store_->Committed().end() ? std::string() : it->second;
}

}  // namespace test
