/*
 * Runs the game a frame at a time over SDL, GL, the interface and sound, and can replay scripted
 * input. RunFrame applies the script, calls Step, writes pictures from the back buffer and then
 * swaps. Step drains SDL's events, refreshes the screen's measures and runs the frame loop, which
 * calls back into Draw. Script steps that name a target become pointer events in pending_, played
 * as frames_ advances, and the next step waits until that queue is empty. Open has to succeed
 * before frames can run.
 */
#include "engine/sdl/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/frame/PlayTargets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlDisplayDensity.h"
#include "engine/ui/Rect.h"

namespace engine {

// The clock handed to the caller's Platform lives inside loop_ and the device inside this object,
// so neither may be used through it once the window is gone. drawer_ is built from renderer_,
// which is declared earlier and so already exists.
GameWindow::GameWindow(Platform& platform, Assets& assets)
    : platform_(platform),
      assets_(assets),
      drawer_(std::make_unique<UiDrawer>(renderer_.Resources())) {
  loop_ = std::make_unique<FrameLoop>(&ui_, &platform_);
  platform_.clock = &loop_->GetTime();
  platform_.device = &device_;
  loop_->SetOffscreenRenderer(&renderer_);
  loop_->SetDrawCallback([this] { Draw(); });
  loop_->SetFrameGrabber(&grabber_);
}

bool GameWindow::Grabber::Grab(Picture& out) {
  // Nothing can be read before Open or while the drawable has no area; the caller then gets false
  // and `out` is left as it was.
  if (!window->window_ || window->drawable_.x <= 0 || window->drawable_.y <= 0) return false;
  out = window->Capture();
  return !out.pixels.empty();
}

GameWindow::~GameWindow() {
  // The scene's components go first: they may hold sources and GL-backed pictures.
  loop_.reset();
  // Another window may have shared its own Audio since, and that one must stay. If ours stayed
  // shared, the pointer would outlive the object.
  if (audio_ && &Audio::Shared() == audio_.get()) Audio::SetShared(nullptr);
  drawer_.reset();
}

bool GameWindow::Open(const WindowOptions& options, bool sound, std::string* error) {
  window_ = SdlWindow::Open(options, error);
  if (!window_) return false;
  std::string problem;
  if (!renderer_.Init(&problem)) {
    if (error) *error = "renderer: " + problem;
    return false;
  }
  loop_->Render().softwareRenderer = renderer_.SoftwareRenderer();
  if (!drawer_->Init(assets_.Root()))
    Log::Warning("the interface font is missing; using ImGui's own");
  input_ = std::make_unique<SdlInput>(*window_, ui_);

  std::unique_ptr<AudioOutput> output;
  if (sound) {
    std::string audioError;
    if (audioFactory_)
      output = audioFactory_(&audioError);
    else
      output = SdlAudioOutput::Open(&audioError);
    if (!output) Log::Warning("running without sound: " + audioError);
  }
  // Made even without an output, so Sound() and the shared Audio have an object behind them in a
  // silent run.
  audio_ = std::make_unique<Audio>(&assets_, std::move(output));
  Audio::SetShared(audio_.get());

  // A density set before Open is kept.
  if (!density_) density_ = std::make_unique<SdlDisplayDensity>(*window_);
  ApplyScreen();
  // The glyphs are baked now, before the game builds its scene, and not in the first frame.
  drawer_->PrepareFonts(ui_);
  // Starts the clock here, so the loading above is not measured as part of the first frame.
  last_ = SteadyClock::now();
  return true;
}

void GameWindow::SetDisplayDensity(std::unique_ptr<DisplayDensity> density) {
  density_ = std::move(density);
  // Before Open there is no window to measure; Open applies the density itself.
  if (window_) ApplyScreen();
}

Box2 GameWindow::SafeAreaNow(glm::ivec2 drawable) const {
  return safeArea_ ? safeArea_(drawable) : Box2{{0.0f, 0.0f}, glm::vec2(drawable)};
}

void GameWindow::ApplyScreen() {
  drawable_ = window_->DrawableSize();
  safeAreaPixels_ = SafeAreaNow(drawable_);
  ui_.SetScreen(glm::vec2(drawable_), safeAreaPixels_);
  ui_.SetPixelsPerDp(density_ ? density_->PixelsPerDp() : 0.0f);
}

void GameWindow::Draw() {
  Scene* scene = loop_->CurrentScene();
  const Color background = ui_.theme.background;
  if (scene)
    renderer_.DrawScene(*scene, drawable_, background, loop_->Render().Effective());
  else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable_.x, drawable_.y);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  drawer_->Draw(ui_, drawable_, frameDt_);
}

