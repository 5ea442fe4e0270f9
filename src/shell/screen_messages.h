#pragma once
// Decoders of what the unit reports for its front panel, applied to the
// emulated screen: the 0x7D answers 0x40 (meters), 0x41 (peaks), 0x42
// (status), 0x43 (set-up) and 0x45 (GPIOs), the 0x7E answer 0x24 (GPI inputs)
// and the meter control changes 112 to 119.
//
// A payload is the message's bytes after F0, 7D, the device byte and the
// command, without the F7. Every decoder survives any payload: it never reads
// past the end, and one shorter than what it reads is ignored (the status
// report has its own rule, below). Each decoder asks the screen for exactly
// the repaints the unit's protocol implies.

#include <QByteArray>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace kzm1 {

class tftscreen;

namespace tftmsg {

using Payload = std::span<const uint8_t>;
inline Payload payloadOf(const QByteArray& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
}

// The window title a short status report leaves.
inline constexpr const char* kStatusTooShort = "Status data is too short!";

// 0x40: levels of meter channels 0 to 7, then one repaint.
void Updmeters(tftscreen& tft, Payload payload);
// 0x41: peak marks of channels 0 to 7 and their colour codes, then one repaint.
void Updpeak(tftscreen& tft, Payload payload);
// 0x42: the status block. Returns false when the payload is shorter than its
// 25 bytes: the caller then sets the window title to kStatusTooShort. Bytes 0
// to 7 are applied from 8 bytes on; under 8 nothing is. One repaint at the
// end, plus the adjust pop-up's own when the whole block is applied.
[[nodiscard]] bool Updstatus(tftscreen& tft, Payload payload);
// 0x43: only byte 16, the meter order; no repaint (it shows at the next one).
void Updsetup(tftscreen& tft, Payload payload);
// Control change 112 + meter: a repaint only for meter 7, the last of a pass.
// A meter beyond 7 is ignored.
void Updmeters2(tftscreen& tft, uint8_t meter, uint8_t level);

// GPIO lights for the Ravon page's test keys.
struct GpioLights {
  std::array<bool, 7> outputs{}; // led(0) to led(6)
  std::array<bool, 8> inputs{};  // led2(0) to led2(7)
};
// 0x45: byte 0 bits 0-6 = outputs, byte 1 bits 0-7 = inputs; nullopt when the
// payload is shorter than 2 bytes.
std::optional<GpioLights> decodeGpio(Payload payload);
// 0x7E answer 0x24 (its first data byte): bit k = input k.
std::array<bool, 8> decodeGpi(uint8_t inputs);

// The same, applied to the keys: `led` and `led2` light key k of their array.
using SetLit = std::function<void(int32_t key, bool lit)>;
void Setgpio(Payload payload, const SetLit& led, const SetLit& led2);
void gpindisplay(uint8_t inputs, const SetLit& led2);

} // namespace tftmsg
} // namespace kzm1
