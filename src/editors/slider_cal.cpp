#include "editors/slider_cal.h"

#include "editors/trim_text.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace kzm1 {

namespace {
constexpr int kFormatEntryOffset = 6; // type 3 writes input trim 9
} // namespace

std::optional<TrimRange> trimRange(int32_t type) {
  if (type == kSpeaker) return TrimRange{16, "-4dB", "+4dB"};
  if (type == kInput) return TrimRange{30, "-10dB", "+20dB"};
  // The lower-case "db" is the unit's own label.
  if (isFormat(type)) return TrimRange{24, "0db", "-12dB"};
  return std::nullopt;
}

float trimDb(int32_t type, int position) {
  if (type == kSpeaker) return float(position - 8) / 2;
  if (type == kInput) return float(position - 10);
  if (isFormat(type)) return float(-position) / 2;
  return 0;
}

int trimPosition(int32_t type, float dB) {
  float position = 0;
  if (type == kSpeaker)
    position = dB * 2 + 8;
  else if (type == kInput)
    position = dB + 10;
  else if (isFormat(type))
    position = dB * -2;
  // Texts of whole and half dB map exactly; anything between goes to the
  // nearest, anything huge to far beyond either end.
  return int(std::lround(std::clamp(position, -1e6f, 1e6f)));
}

std::optional<int> inputTrimEntry(int32_t type) {
  if (isFormat(type)) return type + kFormatEntryOffset;
  return std::nullopt;
}

QStringList slider_cal::eventNames() const {
  return {QStringLiteral("setminmax"), QStringLiteral("setvalue")};
}

void slider_cal::ownOpen() { setPageStep(1); }

void slider_cal::Settype(int32_t t) {
  if (t == s_type) return;
  s_type = t;
  const std::optional<TrimRange> range = trimRange(t);
  if (!range) return;
  const int before = value();
  {
    // Qt moves a position beyond the new maximum and reports it; that must
    // not write a trim of the new type, so the change goes unreported here.
    const QSignalBlocker quiet(this);
    setMaximum(range->maximum);
  }
  if (value() != before) unreported_ = true;
  raiseEvent(QStringLiteral("setminmax"),
             {QString::fromLatin1(range->minLabel), QString::fromLatin1(range->maxLabel)});
}

void slider_cal::updvalue(const QString& text) {
  const int before = value();
  setValue(trimPosition(s_type, float(leadingNumber(text))));
  if (value() == before && unreported_) Event_ValueChanged();
}

void slider_cal::Event_ValueChanged() {
  unreported_ = false;
  const int v = value();
  if (const std::optional<int> entry = inputTrimEntry(s_type);
      entry && size_t(*entry) < inputtrim_.size())
    inputtrim_[size_t(*entry)] = uint8_t(v);
  raiseEvent(QStringLiteral("setvalue"), {dBText(trimDb(s_type, v))});
}

} // namespace kzm1
