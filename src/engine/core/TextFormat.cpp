/*
 * Fills numbered placeholders in a text and writes numbers in a small set of formats. FormatText
 * scans the text from left to right and hands each placeholder's argument to FormatNumber, which
 * chooses plain, single-letter or custom output. For decimal, fixed-point and custom formats a
 * finite number becomes a Decimal, a string of digits, so rounding works on printed digits and not
 * on the binary value. When a format is refused, FormatNumber returns false with out unchanged,
 * and FormatText warns and returns the whole format text as given.
 */
#include "engine/core/TextFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Longest run of padding or digits a format may ask for; more is a fault in the format.
constexpr int kMaxWidth = 256;

// A number's magnitude as decimal digits: value = 0.<digits> x 10^intDigits. Zero has no digits.
struct Decimal {
  // Most significant digit first: 12.5 is "125" with intDigits 2, and 0.05 is "5" with intDigits
  // -1. Places past the end read as 0.
  std::string digits;
  int intDigits = 0;
  bool negative = false;

  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

  // Rounds to `decimals` digits after the point, halves away from zero.
  void Round(int decimals) {
    // How many leading digits survive: 2.25 at one decimal keeps two of "225", and the dropped 5
    // turns "22" into "23". A negative count means the first digit lies beyond the place that
    // decides rounding, so the result is zero, as for 0.004 at one decimal.
    int keep = intDigits + decimals;
    if (keep < 0) {
      digits.clear();
      return;
    }
    if (static_cast<size_t>(keep) >= digits.size()) return;
    bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (!up) return;
    int i = keep - 1;
    for (; i >= 0; --i) {
      char& d = digits[static_cast<size_t>(i)];
      if (d == '9') {
        d = '0';
      } else {
        ++d;
        break;
      }
    }
    // The carry ran off the front: 9.96 at one decimal goes from "99" to "00" to "100" with
    // intDigits 2, which is 10.0. When no digit was kept, 0.5 at no decimals becomes 1 the same
    // way.
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      ++intDigits;
    }
  }

  // The digits before the point, without leading zeros ("" for zero).
  std::string IntegerPart() const {
    std::string out;
    for (int i = 0; i < intDigits; ++i)
      out += static_cast<size_t>(i) < digits.size() ? digits[static_cast<size_t>(i)] : '0';
    size_t first = out.find_first_not_of('0');
    return first == std::string::npos ? std::string() : out.substr(first);
  }

  // Exactly `count` digits after the point.
  std::string FractionPart(int count) const {
    std::string out;
    for (int j = 0; j < count; ++j) {
      // Negative for the zeros between the point and the first digit: 0.05 reads index -1 as '0'
      // and then index 0 as '5'.
      int idx = intDigits + j;
      out += idx >= 0 && static_cast<size_t>(idx) < digits.size() ? digits[static_cast<size_t>(idx)]
                                                                  : '0';
    }
    return out;
  }
};

Decimal FromInteger(int64_t value) {
  Decimal d;
  d.negative = value < 0;
  // Negating in unsigned arithmetic also covers INT64_MIN, whose magnitude does not fit in
  // int64_t.
  uint64_t magnitude =
      d.negative ? ~static_cast<uint64_t>(value) + 1 : static_cast<uint64_t>(value);
  if (magnitude != 0) d.digits = std::to_string(magnitude);
  d.intDigits = static_cast<int>(d.digits.size());
  return d;
}

// A finite double taken at `precision` significant digits.
Decimal FromDouble(double value, int precision) {
  Decimal d;
  d.negative = std::signbit(value);
  double magnitude = std::fabs(value);
  if (magnitude == 0) return d;
  // Scientific form has one digit before the point, hence precision - 1 decimals, and its exponent
  // plus one is intDigits. 1234.5 at 7 digits gives "1.234500e+03", so digits "12345" and
  // intDigits 4.
  std::string text = fmt::format("{:.{}e}", magnitude, precision - 1);
  size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  d.intDigits = std::atoi(text.c_str() + e + 1) + 1;
  while (!d.digits.empty() && d.digits.back() == '0')
    d.digits.pop_back();
  return d;
}

bool IsInteger(const FormatArg& arg) {
  return std::holds_alternative<int64_t>(arg.Value());
}

// Empty for NaN, infinity and strings. "F2" therefore refuses a NaN, while plain and custom
// formats print it.
std::optional<Decimal> ToDecimal(const FormatArg& arg) {
  if (const auto* i = std::get_if<int64_t>(&arg.Value())) return FromInteger(*i);
  if (const auto* f = std::get_if<double>(&arg.Value())) {
    if (!std::isfinite(*f)) return std::nullopt;
    // Seven digits hide the noise of widening: 0.1f is 0.10000000149 as a double but becomes just
    // the digit "1".
    return FromDouble(*f, arg.IsSingle() ? 7 : 15);
  }
  return std::nullopt;
}

