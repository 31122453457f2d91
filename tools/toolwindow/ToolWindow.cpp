/*
 * Wires the services into one platform struct and loads the shared car data, then opens a hidden
 * window and saves what it draws. Open has to succeed before SaveShot, which steps and captures
 * the window that Open creates.
 */
#include "toolwindow/ToolWindow.h"

#include <iostream>

#include "engine/scene/Scene.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/Screenshot.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"

ToolWindow::ToolWindow(const std::filesystem::path& assetDir) : assets_(assetDir) {
  platform_.store = &store_;
  platform_.assets = &assets_;
  platform_.random = &random_;
  CarTemplates::Init(&assets_);
  MaterialManager::Init(assets_);
}

ToolWindow::~ToolWindow() {
  // The window goes first, while the car data is still loaded; left to the member's own
  // destruction it would outlive both resets.
  window_.reset();
  CarTemplates::Reset();
  MaterialManager::Reset();
}

bool ToolWindow::Open(int width, int height, const std::function<void(engine::Scene&)>& build) {
  window_ = std::make_unique<engine::GameWindow>(platform_, assets_);
  engine::WindowOptions options;
  options.width = width;
  options.height = height;
  options.hidden = true;
  std::string error;
  if (!window_->Open(options, false, &error)) {
    std::cerr << "window: " << error << "\n";
    return false;
  }
  window_->Loop().Scenes().Register(0, "Tool", build);
  window_->Loop().Scenes().LoadNow(0);
  return true;
}

bool ToolWindow::SaveShot(const std::filesystem::path& file, int frames) {
  // Each step passes 1/60 s, so the default 3 frames cover 0.05 s before the capture.
  for (int i = 0; i < frames; ++i)
    window_->Step(1.0f / 60.0f);
  std::string error;
  if (!engine::WritePng(window_->Capture(), file, &error)) {
    std::cerr << file << ": " << error << "\n";
    return false;
  }
  std::cout << "wrote " << file.string() << "\n";
  return true;
}
