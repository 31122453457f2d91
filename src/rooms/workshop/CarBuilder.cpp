/*
 * Turns a car model description into live scene nodes with their components. Build first runs
 * BuildNode over the whole tree, which creates nodes depth first and notes in a Wiring whatever
 * refers to other nodes by id or name. It then resolves those references and adds the Car and its
 * CarMesh to the root. Meshes come from a cache shared by all builds, so building the same config
 * again makes new nodes but reuses the geometry.
 */
#include "rooms/workshop/CarBuilder.h"

#include <map>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/HitVolume.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarAnimationEngine.h"
#include "rooms/workshop/CarAnimationOpen.h"
#include "rooms/workshop/CarBolt.h"
#include "rooms/workshop/CarBoltView.h"
#include "rooms/workshop/CarEuler.h"
#include "rooms/workshop/CarJacks.h"
#include "rooms/workshop/CarLayers.h"
#include "rooms/workshop/CarMaterialLibrary.h"
#include "rooms/workshop/CarMesh.h"
#include "rooms/workshop/CarPartObject.h"
#include "rooms/workshop/CarShadow.h"

namespace {

glm::vec3 Vec(const Float3& v) {
  return {v.x, v.y, v.z};
}

// Keys are node addresses, so each config must stay alive as long as its entries: a freed node's
// address could be reused and then find another node's mesh.
struct MeshCache {
  std::vector<CarConfigPtr> configs;  // keeps the nodes the keys point at alive
  std::map<const CarNode*, std::shared_ptr<const engine::Mesh>> meshes;
};

MeshCache& Cache() {
  static MeshCache cache;
  return cache;
}

// Material slot names of a node, in order of first use.
std::vector<std::string> SlotNames(const CarNode& node) {
  // BuildNode fills the renderer's materials in this order and MeshOf numbers its slots by it, so
  // the two must agree. Primitives using paint, glass, paint give the names paint, glass and the
  // slots 0, 1, 0.
  std::vector<std::string> names;
  for (const CarMeshPrimitive& p : node.meshes) {
    bool seen = false;
    for (const auto& n : names)
      seen = seen || n == p.material;
    if (!seen) names.push_back(p.material);
  }
  return names;
}

bool AddPrimitive(engine::MeshBuilder& b, const CarMeshPrimitive& p, int slot) {
  // Rotates first and moves second, so a primitive at (1, 0, 0) turns about its own origin and
  // stays centred there.
  const glm::mat4 t =
      glm::translate(glm::mat4(1.0f), Vec(p.position)) * glm::mat4_cast(CarEuler(Vec(p.rotation)));
  const glm::vec3 size = Vec(p.size);
  if (p.shape == "box") {
    b.Box(size, t, slot);
  } else if (p.shape == "roundedBox") {
    b.RoundedBox(size, p.radius, 3, t, slot);
  } else if (p.shape == "cylinder") {
    // The size is reordered: (0.3, 0.2, 0.4) is passed as 0.3, 0.4, 0.2, with y in the place where
    // the marker disc gives its thickness.
    b.Cylinder(size.x, size.z, size.y, 24, engine::Shading::Smooth, t, slot);
  } else if (p.shape == "wedge") {
    b.Wedge(size, t, slot);
  } else if (p.shape == "torus") {
    b.Torus(p.radius, size.x, size.y, 32, 12, engine::Shading::Smooth, t, slot);
  } else if (p.shape == "plane") {
    b.Plane({size.x, size.z}, 1, t, slot);
  } else if (p.shape == "sphere") {
    b.Sphere(p.radius, 16, 10, engine::Shading::Smooth, t, slot);
  } else {
    // Nothing has been added at this point; MeshOf logs the shape and carries on with the other
    // primitives.
    return false;
  }
  return true;
}

// References collected while the tree is built, to be resolved once every node exists. The source
// pointers lead into the config, which the caller holds during Build.
struct Wiring {
  std::map<std::string, CarPartObject*> parts;
  std::vector<std::pair<CarPartObject*, const CarPart*>> childLists;
  std::vector<std::pair<CarJacks*, const CarNodeJacks*>> jacks;
  std::vector<CarAnimationEngine*> engines;
};

engine::Node* BuildNode(const CarConfigPtr& config, const CarNode& source, engine::Node* parent,
                        int layer, Wiring& wiring) {
  engine::Node* node = parent->CreateChild(source.name);
  node->SetLocalPosition(Vec(source.position));
  node->SetLocalRotation(CarEuler(Vec(source.rotation)));
  node->SetLocalScale(Vec(source.scale));
  // The layer is passed down, so plain children of a part take the part's layer. Later tests win:
  // a bolt overrides a part, and a shadow or jacks node overrides both.
  if (source.part) layer = CarLayers::Of(source.part->type);
  if (source.bolt) layer = CarLayers::kBolts;
  if (source.shadow || source.jacks) layer = CarLayers::kCarMisc;
  node->SetLayer(layer);

  CarMaterialLibrary& library = CarMaterialLibrary::Get();
  engine::MeshRenderer* renderer = nullptr;
  if (auto mesh = CarBuilder::MeshOf(config, source)) {
    renderer = node->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    for (const std::string& name : SlotNames(source))
      renderer->materials.push_back(library.Find(name));
    if (source.shadow) renderer->castShadows = false;
  }

  if (source.part) {
    auto* part = node->AddComponent<CarPartObject>();
    // Copies just the CarPart fields into the new component; its component side is left as
    // created.
    static_cast<CarPart&>(*part) = *source.part;
    // If two parts share an id, the one built later takes the entry and is the one child lists
    // will find.
    wiring.parts[part->id] = part;
    wiring.childLists.emplace_back(part, source.part.get());
    // Hit on the part's surface: parts lie inside one another's boxes (the hood in the shell's).
    if (renderer) node->AddComponent<engine::HitVolume>()->FitTo(renderer->mesh);
  }
  if (source.bolt) {
    auto* bolt = node->AddComponent<CarBolt>();
    bolt->view = renderer;
    bolt->active = library.Find(source.bolt->active);
    bolt->inactive = library.Find(source.bolt->inactive);
    auto* col = node->AddComponent<engine::HitVolume>();
    col->shape = engine::HitVolume::Shape::Sphere;
    col->radius = source.bolt->colRadius;
    // This is the volume that CarBolt::Attach disables. The marker's own volume is not kept here,
    // as it sits on the node that CarBoltView::Show turns off.
    bolt->col = col;
    auto* line = node->AddComponent<engine::LineRenderer>();
    line->width = 0.004f;
    line->color = {1.0f, 0.85f, 0.3f, 1.0f};
    bolt->line = line;
    // The marker: a small disc that faces the camera.
    engine::Node* marker = node->CreateChild("boltView");
    marker->SetLayer(CarLayers::kBolts);
    auto* view = marker->AddComponent<CarBoltView>();
    view->offset = Vec(source.bolt->viewOffset);
    // Static, so one disc is built on first use and shared by the markers of all bolts.
    static const std::shared_ptr<const engine::Mesh> disc =
        engine::MeshBuilder("BoltMarker")
            .Cylinder(0.022f, 0.022f, 0.006f, 20, engine::Shading::Smooth,
                      glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0)))
            .Build();
    auto* markerRenderer = marker->AddComponent<engine::MeshRenderer>();
    markerRenderer->mesh = disc;
    markerRenderer->castShadows = false;
    markerRenderer->materials = {library.Find(source.bolt->active)};
    // The marker is what the player sees and taps, also where the seat is behind another part.
    auto* markerCol = marker->AddComponent<engine::HitVolume>();
    markerCol->shape = engine::HitVolume::Shape::Sphere;
    markerCol->radius = 0.03f;
    bolt->boltView = view;
  }
  if (source.opener) {
    auto* opener = node->AddComponent<CarAnimationOpen>();
    opener->targetAngle = Vec(source.opener->targetAngle);
    opener->time = source.opener->time;
  }
  if (source.engine) {
    const CarNodeEngine& e = *source.engine;
    auto* anim = node->AddComponent<CarAnimationEngine>();
    anim->animParamName = e.animParamName;
    anim->starterSoundName = e.starterSound;
    anim->engineSoundName = e.engineSound;
    anim->engineSoundPitchCurve = e.engineSoundPitchCurve;
    anim->engineAnimaSpeedCurve = e.engineAnimaSpeedCurve;
    anim->starterTime = e.starterTime;
    anim->runTime = e.runTime;
    anim->animationSpeed = e.animationSpeed;
    // The component's speed starts at its own default of 10, so it is brought to the configured
    // normal speed here.
    anim->SetSpeed(e.animationSpeed);
    anim->changeSoundPitch = e.changeSoundPitch;
    anim->shakeOffset = Vec(e.shakeOffset);
    anim->shakeAngles = Vec(e.shakeAngles);
    anim->shakeFrequency = e.shakeFrequency;
    wiring.engines.push_back(anim);
  }
  if (source.shadow) node->AddComponent<CarShadow>()->bottomGroupId = source.shadow->bottomGroupId;
  if (source.jacks) {
    auto* jacks = node->AddComponent<CarJacks>();
    jacks->wheelGroups = source.jacks->wheelGroups;
    wiring.jacks.emplace_back(jacks, source.jacks.get());
  }

  for (const CarNode& child : source.children)
    BuildNode(config, child, node, layer, wiring);
  node->SetActive(source.active);
  return node;
}

}  // namespace

