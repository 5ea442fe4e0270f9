// What the unit reports for its front panel, decoded into the Meters page's
// screen and the Ravon page's GPIO test keys, and the window's answers to the
// screen's questions about names.

#include "form/check_box.h"
#include "foundation/list_box.h"
#include "foundation/qzkey.h"
#include "link/link.h"
#include "shell/main_window.h"
#include "shell/screen_messages.h"
#include "shell/tftscreen.h"

namespace kzm1 {

namespace {

// The unit's answer with its version and type, and its front-panel reports.
constexpr uint8_t kVersionAnswer = 0x08;
// Each of these command bytes picks the decoder that registerAnswers hands a received 0x7D message
// to, so changing one reroutes that report.
constexpr uint8_t kMetersReport = 0x40;
constexpr uint8_t kPeakReport = 0x41;
constexpr uint8_t kStatusReport = 0x42;
constexpr uint8_t kSetupReport = 0x43;
constexpr uint8_t kGpioReport = 0x45;

// The payload of a received 0x7D message, from after its command to before its F7.
std::span<const uint8_t> payloadOf(const SysexMessage& message, QByteArray& keep) {
  // The span points into keep, so the caller must keep that array alive for as long as it decodes
  // the span.
  keep = message.payload();
  return tftmsg::payloadOf(keep);
}

} // namespace

// Each handle that d.handle returns is kept in answers_, which the destructor clears before it
// lets go of the link's hooks.
void Main::registerAnswers(Link& link) {
  Midi7d& d = link.midi7d;
  using Handler = Midi7d::AnswerHandler;
  const auto reg = [&](uint8_t command, Handler handler) {
    answers_ << d.handle(command, std::move(handler));
  };
  // Wraps a member decoder as an answer handler: the local bytes array holds the payload copy
  // until the decoder returns, which keeps the span valid for the whole call.
  const auto report = [this](void (Main::*decode)(Payload)) {
    return [this, decode](const SysexMessage& m) {
      QByteArray bytes;
      (this->*decode)(payloadOf(m, bytes));
    };
  };
  // The version answer goes to Updkbdversion as the whole message, not as a payload span like the
  // reports below.
  reg(kVersionAnswer, [this](const SysexMessage& m) { Updkbdversion(m); });
  reg(kMetersReport, report(&Main::Updmeters));
  reg(kPeakReport, report(&Main::Updpeak));
  reg(kStatusReport, report(&Main::Updstatus));
  reg(kSetupReport, report(&Main::Updsetup));
  reg(kGpioReport, report(&Main::Setgpio));
}

void Main::Updmeters(Payload payload) { tftmsg::Updmeters(*tft_, payload); }

void Main::Updpeak(Payload payload) { tftmsg::Updpeak(*tft_, payload); }

// A status report that the decoder rejects puts the decoder's too-short text in the window title
// rather than raising an error.
void Main::Updstatus(Payload payload) {
  if (!tftmsg::Updstatus(*tft_, payload))
    setWindowTitle(QString::fromLatin1(tftmsg::kStatusTooShort));
}

void Main::Updsetup(Payload payload) { tftmsg::Updsetup(*tft_, payload); }

void Main::Updmeters2(uint8_t meter, uint8_t level) { tftmsg::Updmeters2(*tft_, meter, level); }

// Setgpio decides which key lights, and how: its first callback drives the "led" keys, its second
// the "led2" keys.
void Main::Setgpio(Payload payload) {
  tftmsg::Setgpio(
      payload, [this](int32_t k, bool lit) { find<qzkey>("led", k)->setlit(lit); },
      [this](int32_t k, bool lit) { find<qzkey>("led2", k)->setlit(lit); });
}

// Only the "led2" keys change here, through the same kind of callback as Setgpio's second one.
void Main::gpindisplay(uint8_t inputs) {
  tftmsg::gpindisplay(inputs, [this](int32_t k, bool lit) { find<qzkey>("led2", k)->setlit(lit); });
}

// A row outside the list gives an empty string, e.g. row -1 or a row equal to listCount; the
// column is not checked here.
QString Main::listCell(const char* list, int32_t row, int32_t column) const {
  const auto* box = find<ListBox>(list);
  if (row < 0 || row >= box->listCount()) return {};
  return box->cell(row, column);
}

// editors() throws NilObjectError when no editors are installed, so this query needs them in
// place.
QByteArray Main::tft_getuserlables(int32_t key, bool bankB) const {
  const int32_t f = editors().puserFunc(key, bankB);
  // A function number the list does not hold names nothing.
  return f >= 0 && f < user8array.size() ? user8array[f] : QByteArray();
}

QString Main::tft_getspeakerchanels(int32_t channel) const {
  return listCell("lb_names", channel, 1);
}

QString Main::tft_getinputlables(int32_t input) const { return listCell("lb_input", input, 1); }

QString Main::tft_getQoutLables(int32_t output) const { return listCell("lb_cues", output, 1); }

void Main::tft_showerror(const QString& text) { setWindowTitle(QStringLiteral("Error: ") + text); }

// The name is reported only while the kvorta key is lit; otherwise it is an empty string.
QString Main::tft_getKZMname() const {
  const auto* kvorta = find<qzkey>("kvorta");
  return kvorta->lit ? kvorta->caption : QString();
}

bool Main::tft_getButtonEnabled() const { return find<CheckBox>("mtrbtnenable")->value(); }

// Each query is registered by name in methods_, and its handle is kept in own_. A missing argument
// reads as an empty QVariant, so an absent number becomes 0 and an absent bank flag becomes false
// (bank A).
void Main::registerScreenQueries() {
  MethodRegistry& m = methods_;
  const auto arg = [](const QVariantList& args, int i) { return args.value(i).toInt(); };
  own_ << m.add(QStringLiteral("tft_getuserlables"), [this, arg](QObject*, const QVariantList& a) {
    return QVariant(tft_getuserlables(arg(a, 0), a.value(1).toBool()));
  });
  own_ << m.add(QStringLiteral("tft_getspeakerchanels"),
                [this, arg](QObject*, const QVariantList& a) {
                  return QVariant(tft_getspeakerchanels(arg(a, 0)));
                });
  own_ << m.add(QStringLiteral("tft_getinputlables"), [this, arg](QObject*, const QVariantList& a) {
    return QVariant(tft_getinputlables(arg(a, 0)));
  });
  own_ << m.add(QStringLiteral("tft_getQoutLables"), [this, arg](QObject*, const QVariantList& a) {
    return QVariant(tft_getQoutLables(arg(a, 0)));
  });
  // The error query has no result, so it answers with an empty QVariant.
  own_ << m.add(QStringLiteral("tft_showerror"), [this](QObject*, const QVariantList& a) {
    tft_showerror(a.value(0).toString());
    return QVariant();
  });
  own_ << m.add(QStringLiteral("tft_getKZM1type"),
                [this](QObject*, const QVariantList&) { return QVariant(tft_getKZM1type()); });
  own_ << m.add(QStringLiteral("tft_getKZMname"),
                [this](QObject*, const QVariantList&) { return QVariant(tft_getKZMname()); });
  own_ << m.add(QStringLiteral("tft_getButtonEnabled"),
                [this](QObject*, const QVariantList&) { return QVariant(tft_getButtonEnabled()); });
}

} // namespace kzm1
