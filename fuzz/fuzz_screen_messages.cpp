// Feeds arbitrary reports from the unit to every front-panel decoder, with
// touches and arbitrary label texts in between, and paints the result.
//
// Input: a sequence of records, each a kind byte, a length byte and that many
// payload bytes (cut short at the end of the input).

#include "fuzz_app.h"
#include "shell/screen_messages.h"
#include "shell/tftscreen.h"

#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <span>

namespace {

void paint(kzm1::tftscreen& t) {
  if (t.width() <= 0 || t.height() <= 0) return;
  QImage image(t.size(), QImage::Format_RGB32);
  QPainter painter(&image);
  t.Redraw(painter);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kzm1fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace m = kzm1::tftmsg;
  kzm1::tftscreen t;
  t.ownOpen();
  t.setmetersize(10);

  // The owner answers every name with bytes from the input.
  QByteArray label;
  bool touches = true;
  const auto answer = [&label](const QVariantList&) -> QVariant { return label; };
  for (const char* event :
       {"getuserlables", "getspeakerchanels", "getinputlables", "getQoutLables", "getKZMname"})
    t.setEventHandler(event, answer);
  t.setEventHandler("getButtonEnabled",
                    [&touches](const QVariantList&) -> QVariant { return touches; });
  const auto ignore = [](int32_t, bool) {};

  std::span<const uint8_t> in(data, size);
  while (in.size() >= 2) {
    const uint8_t kind = in[0];
    const size_t len = std::min<size_t>(in[1], in.size() - 2);
    const auto p = in.subspan(2, len);
    in = in.subspan(2 + len);
    switch (kind % 10) {
    case 0:
      m::Updmeters(t, p);
      break;
    case 1:
      m::Updpeak(t, p);
      break;
    case 2:
      (void)m::Updstatus(t, p);
      break;
    case 3:
      m::Updsetup(t, p);
      break;
    case 4:
      if (p.size() >= 2) m::Updmeters2(t, p[0], p[1]);
      break;
    case 5:
      m::Setgpio(p, ignore, ignore);
      break;
    case 6:
      if (!p.empty()) m::gpindisplay(p[0], ignore);
      break;
    case 7:
      if (p.size() >= 4) {
        touches = p[0] & 1;
        t.MouseDown(int32_t(p[1]) * 5 - 20, int32_t(p[2]) + (int32_t(p[3]) << 8) - 300);
      }
      break;
    case 8:
      label = QByteArray(reinterpret_cast<const char*>(p.data()), qsizetype(p.size()));
      break;
    case 9:
      // Sizes the program uses, and the design's 1.
      if (!p.empty()) t.setmetersize(p[0] % 4 == 0 ? 1 : p[0] % 4 == 1 ? 10 : 15);
      break;
    }
  }
  paint(t);
  return 0;
}
