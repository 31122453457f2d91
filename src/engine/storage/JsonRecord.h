#pragma once
// JSON form of plain records. A record lists its fields once, in stored order:
//
//   struct CarPartData {
//     std::string id;
//     float damage = 0;
//     template <class V> void Fields(V& v) { v("id", id); v("damage", damage); }
//   };
//
// and both the compact writer (ToJson) and the reader (FromJson) come from that list. Field
// types: bool, int32_t, int64_t, float, enumerations (as their integer value), std::string,
// records, std::shared_ptr to a record (an absent one is written as its zero-valued record),
// and std::vector of any of these.
//
// Reading starts from the record as given (its defaults), overwrites the members present,
// leaves missing ones and ignores unknown ones. A record with a `void AfterRead()` member has it
// called once its members are read (to sort or check them). Text that is not JSON, or a member of
// the wrong type, fails with a message that names the member path; the record is then left
// unchanged.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

namespace detail {
struct Probe {
  template <class F>
  void operator()(const char*, F&) {}
};
template <class T>
concept HasFields = requires(T& t, Probe& p) {
  t.Fields(p);
};
template <class T>
concept HasAfterRead = requires(T& t) {
  t.AfterRead();
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// ---- writing ---------------------------------------------------------------------------

// Appends a JSON string literal with the escapes JSON needs. Bytes that are not valid UTF-8
// become U+FFFD, so the text always reads back.
void AppendString(std::string& out, std::string_view text);
// Appends the shortest decimal form that reads back to the same 32-bit float. Not-a-number and
// infinities, which JSON cannot hold, are written as 0.
void AppendFloat(std::string& out, float value);
void AppendInt(std::string& out, int64_t value);

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  template <class T>
  void operator()(const char* name, T& value) {
    if (!first_) out_ += ',';
    first_ = false;
    AppendString(out_, name);
    out_ += ':';
    WriteValue(out_, value);
  }

  template <class T>
  static void WriteValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      AppendInt(out, static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
      AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      AppendString(out, value);
    } else if constexpr (detail::IsVector<T>::value) {
      out += '[';
      bool first = true;
      for (const auto& item : value) {
        if (!first) out += ',';
        first = false;
        WriteValue(out, item);
      }
      out += ']';
    } else if constexpr (detail::IsSharedPtr<T>::value) {
      if (value) {
        WriteValue(out, *value);
      } else {
        // An absent record is written as its zero-valued record.
        WriteValue(out, ZeroRecord<typename T::element_type>());
      }
    } else {
      static_assert(detail::HasFields<T>, "field type has no JSON form");
      out += '{';
      Writer inner(out);
      // Fields() is a visitor over mutable references; the writer only reads them.
      const_cast<T&>(value).Fields(inner);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
      out += '}';
    }
  }

  // A record whose members all have their zero values (recursively), whatever its defaults.
  template <class T>
  static T ZeroRecord() {
    T record{};
    Zeroer z;
    record.Fields(z);
    return record;
  }

 private:
  struct Zeroer {
    template <class F>
    void operator()(const char*, F& field) {
      if constexpr (detail::HasFields<F>) {
        Zeroer inner;
        field.Fields(inner);
      } else if constexpr (detail::IsVector<F>::value || std::is_same_v<F, std::string>) {
        field.clear();
      } else if constexpr (detail::IsSharedPtr<F>::value) {
        field.reset();
      } else {
        field = F{};
      }
    }
  };

  std::string& out_;
  bool first_ = true;
};

template <class T>
std::string ToJson(const T& record) {
  std::string out;
  out.reserve(128);
  Writer::WriteValue(out, record);
  return out;
}

// ---- reading ---------------------------------------------------------------------------

struct ReadError {
  std::string path;     // the member path, e.g. "car.parts[2].damage"
  std::string message;  // what was wrong, e.g. "expected a number"
  std::string Text() const { return path.empty() ? message : path + ": " + message; }
};

class Reader {
 public:
  Reader(const nlohmann::json& object, std::string path, ReadError& error, bool& failed)
      : object_(object), path_(std::move(path)), error_(error), failed_(failed) {}

