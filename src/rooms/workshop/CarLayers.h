#pragma once
// Scene layers of the 3D rooms: the cameras' view modes and ray casts pick them by mask.
#include <cstdint>

#include "rooms/kit/Prop.h"
#include "rules/cars/CarPart.h"

namespace CarLayers {

inline constexpr int kBody = 8;
inline constexpr int kChassis = 9;
inline constexpr int kEngine = 10;
inline constexpr int kBolts = 11;
// The room kit's props.
inline constexpr int kRoom = kit::kRoomLayer;
// Shadow, jacks and what else belongs to a car without being a part.
inline constexpr int kCarMisc = 13;

inline constexpr int Of(CarPart::Type type) {
  return type == CarPart::Type::Chassis ? kChassis
                                        : (type == CarPart::Type::Engine ? kEngine : kBody);
}
inline constexpr uint32_t Mask(int layer) {
  return 1u << layer;
}
// Everything of a car and its room.
inline constexpr uint32_t kWholeCar =
    Mask(kBody) | Mask(kChassis) | Mask(kEngine) | Mask(kCarMisc) | Mask(kRoom) | 1u;

}  // namespace CarLayers
