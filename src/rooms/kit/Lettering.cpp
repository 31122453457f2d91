/*
 * Paints a string into a picture and stretches a unit card to that picture's size in metres. Add
 * makes the node with its hidden card; SetText then paints, sizes and shows the card, or hides it
 * when there is no picture. Height, colour and unlit are read in SetText, so a change to them
 * shows only after the next call.
 */
#include "rooms/kit/Lettering.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/TextPicture.h"

namespace kit {

namespace {

// One unit wide and high, bottom centre at the origin, facing -z, the picture upright.
const std::shared_ptr<const engine::Mesh>& Card() {
  // Built on first use and shared by every lettering, so it must stay unchanged; the size comes
  // from the card node's scale.
  static const std::shared_ptr<const engine::Mesh> mesh = [] {
    const glm::vec3 n(0, 0, -1);
    const engine::Vertex bl{{-0.5f, 0, 0}, n, {0, 0}};
    const engine::Vertex br{{0.5f, 0, 0}, n, {1, 0}};
    const engine::Vertex tr{{0.5f, 1, 0}, n, {1, 1}};
    const engine::Vertex tl{{-0.5f, 1, 0}, n, {0, 1}};
    engine::MeshBuilder b("Lettering");
    b.Triangle(bl, tr, br);
    b.Triangle(bl, tl, tr);
    return b.Build();
  }();
  return mesh;
}

// Pixels of the painted text per metre of lettering: sharp from the camera's distances.
constexpr int kPixelHeight = 160;

}  // namespace

Lettering* Lettering::Add(engine::Node* parent, const std::string& name, float height,
                          const engine::Color& color, bool unlit) {
  engine::Node* node = parent->CreateChild(name);
  node->SetLayer(parent->Layer());
  auto* lettering = node->AddComponent<Lettering>();
  lettering->height = height;
  lettering->color = color;
  lettering->unlit = unlit;
  engine::Node* cardNode = node->CreateChild("Card");
  cardNode->SetLayer(parent->Layer());
  lettering->card = cardNode->AddComponent<engine::MeshRenderer>();
  lettering->card->mesh = Card();
  lettering->card->castShadows = false;
  cardNode->SetActive(false);
  return lettering;
}

// Once there is a card, the node must be in a scene, because the platform is reached through it.
// The text is kept even when it cannot be painted.
void Lettering::SetText(const std::string& text) {
  text_ = text;
  if (card == nullptr) return;
  const engine::Platform* platform = GetScene()->Services().platform;
  std::shared_ptr<const engine::Picture> picture;
  if (platform && platform->assets && !text.empty()) {
    engine::TextPictureStyle style;
    style.pixelHeight = kPixelHeight;
    picture = engine::PaintText(platform->assets->Root(), text, style);
  }
  engine::Node* cardNode = card->GetNode();
  // Empty text comes through here as well, as the normal way to clear the lettering, so only text
  // that failed to paint is logged.
  if (!picture || picture->height <= 0) {
    width_ = 0.0f;
    cardNode->SetActive(false);
    if (!text.empty()) engine::Log::Warning("Lettering: \"" + text + "\" cannot be painted");
    return;
  }
  // The picture's padding is part of the card, so the letters keep their size.
  const float scale = height / static_cast<float>(kPixelHeight);
  // At a height of 0.5 m a pixel is 0.5 / 160 = 0.003125 m, so a picture of 800 by 200 becomes a
  // card of 2.5 by 0.625 m. The pad is then 0.0625 m, and lowering the card by it puts the
  // letters' foot at the node.
  width_ = static_cast<float>(picture->width) * scale;
  const float cardHeight = static_cast<float>(picture->height) * scale;
  const float pad = (cardHeight - height) / 2;
  auto material = engine::Material::Create("Lettering", color);
  material->picture = picture;
  material->blend = engine::BlendMode::Transparent;
  material->unlit = unlit;
  material->glossiness = 0.2f;
  card->materials = {material};
  cardNode->SetLocalPosition({0, -pad, -0.002f});
  cardNode->SetLocalScale({width_, cardHeight, 1});
  cardNode->SetActive(true);
}

// The copied pointer still names the template's card; without this, SetText on a copy would
// repaint the template.
void Lettering::OnCopied(const engine::CloneMap& map) {
  card = map.Map(card);
}

}  // namespace kit
