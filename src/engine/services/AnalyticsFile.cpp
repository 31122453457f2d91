/*
 * Turns analytics events into JSON lines and appends them to a size-limited file. Both event
 * methods start a line with Begin, add their own members and closing braces, and hand it to
 * Append, which does the file writing. Append decides when to rotate from size_, a running byte
 * count that the constructor seeds from disk.
 */
#include "engine/services/AnalyticsFile.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

// A value outside the four enumerators, such as a cast integer, gets the generic name.
const char* AnalyticsLevelEventName(AnalyticsLevelEvent event) {
  switch (event) {
    case AnalyticsLevelEvent::LevelStart:
      return "level_start";
    case AnalyticsLevelEvent::LevelQuit:
      return "level_quit";
    case AnalyticsLevelEvent::LevelComplete:
      return "level_complete";
    case AnalyticsLevelEvent::LevelUp:
      return "level_up";
  }
  return "level_event";
}

namespace {
// Rounds toward minus infinity where plain division truncates toward zero: FloorDiv(-1, 86400) is
// -1, not 0. Times before 1970 need this.
int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

std::string FileTimeToIsoUtc(int64_t fileTime) {
  // Days since 1970 to a civil date (proleptic Gregorian), in whole seconds.
  if (fileTime < 0) fileTime = 0;
  const int64_t seconds = FloorDiv(fileTime - kFileTimeUnixEpoch, 10'000'000);
  const int64_t days = FloorDiv(seconds, 86400);
  // One second before 1970 gives days -1 and rest 86399, which prints as 23:59:59.
  const int64_t rest = seconds - days * 86400;
  // Years are counted from March here, so a leap day falls last. For 1970-01-01, days 0 gives era
  // 4, yoe 369, doy 306 and mp 10, hence day 1, month 1 and year 369 + 1600 + 1.
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  char text[128];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ",
                static_cast<long long>(year), static_cast<long long>(month),
                static_cast<long long>(day), static_cast<long long>(rest / 3600),
                static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
  return text;
}

AnalyticsFile::AnalyticsFile(std::filesystem::path path, const Clock* clock, uint64_t limitBytes)
    : path_(std::move(path)), clock_(clock), limit_(limitBytes) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path_, ec);
  // A missing file counts as empty; an existing one keeps counting toward the limit across runs.
  size_ = ec ? 0 : static_cast<uint64_t>(size);
}

std::filesystem::path AnalyticsFile::RotatedPath() const {
  std::filesystem::path rotated = path_;
  rotated.replace_filename(path_.stem().string() + ".1" + path_.extension().string());
  return rotated;
}

// Leaves the object open: the caller must add the closing brace.
std::string AnalyticsFile::Begin(std::string_view name) const {
  std::string line;
  line.reserve(128);
  line += '{';
  if (clock_) {
    line += "\"time\":";
    json::AppendString(line, FileTimeToIsoUtc(clock_->UtcNowFileTime()));
    line += ',';
  }
  line += "\"event\":";
  json::AppendString(line, name);
  return line;
}

void AnalyticsFile::LevelEvent(AnalyticsLevelEvent event, int32_t value) {
  std::string line = Begin(AnalyticsLevelEventName(event));
  line += ",\"value\":";
  json::AppendInt(line, value);
  line += "}\n";
  Append(std::move(line));
}

void AnalyticsFile::CustomEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
  std::string line = Begin(name);
  line += ",\"params\":{";
  bool first = true;
  for (const AnalyticsParam& param : params) {
    if (!first) line += ',';
    first = false;
    json::AppendString(line, param.name);
    line += ':';
    if (const auto* number = std::get_if<int64_t>(&param.value)) {
      json::AppendInt(line, *number);
    } else {
      json::AppendString(line, std::get<std::string>(param.value));
    }
  }
  line += "}}\n";
  Append(std::move(line));
}

void AnalyticsFile::Append(std::string line) {
  // With a limit of 100 and 90 bytes stored, a 20-byte line rotates. An empty file does not, so a
  // line longer than the limit is still written.
  if (size_ > 0 && size_ + line.size() > limit_) {
    std::error_code ec;
    const std::filesystem::path rotated = RotatedPath();
    std::filesystem::remove(rotated, ec);
    std::filesystem::rename(path_, rotated, ec);
    if (ec) {
      // Could not move it aside: start afresh rather than grow without bound.
      std::filesystem::remove(path_, ec);
    }
    size_ = 0;
  }
  std::ofstream out(path_, std::ios::binary | std::ios::app);
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  // Closing flushes the buffer, so an error at that point also shows in the check below.
  out.close();
  if (!out) {
    if (!failureLogged_) Log::Warning("analytics: cannot write " + path_.string());
    failureLogged_ = true;
    return;
  }
  // A success rearms the warning, so each new run of failures is logged once.
  failureLogged_ = false;
  size_ += line.size();
}

}  // namespace engine
