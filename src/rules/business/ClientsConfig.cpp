/*
 * Turns a client number into the asset name of a portrait and fetches that picture, forcing the
 * number into range first.
 */
#include "rules/business/ClientsConfig.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

std::string ClientsConfig::GetName(int32_t clientId) {
  // The pattern pads the number to three digits, so client 36 gives "Clients/Client036".
  return engine::FormatText("{0}/{1}{2:000}", {FOLDER, PREFIX, clientId});
}

int32_t ClientsConfig::ClampClientId(int32_t clientId, const char* where) {
  if (clientId >= 1 && clientId <= COUNT) return clientId;
  engine::Log::Warning(std::string(where) + ": client " + std::to_string(clientId) +
                       " is outside 1.." + std::to_string(COUNT) + "; client 1 is shown");
  return 1;
}

std::shared_ptr<const engine::Picture> ClientsConfig::GetPortrait(engine::Assets& assets,
                                                                  int32_t clientId) {
  return assets.FindPicture(GetName(ClampClientId(clientId, "Clients")));
}