void GameWindow::ApplyPendingPointers(double now) {
  if (pending_.empty()) return;
  // In order: a drag's moves and release come one a frame.
  size_t done = 0;
  for (const PendingPointer& p : pending_) {
    // Entries are in frame order, so the first one due later ends the pass. frames_ is the number
    // of the frame about to run: a tap queued at 10 is pressed before frame 10 and released before
    // frame 11.
    if (p.frame > frames_) break;
    glm::vec2 at = p.pixels;
    if (p.along >= 0.0f) {
      // Once found, the point is kept for the rest of the drag; until then each move and the
      // release look for it again.
      if (!dragTo_) dragTo_ = TargetPoint(dragTarget_);
      const bool last = p.action == static_cast<int>(UiSystem::PointerAction::Up);
      if (dragTo_) {
        at = dragFrom_ + (*dragTo_ - dragFrom_) * p.along;
      } else {
        // Not there yet: the finger moves a little, enough to pick up what it holds.
        at = dragFrom_ + glm::vec2(6.0f * static_cast<float>(kScriptDragFrames) * p.along, 0.0f);
        if (last) Log::Warning("input script: nothing called \"" + dragTarget_ + "\" to drag onto");
      }
    }
    input_->InjectPointer(0, p.action, at);
    ++done;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(done));
  // A step ends with its last pointer event, and the next step's wait counts from here.
  if (pending_.empty()) stepEnded_ = now;
}

void GameWindow::RunSteps(double now) {
  // The first step has no earlier end, so its wait counts from the first call.
  if (stepEnded_ < 0) stepEnded_ = now;
  // A step that queues pointers stops the loop until they have been played; one that queues none,
  // such as a shot, lets the next begin in the same frame if its wait has passed. After an end at
  // 2.0, a delay of 0.5 is over in the first frame at 2.5 or later.
  while (!steps_.empty() && pending_.empty()) {
    const ScriptEvent& e = steps_.front();
    if (now < stepEnded_ + e.delay) return;
    if (e.kind == ScriptEvent::Kind::Quit)
      quit_ = true;
    else
      ApplyNamedEvent(e);
    // `e` refers to the front entry, so the entry goes after its last use.
    steps_.pop_front();
    if (pending_.empty()) stepEnded_ = now;
  }
}

// A target written as a node path ("Hud/Safe/Bar/Clock": a root node, then the path below it)
// is that node's laid-out rectangle; any other name is found as the player sees it.
std::optional<glm::vec2> GameWindow::TargetPoint(const std::string& target) {
  // "Hud/Safe/Bar" looks for the root "Hud" and then "Safe/Bar" below it. A name with a slash is
  // not searched for as visible text.
  const size_t slash = target.find('/');
  if (slash == std::string::npos) return play::FindPoint(ui_, target);
  Scene* scene = loop_->CurrentScene();
  Node* node = scene ? scene->FindNode(target.substr(0, slash)) : nullptr;
  if (node) node = node->Find(target.substr(slash + 1));
  const Rect* rect = node ? node->GetComponent<Rect>() : nullptr;
  if (rect == nullptr) return std::nullopt;
  // The box is read after a fresh layout, so changes made since the last frame are in it.
  ui_.Layout();
  return rect->ScreenBox().Center();
}

