#pragma once
// The video advertising service as the game sees it: initialised with a game identifier and a
// test flag, asked per placement identifier whether a video is ready, asked to show one, and
// reporting back to its receivers: ready, start, finish (failed, skipped or finished) and
// errors. A real service would sit behind this on a phone; the game ships an offline stand-in
// (rooms/promo). Reports are delivered on the game's main loop.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class VideoAdResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

class IVideoAdListener {
 public:
  virtual ~IVideoAdListener() = default;
  virtual void OnVideoAdReady(const std::string& placementId) { (void)placementId; }
  virtual void OnVideoAdStart(const std::string& placementId) { (void)placementId; }
  virtual void OnVideoAdFinish(const std::string& placementId, VideoAdResult result) = 0;
  virtual void OnVideoAdError(const std::string& message) { (void)message; }
  // The service is being destroyed: forget it (it removes the receiver itself).
  virtual void OnVideoAdServiceGone() {}
};

class VideoAdService {
 public:
  VideoAdService() = default;
  // Tells every receiver that it goes, so none keeps a pointer to it.
  virtual ~VideoAdService();
  // The receivers are registered with this very object.
  VideoAdService(const VideoAdService&) = delete;
  VideoAdService& operator=(const VideoAdService&) = delete;

  virtual void SetDebugMode(bool debug) = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool Initialized() const = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  // Shows the placement's video; its end comes as a finish report. A placement that is not
  // ready reports an error and a failed finish.
  virtual void Show(const std::string& placementId) = 0;
  // The game has stopped waiting for the showing in progress: close it without a finish
  // report. Nothing when none is in progress.
  virtual void Abandon() {}

  // Receivers in the order added; adding one twice keeps one. A receiver may remove itself
  // (or another) while a report is delivered.
  void AddListener(IVideoAdListener* listener);
  void RemoveListener(IVideoAdListener* listener);
  size_t ListenerCount() const { return listeners_.size(); }

 protected:
  void ReportReady(const std::string& placementId);
  void ReportStart(const std::string& placementId);
  void ReportFinish(const std::string& placementId, VideoAdResult result);
  void ReportError(const std::string& message);

 private:
  template <class Call>
  void Notify(Call&& call);

  std::vector<IVideoAdListener*> listeners_;
};

const char* VideoAdResultName(VideoAdResult result);

}  // namespace engine
