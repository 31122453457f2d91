/*
 * Steps the interface aside for a photo and puts it back. Open hides the listed canvases and stops
 * the camera's idle motion, remembering both for Close. A shutter press hides the controls and
 * requests the frame; the picture comes back to Taken, which saves it in the album and reports the
 * result through ShowMessage. taking_ is true between the two, and meanwhile Close, another
 * shutter press and the camera gestures are ignored. Build creates the canvas and wires its
 * buttons and touch area to these methods.
 */
#include "rooms/ui/PhotoMode.h"

#include <memory>

#include "engine/assets/PhotoAlbum.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/BackHandler.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/SafeArea.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/UiIcons.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

void PhotoMode::Open(WorkshopCamera* camera, std::function<void()> onClose) {
  camera_ = camera;
  onClose_ = std::move(onClose);
  restore_.clear();
  for (engine::Canvas* c : hideWhileOpen)
    if (c && c->Visible()) {
      c->Hide();
      // Only canvases hidden here are remembered, so Close does not bring up one that was already
      // hidden.
      restore_.push_back(c);
    }
  // The view stays where the player puts it: no idle drift while a picture is composed.
  cameraDrift_ = camera_ && camera_->orbitAnimation;
  if (camera_) camera_->orbitAnimation = false;
  if (controls) controls->SetActive(true);
  if (messageGroup) messageGroup->alpha = 0.0f;
  ShowCanvas();
}

void PhotoMode::Close() {
  // While a picture is pending the controls are hidden and Taken has yet to bring them back, so
  // closing waits until it has arrived.
  if (!Visible() || taking_) return;
  StopSequence(message_);
  message_ = 0;
  HideCanvas();
  if (camera_) camera_->orbitAnimation = cameraDrift_;
  for (engine::Canvas* c : restore_)
    if (c) c->Show();
  restore_.clear();
  // The callback is moved out and the members are cleared before it runs, so it may call Open
  // again without Close wiping the new camera and callback afterwards.
  std::function<void()> done = std::move(onClose_);
  onClose_ = {};
  camera_ = nullptr;
  if (done) done();
}

void PhotoMode::OnDestroy() {
  // The message's steps hold this object's pointer, so they must not outlive it.
  StopSequence(message_);
}

engine::PhotoAlbum* PhotoMode::Album() const {
  if (album) return album;
  const engine::Platform* platform = Services().platform;
  return platform ? platform->photos : nullptr;
}

void PhotoMode::ShutterClicked() {
  if (!Visible() || taking_) return;
  engine::FrameCapture* capture = Services().capture;
  // Checked before anything is hidden, so a failure here leaves the controls in place.
  if (capture == nullptr || Album() == nullptr) {
    engine::Log::Warning("Photo mode: this game has no place to keep photos");
    ShowMessage(Localization::GetText("Photo_failed"));
    return;
  }
  taking_ = true;
  // The frame drawn now is the photo: without the shutter's own buttons and message.
  if (controls) controls->SetActive(false);
  if (messageGroup) messageGroup->alpha = 0.0f;
  // The picture may arrive after this object has gone, for instance with its scene. The reference
  // then gives null and the picture is dropped.
  engine::Ref<PhotoMode> self(this);
  capture->Request([self](const engine::Picture& picture) {
    if (PhotoMode* mode = self.Get()) mode->Taken(picture);
  });
}

void PhotoMode::Taken(const engine::Picture& picture) {
  // The state and the controls are restored before saving, so a failed save also leaves the mode
  // ready for another try.
  taking_ = false;
  if (controls) controls->SetActive(true);
  std::string error;
  engine::PhotoAlbum* photos = Album();
  lastPhoto_ = photos ? photos->Save(picture, &error) : std::string();
  // An empty name means failure, whether the album could not save or there is no album.
  if (lastPhoto_.empty()) {
    ShowMessage(Localization::GetText("Photo_failed"));
    return;
  }
  SoundBox::PlayButtonSound();
  ShowMessage(engine::FormatText(Localization::GetText("Photo_saved"), {lastPhoto_}));
}

const std::string& PhotoMode::Message() const {
  static const std::string kNone;
  return messageLabel ? messageLabel->text : kNone;
}

void PhotoMode::ShowMessage(const std::string& text) {
  if (messageLabel) messageLabel->SetText(text);
  if (messageGroup == nullptr) return;
  // Ends the countdown of an earlier message, which would otherwise fade the new one too soon.
  StopSequence(message_);
  messageGroup->alpha = 1.0f;
  // Shared, so that copies of the step count on the same timer.
  auto timer = std::make_shared<float>(0.0f);
  // Keeps the division below away from zero when no fade is wanted. With a fade of 0.5 s, the
  // opacity 0.2 s into it is 0.6.
  const float fade = messageFadeSeconds > 0 ? messageFadeSeconds : 0.01f;
  message_ = StartSequence(engine::Sequence()
                               .Wait(messageSeconds)
                               .Repeat([this, timer, fade](float dt) {
                                 *timer += dt;
                                 if (*timer >= fade) return false;
                                 messageGroup->alpha = 1.0f - *timer / fade;
                                 return true;
                               })
                               .Do([this] {
                                 // The repeat ends without drawing its last value, so full
                                 // transparency is set here.
                                 messageGroup->alpha = 0.0f;
                                 message_ = 0;
                               }));
}

