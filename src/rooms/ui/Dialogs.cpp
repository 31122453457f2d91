// The general dialogs: information, confirmation, purchase confirmation, not enough money.
#include "rooms/services/SoundBox.h"
#include "rooms/ui/ConfirmScreen.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/ui/PriceView.h"
#include "rules/text/LocalizationValues.h"

namespace {
// A label may be left unset; its text is then dropped and the rest of the dialog still works.
void SetText(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

// The stored callback stays stored, but it runs from a copy: it may call Show again, which
// replaces the stored one while it is still running.
void RunCallback(const std::function<void()>& stored) {
  if (!stored) return;
  std::function<void()> call = stored;
  call();
}
}  // namespace

void InfoScreen::Show(const std::string& title, const std::string& descr, const std::string& ok,
                      std::function<void()> callback) {
  // Replaces whatever an earlier Show stored. An empty callback is allowed and makes the button
  // only hide the dialog.
  callback_ = std::move(callback);
  SetText(titleLabel, title);
  SetText(descrLabel, descr);
  SetText(okLabel, ok);
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
}

void InfoScreen::OkButtonClicked() {
  // Hiding comes first: if the callback opened this dialog again, hiding afterwards would close
  // the new message at once.
  HideCanvas();
  RunCallback(callback_);
}

void ConfirmScreen::Show(const std::string& title, const std::string& descr, const std::string& yes,
                         const std::string& no, std::function<void()> callback) {
  callback_ = std::move(callback);
  SetText(titleLabel, title);
  SetText(descrLabel, descr);
  SetText(yesLabel, yes);
  SetText(noLabel, no);
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
}

void ConfirmScreen::OkClicked() {
  // The same order as in InfoScreen: hide, then run, so the callback can ask another question
  // here.
  Hide();
  RunCallback(callback_);
}

void ConfirmScreen::Hide() {
  // The callback stays stored but is not run; the next Show replaces it.
  HideCanvas();
}

void ConfirmScreenPurchase::Show(const std::string& title, const std::string& descr, Money price,
                                 std::function<void()> callback) {
  // The price is set before the base Show makes the canvas visible, so the question does not
  // appear with the price of an earlier purchase.
  if (priceView) priceView->Setup(price);
  ConfirmScreen::Show(title, descr, LocalizationValues::LabelYes(), LocalizationValues::LabelNo(),
                      std::move(callback));
}

void NotEnoughMoneyScreen::Show() {
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
}

void NotEnoughMoneyScreen::CloseButtonClicked() {
  SoundBox::PlayButtonSound();
  HideCanvas();
}
