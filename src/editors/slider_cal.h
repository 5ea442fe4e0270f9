#pragma once
// The trim slider: a slider that knows which kind of trim it adjusts (its
// type), sets its own range and end labels for that type, shows its position
// to its owner as a dB text, turns a dB text back into a position, and writes
// the format trims (types 3 to 6) into the unit image's input trims itself.
//
// Events: setminmax (the two end labels, when the range changes) and setvalue
// (the position as a dB text, on every change of position). A change of type
// raises no setvalue, even where the new range moves the position; the next
// updvalue then reports the position even if it lands where the slider stands.
// It sends nothing.

#include "form/slider.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace kzm1 {

// The slider's types (s_type): a speaker trim, an input trim, a speaker-set
// name (no trim), and the format trims Mono, 5.1, 7.1 and LCRS.
inline constexpr int32_t kSpeaker = 0, kInput = 1, kSpeakerSet = 2, kFirstFormat = 3,
                         kLastFormat = 6;
inline constexpr bool isFormat(int32_t type) { return type >= kFirstFormat && type <= kLastFormat; }

// A trim type with a range of its own (0 speaker, 1 input, 3-6 the format
// trims Mono, 5.1, 7.1 and LCRS).
struct TrimRange {
  int maximum;
  const char* minLabel;
  const char* maxLabel;
};
// The range of a type; none for 2 (a speaker-set name) and every other value,
// which leave the range as it is.
std::optional<TrimRange> trimRange(int32_t type);
// The dB that a position means in a type (0 for the types without a range).
float trimDb(int32_t type, int position);
// The position of a dB value in a type (0 for the types without a range).
int trimPosition(int32_t type, float dB);
// The entry of the unit's input trims that a type's position is written to;
// none for the types that write nothing.
std::optional<int> inputTrimEntry(int32_t type);

class slider_cal : public Slider, public SelfOpening {
  Q_OBJECT
  Q_PROPERTY(int s_type MEMBER s_type)

public:
  explicit slider_cal(QWidget* parent = nullptr) : Slider(parent) {}

  QStringList eventNames() const override;

  // Open: a click in the track moves one position, like the step buttons.
  void ownOpen() override;

  void Settype(int32_t t);
  void updvalue(const QString& text);

  // Where the format trims are written (the unit image's 14 input trims);
  // until set, nowhere.
  void setInputTrims(std::span<uint8_t> trims) { inputtrim_ = trims; }

  // The trim type shown: 0 to 6, 10 (none yet) at creation.
  int32_t s_type = 10;

protected:
  void Event_ValueChanged() override;

private:
  std::span<uint8_t> inputtrim_;
  bool unreported_ = false; // the range moved the position and no setvalue told of it
};

} // namespace kzm1
