// Car models as the game reads them from "Cars/<id>": any text either reads into a model,
// which the content checks then walk, or is refused with an error naming the field. Deeply
// nested trees are refused by the reader, not by a stack overflow.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json j;
  if (!engine::json::Parse(text, j, nullptr)) return 0;
  CarConfig config;
  engine::json::ReadError error;
  if (!engine::json::FromJsonValue(j, config, &error)) return 0;
  volatile size_t sink = CarModel::Check(config.carModel, "fuzz").size();
  sink = sink + static_cast<size_t>(config.GetMileage(0.5f));
  sink = sink + static_cast<size_t>(config.GetClearenceRate(0.1f) > 0);
  return 0;
}
