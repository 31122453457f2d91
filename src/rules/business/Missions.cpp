/*
 * Keeps the player's place in the numbered story missions and loads each mission asset on demand.
 * The constructor reads the saved record and then corrects it against the assets that exist, so
 * later calls start from an index between 0 and the mission count. GetMission checks a loaded
 * asset against its car model and caches the outcome; Mission and Available build on it. Accept,
 * Reject and Finish change the shared record and save it, and the first two then tell the
 * listeners.
 */
#include "rules/business/Missions.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/storage/LoadClamp.h"
#include "engine/storage/RecordStore.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"

namespace {

// What in a mission asset does not fit the game: a part type outside body, chassis and engine,
// or a damaged or required part that its car's model does not have. Empty when all fits (an
// unknown variant is left to the mission car, which then cannot be made).
std::string MissionFault(const ::Mission& mission, engine::Assets& assets) {
  // Only the first fault found is returned, and part types are checked before the variant is
  // looked up, so a bad type is reported even for an unknown variant.
  for (CarPart::Type type : mission.types) {
    const auto raw = static_cast<int32_t>(type);
    if (raw < 0 || raw > static_cast<int32_t>(CarPart::Type::Engine))
      return "\"types\" names the part type " + std::to_string(raw) +
             ", which is none of body (0), chassis (1) and engine (2)";
  }
  CarTemplatePtr variant = CarTemplates::GetItem(mission.templateId);
  if (!variant) return {};
  CarConfigPtr model = CarConfig::Find(assets, variant->carId);
  if (!model) return {};
  const std::vector<const CarPart*> parts = model->carModel.Parts();
  auto known = [&parts](const std::string& id) {
    return std::any_of(parts.begin(), parts.end(), [&id](const CarPart* p) { return p->id == id; });
  };
  for (const ::Mission::PartDamage& d : mission.damagedParts)
    if (!known(d.id))
      return "\"damagedParts\" names the part \"" + d.id + "\", which car \"" + variant->carId +
             "\" does not have";
  for (const std::string& id : mission.requiredParts)
    if (!known(id))
      return "\"requiredParts\" names the part \"" + id + "\", which car \"" + variant->carId +
             "\" does not have";
  return {};
}

}  // namespace

Missions::Missions(engine::KeyValueStore& store, engine::Assets* assets)
    : store_(store), assets_(assets) {
  // Set in the body, not in the initialiser list: data is declared before store_, so there Load
  // would run before store_ is bound.
  data = std::make_shared<Data>(Load());
  Validate();
}

Missions::Data Missions::Load() const {
  return engine::LoadRecord<Data>(store_, KEY);
}

void Missions::Save() const {
  engine::SaveRecord(store_, KEY, data);
}

std::string Missions::AssetName(int32_t index) {
  // The index counts from 0 and the asset number from 1, padded to three digits: index 11 gives
  // "Missions/Mission012".
  return engine::FormatText("{0}/{1}{2:000}", {FOLDER, PREFIX, index + 1});
}

MissionPtr Missions::GetMission(int32_t index) const {
  // Index 998 is the last one accepted, as it gives 999, the highest number of three digits; Count
  // stops at the same limit.
  if (assets_ == nullptr || index < 0 || index >= 999) return nullptr;
  if (auto it = cache_.find(index); it != cache_.end()) return it->second;
  const std::string path = AssetName(index);
  if (!assets_->Exists(path)) return nullptr;
  std::string error;
  auto loaded = assets_->Config<::Mission>(path, &error);
  if (!error.empty()) return nullptr;  // logged by the loader
  // The asset knows nothing of its own name; the texts are keyed by it.
  // A mission that names what its car cannot have could never be completed: it is not offered.
  if (const std::string fault = MissionFault(*loaded, *assets_); !fault.empty()) {
    engine::Log::Error("asset \"" + path + "\": " + fault);
    // The null is cached too, so a faulty mission is checked and logged once and later calls
    // return null from the cache.
    cache_[index] = nullptr;
    return nullptr;
  }
  // The name and the clamped difficulty are set on a copy, which leaves the object from the asset
  // loader as it was loaded.
  auto named = std::make_shared<::Mission>(*loaded);
  // Cuts off the folder and the slash, 9 characters: "Missions/Mission001" becomes "Mission001".
  named->name = path.substr(std::string(FOLDER).size() + 1);
  named->difficulty = ::Mission::ClampDifficulty(named->difficulty, path.c_str());
  cache_[index] = named;
  return named;
}

int32_t Missions::Count() const {
  if (assets_ == nullptr) return 0;
  int32_t count = 0;
  // Only existence is tested, so a mission that GetMission refuses for its content is still
  // counted.
  while (count < 999 && assets_->Exists(AssetName(count)))
    ++count;
  return count;
}

void Missions::Validate() {
  if (assets_ == nullptr) return;
  const int32_t count = Count();
  // An index equal to the count is valid and means that every mission is done. With 12 missions,
  // 12 stays, 15 becomes 12 and -3 becomes 0.
  if (data->missionIndex < 0 || data->missionIndex > count) {
    engine::Log::Warning("Missions: stored mission index " + std::to_string(data->missionIndex) +
                         " is outside 0.." + std::to_string(count) + "; it is clamped");
    data->missionIndex = std::clamp(data->missionIndex, 0, count);
  }
  engine::ClampLoaded(data->money, 0, std::numeric_limits<int32_t>::max(), "mission cash");
  // Must follow the clamping: an index brought back to the count has no mission, so the active
  // flag has to go as well.
  if (data->active && !Mission()) {
    engine::Log::Warning("Missions: the active mission " + std::to_string(data->missionIndex) +
                         " does not exist; it is no longer active");
    data->active = false;
  }
}

bool Missions::Available(int32_t day) const {
  MissionPtr mission = Mission();
  return mission && day >= mission->minDay;
}

void Missions::Accept(int32_t money, const std::vector<CarPartDataPtr>& parts) {
  data->active = true;
  data->money = money;
  data->parts = parts;
  // Saved before the listeners are told, so the store has already been given the new state when
  // they react.
  Save();
  MissionChanged(Status::Started);
}

void Missions::Reject() {
  data->active = false;
  Save();
  MissionChanged(Status::Cancelled);
}

void Missions::Finish() {
  data->active = false;
  data->missionIndex += 1;
  Save();
}

void Missions::MissionChanged(Status status) {
  listeners_.Notify([status](IMissionsListener& l) { l.OnMissionChanged(status); });
}
