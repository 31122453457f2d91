#pragma once
// A video service for tests: the test says which placements are ready and how each showing
// ends; it remembers what the game asked of it.
#include <set>
#include <string>
#include <vector>

#include "engine/services/VideoAdService.h"

namespace engine {

class FakeVideoAdService : public VideoAdService {
 public:
  void SetDebugMode(bool debug) override { debugMode = debug; }
  void Initialize(const std::string& id, bool test) override {
    gameId = id;
    testMode = test;
    initialized = true;
  }
  bool Initialized() const override { return initialized; }
  bool IsReady(const std::string& placementId) const override {
    return initialized && ready.count(placementId) != 0;
  }
  void Show(const std::string& placementId) override {
    shows.push_back(placementId);
    showing = placementId;
    ReportStart(placementId);
  }
  void Abandon() override {
    ++abandons;
    showing.clear();
  }

  // Ends the showing in progress (or any placement's, for reports out of turn).
  void Finish(VideoAdResult result) { Finish(std::string(showing), result); }
  void Finish(const std::string& placementId, VideoAdResult result) {
    if (placementId == showing) showing.clear();
    ReportFinish(placementId, result);
  }
  void Error(const std::string& message) { ReportError(message); }

  std::set<std::string> ready;
  bool initialized = false;
  bool debugMode = false;
  bool testMode = false;
  std::string gameId;
  std::vector<std::string> shows;
  std::string showing;
  int abandons = 0;
};

}  // namespace engine