void GameWindow::ApplyNamedEvent(const ScriptEvent& e) {
  using Action = UiSystem::PointerAction;
  if (e.kind == ScriptEvent::Kind::Shot) {
    pendingShot_ = e.target;
    return;
  }
  const std::optional<glm::vec2> from = TargetPoint(e.target);
  if (!from) {
    Log::Warning("input script: nothing called \"" + e.target + "\" is on the screen");
    return;
  }
  // A new press waits for the one before it to end.
  const int start = pending_.empty() ? frames_ : pending_.back().frame + 1;
  if (e.kind == ScriptEvent::Kind::Tap) {
    pending_.push_back({start, static_cast<int>(Action::Down), *from});
    pending_.push_back({start + 1, static_cast<int>(Action::Up), *from});
    return;
  }
  // The target is looked for as the drag goes: a drop area may show only once it has begun.
  dragFrom_ = *from;
  dragTarget_ = e.target2;
  dragTo_.reset();
  // With N drag frames, the press is at `start`, the moves at start + 1 to start + N with `along`
  // from 1/N to 1, and the release one frame later on the target. For moves and release the stored
  // point is unused, as `along` is not negative.
  pending_.push_back({start, static_cast<int>(Action::Down), *from});
  for (int i = 1; i <= kScriptDragFrames; ++i)
    pending_.push_back({start + i, static_cast<int>(Action::Move), *from,
                        static_cast<float>(i) / kScriptDragFrames});
  pending_.push_back({start + kScriptDragFrames + 1, static_cast<int>(Action::Up), *from, 1.0f});
}

void GameWindow::WritePendingShot() {
  if (pendingShot_.empty()) return;
  std::string error;
  // A failed shot is logged and the run goes on, unlike the screenshot after the last frame, whose
  // failure ends it.
  if (!WritePng(Capture(), pendingShot_, &error)) Log::Error("screenshot: " + error);
  pendingShot_.clear();
}

void GameWindow::ApplyScript(InputScript& script) {
  // Script time is the game's play time: its frames' durations, each capped as the game's
  // animations cap them, so on a slow machine a wait still covers the animation it waits for.
  const double now = loop_->GetTime().PlayTime();
  // Pointers from earlier frames go first, so a step they complete can make way for the next one
  // in RunSteps. The second pass at the end delivers presses queued during this call.
  ApplyPendingPointers(now);
  script.Due(frames_, now, [&](const ScriptEvent& e) {
    // A delay of 0 or more marks a step that waits its turn in steps_; the others act at once.
    if (e.delay >= 0) {
      steps_.push_back(e);
      return;
    }
    const float scale = window_->PixelScale();
    // Script positions count from the top left in window units, pointers from the bottom left in
    // pixels: at scale 2 and a height of 1000, y = 100 becomes 800.
    const glm::vec2 pixels(e.position.x * scale,
                           static_cast<float>(drawable_.y) - e.position.y * scale);
    switch (e.kind) {
      case ScriptEvent::Kind::Down:
        input_->InjectPointer(e.pointer, static_cast<int>(UiSystem::PointerAction::Down), pixels);
        break;
      case ScriptEvent::Kind::Move:
        input_->InjectPointer(e.pointer, static_cast<int>(UiSystem::PointerAction::Move), pixels);
        break;
      case ScriptEvent::Kind::Up:
        input_->InjectPointer(e.pointer, static_cast<int>(UiSystem::PointerAction::Up), pixels);
        break;
      case ScriptEvent::Kind::Wheel: {
        // Sent through SDL's queue, so Step polls it like a real one. The whole-number field drops
        // the fraction that preciseY keeps: 0.5 gives 0 and 0.5.
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = static_cast<Sint32>(e.wheel);
        wheel.wheel.preciseY = e.wheel;
        SDL_PushEvent(&wheel);
        break;
      }
      case ScriptEvent::Kind::Key: {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = e.key == "escape" ? SDLK_ESCAPE : SDLK_F11;
        SDL_PushEvent(&key);
        break;
      }
      case ScriptEvent::Kind::Quit:
        quit_ = true;
        break;
      case ScriptEvent::Kind::Tap:
      case ScriptEvent::Kind::Drag:
      case ScriptEvent::Kind::Shot:
        ApplyNamedEvent(e);
        break;
    }
  });
  RunSteps(now);
  ApplyPendingPointers(now);
}