std::shared_ptr<const engine::Mesh> CarBuilder::MeshOf(const CarConfigPtr& config,
                                                       const CarNode& node) {
  if (node.meshes.empty()) return nullptr;
  MeshCache& cache = Cache();
  // A stored null is returned as well, so a node whose primitives gave no geometry is not built or
  // logged again.
  if (auto it = cache.meshes.find(&node); it != cache.meshes.end()) return it->second;
  bool known = false;
  for (const auto& c : cache.configs)
    known = known || c == config;
  if (!known) cache.configs.push_back(config);

  engine::MeshBuilder b(node.name);
  const std::vector<std::string> names = SlotNames(node);
  for (const CarMeshPrimitive& p : node.meshes) {
    int slot = 0;
    // Needs no bound, since SlotNames lists the material of every primitive of this node.
    while (names[static_cast<size_t>(slot)] != p.material)
      ++slot;
    if (!AddPrimitive(b, p, slot))
      engine::Log::Error("car model: node \"" + node.name + "\" has an unknown shape \"" + p.shape +
                         "\"");
  }
  // Without vertices the result is null, and BuildNode then adds no renderer and, for a part, no
  // hit volume.
  std::shared_ptr<const engine::Mesh> mesh = b.VertexCount() ? b.Build() : nullptr;
  cache.meshes[&node] = mesh;
  return mesh;
}

