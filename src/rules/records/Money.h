#pragma once
// An amount of one of the two currencies, passed by value.
#include <cstdint>

struct Money {
  enum class Type : int32_t { Cash = 0, Premium = 1 };

  Type type = Type::Cash;
  int32_t amount = 0;

  Money() = default;
  Money(Type t, int32_t a) : type(t), amount(a) {}
  static Money Cash(int32_t amount) { return {Type::Cash, amount}; }
  static Money Premium(int32_t amount) { return {Type::Premium, amount}; }

  bool operator==(const Money&) const = default;

  // Stored and configured as {"type","amount"}.
  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("amount", amount);
  }
};