  template <class T>
  void operator()(const char* name, T& field) {
    if (failed_) return;
    auto it = object_.find(name);
    if (it == object_.end()) return;  // missing: keep the default
    ReadValue(*it, field, path_.empty() ? std::string(name) : path_ + "." + name, error_, failed_);
  }

  template <class T>
  static void ReadValue(const nlohmann::json& j, T& field, const std::string& path,
                        ReadError& error, bool& failed) {
    auto fail = [&](const char* message) {
      failed = true;
      error.path = path;
      error.message = message;
    };
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return fail("expected true or false");
      field = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      ReadValue(j, raw, path, error, failed);
      if (!failed) field = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
      int64_t v = 0;
      if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
          uint64_t u = j.get<uint64_t>();
          if (u > static_cast<uint64_t>(INT64_MAX)) return fail("integer out of range");
          v = static_cast<int64_t>(u);
        } else {
          v = j.get<int64_t>();
        }
      } else if (j.is_number_float()) {
        // An integral value written with a fraction part (3.0) is accepted.
        double d = j.get<double>();
        if (!(d >= -9.2e18 && d <= 9.2e18) || d != static_cast<double>(static_cast<int64_t>(d)))
          return fail("expected an integer");
        v = static_cast<int64_t>(d);
      } else {
        return fail("expected an integer");
      }
      if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          v > static_cast<int64_t>(std::numeric_limits<T>::max()))
        return fail("integer out of range");
      field = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, float>) {
      if (!j.is_number()) return fail("expected a number");
      // Values up to half a step above the largest float still round to it.
      const double limit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
      double d = j.get<double>();
      if (!(std::fabs(d) < limit)) return fail("number out of range");
      field = static_cast<float>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (j.is_null()) {
        field.clear();  // a null string reads as the empty string
        return;
      }
      if (!j.is_string()) return fail("expected a string");
      field = j.get<std::string>();
    } else if constexpr (detail::IsVector<T>::value) {
      if (j.is_null()) {
        field.clear();
        return;
      }
      if (!j.is_array()) return fail("expected an array");
      T list;
      list.reserve(j.size());
      for (size_t i = 0; i < j.size(); ++i) {
        typename T::value_type item = NewElement<typename T::value_type>();
        ReadValue(j[i], item, path + "[" + std::to_string(i) + "]", error, failed);
        if (failed) return;
        list.push_back(std::move(item));
      }
      field = std::move(list);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
      // Read into a fresh object so a record shared with other owners is never changed here.
      using E = typename T::element_type;
      if (j.is_null()) return;
      auto fresh = field ? std::make_shared<E>(*field) : std::make_shared<E>();
      ReadValue(j, *fresh, path, error, failed);
      if (!failed) field = std::move(fresh);
    } else {
      static_assert(detail::HasFields<T>, "field type has no JSON form");
      if (!j.is_object()) return fail("expected an object");
      T copy = field;
      Reader inner(j, path, error, failed);
      copy.Fields(inner);
      if (failed) return;
      if constexpr (detail::HasAfterRead<T>) copy.AfterRead();
      field = std::move(copy);
    }
  }

 private:
  template <class E>
  static E NewElement() {
    if constexpr (detail::IsSharedPtr<E>::value) {
      return std::make_shared<typename E::element_type>();
    } else {
      return E{};
    }
  }

  const nlohmann::json& object_;
  std::string path_;
  ReadError& error_;
  bool& failed_;
};

// Reads a parsed JSON value into the record. On failure the record is unchanged and error tells
// which member was wrong.
template <class T>
bool FromJsonValue(const nlohmann::json& j, T& record, ReadError* error = nullptr) {
  ReadError local;
  bool failed = false;
  T copy = record;
  Reader::ReadValue(j, copy, std::string(), error ? *error : local, failed);
  if (failed) return false;
  record = std::move(copy);
  return true;
}

// Parses the text (never throws) and reads it into the record.
bool Parse(std::string_view text, nlohmann::json& out, ReadError* error);

template <class T>
bool FromJson(std::string_view text, T& record, ReadError* error = nullptr) {
  nlohmann::json j;
  if (!Parse(text, j, error)) return false;
  return FromJsonValue(j, record, error);
}

}  // namespace engine::json
