#include "rooms/workshop/WorkshopStereo.h"

#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/HitVolume.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "rooms/kit/Palette.h"
#include "rooms/kit/Prop.h"
#include "rooms/services/MusicBox.h"
#include "rooms/workshop/CarLayers.h"
#include "rooms/workshop/WorkshopStereoAnimation.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"

void WorkshopStereo::OnEnable() {
  // The first time, Start follows and sets the animation after the music has started.
  if (Started()) UpdateAnimation(MusicBox::Active());
}

void WorkshopStereo::Start() {
  if (GameData::Initialized()) {
    subscription_ = GameData::settings().Listen(this);
  }
  MusicBox::Play();
  UpdateAnimation(MusicBox::Active());
}

void WorkshopStereo::OnDestroy() {
  subscription_.Reset();
}

void WorkshopStereo::Turn() {
  MusicBox::Turn();
}

void WorkshopStereo::OnSoundChanged(bool) {}

void WorkshopStereo::OnMusicChanged(bool value) {
  UpdateAnimation(value);
}

void WorkshopStereo::UpdateAnimation(bool musicOn) {
  if (!anim) return;
  if (musicOn)
    anim->Play();
  else
    anim->Stop();
}

void WorkshopStereo::OnCopied(const engine::CloneMap& map) {
  anim = map.Map(anim);
}

// ---- The radio's looks ----------------------------------------------------------------------
//
// A two-tone portable radio about half a metre wide, standing on four feet with its front to
// -z: a rounded cabinet, a cream face with two speakers, a glowing tuning dial between them,
// two knobs below the dial, a carrying handle on top and a telescopic aerial at one corner.

namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Node;
using MaterialPtr = std::shared_ptr<engine::Material>;

constexpr float kWidth = 0.56f;
constexpr float kHeight = 0.32f;
constexpr float kDepth = 0.18f;
constexpr float kFeet = 0.02f;
constexpr float kMidY = kFeet + kHeight / 2;
constexpr float kFrontZ = -kDepth / 2;
constexpr float kSpeakerX = 0.165f;
constexpr float kSpeakerY = kMidY - 0.005f;
constexpr float kSpeakerRadius = 0.085f;

using kit::At;

MaterialPtr Mat(const char* name, Color c, float gloss, float metal = 0.0f) {
  return kit::MakeMaterial({name, c, gloss, metal});
}

// A primitive whose y axis points out of the radio's face (towards -z), placed at `p`.
glm::mat4 Facing(glm::vec3 p) {
  return glm::rotate(At(p), glm::radians(-90.0f), glm::vec3(1, 0, 0));
}

struct Palette {
  MaterialPtr shell = Mat("RadioShell", {0.13f, 0.46f, 0.45f, 1}, 0.75f, 0.1f);
  MaterialPtr face = Mat("RadioFace", {0.93f, 0.87f, 0.74f, 1}, 0.45f);
  MaterialPtr chrome = Mat("RadioChrome", {0.86f, 0.87f, 0.9f, 1}, 0.92f, 1.0f);
  MaterialPtr grille = Mat("RadioGrille", {0.16f, 0.15f, 0.14f, 1}, 0.25f);
  MaterialPtr cone = Mat("RadioCone", {0.1f, 0.1f, 0.1f, 1}, 0.35f);
  MaterialPtr knob = Mat("RadioKnob", {0.32f, 0.17f, 0.1f, 1}, 0.7f);
  MaterialPtr handle = Mat("RadioHandle", {0.38f, 0.22f, 0.12f, 1}, 0.35f);
  MaterialPtr rubber = Mat("RadioFeet", {0.06f, 0.06f, 0.06f, 1}, 0.2f);
  MaterialPtr ink = Mat("RadioInk", {0.2f, 0.12f, 0.06f, 1}, 0.2f);
  MaterialPtr needle = Mat("RadioNeedle", {0.85f, 0.1f, 0.06f, 1}, 0.4f);
};

