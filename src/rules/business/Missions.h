#pragma once
// The story missions: which one is current and what an active one has to put back when it is
// cancelled. Saved under "Missions".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/business/IMissionsListener.h"
#include "rules/business/Mission.h"
#include "rules/business/MissionsStatus.h"
#include "rules/records/CarData.h"
#include "rules/records/ListenerList.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

class Missions {
 public:
  static constexpr const char* KEY = "Missions";
  static constexpr const char* FOLDER = "Missions";
  static constexpr const char* PREFIX = "Mission";

  using Status = MissionsStatus;

  struct Data {
    // The current story mission, counted from 0; +1 for each finished one.
    int32_t missionIndex = 0;
    // A mission is accepted and in progress.
    bool active = false;
    // Cash when the active mission was accepted.
    int32_t money = 0;
    // The stored parts of the mission car's model when the mission was accepted.
    std::vector<CarPartDataPtr> parts;

    template <class V>
    void Fields(V& v) {
      v("missionIndex", missionIndex);
      v("active", active);
      v("money", money);
      v("parts", parts);
    }
  };

  // Without assets no mission is ever found (every mission counts as done).
  explicit Missions(engine::KeyValueStore& store, engine::Assets* assets = nullptr);
  Missions(const Missions&) = delete;
  Missions& operator=(const Missions&) = delete;

  std::shared_ptr<Data> data;

  // "Missions/Mission001" for index 0.
  static std::string AssetName(int32_t index);

  void Subscribe(IMissionsListener* listener) { listeners_.Subscribe(listener); }
  void Unsubscribe(IMissionsListener* listener) { listeners_.Unsubscribe(listener); }
  // Subscribes; the handle unsubscribes when it goes.
  [[nodiscard]] Subscription Listen(IMissionsListener* listener) {
    return listeners_.Listen(listener);
  }

  int32_t Id() const { return data->missionIndex; }
  bool Active() const { return data->active; }
  // The current mission, or null when every mission is done.
  MissionPtr Mission() const { return GetMission(data->missionIndex); }
  // The mission of that index, or null when there is no such asset.
  MissionPtr GetMission(int32_t index) const;
  // How many missions there are: the assets found from Mission001 on, without a gap.
  int32_t Count() const;
  const std::vector<CarPartDataPtr>& Parts() const { return data->parts; }
  int32_t Money() const { return data->money; }

  bool Available(int32_t day) const;
  // Remembers the cash and a copy of the list of stored parts; tells Started.
  void Accept(int32_t money, const std::vector<CarPartDataPtr>& parts);
  // Tells Cancelled.
  void Reject();
  // Moves on to the next mission; tells nobody (the completion dialog does, when closed).
  void Finish();
  void MissionChanged(Status status);

 private:
  Data Load() const;
  void Save() const;
  // Brings a stored index back to the missions there are, with a warning.
  void Validate();

  engine::KeyValueStore& store_;
  engine::Assets* assets_ = nullptr;
  mutable std::map<int32_t, MissionPtr> cache_;
  ListenerList<IMissionsListener> listeners_;
};
