#pragma once
// The economy of the car content as a table: for every model and variant the part prices and
// difficulties per part type, and for every condition class the averages over many generated
// worn cars of what the player pays, works and earns.
#include <cstdint>
#include <string>

namespace engine {
class Assets;
}

// Markdown text. `samples` cars per variant and class, drawn from a generator seeded `seed`.
std::string EconomyReport(engine::Assets& assets, int samples, uint64_t seed);
