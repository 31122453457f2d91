#pragma once
// The services the game's models and rules get from the platform, given to GameData::Init as
// one context, so tests can run with a memory store, a fixed clock and a seeded random source.

namespace engine {

class KeyValueStore;
class Assets;
class Clock;
class Device;
class Random;

struct Platform {
  KeyValueStore* store = nullptr;
  Assets* assets = nullptr;
  Clock* clock = nullptr;
  Device* device = nullptr;
  Random* random = nullptr;
};

}  // namespace engine
