#pragma once
// The scripted events of a new day: charge the rent, invite the player to the game's social
// page, ask for a store review, or just show a message. Each says on which day it first happens
// and how often it repeats; the day-clock configuration lists them, and the first one whose
// condition holds runs.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "rules/records/Money.h"
#include "rules/text/LanguageId.h"

namespace engine {
class Device;
}

// What the day events act on: the player's level, the rent charge and the device. The game
// facade provides it while the game runs; without one the rent is 0 for level 0 and an event
// that needs the host logs a warning and does nothing.
class IDayEventHost {
 public:
  virtual ~IDayEventHost() = default;
  virtual int32_t Level() const = 0;
  // Withdraws the rent without a test and books it.
  virtual void Rent(Money price) = 0;
  // Null when there is none.
  virtual engine::Device* Device() const = 0;
};

class ProgressEvent {
 public:
  // The host of every event; not owned, null detaches.
  static void SetHost(IDayEventHost* host);
  static IDayEventHost* Host();

  // How the day controller presents the event.
  enum class Type : int32_t { Info = 0, Confirm = 1, Custom = 2 };

  virtual ~ProgressEvent() = default;

  Type type = Type::Info;
  // Localisation keys.
  std::string title;
  std::string descr;
  std::string ok;
  // The first day it happens, and its period in days (0 or less: once).
  int32_t day = 0;
  int32_t repeat = 0;

  virtual std::string DescrText() const;
  // The event's day, and every whole period before or after it.
  virtual bool InCondition(int32_t currentDay);
  virtual void Apply() {}

  std::string TitleText() const;
  std::string OkText() const;
};

// Charges the rent of the player's experience level.
class ProgressEventRent : public ProgressEvent {
 public:
  // Rent by experience level.
  engine::Curve rentCurve;

  // The curve at the current level, to the nearest integer (halves to even), never negative.
  Money Price() const;
  // The same at a given level, without the host.
  Money PriceAt(int32_t level) const;
  // The text of `descr` with the rent as {0}, so the dialog that tells it names the sum.
  std::string DescrText() const override;
  // Withdraws the rent without a test (the balance stops at 0) and books it.
  void Apply() override;
};

// Opens the game's social page in the player's language.
class ProgressEventSocial : public ProgressEvent {
 public:
  struct LanguageUrl {
    LanguageId language = LanguageId::English;
    std::string url = "https://spannerstreet.example/community";

    template <class V>
    void Fields(V& v) {
      v("language", language);
      v("url", url);
    }
  };

  std::vector<LanguageUrl> urls;

  // The day test, then the last link of the language in use (a link chosen on an earlier
  // day stays chosen); false while no link has been chosen.
  bool InCondition(int32_t currentDay) override;
  void Apply() override;
  const std::optional<LanguageUrl>& ChosenUrl() const { return languageUrl_; }

 private:
  std::optional<LanguageUrl> languageUrl_;
};

// Asks the store for its review prompt.
class ProgressEventRateMe : public ProgressEvent {
 public:
  void Apply() override;
};

using ProgressEventPtr = std::shared_ptr<ProgressEvent>;

// The stored form of any event: its kind ("Info", "Rent", "Social", "RateMe") and the fields of
// every kind. A kind we do not know is read as a plain message, with a warning.
struct ProgressEventData {
  std::string kind = "Info";
  ProgressEvent::Type type = ProgressEvent::Type::Info;
  std::string title;
  std::string descr;
  std::string ok;
  int32_t day = 0;
  int32_t repeat = 0;
  engine::Curve rentCurve;
  std::vector<ProgressEventSocial::LanguageUrl> urls;

  ProgressEventPtr Create() const;

  template <class V>
  void Fields(V& v) {
    v("kind", kind);
    v("type", type);
    v("title", title);
    v("descr", descr);
    v("ok", ok);
    v("day", day);
    v("repeat", repeat);
    v("rentCurve", rentCurve);
    v("urls", urls);
  }
};