void Cabinet(Node* body, const Palette& p) {
  MeshBuilder shell("RadioShell");
  shell.RoundedBox({kWidth, kHeight, kDepth}, 0.055f, 4, At({0, kMidY, 0}));
  kit::AddPiece(body, "Shell", shell, {p.shell});

  // The cream face set into the front, with a chrome strip along its top and bottom.
  MeshBuilder face("RadioFace");
  face.RoundedBox({kWidth - 0.05f, kHeight - 0.06f, 0.012f}, 0.03f, 3,
                  At({0, kMidY, kFrontZ - 0.002f}));
  kit::AddPiece(body, "Face", face, {p.face});
  MeshBuilder trim("RadioTrim");
  for (float y : {kMidY + kHeight / 2 - 0.028f, kMidY - kHeight / 2 + 0.028f})
    trim.RoundedBox({kWidth - 0.07f, 0.008f, 0.008f}, 0.003f, 1, At({0, y, kFrontZ - 0.01f}));
  kit::AddPiece(body, "Trim", trim, {p.chrome}, false);

  MeshBuilder feet("RadioFeet");
  for (float x : {-kWidth / 2 + 0.06f, kWidth / 2 - 0.06f})
    for (float z : {-kDepth / 2 + 0.04f, kDepth / 2 - 0.04f})
      feet.Cylinder(0.018f, 0.014f, kFeet, 10, engine::Shading::Smooth, At({x, kFeet / 2, z}));
  kit::AddPiece(body, "Feet", feet, {p.rubber});
}

// A speaker: a dark grille disc behind a chrome ring, and a cone on its own node so the
// animation can push it out.
Node* Speaker(Node* body, const Palette& p, float x, const char* name) {
  const glm::vec3 centre{x, kSpeakerY, kFrontZ - 0.008f};
  MeshBuilder bezel("SpeakerBezel");
  bezel.Torus(kSpeakerRadius, 0.006f, 0.007f, 32, 8, engine::Shading::Smooth, Facing(centre));
  kit::AddPiece(body, "SpeakerBezel", bezel, {p.chrome}, false);
  MeshBuilder grille("SpeakerGrille");
  grille.Cylinder(kSpeakerRadius, kSpeakerRadius, 0.004f, 32, engine::Shading::Smooth,
                  Facing(centre));
  kit::AddPiece(body, "SpeakerGrille", grille, {p.grille}, false);

  // The cone in its own frame: +z into the cabinet, the face at z = 0.
  MeshBuilder cone("SpeakerCone");
  cone.Cylinder(kSpeakerRadius * 0.82f, 0.018f, 0.02f, 28, engine::Shading::Smooth,
                Facing({0, 0, -0.004f}));
  cone.Torus(kSpeakerRadius * 0.5f, 0.004f, 0.003f, 24, 6, engine::Shading::Smooth,
             Facing({0, 0, -0.013f}));
  cone.Sphere(0.02f, 14, 8, engine::Shading::Smooth, At({0, 0, -0.022f}));
  Node* n = kit::AddPiece(body, name, cone, {p.cone}, false);
  n->SetLocalPosition(centre);
  n->SetLocalScale({1, 1, 1});
  return n;
}

// The tuning dial between the speakers: a glowing window with tick marks, a needle and a
// chrome frame. Returns the renderer of the window.
engine::MeshRenderer* Dial(Node* body, const Palette& p, const Color& off) {
  const float y = kMidY + 0.04f;
  const float z = kFrontZ - 0.01f;
  MeshBuilder frame("DialFrame");
  frame.RoundedBox({0.13f, 0.07f, 0.01f}, 0.012f, 2, At({0, y, z + 0.003f}));
  kit::AddPiece(body, "DialFrame", frame, {p.chrome}, false);

  MeshBuilder glass("DialWindow");
  glass.RoundedBox({0.114f, 0.054f, 0.006f}, 0.008f, 2, At({0, y, z - 0.003f}));
  auto light = Mat("RadioDial", off, 0.9f);
  light->unlit = true;
  Node* window = kit::AddPiece(body, "DialWindow", glass, {light}, false);

  MeshBuilder ticks("DialTicks");
  for (int i = 0; i < 11; ++i) {
    const float tx = -0.048f + 0.0096f * static_cast<float>(i);
    const float h = i % 5 == 0 ? 0.018f : 0.01f;
    ticks.Box({0.0018f, h, 0.002f}, At({tx, y + 0.016f - h / 2, z - 0.0068f}));
  }
  ticks.Box({0.1f, 0.0016f, 0.002f}, At({0, y - 0.006f, z - 0.0068f}));
  kit::AddPiece(body, "DialTicks", ticks, {p.ink}, false);
  MeshBuilder needle("DialNeedle");
  needle.Box({0.0028f, 0.046f, 0.002f}, At({0.012f, y, z - 0.0078f}));
  kit::AddPiece(body, "DialNeedle", needle, {p.needle}, false);
  return window->GetComponent<engine::MeshRenderer>();
}