void AppendNonFinite(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
  } else {
    out += value < 0 ? "-Infinity" : "Infinity";
  }
}

void AppendPlain(std::string& out, const FormatArg& arg) {
  const auto& v = arg.Value();
  if (const auto* i = std::get_if<int64_t>(&v)) {
    fmt::format_to(std::back_inserter(out), "{}", *i);
  } else if (const auto* f = std::get_if<double>(&v)) {
    if (!std::isfinite(*f)) return AppendNonFinite(out, *f);
    if (*f == 0) {
      out += '0';  // no "-0"
      return;
    }
    size_t start = out.size();
    if (arg.IsSingle()) {
      fmt::format_to(std::back_inserter(out), "{}", static_cast<float>(*f));
    } else {
      fmt::format_to(std::back_inserter(out), "{}", *f);
    }
    // Only the text just appended is scanned, so an 'e' that was already in out stays as it is.
    for (size_t k = start; k < out.size(); ++k)
      if (out[k] == 'e') out[k] = 'E';
  } else {
    out += std::get<std::string>(v);
  }
}

// "x2", "D3", "F1": a letter and an optional precision. Returns false for a letter we lack.
bool FormatStandard(std::string& out, const FormatArg& arg, char letter, int precision) {
  if (letter == 'x' || letter == 'X') {
    if (!IsInteger(arg)) return false;
    int64_t value = std::get<int64_t>(arg.Value());
    // A negative 32-bit value shows as its two's complement, as the int it came from.
    uint64_t bits = value >= INT32_MIN && value < 0
                        ? static_cast<uint64_t>(static_cast<uint32_t>(value))
                        : static_cast<uint64_t>(value);
    std::string hex = letter == 'x' ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
    // The size is cast to int because precision is -1 when the format gives none; in an unsigned
    // comparison that would count as a huge width.
    if (static_cast<int>(hex.size()) < precision)
      out.append(static_cast<size_t>(precision) - hex.size(), '0');
    out += hex;
    return true;
  }
  if (letter == 'd' || letter == 'D') {
    if (!IsInteger(arg)) return false;
    Decimal d = FromInteger(std::get<int64_t>(arg.Value()));
    std::string digits = d.IntegerPart();
    // IntegerPart is empty for zero. The sign is written before the padding and does not count
    // toward the width: -5 with "D3" gives -005.
    if (digits.empty()) digits = "0";
    if (d.negative) out += '-';
    if (static_cast<int>(digits.size()) < precision)
      out.append(static_cast<size_t>(precision) - digits.size(), '0');
    out += digits;
    return true;
  }
  if (letter == 'f' || letter == 'F') {
    auto d = ToDecimal(arg);
    if (!d) return false;
    int decimals = precision < 0 ? 2 : precision;
    d->Round(decimals);
    std::string digits = d->IntegerPart();
    // The sign is decided after rounding, so -0.001 with "F2" prints 0.00.
    if (d->negative && !d->IsZero()) out += '-';
    out += digits.empty() ? "0" : digits;
    if (decimals > 0) out += '.' + d->FractionPart(decimals);
    return true;
  }
  return false;
}

// One section of a custom format: digit placeholders, at most one point, copied characters.
struct Section {
  std::string_view text;
  int intCount = 0;  // placeholders before the point
  int minInt = 0;    // integer digits always shown
  int decCount = 0;  // placeholders after the point
  int minDec = 0;    // decimals always shown

  bool Parse(std::string_view s) {
    text = s;
    bool point = false;
    int firstZero = -1;
    for (char c : s) {
      switch (c) {
        case '0':
        case '#':
          if (point) {
            ++decCount;
            // The last '0' decides: "0.0#0" always shows three decimals, because the '#' before it
            // cannot be left out.
            if (c == '0') minDec = decCount;
          } else {
            if (c == '0' && firstZero < 0) firstZero = intCount;
            ++intCount;
          }
          break;
        case '.':
          if (point) return false;
          point = true;
          break;
        // Grouping, percent, exponents, quoting and escapes are not supported.
        case ',':
        case '%':
        case 'E':
        case 'e':
        case '\'':
        case '"':
        case '\\':
          return false;
        default:
          break;
      }
    }
    // Each placeholder from the first '0' on must show a digit, so "#0#" shows at least two.
    if (firstZero >= 0) minInt = intCount - firstZero;
    return intCount <= kMaxWidth && decCount <= kMaxWidth;
  }

