#pragma once
// The desktop front end in one piece: the window, the frame loop with its interface, the 3D
// renderer and the interface drawer, input, sound and the device services. One Step() is one
// displayed frame:
//   events → (script) → FrameLoop::Frame(dt) [input, update, fixed, sequences, late, layout,
//   draw: 3D cameras then the interface] → sound → swap → frame-rate cap.
// The game (src/app) registers its scenes and runs it; window tests use it with scenes of
// their own. The desktop runs its own loop (Run); the browser calls RunFrame from its
// animation frame and leaves pacing to the browser. The browser front end (engine/web) also
// brings its own device, audio output and safe area through the setters below.
#include <array>
#include <chrono>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Platform.h"
#include "engine/frame/FrameLoop.h"
#include "engine/sdl/DesktopDevice.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/InputScript.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/UiDrawer.h"
#include "engine/ui/Box2.h"
#include "engine/ui/DisplayDensity.h"
#include "engine/ui/UiSystem.h"

namespace engine {

struct RunOptions {
  int frames = 0;                       // 0: until the window is closed
  std::filesystem::path screenshot;     // written after the last frame when set
  std::shared_ptr<InputScript> script;  // replayed when set
};

class GameWindow {
 public:
  // `platform` is the game's services; its clock and device are set to the frame loop's time
  // and the desktop device (the store, assets and random stay the caller's). `assets` gives
  // the font and the sounds. With sound false (or no device) the game runs silent.
  GameWindow(Platform& platform, Assets& assets);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool Open(const WindowOptions& options, bool sound, std::string* error);

  // Replaces the desktop device in the game's services (call before the scenes load).
  void UseDevice(Device& device) { platform_.device = &device; }
  // Where the sound goes when Open is asked for sound; by default SDL's audio device.
  using AudioOutputFactory = std::function<std::unique_ptr<AudioOutput>(std::string* error)>;
  void SetAudioOutputFactory(AudioOutputFactory factory) { audioFactory_ = std::move(factory); }
  // The safe area in drawable pixels (from the bottom-left) for a drawable size; by default the
  // whole drawable. Asked once per frame.
  using SafeAreaSource = std::function<Box2(glm::ivec2 drawable)>;
  void SetSafeAreaSource(SafeAreaSource source) { safeArea_ = std::move(source); }

  FrameLoop& Loop() { return *loop_; }
  UiSystem& Ui() { return ui_; }
  Audio& Sound() { return *audio_; }
  DesktopDevice& Device() { return device_; }
  SdlInput& Input() { return *input_; }
  SdlWindow& Window() { return *window_; }
  GlRenderer& Renderer() { return renderer_; }

  // Where the interface learns the screen's density; by default the display as SDL tells it.
  // A browser build gives its device pixel ratio; --dpi a fixed figure.
  void SetDisplayDensity(std::unique_ptr<DisplayDensity> density);

  // One frame. `dt` < 0: the measured duration since the last frame. False once the game was
  // asked to quit.
  bool Step(float dt = -1.0f);
  // Frames until quit or options.frames; writes the screenshot; returns the exit code.
  int Run(const RunOptions& options);
  // One frame of Run without its pacing: script, Step, the screenshot after the last frame,
  // swap. False after the last frame (quit, options.frames reached, or a failed screenshot,
  // which sets `failed`).
  bool RunFrame(const RunOptions& options, bool* failed = nullptr);
  // What is on the screen now (after a Step, before the next).
  Picture Capture() const;

  int FrameCount() const { return frames_; }
  // Mean time a frame took from its start to its swap (the sleep of the cap left out).
  double MeanFrameSeconds() const { return frames_ > 0 ? workSeconds_ / frames_ : 0.0; }
  // The median of the same over the last frames (up to kSteadyFrames of them), leaving out the
  // first kWarmUpFrames: what a frame costs once the game runs, unmoved by one slow frame.
  static constexpr int kSteadyFrames = 1024;
  static constexpr int kWarmUpFrames = 60;
  double SteadyFrameSeconds() const;
  // The process's processor time per frame over the frames after the warm-up, all threads
  // counted (a software rasteriser's too): what a frame costs, however busy the machine is.
  double SteadyCpuSeconds() const;
  // Seconds from `start` (the process's start, by default this object's creation) to the end
  // of the first drawn frame.
  double FirstFrameSeconds() const { return firstFrameSeconds_; }
  void SetStartTime(std::chrono::steady_clock::time_point start) { created_ = start; }

 private:
  void Draw();
  void ApplyScript(InputScript& script);
  Box2 SafeAreaNow(glm::ivec2 drawable) const;
  void ApplyScreen();
  // The steps by name: a tap or a drag is found on the screen now and played over the next
  // frames; a shot is written after this frame is drawn.
  void ApplyNamedEvent(const ScriptEvent& e);
  std::optional<glm::vec2> TargetPoint(const std::string& target);
  void ApplyPendingPointers(double now);
  // Begins the next step once the one before it has ended and its wait has passed.
  void RunSteps(double now);
  void WritePendingShot();

  using SteadyClock = std::chrono::steady_clock;

  // Reads the back buffer for the frame loop's picture requests, right after the frame is
  // drawn (before the swap).
  struct Grabber : FrameGrabber {
    explicit Grabber(GameWindow* owner) : window(owner) {}
    GameWindow* window;
    bool Grab(Picture& out) override;
  };

  Platform& platform_;
  Assets& assets_;
  DesktopDevice device_;
  UiSystem ui_;
  std::unique_ptr<FrameLoop> loop_;
  std::unique_ptr<SdlWindow> window_;
  GlRenderer renderer_;
  std::unique_ptr<UiDrawer> drawer_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<Audio> audio_;
  AudioOutputFactory audioFactory_;
  SafeAreaSource safeArea_;
  Box2 safeAreaPixels_;
  std::unique_ptr<DisplayDensity> density_;
  Grabber grabber_{this};
  SteadyClock::time_point created_ = SteadyClock::now();
  SteadyClock::time_point last_{};
  glm::ivec2 drawable_{0, 0};
  float frameDt_ = 0;
  int frames_ = 0;
  double firstFrameSeconds_ = 0;
  double workSeconds_ = 0;
  std::array<float, kSteadyFrames> recent_{};  // work seconds of the frames after the warm-up
  int recentCount_ = 0;
  std::clock_t warmCpu_ = 0;  // processor time when the warm-up ended
  bool quit_ = false;
  struct PendingPointer {
    int frame;
    int action;
    glm::vec2 pixels;
    // Part of a drag by name: how far along towards its target (found when this is applied,
    // as a drop area may only show once the drag has begun); below 0: `pixels` as given.
    float along = -1.0f;
  };
  // The drag by name under way: where it started, the name of its target, the target's point
  // once it has been found.
  glm::vec2 dragFrom_{0.0f};
  std::string dragTarget_;
  std::optional<glm::vec2> dragTo_;
  std::vector<PendingPointer> pending_;
  std::filesystem::path pendingShot_;
  std::deque<ScriptEvent> steps_;
  // When the last step ended (real time; below 0: none yet).
  double stepEnded_ = -1;
};

}  // namespace engine
