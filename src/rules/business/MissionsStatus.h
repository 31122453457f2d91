#pragma once
// What happened to a story mission; also reachable as Missions::Status.
#include <cstdint>

enum class MissionsStatus : int32_t { Started = 0, Finished = 1, Cancelled = 2 };
