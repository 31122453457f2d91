#pragma once
// Services of the device the game runs on. The desktop implementation lives with the window;
// tests use RecordingDevice.
#include <string>
#include <vector>

namespace engine {

class Device {
 public:
  virtual ~Device() = default;
  // The system language as an English language name ("English", "Russian", ...); "English"
  // when it cannot be told.
  virtual std::string SystemLanguage() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // The store's in-app review prompt.
  virtual void RequestReview() = 0;
  virtual void Quit() = 0;
};

// Remembers what was asked of it; the language is set by the test.
class RecordingDevice : public Device {
 public:
  std::string language = "English";
  std::vector<std::string> openedUrls;
  int reviewRequests = 0;
  int quitRequests = 0;

  std::string SystemLanguage() const override { return language; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void RequestReview() override { ++reviewRequests; }
  void Quit() override { ++quitRequests; }
};

}  // namespace engine
