/*
 * Builds and runs the scripted events of a day. ProgressEventData::Create makes an event object
 * from the stored fields, InCondition tells whether it falls on a given day, and Apply carries it
 * out. The rent, social and review events reach the game through one shared host pointer, which
 * SetHost installs or clears, so it is tested for null before each use.
 */
#include "rules/progression/ProgressEvent.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/TextFormat.h"
#include "rules/text/Localization.h"

namespace {
IDayEventHost* eventHost = nullptr;

engine::Device* HostDevice() {
  return eventHost ? eventHost->Device() : nullptr;
}
}  // namespace

void ProgressEvent::SetHost(IDayEventHost* host) {
  eventHost = host;
}

IDayEventHost* ProgressEvent::Host() {
  return eventHost;
}

// ---- the base -------------------------------------------------------------------------------

std::string ProgressEvent::DescrText() const {
  return Localization::GetText(descr);
}

std::string ProgressEvent::TitleText() const {
  return Localization::GetText(title);
}

std::string ProgressEvent::OkText() const {
  return Localization::GetText(ok);
}

bool ProgressEvent::InCondition(int32_t currentDay) {
  if (currentDay == day) return true;
  // Returning here also keeps a period of 0 out of the remainder below, which would divide by
  // zero. With day 10 and repeat 7, day 17 gives 7 % 7 = 0 and day 3 gives -7 % 7 = 0, so both
  // match.
  if (repeat <= 0) return false;
  // Computed wide: a day far from the event's cannot overflow the difference.
  return (int64_t{currentDay} - int64_t{day}) % repeat == 0;
}

// ---- rent -----------------------------------------------------------------------------------

Money ProgressEventRent::Price() const {
  return PriceAt(eventHost ? eventHost->Level() : 0);
}

Money ProgressEventRent::PriceAt(int32_t level) const {
  const int32_t rent = engine::RoundToInt(rentCurve.Evaluate(static_cast<float>(level)));
  return Money::Cash(std::max(rent, 0));
}

std::string ProgressEventRent::DescrText() const {
  // Uses the same Price() as Apply, so the sum named and the sum charged agree as long as the
  // level stays the same.
  return engine::FormatText(ProgressEvent::DescrText(), {Price().amount});
}

void ProgressEventRent::Apply() {
  if (eventHost == nullptr) {
    engine::Log::Warning("Day event: no game to charge the rent to");
    return;
  }
  eventHost->Rent(Price());
}

// ---- social page ----------------------------------------------------------------------------

bool ProgressEventSocial::InCondition(int32_t currentDay) {
  if (!ProgressEvent::InCondition(currentDay)) return false;
  const LanguageId language = Localization::Language();
  for (const LanguageUrl& entry : urls)
    if (entry.language == language) languageUrl_ = entry;
  return languageUrl_.has_value();
}

void ProgressEventSocial::Apply() {
  // The link is set only by InCondition, so until that has found one there is nothing to open.
  if (!languageUrl_) return;
  engine::Device* device = HostDevice();
  if (device == nullptr) {
    engine::Log::Warning("Day event: no device to open " + languageUrl_->url);
    return;
  }
  device->OpenUrl(languageUrl_->url);
}

// ---- review prompt --------------------------------------------------------------------------

void ProgressEventRateMe::Apply() {
  engine::Device* device = HostDevice();
  // A failed or impossible request is ignored.
  if (device != nullptr) device->RequestReview();
}

// ---- the stored form ------------------------------------------------------------------------

ProgressEventPtr ProgressEventData::Create() const {
  ProgressEventPtr event;
  if (kind == "Rent") {
    auto rent = std::make_shared<ProgressEventRent>();
    rent->rentCurve = rentCurve;
    event = rent;
  } else if (kind == "Social") {
    auto social = std::make_shared<ProgressEventSocial>();
    social->urls = urls;
    event = social;
  } else if (kind == "RateMe") {
    event = std::make_shared<ProgressEventRateMe>();
  } else {
    if (kind != "Info")
      engine::Log::Warning("Day event of unknown kind \"" + kind + "\" is shown as a message");
    event = std::make_shared<ProgressEvent>();
  }
  // These fields belong to the base class, so they are set once here for every kind; only the rent
  // curve and the links are copied in the branches above.
  event->type = type;
  event->title = title;
  event->descr = descr;
  event->ok = ok;
  event->day = day;
  event->repeat = repeat;
  return event;
}
