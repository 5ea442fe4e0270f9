// Receiver and dispatch throughput: a long mixed stream of input packets
// (name, trim, meter and status answers, packed 0x7E answers, meter control
// changes, real-time bytes) through the receiver, both command sets and the
// unit image, with the window's handlers registered and the input log a real
// capped log (the port window hidden, as in normal use).

#include "link/link.h"
#include "link/traffic_log.h"
#include "support/null_midi_device.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct Log final : kzm1::TrafficWindow, kzm1::InputLog {
  kzm1::TrafficLogModel model;
  void outlong(const QByteArray&) override {}
  void incack() override {}
  bool logging() const override { return false; }
  void logInput(const QByteArray& row) override { model.insertTop(QString::fromLatin1(row)); }
};

void addMessage(std::vector<kzm1::Packet>& out, const QByteArray& m) {
  for (qsizetype i = 0; i < m.size(); i += 4) {
    kzm1::Packet p{};
    for (qsizetype j = 0; j < 4 && i + j < m.size(); ++j) p[size_t(j)] = uint8_t(m[i + j]);
    out.push_back(p);
  }
}

QByteArray frame(uint8_t id, uint8_t command, int payload) {
  QByteArray m;
  m.append(char(0xF0)).append(char(id)).append(char(0x7F)).append(char(command));
  for (int i = 0; i < payload; ++i) m.append(char(i % 0x7F));
  return m.append(char(0xF7));
}

std::vector<kzm1::Packet> mixedStream() {
  std::vector<kzm1::Packet> s;
  for (int round = 0; round < 200; ++round) {
    addMessage(s, frame(0x7D, 0x00, 40));  // speaker names
    addMessage(s, frame(0x7D, 0x0A, 24));  // trims
    addMessage(s, frame(0x7D, 0x0B, 32));  // non-volatile configuration
    addMessage(s, frame(0x7D, 0x40, 8));   // meters
    addMessage(s, frame(0x7D, 0x42, 25));  // status
    addMessage(s, frame(0x7E, 0x35, 37));  // automatic set-up, 32 bytes packed (n and groups)
    addMessage(s, frame(0x7D, 0x38, 32));  // configuration
    s.push_back({0xB3, 0x72, 0x40, 0x00}); // a meter level
    s.push_back({0xF8, 0x00, 0x00, 0x00}); // clock
  }
  return s;
}

void receiveAndDispatch(benchmark::State& state) {
  kzm1test::NullMidiDevice device;
  kzm1::Link link(device);
  Log log;
  link.setTraffic(&log);
  link.setInputLog(&log);
  uint64_t handled = 0;
  kzm1::Registrations handlers;
  for (uint8_t c : kzm1::Midi7d::windowAnswers())
    handlers << link.midi7d.handle(
        c, [&handled](const kzm1::SysexMessage& m) { handled += m.payloadSize(); });
  const std::vector<kzm1::Packet> stream = mixedStream();
  for (auto _ : state) {
    for (const kzm1::Packet& p : stream) link.midisr.parsemidimb3(p);
    benchmark::DoNotOptimize(handled);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()) * 4);
}
BENCHMARK(receiveAndDispatch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