bool GameWindow::Step(float dt) {
  if (!window_) return false;
  const auto start = SteadyClock::now();
  if (dt < 0) dt = std::chrono::duration<float>(start - last_).count();
  // From here last_ is this frame's start; RunFrame and Run measure the frame's work from it after
  // Step returns.
  last_ = start;
  frameDt_ = dt;

  input_->BeginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (!input_->Handle(event)) quit_ = true;
    if (event.type == SDL_WINDOWEVENT) {
      // Minimised on the desktop, a hidden tab in the browser.
      const Uint8 what = event.window.event;
      if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) {
        loop_->GetTime().SetSuspended(true);
      } else if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN) {
        loop_->GetTime().SetSuspended(false);
      } else if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
        ApplyScreen();
      }
    }
  }
  // Rooms read the wheel and hear "back" through the interface system, not through SDL.
  ui_.SetZoomInput(input_->Zoom());
  if (input_->BackPressed()) ui_.Back();
  // Checked after the events, so a resize is laid out in this same frame. The safe area may change
  // while the size does not.
  if (window_->DrawableSize() != drawable_ ||
      (safeArea_ && SafeAreaNow(drawable_) != safeAreaPixels_))
    ApplyScreen();

  loop_->Frame(dt);
  audio_->Update(dt);
  ++frames_;
  if (frames_ == 1) {
    // Waits for the GPU, so the figure covers the drawing and not just the queuing of commands.
    glFinish();
    firstFrameSeconds_ = std::chrono::duration<double>(SteadyClock::now() - created_).count();
  }
  if (frames_ % 600 == 0) renderer_.Sweep();
  return !quit_;
}

double GameWindow::SteadyFrameSeconds() const {
  // recentCount_ runs on past the array's size while the slots wrap round, so the smaller of the
  // two is the number filled.
  const int n = std::min(recentCount_, kSteadyFrames);
  if (n == 0) return MeanFrameSeconds();
  std::array<float, kSteadyFrames> sorted = recent_;
  // Works on a copy, as it reorders the values. With an even count it gives the upper middle one:
  // of 4 values, the third smallest.
  std::nth_element(sorted.begin(), sorted.begin() + n / 2, sorted.begin() + n);
  return sorted[static_cast<size_t>(n / 2)];
}

double GameWindow::SteadyCpuSeconds() const {
  if (frames_ <= kWarmUpFrames) return 0.0;
  // At frame 160, the processor time used since frame 60 is divided by 100. RunFrame records the
  // starting mark, so frames run by Step alone do not set it.
  return static_cast<double>(std::clock() - warmCpu_) / CLOCKS_PER_SEC / (frames_ - kWarmUpFrames);
}

Picture GameWindow::Capture() const {
  return ReadScreen(drawable_);
}

bool GameWindow::RunFrame(const RunOptions& options, bool* failed) {
  if (!window_) {
    if (failed) *failed = true;
    return false;
  }
  if (options.script) ApplyScript(*options.script);
  const bool running = Step();
  WritePendingShot();
  // frames_ counts over the window's whole life, so options.frames is a total and not a number per
  // call.
  const bool last = !running || (options.frames > 0 && frames_ >= options.frames);
  if (last && !options.screenshot.empty()) {
    std::string error;
    if (!WritePng(Capture(), options.screenshot, &error)) {
      Log::Error("screenshot: " + error);
      if (failed) *failed = true;
      return false;
    }
  }
  // Comes after the pictures are taken, because a swap leaves the back buffer's contents
  // undefined.
  window_->Swap();
  const double work = std::chrono::duration<double>(SteadyClock::now() - last_).count();
  workSeconds_ += work;
  if (frames_ > kWarmUpFrames) recent_[recentCount_++ % kSteadyFrames] = static_cast<float>(work);
  if (frames_ == kWarmUpFrames) warmCpu_ = std::clock();
  return !last;
}

int GameWindow::Run(const RunOptions& options) {
  if (!window_) return 1;
  // A script's presses stay down when another window takes the focus mid-run.
  if (options.script) input_->SetKeepPressesOnFocusLoss(true);
  for (;;) {
    Time& time = loop_->GetTime();
    // Set again for each frame, so a change made by the game takes effect while it runs.
    window_->SetVSync(time.VSync());
    bool failed = false;
    if (!RunFrame(options, &failed)) return failed ? 1 : 0;
    // Holds the frame rate to the cap: the desktop sleeps away the rest of the frame.
    const double elapsed = std::chrono::duration<double>(SteadyClock::now() - last_).count();
    const double wait = time.CapWaitSeconds(elapsed);
    // Cut to whole milliseconds: with a cap of 60 and a frame of 10 ms, 6.67 ms are left and the
    // sleep asks for 6.
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
}

}  // namespace engine
