#pragma once
// The services the game's models and rules get from the platform, given to GameData::Init as
// one context, so tests can run with a memory store, a fixed clock and a seeded random source.

namespace engine {

class KeyValueStore;
class Assets;
class Clock;
class Device;
class Random;
class HttpClient;
class PhotoAlbum;

struct Platform {
  KeyValueStore* store = nullptr;
  Assets* assets = nullptr;
  Clock* clock = nullptr;
  Device* device = nullptr;
  Random* random = nullptr;
  // The non-blocking HTTP client (the remote log); null: nothing goes out.
  HttpClient* http = nullptr;
  // Where the player's photos are saved (the data folder's "Photos"); null: photos are off.
  PhotoAlbum* photos = nullptr;
};

}  // namespace engine
