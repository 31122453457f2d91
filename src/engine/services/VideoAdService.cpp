/*
 * Keeps the list of listeners and delivers reports to them synchronously, in the order they were
 * added. A service implementation calls the Report methods, which each pass one callback to
 * Notify. The list holds plain pointers and does not own them, so a listener must be removed
 * before it is destroyed.
 */
#include "engine/services/VideoAdService.h"

#include <algorithm>

namespace engine {

VideoAdService::~VideoAdService() {
  // Emptying the member first means a RemoveListener call from a callback finds nothing and cannot
  // disturb this loop. The derived service is already destroyed here, so callbacks must not use
  // it.
  const std::vector<IVideoAdListener*> snapshot = std::move(listeners_);
  listeners_.clear();
  for (IVideoAdListener* listener : snapshot)
    listener->OnVideoAdServiceGone();
}

void VideoAdService::AddListener(IVideoAdListener* listener) {
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void VideoAdService::RemoveListener(IVideoAdListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

template <class Call>
void VideoAdService::Notify(Call&& call) {
  // Reports are rare: a snapshot of the receivers, each checked again before it is told.
  const std::vector<IVideoAdListener*> snapshot = listeners_;
  for (IVideoAdListener* listener : snapshot) {
    // A listener removed by an earlier callback is skipped; one added during the report waits for
    // the next.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
    call(*listener);
  }
}

void VideoAdService::ReportReady(const std::string& placementId) {
  Notify([&](IVideoAdListener& l) { l.OnVideoAdReady(placementId); });
}

void VideoAdService::ReportStart(const std::string& placementId) {
  Notify([&](IVideoAdListener& l) { l.OnVideoAdStart(placementId); });
}

void VideoAdService::ReportFinish(const std::string& placementId, VideoAdResult result) {
  Notify([&](IVideoAdListener& l) { l.OnVideoAdFinish(placementId, result); });
}

void VideoAdService::ReportError(const std::string& message) {
  Notify([&](IVideoAdListener& l) { l.OnVideoAdError(message); });
}

const char* VideoAdResultName(VideoAdResult result) {
  switch (result) {
    case VideoAdResult::Failed:
      return "failed";
    case VideoAdResult::Skipped:
      return "skipped";
    case VideoAdResult::Finished:
      return "finished";
  }
  return "unknown";
}

}  // namespace engine