void Knobs(Node* body, const Palette& p) {
  MeshBuilder knobs("Knobs");
  MeshBuilder marks("KnobMarks");
  for (float x : {-0.032f, 0.032f}) {
    const glm::vec3 at{x, kMidY - 0.055f, kFrontZ - 0.006f};
    knobs.Cylinder(0.02f, 0.017f, 0.022f, 20, engine::Shading::Smooth,
                   Facing(at + glm::vec3(0, 0, -0.011f)));
    marks.Cylinder(0.014f, 0.014f, 0.003f, 16, engine::Shading::Smooth,
                   Facing(at + glm::vec3(0, 0, -0.0225f)));
    marks.Box({0.003f, 0.012f, 0.003f}, At(at + glm::vec3(0, 0.008f, -0.0245f)));
  }
  kit::AddPiece(body, "Knobs", knobs, {p.knob});
  kit::AddPiece(body, "KnobMarks", marks, {p.chrome}, false);
}

// A flattened arc of a handle on two chrome brackets, and the aerial at the back right corner.
void HandleAndAerial(Node* body, const Palette& p) {
  const float top = kFeet + kHeight;
  MeshBuilder handle("Handle");
  glm::mat4 arc = At({0, top - 0.01f, 0});
  arc = glm::scale(arc, {1.0f, 0.42f, 1.0f});
  arc = glm::rotate(arc, glm::radians(90.0f), glm::vec3(1, 0, 0));
  handle.Torus(0.2f, 0.022f, 0.028f, 40, 10, engine::Shading::Smooth, arc);
  kit::AddPiece(body, "Handle", handle, {p.handle});
  MeshBuilder brackets("HandleBrackets");
  for (float x : {-0.2f, 0.2f})
    brackets.RoundedBox({0.05f, 0.024f, 0.05f}, 0.008f, 2, At({x, top + 0.006f, 0}));
  kit::AddPiece(body, "HandleBrackets", brackets, {p.chrome});

  MeshBuilder aerial("Aerial");
  const glm::vec3 foot{kWidth / 2 - 0.045f, top, kDepth / 2 - 0.035f};
  aerial.Cylinder(0.012f, 0.012f, 0.014f, 12, engine::Shading::Smooth, At(foot));
  glm::mat4 rod = glm::rotate(At(foot), glm::radians(-24.0f), glm::vec3(0, 0, 1));
  rod = glm::rotate(rod, glm::radians(10.0f), glm::vec3(1, 0, 0));
  const float lengths[] = {0.17f, 0.16f, 0.15f};
  const float radii[] = {0.0055f, 0.0042f, 0.003f};
  float y = 0;
  for (int i = 0; i < 3; ++i) {
    aerial.Cylinder(radii[i], radii[i], lengths[i], 8, engine::Shading::Smooth,
                    rod * At({0, y + lengths[i] / 2, 0}));
    y += lengths[i] - 0.01f;
  }
  aerial.Sphere(0.008f, 10, 6, engine::Shading::Smooth, rod * At({0, y + 0.01f, 0}));
  kit::AddPiece(body, "Aerial", aerial, {p.chrome}, false);
}

}  // namespace

WorkshopStereo* WorkshopStereo::Build(Node* parent, const glm::vec3& at, float yawDegrees,
                                      float scale) {
  Node* root = parent->CreateChild("Stereo");
  root->SetLayer(CarLayers::kRoom);
  root->SetLocalPosition(at);
  root->SetLocalRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
  root->SetLocalScale(glm::vec3(scale));

  const Palette palette;
  // Everything that bobs with the music hangs under one node.
  Node* body = root->CreateChild("Body");
  body->SetLayer(CarLayers::kRoom);
  Cabinet(body, palette);
  auto* anim = root->AddComponent<WorkshopStereoAnimation>();
  anim->body = body;
  anim->speakers = {Speaker(body, palette, -kSpeakerX, "SpeakerLeft"),
                    Speaker(body, palette, kSpeakerX, "SpeakerRight")};
  anim->dial = Dial(body, palette, anim->dialOff);
  Knobs(body, palette);
  HandleAndAerial(body, palette);

  // Taps anywhere on the cabinet, its handle or its aerial reach the radio, and a little
  // round it: it is small on the screen and drifts with the idle camera.
  constexpr float kTapMargin = 0.06f;
  auto* hit = root->AddComponent<engine::HitVolume>();
  hit->shape = engine::HitVolume::Shape::Box;
  hit->center = {0, (kFeet + kHeight + 0.1f) / 2, 0};
  hit->size = {kWidth + 2 * kTapMargin, kFeet + kHeight + 0.1f + 2 * kTapMargin,
               kDepth + 2 * kTapMargin};

  auto* stereo = root->AddComponent<WorkshopStereo>();
  stereo->anim = anim;
  return stereo;
}
