// The business rooms' build: the car renderer, the level-up flow, and the dialog frame the
// business dialogs share; the map and the sale dialog are built in MapBuild.cpp and
// SaleBuild.cpp.
#include "rooms/business/BusinessBuild.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "rooms/business/LevelupController.h"
#include "rooms/ui/CarUnlockedScreen.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/workshop/CarRenderer.h"

using namespace shell_widgets;

namespace business_widgets {

// Builds the frame from the outside in: canvas, dim, panel, title band, label. Callers add their
// screen component to the canvas node, lay out the panel below the band, and keep the title label,
// which starts empty because each screen writes it when it shows a car.
Frame MakeFrame(engine::Scene& scene, const std::string& name, int order, glm::vec2 size) {
  const engine::Theme& theme = Theme();
  Frame frame;
  frame.canvas = MakeCanvas(scene, name, order);
  Dim(frame.canvas->GetNode());
  frame.panel = DialogPanel(frame.canvas->GetNode(), size, theme.panel);
  engine::Node* band = TitleBand(frame.panel, kTitleBand);
  frame.title = Words(Fill(band, "Title", theme.padding), "", theme.fontTitle, theme.text,
                      engine::HAlign::Center, true);
  // The band has a fixed height, so a long title has to stay on one line.
  frame.title->wrap = false;
  return frame;
}

// The anchors place the two corners as fractions of the parent and the insets are then added to
// them, so an inset from the right or top edge must be negative. Equal fractions on an axis make
// the insets the size: y anchors 0 and 0 with insets 10 and 122 give a strip 112 high, 10 above
// the bottom.
engine::Node* Span(engine::Node* parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                   glm::vec2 insetMin, glm::vec2 insetMax) {
  engine::Node* node = parent->CreateChild(name);
  auto* rect = node->AddComponent<engine::Rect>();
  rect->anchorMin = min;
  rect->anchorMax = max;
  rect->offsetMin = insetMin;
  rect->offsetMax = insetMax;
  return node;
}

engine::Label* Words(engine::Node* node, const std::string& text, float size,
                     const engine::Color& color, engine::HAlign align, bool bold) {
  engine::Label* label = Text(node, text, size, color, align);
  label->minFontSize = Theme().minFontSize;
  label->bold = bold;
  return label;
}

}  // namespace business_widgets

// Sets up a small studio of its own: a camera drawing into a texture, a stand and a light. Dialogs
// show the car by pointing an image at that texture.
CarRenderer* BuildCarRenderer(engine::Scene& scene) {
  engine::Node* node = scene.CreateNode("CarRenderer");
  auto* renderer = node->AddComponent<CarRenderer>();
  renderer->carLayer = Business::kRendererLayer;

  engine::Node* eye = node->CreateChild("Camera");
  eye->SetLayer(Business::kRendererLayer);
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->target = std::make_shared<engine::RenderTarget>(1280, 720);
  // A picture is drawn on request, as LevelupController does with Render, and not once per frame.
  camera->drawEveryFrame = false;
  // The mask has one bit set, 1 << 20, so the camera sees that layer alone. Whatever belongs in
  // the picture must be put on it, as the stand is below.
  camera->layerMask = 1u << Business::kRendererLayer;
  camera->fieldOfView = 45;
  camera->nearClip = 0.1f;
  camera->farClip = 40;
  // A soft studio backdrop a little lighter than the dialogs' panels.
  camera->clearColor = {0.33f, 0.36f, 0.41f, 1};
  renderer->rendererCamera = camera;

  // A turntable for the car to stand on, so its shadow has somewhere to fall.
  engine::Node* stand = node->CreateChild("Stand");
  stand->SetLayer(Business::kRendererLayer);
  // Half of the 0.06 height: a cylinder centred on its node then has its top at y = 0, level with
  // the ground the car stands on.
  stand->SetLocalPosition({0, -0.03f, 0});
  auto* standMesh = stand->AddComponent<engine::MeshRenderer>();
  standMesh->mesh = engine::MeshBuilder("renderer_stand").Cylinder(3.4f, 3.4f, 0.06f, 64).Build();
  standMesh->materials = {engine::Material::Create("renderer_stand", {0.52f, 0.55f, 0.6f, 1})};
  standMesh->castShadows = false;

  // Its own light, so the picture looks the same whatever room is around.
  engine::Node* sun = node->CreateChild("Light");
  // The position comes before LookAt, which turns the light from where it stands towards the
  // stand.
  sun->SetLocalPosition({4, 8, -6});
  sun->LookAt({0, 0, 0});
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = 0.9f;
  light->color = {1.0f, 0.97f, 0.92f, 1};
  light->ambient = {0.4f, 0.41f, 0.45f, 1};

  // The whole studio starts inactive, so its camera and light take no part in the scene until the
  // node is switched on.
  node->SetActive(false);
  return renderer;
}

// The order matters: the map's offer dialog and the level-up flow both read business.carRenderer,
// so the renderer is built first.
Business BuildBusiness(engine::Scene& scene, const Shell& shell, const BusinessOptions& options) {
  Business business;
  business.carRenderer = BuildCarRenderer(scene);
  BuildMap(scene, shell, business);
  BuildCarSale(scene, shell, business);
  BuildCarInfo(scene, business);

  auto* levelup = scene.CreateNode("LevelupController")->AddComponent<LevelupController>();
  levelup->screen = shell.levelupScreen;
  levelup->carUnlockedScreen = shell.carUnlockedScreen;
  levelup->carRenderer = business.carRenderer;
  if (shell.carUnlockedScreen && business.carRenderer) {
    engine::Node* picture = shell.carUnlockedScreen->GetNode()->Find("Panel/Picture");
    if (auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr) {
      // The same texture also feeds the map's offer dialog, so both show whatever was rendered
      // last.
      image->renderTarget = business.carRenderer->rendererCamera->target;
      levelup->carView = image;
    }
  }
  // Without clips levelupSound stays null, and the fanfare then has a length of 0.
  if (options.loadClips) levelup->LoadDefaultClips();
  business.levelupController = levelup;
  return business;
}