// ---- layout --------------------------------------------------------------------------------

namespace {

using namespace shell_widgets;

constexpr float kShutter = 168;

// A camera: a body with a bump on top, a lens of two rings.
engine::Color CameraShape(glm::vec2 p) {
  const engine::Color ink{0.97f, 0.97f, 0.95f, 1};
  const glm::vec2 c{0.5f, 0.44f};
  const bool body = p.x > 0.12f && p.x < 0.88f && p.y > 0.2f && p.y < 0.68f;
  const bool bump = p.x > 0.32f && p.x < 0.58f && p.y >= 0.68f && p.y < 0.78f;
  const float r = glm::length(p - c);
  // The lens is tested before the body, which covers the same area and would fill the clear ring.
  // The point (0.65, 0.44) is 0.15 from the centre: inside the body, yet transparent.
  if (r < 0.11f) return ink;
  if (r < 0.18f) return {0, 0, 0, 0};
  if (body || bump) return ink;
  return {0, 0, 0, 0};
}

}  // namespace

std::shared_ptr<const engine::Picture> PhotoMode::Icon() {
  return ui_icons::Painted("camera", CameraShape);
}

PhotoMode* PhotoMode::Build(engine::Scene& scene, const Shell& shell, const std::string& name) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, name, kOrder);
  engine::Node* root = canvas->GetNode();
  auto* mode = root->AddComponent<PhotoMode>();
  mode->canvas = canvas;
  mode->touhpad = Touhpad::Build(root);
  if (shell.hud) mode->hideWhileOpen.push_back(shell.hud);
  if (shell.screenLabel)
    if (auto* title = shell.screenLabel->GetNode()->GetComponentInParent<engine::Canvas>())
      mode->hideWhileOpen.push_back(title);
  // The gestures do nothing before Open and after Close, when there is no camera, and while a
  // picture is pending, so the view stays as it was when the shutter was pressed.
  mode->touhpad->onDrag.Add([mode](glm::vec2 delta) {
    if (mode->camera_ && !mode->taking_) mode->camera_->Move(delta);
  });
  mode->touhpad->onZoom.Add([mode](float steps) {
    if (mode->camera_ && !mode->taking_) mode->camera_->Zoom(steps);
  });

  engine::Node* safe = root->CreateChild("Safe");
  auto* safeArea = safe->AddComponent<SafeArea>();
  safeArea->rect = safe->AddComponent<engine::Rect>();
  engine::Node* controls = Fill(safe, "Controls", theme.margin);
  mode->controls = controls;

  engine::Node* close = Place(controls, "CloseButton", {0, 1}, {0, 0}, {300, 112}, {0, 1});
  engine::Label* closeLabel = nullptr;
  MakeButton(
      close, LocalizationValues::LabelClose(), theme.panel,
      [mode] {
        SoundBox::PlayButtonSound();
        mode->Close();
      },
      &closeLabel);
  closeLabel->color = theme.text;
  engine::BackHandler::Add(canvas, [mode] { mode->Close(); });

  // The hint along the top, between the close button and its mirror on the right.
  engine::Node* hint = Inside(controls, "Hint", 300 + theme.spacing, 0, 300 + theme.spacing, 0);
  // Anchoring the lower edge to the top as well turns the hint into a strip that reaches 76 units
  // down.
  hint->GetComponent<engine::Rect>()->anchorMin.y = 1;
  hint->GetComponent<engine::Rect>()->offsetMin.y = -76;
  Panel(hint, {0.08f, 0.09f, 0.1f, 0.6f}, 38);
  engine::Label* hintLabel =
      Text(Fill(hint, "Text", 8), Localization::GetText("Photo_hint"), theme.fontSmall, theme.text);
  hintLabel->minFontSize = theme.minFontSize;

  engine::Node* shutter =
      Place(controls, "ShutterButton", {0.5f, 0}, {0, 0}, {kShutter, kShutter}, {0.5f, 0});
  mode->shutterButton =
      MakeButton(shutter, "", theme.buttonNormal, [mode] { mode->ShutterClicked(); });
  // A radius of half the side, 84 of 168, makes the square button round.
  shutter->GetComponent<engine::Image>()->cornerRadius = kShutter / 2;
  Fill(shutter, "Icon", 36)->AddComponent<engine::Image>()->picture = Icon();

  // The message over the shutter: the file's name, or why there is none.
  engine::Node* message =
      Place(safe, "Message", {0.5f, 0}, {0, theme.margin + kShutter + theme.spacing}, {1200, 84},
            {0.5f, 0});
  // The message hangs on the safe node, not on the controls, so hiding the controls does not
  // deactivate it; its opacity alone hides it.
  mode->messageGroup = message->AddComponent<engine::Group>();
  mode->messageGroup->alpha = 0.0f;
  // It stays in place while transparent, so it must let touches through to the camera.
  mode->messageGroup->blocksInput = false;
  Panel(message, {0.08f, 0.09f, 0.1f, 0.78f}, 42);
  mode->messageLabel = Text(Fill(message, "Text", 10), "", theme.fontNormal, theme.text);
  mode->messageLabel->minFontSize = theme.minFontSize;
  return mode;
}
