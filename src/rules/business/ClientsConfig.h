#pragma once
// The client portraits: picture assets "Clients/Client001" to "Clients/Client036".
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Assets;
struct Picture;
}  // namespace engine

class ClientsConfig {
 public:
  static constexpr const char* FOLDER = "Clients";
  static constexpr const char* PREFIX = "Client";
  static constexpr int32_t COUNT = 36;

  ClientsConfig() = delete;

  // "Clients/Client007" for client 7.
  static std::string GetName(int32_t clientId);
  // A client number inside 1..COUNT; anything else becomes 1, with a warning.
  static int32_t ClampClientId(int32_t clientId, const char* where);
  // The portrait of that client (of client 1 for a number out of range); null when the
  // picture is missing.
  static std::shared_ptr<const engine::Picture> GetPortrait(engine::Assets& assets,
                                                            int32_t clientId);
};
