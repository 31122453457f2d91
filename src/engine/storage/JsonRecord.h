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
// called once its members are read (to sort or check them). Strictly (FromJson, for assets),
// text that is not JSON, or a member of the wrong type, fails with a message that names the
// member path and the record is left unchanged; leniently (FromJsonLenient, for saves), each
// member that cannot be read keeps its default and the rest is kept.
#include <cmath>
#include <cstdint>
#include <cstring>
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

// The writer's output: a growing buffer whose appends are a bounds check and a copy, which is
// most of the cost of writing a large record.
class TextBuffer {
 public:
  void Clear() { size_ = 0; }
  void Put(char c) {
    if (size_ == capacity_) Grow(1);
    data_[size_++] = c;
  }
  void Put(const char* text, size_t n) {
    if (capacity_ - size_ < n) Grow(n);
    std::memcpy(data_.get() + size_, text, n);
    size_ += n;
  }
  void Put(std::string_view text) { Put(text.data(), text.size()); }
  std::string_view View() const { return {data_.get(), size_}; }

 private:
  void Grow(size_t more);
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// Appends a JSON string literal with the escapes JSON needs. Bytes that are not valid UTF-8
// become U+FFFD, so the text always reads back.
void AppendString(TextBuffer& out, std::string_view text);
// Appends the shortest decimal form that reads back to the same 32-bit float. Not-a-number and
// infinities, which JSON cannot hold, are written as 0.
void AppendFloat(TextBuffer& out, float value);
void AppendInt(TextBuffer& out, int64_t value);
// The same for text built in a std::string (lines written now and then, not saves).
void AppendString(std::string& out, std::string_view text);
void AppendInt(std::string& out, int64_t value);

class Writer {
 public:
  explicit Writer(TextBuffer& out) : out_(out) {}

  template <class T>
  void operator()(const char* name, T& value) {
    if (!first_) out_.Put(',');
    first_ = false;
    // Member names are the record's own identifiers: nothing in them needs escaping.
    out_.Put('"');
    out_.Put(name, std::strlen(name));
    out_.Put("\":", 2);
    WriteValue(out_, value);
  }

  // Appends the JSON text of the value to `out`.
  template <class T>
  static void WriteValue(std::string& out, const T& value) {
    // One buffer for every write: after the first large record it no longer grows. Writing
    // does not nest (a record's Fields never writes another record's text).
    static TextBuffer buffer;
    buffer.Clear();
    WriteValue(buffer, value);
    out.append(buffer.View());
  }

