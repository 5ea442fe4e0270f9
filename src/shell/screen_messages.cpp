/*
 * Turns the unit's front-panel report payloads into calls on the emulated screen and on the
 * key-light callbacks. Each decoder checks the payload against the furthest byte it reads and
 * returns early when it is too short. The status decoder instead applies whatever leading part it
 * can and reports whether the whole block was there. The bit helper picks single flags out of
 * packed bytes, so most fields map one bit to one key, input or speaker. Repaints are requested
 * once per report, after all its fields are written, not once per field.
 */
#include "shell/screen_messages.h"

#include "shell/tftscreen.h"

namespace kzm1::tftmsg {

namespace {

// Bit k counts from the least significant bit: byte 0x05 is true for k = 0 and k = 2.
constexpr bool bit(uint8_t byte, int k) { return (byte & (1u << k)) != 0; }

// Speaker state from its on and solo bits: 0 muted, 1 on, 2 soloed.
constexpr int32_t speakerState(bool on, bool soloed) { return !on ? 0 : soloed ? 2 : 1; }

} // namespace

// All eight levels must be present: a 7-byte payload changes nothing, so a meter pass is never
// half applied.
void Updmeters(tftscreen& tft, Payload payload) {
  if (payload.size() < 8) return;
  for (int32_t c = 0; c < 8; ++c) tft.updatemeters(c, payload[size_t(c)]);
  tft.requestRepaint();
}

void Updpeak(tftscreen& tft, Payload payload) {
  // Bytes 0-7 are peak positions and bytes 8-15 their colour codes, so channel c reads bytes c and
  // c + 8.
  if (payload.size() < 16) return;
  for (int32_t c = 0; c < 8; ++c) tft.updatepeak(c, payload[size_t(c)], payload[size_t(c) + 8]);
  tft.requestRepaint();
}

bool Updstatus(tftscreen& tft, Payload payload) {
  const auto& p = payload;
  // The first eight bytes are applied on their own, so a short report still updates the SPL and
  // indicators; with 8 to 24 bytes the function still repaints but returns false.
  if (p.size() >= 8) {
    tft.updatespl(p[0]);
    tft.updateindicators(tftscreen::kSpare, p[1]);
    tft.updateindicators(tftscreen::kRecPlay, p[2]);
    tft.updateindicators(tftscreen::kListen, p[3]);
    tft.updateindicators(tftscreen::kTalkback, p[4]);
    tft.updateindicators(tftscreen::kMono, p[5]);
    tft.defaultmono = p[6];
    tft.updateindicators(tftscreen::kMuteCal, p[7]);
  }
  const bool complete = p.size() >= 25;
  if (complete) {
    // Byte 8 is not used.
    tft.adjust(p[9] > 0, int32_t(p[9]) - 1, 0);
    // Byte 10 bits 0-4 light bottom keys 0-4 and bit 5 selects the user bank; byte 11 bits 0-2
    // light keys 5-7.
    for (int k = 0; k < 5; ++k) tft.updatebottomrow(k, bit(p[10], k));
    tft.updateubank(bit(p[10], 5));
    for (int k = 0; k < 3; ++k) tft.updatebottomrow(5 + k, bit(p[11], k));
    for (int k = 0; k < 6; ++k) tft.updateinputs(k, bit(p[12], k));
    tft.updatepage(p[13]);
    for (int k = 0; k < 5; ++k) tft.updateqouts(k, p[14 + size_t(k)]);
    tft.updatespeaker(p[19]);
    tft.updatespeakerbank(p[20]);
    // Channels 0-6 take their on bit from byte 21 and their solo bit from byte 22; channel 7 packs
    // both into byte 23, next to the input-sum and A/B flags.
    for (int c = 0; c < 7; ++c)
      tft.updatespeakerstate(c, speakerState(bit(p[21], c), bit(p[22], c)));
    tft.updatespeakerstate(7, speakerState(bit(p[23], 0), bit(p[23], 1)));
    tft.updateinputsum(bit(p[23], 2));
    // A clear bit 3 means A, so abflag is the inverse of the bit.
    tft.abflag = !bit(p[23], 3);
    tft.updatempage(p[24]);
  }
  tft.requestRepaint();
  return complete;
}

void Updsetup(tftscreen& tft, Payload payload) {
  // Only byte 16 is read, so the payload must reach it.
  if (payload.size() < 17) return;
  tft.updatemeterorder(payload[16]);
}

void Updmeters2(tftscreen& tft, uint8_t meter, uint8_t level) {
  // meter is unsigned, so only values above 7 need rejecting.
  if (meter > 7) return;
  tft.updatemeters(meter, level);
  // Meters arrive one control change at a time; repainting on meter 7 alone gives one repaint per
  // pass of 0 to 7.
  if (meter == 7) tft.requestRepaint();
}

std::optional<GpioLights> decodeGpio(Payload payload) {
  if (payload.size() < 2) return std::nullopt;
  GpioLights lights;
  // Only bits 0-6 of byte 0 are outputs; bit 7 is not read.
  for (int k = 0; k < 7; ++k) lights.outputs[size_t(k)] = bit(payload[0], k);
  lights.inputs = decodeGpi(payload[1]);
  return lights;
}

std::array<bool, 8> decodeGpi(uint8_t inputs) {
  std::array<bool, 8> lit{};
  for (int k = 0; k < 8; ++k) lit[size_t(k)] = bit(inputs, k);
  return lit;
}

// Lights the seven output keys through led and then the eight input keys through led2, or none of
// them when the payload is short.
void Setgpio(Payload payload, const SetLit& led, const SetLit& led2) {
  const auto lights = decodeGpio(payload);
  if (!lights) return;
  for (int32_t k = 0; k < 7; ++k) led(k, lights->outputs[size_t(k)]);
  for (int32_t k = 0; k < 8; ++k) led2(k, lights->inputs[size_t(k)]);
}

void gpindisplay(uint8_t inputs, const SetLit& led2) {
  const auto lit = decodeGpi(inputs);
  for (int32_t k = 0; k < 8; ++k) led2(k, lit[size_t(k)]);
}

} // namespace kzm1::tftmsg
