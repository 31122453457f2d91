/*
 * Switches a bolt between waiting to be touched and done. Show makes it hittable with its marker
 * and line, Attach flips the state and takes hit volume and marker away, and Hide turns off the
 * whole node.
 */
#include "rooms/workshop/CarBolt.h"

#include "engine/render/HitVolume.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "rooms/workshop/CarBoltView.h"

void CarBolt::Init() {
  if (boltView) boltView->Init();
  Hide();
}

void CarBolt::Show(bool arg) {
  arg_ = arg;
  // Undoes an earlier Attach, which leaves the volume disabled and the marker hidden.
  if (col) col->SetEnabled(true);
  if (boltView) boltView->Show(true);
  UpdateView();
  if (line) {
    line->SetPosition(0, view ? view->GetNode()->Position() : GetNode()->Position());
    line->SetPosition(1, boltView ? boltView->GetNode()->Position() : GetNode()->Position());
  }
  GetNode()->SetActive(true);
}

void CarBolt::Hide() {
  GetNode()->SetActive(false);
}

void CarBolt::Attach() {
  arg_ = !arg_;
  if (col) col->SetEnabled(false);
  if (boltView) boltView->Show(false);
  UpdateView();
}

void CarBolt::UpdateView() {
  if (!view) return;
  const auto& material = arg_ ? inactive : active;
  if (!material) return;
  for (auto& slot : view->materials)
    slot = material;
  // A renderer without slots has nothing for the loop to replace, so it gets its first one here.
  if (view->materials.empty()) view->materials.push_back(material);
}

bool CarBolt::Shown() const {
  return GetNode()->ActiveSelf();
}

void CarBolt::OnCopied(const engine::CloneMap& map) {
  // The copied pointers still lead to the source bolt's components until they are mapped.
  view = map.Map(view);
  col = map.Map(col);
  boltView = map.Map(boltView);
  line = map.Map(line);
}
