#pragma once
// Helpers for the front-panel screen tests: an opened screen, a scripted
// owner that answers the screen's queries and logs them, and a renderer into
// an offscreen image.

#include "shell/tftscreen.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <vector>

namespace screentest {

inline constexpr QRgb kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kGrey = 0xFF7E7E7E,
                      kGreen = 0xFF09B300, kBrightGreen = 0xFF00FF00, kYellow = 0xFFFFFF00,
                      kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kOrange = 0xFFFF8000,
                      kMagenta = 0xFFFF00FF;

struct DrawnText {
  QString text;
  int x, y;
  QRgb colour;
  int size;
};

// An opened screen at a given size.
struct Screen {
  explicit Screen(int metersize = 10) {
    tft.ownOpen();
    tft.setmetersize(metersize);
  }
  QImage render(qreal dpr = 1) {
    QImage image(tft.size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    tft.Redraw(painter);
    return image;
  }
  // Renders and returns every text drawn, in drawing order.
  std::vector<DrawnText> texts() {
    std::vector<DrawnText> out;
    tft.setTextTrace([&](const QString& t, int x, int y, QRgb c, int s) {
      out.push_back({t, x, y, c | 0xFF000000, s});
    });
    render();
    tft.setTextTrace({});
    return out;
  }
  kzm1::tftscreen tft;
};

// Answers every name query with a recognisable text and logs what was asked:
// "in3" for input 3, "spk7", "q2", "u5A"/"u5B" (user key 5, bank), and the
// unit type's name "Vorta". showerror texts are collected.
struct ScriptedOwner {
  explicit ScriptedOwner(kzm1::tftscreen& tft) {
    const auto named = [this](const char* event, const QString& prefix) {
      return [this, event, prefix](const QVariantList& args) -> QVariant {
        asked << QString::fromLatin1(event) + QString::number(args.value(0).toInt());
        return (prefix + QString::number(args.value(0).toInt())).toLatin1();
      };
    };
    tft.setEventHandler("getinputlables", named("getinputlables", "in"));
    tft.setEventHandler("getspeakerchanels", named("getspeakerchanels", "spk"));
    tft.setEventHandler("getQoutLables", named("getQoutLables", "q"));
    tft.setEventHandler("getuserlables", [this](const QVariantList& args) -> QVariant {
      const bool b = args.value(1).toBool();
      asked << QStringLiteral("getuserlables%1%2").arg(args.value(0).toInt()).arg(b ? "B" : "A");
      return QStringLiteral("u%1%2").arg(args.value(0).toInt()).arg(b ? "B" : "A").toLatin1();
    });
    tft.setEventHandler("getKZMname", [this](const QVariantList&) -> QVariant {
      asked << QStringLiteral("getKZMname");
      return QByteArray("Vorta");
    });
    tft.setEventHandler("showerror", [this](const QVariantList& args) -> QVariant {
      errors << args.value(0).toString();
      return {};
    });
    tft.setEventHandler("getButtonEnabled",
                        [this](const QVariantList&) -> QVariant { return buttonsEnabled; });
  }
  QStringList asked;
  QStringList errors;
  bool buttonsEnabled = true;
};

inline const DrawnText* find(const std::vector<DrawnText>& texts, const QString& text) {
  for (const auto& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

// Whether any pixel of `area` (logical pixels) has the colour, each channel
// within `tolerance` (small text is antialiased).
inline bool anyPixel(const QImage& image, const QRect& area, QRgb colour, int tolerance = 0) {
  const auto near = [&](QRgb p) {
    return qAbs(qRed(p) - qRed(colour)) <= tolerance &&
           qAbs(qGreen(p) - qGreen(colour)) <= tolerance &&
           qAbs(qBlue(p) - qBlue(colour)) <= tolerance;
  };
  const qreal dpr = image.devicePixelRatio();
  const QRect device(QPoint(int(area.left() * dpr), int(area.top() * dpr)),
                     QPoint(int((area.right() + 1) * dpr) - 1, int((area.bottom() + 1) * dpr) - 1));
  for (int y = device.top(); y <= device.bottom(); ++y)
    for (int x = device.left(); x <= device.right(); ++x)
      if (near(image.pixel(x, y))) return true;
  return false;
}

} // namespace screentest
