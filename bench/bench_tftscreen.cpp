// One full repaint of the front-panel screen with every meter, peak mark and
// indicator active, the adjust pop-up shown and every label answered, at
// sizes 10 and 25. The screen is redrawn on every report from the unit, so
// this must stay far below the 50 ms tick.

#include "shell/screen_messages.h"
#include "shell/tftscreen.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void busyScreen(kzm1::tftscreen& t) {
  namespace m = kzm1::tftmsg;
  t.ownOpen();
  const auto name = [](const char* prefix) {
    return [prefix](const QVariantList& a) -> QVariant {
      return QByteArray(prefix) + QByteArray::number(a.value(0).toInt());
    };
  };
  t.setEventHandler("getinputlables", name("St-"));
  t.setEventHandler("getuserlables", name("Key "));
  t.setEventHandler("getQoutLables", name("Cue"));
  t.setEventHandler("getspeakerchanels", name("Spk"));
  t.setEventHandler("getKZMname",
                    [](const QVariantList&) -> QVariant { return QByteArray(" Vorta"); });
  const uint8_t meters[8] = {32, 31, 30, 28, 25, 22, 20, 32};
  m::Updmeters(t, meters);
  const uint8_t peaks[16] = {0, 5, 10, 15, 20, 25, 30, 2, 12, 24, 16, 12, 24, 16, 12, 24};
  m::Updpeak(t, peaks);
  // Every indicator on, the pop-up shown, keys lit, all inputs, five cues,
  // speakers on and soloed, bank B.
  const uint8_t status[25] = {
      85, 4,  3,    3,    3,    9,  0, 3, // SPL and indicators
      0,  2,  0x3F, 0x07, 0x3F,           // pop-up, keys and bank B, inputs
      0,  48, 56,   40,   48,   48,       // page, five cue outputs
      0,  0,  0x7F, 0x55, 0x0F, 0         // speakers, solos, channel 7 and sum
  };
  (void)m::Updstatus(t, status);
}

void BM_FullRepaint(benchmark::State& state) {
  kzm1::tftscreen t;
  busyScreen(t);
  t.setmetersize(int(state.range(0)));
  QImage image(t.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    t.Redraw(painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_FullRepaint)->Arg(10)->Arg(25)->Unit(benchmark::kMicrosecond);

// The same at a device pixel ratio of 2 (a high-density screen).
void BM_FullRepaintDpr2(benchmark::State& state) {
  kzm1::tftscreen t;
  busyScreen(t);
  t.setmetersize(int(state.range(0)));
  QImage image(t.size() * 2, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  for (auto _ : state) {
    QPainter painter(&image);
    t.Redraw(painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_FullRepaintDpr2)->Arg(10)->Arg(25)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
