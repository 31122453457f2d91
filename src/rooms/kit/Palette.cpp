/*
 * Turns paint descriptions into materials and hands them out by name, so pieces that ask for the
 * same name share one. Both the constructor and the list form of Add go through the single Add,
 * which builds with MakeMaterial. Get reads that store and falls back to a second one for unknown
 * names.
 */
#include "rooms/kit/Palette.h"

#include "engine/core/Log.h"

namespace kit {

Palette::Palette() {
  Add({
      {"Chrome", {0.85f, 0.85f, 0.88f, 1}, 0.9f, 1.0f},
      {"Steel", {0.6f, 0.62f, 0.65f, 1}, 0.6f, 0.85f},
      {"DarkSteel", {0.28f, 0.29f, 0.31f, 1}, 0.5f, 0.7f},
      {"Rubber", {0.05f, 0.05f, 0.05f, 1}, 0.2f},
      {"Glass", {0.8f, 0.9f, 1.0f, 0.18f}, 0.95f},
      {"Glow", {1.0f, 0.97f, 0.9f, 1}, 0.0f, 0.0f, true},
      {"WarmGlow", {1.0f, 0.86f, 0.55f, 1}, 0.0f, 0.0f, true},
      {"White", {0.92f, 0.92f, 0.9f, 1}, 0.3f},
      {"Black", {0.06f, 0.06f, 0.07f, 1}, 0.5f},
      {"Wood", {0.5f, 0.34f, 0.2f, 1}, 0.2f},
      {"Leaves", {0.15f, 0.45f, 0.18f, 1}, 0.2f},
      {"Terracotta", {0.65f, 0.32f, 0.2f, 1}, 0.2f},
      {"Cardboard", {0.62f, 0.47f, 0.3f, 1}, 0.1f},
      {"Screen", {0.12f, 0.32f, 0.45f, 1}, 0.0f, 0.0f, true},
      {"Red", {0.72f, 0.08f, 0.06f, 1}, 0.6f, 0.3f},
      {"Yellow", {0.95f, 0.75f, 0.1f, 1}, 0.4f},
      {"Blue", {0.1f, 0.3f, 0.75f, 1}, 0.5f},
      {"SkyGlow", {0.62f, 0.8f, 0.98f, 1}, 0.0f, 0.0f, true},
  });
}

void Palette::Add(std::initializer_list<Paint> paints) {
  for (const Paint& p : paints)
    Add(p);
}

std::shared_ptr<engine::Material> MakeMaterial(const Paint& paint) {
  auto m = engine::Material::Create(paint.name, paint.color);
  m->glossiness = paint.gloss;
  m->metallic = paint.metal;
  m->unlit = paint.unlit;
  // The margin treats an alpha that is 1 but for rounding as opaque. Of the common paints only
  // Glass, at 0.18, is blended.
  if (paint.color.a < 0.999f) m->blend = engine::BlendMode::Transparent;
  return m;
}

void Palette::Add(const Paint& paint) {
  // Pieces built earlier keep the material they hold, so replace a paint before building with it.
  materials_[paint.name] = MakeMaterial(paint);
}

const std::shared_ptr<engine::Material>& Palette::Get(const std::string& name) const {
  auto it = materials_.find(name);
  if (it != materials_.end()) return it->second;
  // Kept apart from the real paints, so Has still answers false and a later Add of the name takes
  // effect.
  auto& missing = missing_[name];
  if (!missing) {
    engine::Log::Error("room: no paint \"" + name + "\"");
    missing = engine::Material::Create("Missing:" + name, {1, 0, 1, 1});
  }
  return missing;
}

}  // namespace kit
