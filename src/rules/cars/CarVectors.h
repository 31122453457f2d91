#pragma once
// Small float vectors of the car models, stored as {"x","y"} and {"x","y","z"}.

struct Float2 {
  float x = 0;
  float y = 0;

  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
  }
  bool operator==(const Float2&) const = default;
};

struct Float3 {
  float x = 0;
  float y = 0;
  float z = 0;

  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
  }
  bool operator==(const Float3&) const = default;
};