void CarBuilder::ClearCache() {
  // Drops the configs together with the meshes, so no key is left pointing at a freed node.
  Cache() = MeshCache{};
}

Car* CarBuilder::Build(const CarConfigPtr& config, engine::Node* parent) {
  // Checked before anything is created, so a failed build leaves no nodes under the parent.
  if (!config || !config->carModel.car) {
    engine::Log::Error("car model \"" + (config ? config->carModel.name : std::string()) +
                       "\" has no car component on its root");
    return nullptr;
  }
  Wiring wiring;
  const CarNode& model = config->carModel;
  engine::Node* root = BuildNode(config, model, parent, 0, wiring);

  // A part can name a child that is built after it, so the lists wait for the full id map. Ids
  // without a part in this model are skipped.
  for (auto& [part, source] : wiring.childLists) {
    for (const std::string& id : source->childs) {
      auto it = wiring.parts.find(id);
      if (it != wiring.parts.end()) part->childParts.push_back(it->second);
    }
  }
  // The jacks component is created before its node's children, so their names can be searched only
  // now.
  for (auto& [jacks, source] : wiring.jacks)
    for (const std::string& name : source->jacksItems)
      jacks->jacksItems.push_back(jacks->GetNode()->FindDescendant(name));
  // These are part ids, not node names; a model with a fan but no belt gets one spinner.
  for (CarAnimationEngine* anim : wiring.engines)
    for (const char* spinner : {"fan", "belt"})
      if (auto it = wiring.parts.find(spinner); it != wiring.parts.end())
        anim->spinners.push_back(it->second->GetNode());

  const CarNodeCar& desc = *model.car;
  auto* car = root->AddComponent<Car>();
  car->root = root;
  car->workshopPoints = desc.workshopPoints;
  for (const std::string& name : desc.offerPoints)
    if (engine::Node* n = root->FindDescendant(name)) car->offerPoints.push_back(n);
  for (const std::string& name : desc.hoods) {
    engine::Node* n = root->FindDescendant(name);
    // A listed hood counts only if its node exists and carries an opener, so the list holds no
    // null entries.
    if (auto* opener = n ? n->GetComponent<CarAnimationOpen>() : nullptr)
      car->hoods.push_back(opener);
  }
  // When the name is not found the pointer keeps its null default, so users of the car must allow
  // for a missing engine, shadow or jacks.
  if (engine::Node* n = root->FindDescendant(desc.engine))
    car->engine = n->GetComponent<CarAnimationEngine>();
  if (engine::Node* n = root->FindDescendant(desc.shadow))
    car->shadow = n->GetComponent<CarShadow>();
  if (engine::Node* n = root->FindDescendant(desc.jacks)) car->jacks = n->GetComponent<CarJacks>();
  car->mesh = root->AddComponent<CarMesh>();
  car->mesh->root = root;
  return car;
}