  template <class T>
  static void WriteValue(TextBuffer& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      if (value) {
        out.Put("true", 4);
      } else {
        out.Put("false", 5);
      }
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      AppendInt(out, static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
      AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      AppendString(out, value);
    } else if constexpr (detail::IsVector<T>::value) {
      out.Put('[');
      bool first = true;
      for (const auto& item : value) {
        if (!first) out.Put(',');
        first = false;
        WriteValue(out, item);
      }
      out.Put(']');
    } else if constexpr (detail::IsSharedPtr<T>::value) {
      if (value) {
        WriteValue(out, *value);
      } else {
        // An absent record is written as its zero-valued record.
        WriteValue(out, ZeroRecord<typename T::element_type>());
      }
    } else {
      static_assert(detail::HasFields<T>, "field type has no JSON form");
      out.Put('{');
      Writer inner(out);
      // Fields() is a visitor over mutable references; the writer only reads them.
      const_cast<T&>(value).Fields(inner);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
      out.Put('}');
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

  TextBuffer& out_;
  bool first_ = true;
};

template <class T>
std::string ToJson(const T& record) {
  std::string out;
  Writer::WriteValue(out, record);
  return out;
}

// ---- reading ---------------------------------------------------------------------------

struct ReadError {
  std::string path;     // the member path, e.g. "car.parts[2].damage"
  std::string message;  // what was wrong, e.g. "expected a number"
  std::string Text() const { return path.empty() ? message : path + ": " + message; }
};

// Records nest a few levels deep; a car model's node tree a few dozen. Anything deeper is
// refused before the reader's recursion could exhaust the stack.
inline constexpr int kMaxDepth = 96;

// How a read goes on after a fault. Strict (assets): the first fault fails the whole read.
// Lenient (saves): a member that cannot be read keeps its default, an element of a list that
// cannot be read is left out, a number beyond its type is clamped; every fault is listed and the
// rest of the record is kept.
struct ReadContext {
  bool lenient = false;
  bool failed = false;            // strict: a fault was found, stop
  ReadError first;                // strict: that fault
  std::vector<ReadError> faults;  // lenient: every fault, in reading order
  bool replacedBytes = false;     // the text had bytes that are not UTF-8 (see ParseLenient)
  int depth = 0;

  void Fault(const std::string& path, const char* message) {
    if (lenient) {
      faults.push_back({path, message});
    } else if (!failed) {
      failed = true;
      first = {path, message};
    }
  }
};

class Reader {
 public:
  Reader(const nlohmann::json& object, const std::string& path, ReadContext& context)
      : object_(object), path_(path), context_(context) {}

  template <class T>
  void operator()(const char* name, T& field) {
    if (context_.failed) return;
    auto it = object_.find(name);
    if (it == object_.end()) return;  // missing: keep the default
    ReadValue(*it, field, path_.empty() ? std::string(name) : path_ + "." + name, context_);
  }

  // Reads one value into the field. False (and the field unchanged) when it could not be read.
  template <class T>
  static bool ReadValue(const nlohmann::json& j, T& field, const std::string& path,
                        ReadContext& context) {
    auto fail = [&](const char* message) {
      context.Fault(path, message);
      return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return fail("expected true or false");
      field = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      if (!ReadValue(j, raw, path, context)) return false;
      field = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
      int64_t v = 0;
      bool clamped = false;
      if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
          uint64_t u = j.get<uint64_t>();
          clamped = u > static_cast<uint64_t>(INT64_MAX);
          v = clamped ? INT64_MAX : static_cast<int64_t>(u);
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
      constexpr auto lo = static_cast<int64_t>(std::numeric_limits<T>::min());
      constexpr auto hi = static_cast<int64_t>(std::numeric_limits<T>::max());
      if (clamped || v < lo || v > hi) {
        if (!context.lenient) return fail("integer out of range");
        context.Fault(path, "integer out of range, clamped");
        v = v < lo ? lo : hi;
      }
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
        return true;
      }
      if (!j.is_string()) return fail("expected a string");
      const auto& text = j.get_ref<const std::string&>();
      if (context.replacedBytes && text.find("\xEF\xBF\xBD") != std::string::npos)
        context.Fault(path, "bytes that are not UTF-8 were replaced");
      field = text;
    } else if constexpr (detail::IsVector<T>::value) {
      if (j.is_null()) {
        field.clear();
        return true;
      }
      if (!j.is_array()) return fail("expected an array");
      if (context.depth >= kMaxDepth) return fail("nested too deeply");
      ++context.depth;
      T list;
      list.reserve(j.size());
      std::string itemPath;
      for (size_t i = 0; i < j.size() && !context.failed; ++i) {
        typename T::value_type item = NewElement<typename T::value_type>();
        itemPath.assign(path).append("[").append(std::to_string(i)).append("]");
        // Leniently, an element that cannot be read is left out.
        if (ReadValue(j[i], item, itemPath, context)) list.push_back(std::move(item));
      }
      --context.depth;
      if (context.failed) return false;
      field = std::move(list);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
      // Read into a fresh object so a record shared with other owners is never changed here.
      using E = typename T::element_type;
      if (j.is_null()) return true;
      auto fresh = field ? std::make_shared<E>(*field) : std::make_shared<E>();
      if (!ReadValue(j, *fresh, path, context)) return false;
      field = std::move(fresh);
    } else {
      static_assert(detail::HasFields<T>, "field type has no JSON form");
      if (!j.is_object()) return fail("expected an object");
      if (context.depth >= kMaxDepth) return fail("nested too deeply");
      ++context.depth;
      T copy = field;
      Reader inner(j, path, context);
      copy.Fields(inner);
      --context.depth;
      if (context.failed) return false;
      if constexpr (detail::HasAfterRead<T>) copy.AfterRead();
      field = std::move(copy);
    }
    return true;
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
  const std::string& path_;
  ReadContext& context_;
};

// Reads a parsed JSON value into the record, strictly. On failure the record is unchanged and
// error tells which member was wrong.
template <class T>
bool FromJsonValue(const nlohmann::json& j, T& record, ReadError* error = nullptr) {
  ReadContext context;
  T copy = record;
  Reader::ReadValue(j, copy, std::string(), context);
  if (context.failed) {
    if (error) *error = context.first;
    return false;
  }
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

// Parses text that may hold bytes that are not UTF-8 (a damaged save): they are read as
// U+FFFD instead of failing the whole text. `replaced` tells whether any were.
bool ParseLenient(std::string_view text, nlohmann::json& out, bool& replaced, ReadError* error);

// Reads the text member by member (see ReadContext). False only when nothing could be read
// (not JSON, or not an object); `faults` lists every member that fell back to its default.
template <class T>
bool FromJsonLenient(std::string_view text, T& record, std::vector<ReadError>& faults) {
  faults.clear();
  nlohmann::json j;
  ReadContext context;
  context.lenient = true;
  ReadError parseError;
  if (!ParseLenient(text, j, context.replacedBytes, &parseError)) {
    faults.push_back(parseError);
    return false;
  }
  if (!j.is_object()) {
    faults.push_back({"", "expected an object"});
    return false;
  }
  Reader::ReadValue(j, record, std::string(), context);
  faults = std::move(context.faults);
  return true;
}

}  // namespace engine::json
