// The receiver fed with arbitrary input packets: reassembly, dispatch to both
// command sets, the unit image fills and the answers to the window. The first
// byte chooses the packet-order option (bit 0), the load-sequence state (bits
// 1-6) and whether the port window logs (bit 7); the rest is a stream of
// 4-byte packets.

#include "check.h"
#include "link/link.h"
#include "link/sysex.h"
#include "support/null_midi_device.h"

namespace {

using kzm1fuzz::check;

struct Sink final : kzm1::TrafficWindow, kzm1::InputLog {
  void outlong(const QByteArray&) override {}
  void incack() override {}
  bool logging() const override { return fvisible; }
  void logInput(const QByteArray&) override {}
  bool fvisible = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static kzm1test::NullMidiDevice device;
  static Sink sink;
  if (size < 1) return 0;
  kzm1::Link link(device);
  link.setTraffic(&sink);
  link.setInputLog(&sink);
  link.midisr.macflag = data[0] & 1;
  link.state().setKstate((data[0] >> 1) & 0x3F);
  sink.fvisible = data[0] & 0x80;
  // Every window answer reads its whole message as a handler would.
  kzm1::Registrations handlers;
  for (uint8_t c : kzm1::Midi7d::windowAnswers())
    handlers << link.midi7d.handle(c, [](const kzm1::SysexMessage& m) {
      check(m.length() >= 5 && m.length() <= 128);
      check(uint8_t(m.bytes()[0]) == 0xF0 && uint8_t(m.bytes().back()) == 0xF7);
      // Nothing but data bytes between the F0 and the F7.
      for (qsizetype i = 1; i + 1 < m.bytes().size(); ++i) check(uint8_t(m.bytes()[i]) < 0x80);
      unsigned sum = 0;
      for (int i = 0; i < m.length() + 2; ++i) sum += m.byte(i).value_or(0);
      check(m.payload().size() == m.payloadSize() && m.payloadSize() + 5 == m.length());
      (void)sum;
    });
  for (size_t i = 1; i + 4 <= size; i += 4)
    link.midisr.parsemidimb3({data[i], data[i + 1], data[i + 2], data[i + 3]});
  check(link.midisr.assembly().length() <= kzm1::SysexAssembler::kBufferSize);
  return 0;
}