  // Writes the already rounded magnitude through the placeholders.
  void Write(std::string& out, const Decimal& d) const {
    std::string integer = d.IntegerPart();
    if (static_cast<int>(integer.size()) < minInt)
      integer.insert(0, static_cast<size_t>(minInt) - integer.size(), '0');
    // Decimals are cut back to minDec while they end in zero: 1.5 through "0.0##" starts as "500"
    // and ends as "5".
    std::string fraction = d.FractionPart(decCount);
    while (static_cast<int>(fraction.size()) > minDec && fraction.back() == '0')
      fraction.pop_back();

    const int intLen = static_cast<int>(integer.size());
    int intSeen = 0;
    int decSeen = 0;
    bool point = false;
    bool leadingDone = false;
    auto leading = [&] {
      // Digits beyond the placeholders all go where the first one stands.
      if (leadingDone) return;
      leadingDone = true;
      // 1234 through "00" writes "12" here, and the two placeholders then take "34".
      if (intLen > intCount) out.append(integer, 0, static_cast<size_t>(intLen - intCount));
    };
    for (char c : text) {
      if ((c == '0' || c == '#') && !point) {
        leading();
        // Integer digits are matched from the right, and a placeholder with no digit writes
        // nothing: 5 through "+##" gives +5.
        int fromRight = intCount - 1 - intSeen;
        if (fromRight < intLen) out += integer[static_cast<size_t>(intLen - 1 - fromRight)];
        ++intSeen;
      } else if (c == '0' || c == '#') {
        if (decSeen < static_cast<int>(fraction.size()))
          out += fraction[static_cast<size_t>(decSeen)];
        ++decSeen;
      } else if (c == '.') {
        // A format may have no placeholder before its point; 12.5 through ".0" gets its 12 here.
        leading();
        point = true;
        // The point goes when no decimals are left: 3 through "0.#" is 3.
        if (!fraction.empty()) out += '.';
      } else {
        out += c;
      }
    }
  }
};

