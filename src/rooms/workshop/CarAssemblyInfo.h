#pragma once
// The assembly state of one part type of a car: whether every part of some variant is on the
// car, and whether for some variant every such part is on the car and undamaged.
#include <cstdint>
#include <string>

struct CarAssemblyInfo {
  enum class Type : int32_t { NotAssembled = 0, NotRepaired = 1, Ok = 2 };

  bool assembled = false;
  bool repaired = false;

  bool Ready() const { return assembled && repaired; }
  Type Status() const {
    if (!assembled) return Type::NotAssembled;
    return repaired ? Type::Ok : Type::NotRepaired;
  }
  // The localised "CarAssembly_<status number>".
  std::string StatusText() const;
};