// Splits the format at ';', picks a section by the sign and the rounded value, and lets that
// section write. All sections are parsed first, so a fault in the negative one refuses the format
// for positive numbers too.
bool FormatCustom(std::string& out, const FormatArg& arg, std::string_view format) {
  Section sections[3];
  int count = 0;
  size_t start = 0;
  while (true) {
    size_t semi = format.find(';', start);
    // A third ';' leads here with count 3, so a fourth section, even an empty one, is refused
    // before the array is indexed past its end.
    if (count == 3) return false;
    std::string_view part = format.substr(
        start, semi == std::string_view::npos ? std::string_view::npos : semi - start);
    if (!sections[count].Parse(part)) return false;
    ++count;
    if (semi == std::string_view::npos) break;
    start = semi + 1;
  }
  if (const auto* f = std::get_if<double>(&arg.Value()); f && !std::isfinite(*f)) {
    AppendNonFinite(out, *f);
    return true;
  }
  auto value = ToDecimal(arg);
  if (!value) return false;

  // An empty section counts as absent: with "0;;" the first section serves negative and zero
  // values too.
  const bool hasNegative = count >= 2 && !sections[1].text.empty();
  const bool hasZero = count >= 3 && !sections[2].text.empty();
  const Section* section = value->negative && hasNegative ? &sections[1] : &sections[0];
  Decimal rounded = *value;
  rounded.Round(section->decCount);
  if (rounded.IsZero()) {
    // Zero, or a value that rounds to zero: the zero section, and never a minus sign.
    if (hasZero) {
      section = &sections[2];
      rounded = *value;
      rounded.Round(section->decCount);
    } else if (section == &sections[1]) {
      // The negative section's own sign must not show on a zero: -0.2 with "+0;-0" gives +0.
      section = &sections[0];
    }
    rounded.negative = false;
    rounded.digits.clear();
  }
  // The negative section brings its own sign, so a minus is added only when the first one shows a
  // negative value: -5 gives -5 with "0" but (5) with "0;(0)".
  if (rounded.negative && section == &sections[0]) out += '-';
  section->Write(out, rounded);
  return true;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Counts code points, so padding lines up UTF-8 text.
size_t Width(std::string_view text, size_t from) {
  // UTF-8 continuation bytes start with the bits 10 and are skipped, so each code point counts
  // once, by its first byte.
  size_t n = 0;
  for (size_t i = from; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
  return n;
}

void WarnOnce(std::string_view format, std::string_view reason) {
  static std::set<std::string, std::less<>> warned;
  // The key is the format alone, so a second fault of another kind in the same text is not
  // reported. Formats that no longer fit in the set warn on every use.
  if (warned.count(format)) return;
  // Formats are fixed literals and translations, so the set stays small; the cap is a guard.
  if (warned.size() < 512) warned.emplace(format);
  Log::Warning("text format \"" + std::string(format) + "\" " + std::string(reason) +
               "; the text is shown unformatted");
}

}  // namespace

bool FormatNumber(std::string& out, const FormatArg& number, std::string_view numberFormat) {
  if (std::holds_alternative<std::string>(number.Value())) {
    out += std::get<std::string>(number.Value());
    return true;
  }
  if (numberFormat.empty()) {
    AppendPlain(out, number);
    return true;
  }
  // Output is gathered here and appended only on success, which keeps out untouched when a format
  // is refused.
  std::string text;
  const char first = numberFormat[0];
  const bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  // A letter with nothing or up to two digits after it is a standard format, and an unknown letter
  // is refused there. "kg0" has a non-digit after its letter, so it goes on to the custom path,
  // where 5 gives kg5.
  if (letter && numberFormat.size() <= 3) {
    int precision = -1;
    bool digits = true;
    for (char c : numberFormat.substr(1)) {
      if (!IsDigit(c)) digits = false;
    }
    if (digits) {
      if (numberFormat.size() > 1)
        precision = std::atoi(std::string(numberFormat.substr(1)).c_str());
      if (!FormatStandard(text, number, first, precision)) return false;
      out += text;
      return true;
    }
  }
  if (!FormatCustom(text, number, numberFormat)) return false;
  out += text;
  return true;
}

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  const FormatArg* argv = args.begin();
  const size_t argc = args.size();
  // Faults end here: the output built so far is dropped, and the caller gets the format with its
  // placeholders still in it.
  auto bad = [&](const char* reason) {
    WarnOnce(format, reason);
    return std::string(format);
  };

  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      return bad("has a '}' that closes nothing");
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // {index[,alignment][:format]}
    size_t close = format.find('}', i);
    if (close == std::string_view::npos) return bad("has an unclosed '{'");
    std::string_view item = format.substr(i + 1, close - i - 1);
    if (item.find('{') != std::string_view::npos) return bad("has a '{' inside a placeholder");
    size_t p = 0;
    size_t index = 0;
    if (p >= item.size() || !IsDigit(item[p])) return bad("has a placeholder without an index");
    while (p < item.size() && IsDigit(item[p])) {
      index = index * 10 + static_cast<size_t>(item[p] - '0');
      // Tested after each digit, so a long run of digits cannot overflow index.
      if (index > 1000) return bad("has a placeholder index that is too large");
      ++p;
    }
    while (p < item.size() && item[p] == ' ')
      ++p;
    int alignment = 0;
    if (p < item.size() && item[p] == ',') {
      ++p;
      while (p < item.size() && item[p] == ' ')
        ++p;
      bool left = p < item.size() && item[p] == '-';
      if (left) ++p;
      if (p >= item.size() || !IsDigit(item[p])) return bad("has a bad alignment");
      while (p < item.size() && IsDigit(item[p])) {
        alignment = alignment * 10 + (item[p] - '0');
        if (alignment > kMaxWidth) return bad("has an alignment that is too wide");
        ++p;
      }
      while (p < item.size() && item[p] == ' ')
        ++p;
      if (left) alignment = -alignment;
    }
    std::string_view numberFormat;
    if (p < item.size()) {
      if (item[p] != ':') return bad("has a malformed placeholder");
      // Everything after the colon belongs to the number format, spaces included; "{0:}" leaves it
      // empty, which means plain.
      numberFormat = item.substr(p + 1);
    }
    if (index >= argc) return bad("has a placeholder with no argument");

    // Marks where this argument begins in out, so its width can be measured and padding put in
    // front of it.
    size_t start = out.size();
    if (!FormatNumber(out, argv[index], numberFormat)) return bad("has an unknown number format");
    size_t width = Width(out, start);
    size_t wanted = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (width < wanted) {
      // A positive alignment pads on the left and a negative one on the right: 7 in "{0,4}" gets
      // three spaces before it, in "{0,-4}" three after it. Longer text is never cut.
      if (alignment > 0) {
        out.insert(start, wanted - width, ' ');
      } else {
        out.append(wanted - width, ' ');
      }
    }
    // Scanning goes on after the placeholder in format, so braces inside a string argument are
    // shown as they are.
    i = close + 1;
  }
  return out;
}

}  // namespace engine
