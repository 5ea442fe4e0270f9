// Painting of the front-panel screen: the whole picture, from scratch, on
// every paint, in a fixed order. Steps that set no colour draw in the one the
// step before left (the header relies on the white of the level scale).

#include "foundation/error_policy.h"
#include "shell/screen_canvas.h"
#include "shell/tftscreen.h"

#include <QPainter>
#include <cmath>
#include <limits>

namespace kzm1 {

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kGrey = 0x7E7E7E;
constexpr QRgb kGreen = 0x09B300;
constexpr QRgb kBrightGreen = 0x00FF00;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kOrange = 0xFF8000;
constexpr QRgb kMagenta = 0xFF00FF;

// A real number to whole pixels, dropping the fraction.
int trunc(qreal x) {
  // Clamps to int's range before converting; within range the fraction is dropped toward zero, so
  // 12.9 gives 12 and -3.7 gives -3.
  constexpr qreal lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return x <= lo ? int(lo) : x >= hi ? int(hi) : int(x);
}

// The entry of a text table, or the empty text for a number the table lacks:
// the unit may report states this program has no text for.
template <class Table> QString entry(const Table& table, int64_t i) {
  // A mono state of 12 looked up in the 10-entry monobtxt gives an empty label.
  return i >= 0 && i < int64_t(std::size(table)) ? table[size_t(i)] : QString();
}

QString number(int32_t n) { return QString::number(n); }

} // namespace

// Meters are 38 units apart starting at 30, and the position is computed in 64 bits before
// scaling: at metersize 10, i = 2 gives 106.
int32_t tftscreen::metercenter(int32_t i) const { return S(30 + 38 * int64_t(i)); }

int32_t tftscreen::metermark(int32_t j) const {
  // Mark j (taken modulo 8) lies 190/7 units below the previous one, starting at 40. It is scaled
  // in floating point, truncated and then divided by 10: at metersize 10, j = 7 gives 2300 and so
  // 230, and j = 1 gives 671 and so 67.
  const double y = ((j % 8) * 190.0 / 7.0 + 40.0) * metersize;
  return trunc(y) / 10;
}

void tftscreen::Redraw(QPainter& painter) {
  // The canvas lives for one paint, but it draws through the screen's cache, so pictures and
  // layouts carry over until setmetersize clears it.
  ScreenCanvas g(painter, &textTrace_, &cache_);
  // Black above and below the grey band that drawbg lays (each pixel once).
  g.setColor(kBlack);
  g.fillRect(0, 0, width(), S(18));
  // Summing S(18) + S(222) puts the bottom band exactly where drawbg's grey ends: at metersize 13
  // the sum is 311, while scaling 240 directly gives 312.
  g.fillRect(0, S(18) + S(222), width(), height() - S(18) - S(222));
  drawbg(g);
  drawmeterbacks(g);
  drawmeters(g);
  drawmeterlabels(g);
  drawmeterlevels(g);
  drawpagelabels(g);
  drawinputs(g);
  drawqouts(g);
  drawbottomrow(g);
  drawspl(g);
  drawindicators(g);
  // The pop-up is drawn last so it covers the indicators beneath it.
  if (adjuston) drawadjust(g);
}

void tftscreen::drawbg(ScreenCanvas& g) {
  g.setColor(kGrey);
  g.fillRect(0, S(18), width(), S(222));
}

void tftscreen::drawmeterbacks(ScreenCanvas& g) {
  g.setColor(kBlack);
  const int32_t w = S(8);
  for (int32_t i = 0; i < 8; ++i)
    g.fillRoundRect(metercenter(i) - w / 2, S(40) - w / 2, w, w + S(190), w);
}

void tftscreen::drawmeters(ScreenCanvas& g) {
  // c is the bar width and b half of it; b centres the bar on metercenter and shifts each end by
  // half a round cap.
  const int32_t c = S(5), b = c / 2;
  for (int32_t i = 0; i < 8; ++i) {
    // Display position i shows channel meterorder[i]; levels, peaks and labels are then read by
    // channel k.
    const int32_t k = at(meterorder, i);
    const int32_t x = metercenter(i) - b;
    const int64_t v = at(metervalue, k);
    if (v > 0) {
      // A level above 32 is not limited: its red segment just grows.
      const int64_t h = v * 190 / 32;
      // Each segment gets c added to its length so that its round caps overlap the next segment.
      const int32_t hg = h <= 120 ? S(h) + c : S(120) + c;
      g.setColor(kGreen);
      g.fillRoundRect(x, S(230) - hg + b, c, hg, c);
      if (h > 120) {
        // The yellow bar is capped at 65 units, the span from 120 to 185.
        const int32_t hy = h <= 185 ? S(h - 120) + c : S(65) + c;
        g.setColor(kYellow);
        g.fillRoundRect(x, S(110) - hy + b, c, hy, c);
      }
      if (h > 185) {
        const int32_t hr = S(h - 185) + c;
        g.setColor(kRed);
        g.fillRoundRect(x, S(45) - hr + b, c, hr, c);
      }
    }
    const int64_t peak = at(peakvalue, k);
    if (peak != kNoPeak) {
      // An unknown colour code keeps the colour last used.
      switch (at(peakcl, k)) {
      case 16:
        g.setColor(kGreen);
        break;
      case 24:
        g.setColor(kYellow);
        break;
      case 12:
        g.setColor(kRed);
        break;
      default:
        break;
      }
      // Peak position p is drawn at 2p + 40 units: 20 lands at 80.
      g.fillOval(x, S(2 * peak + 40) - b, c, c);
    }
  }
}

void tftscreen::drawmeterlabels(ScreenCanvas& g) {
  g.setTextSize(S(14));
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t k = at(meterorder, i);
    const int32_t state = at(meterstate, k);
    // 1 (on) draws bright green, 2 (soloed) blue, and anything else, muted 0 included, orange.
    g.setColor(state == 1 ? kBrightGreen : state == 2 ? kBlue : kOrange);
    const QString& text = at(meterlabels, k);
    g.drawString(text, trunc(metercenter(i) - g.stringWidth(text) / 2), S(31));
  }
}

void tftscreen::drawmeterlevels(ScreenCanvas& g) {
  g.setColor(kWhite);
  g.setTextSize(S(14));
  // Each baseline lies 3/8 of the text size below its mark: text size 14 gives 5 pixels.
  const int32_t drop = 3 * g.textSize() / 8;
  for (int32_t p = 0; p < 4; ++p) {
    // There is one scale per pair of meters, centred between meters 2p and 2p + 1, so eight meters
    // get four scales.
    const int32_t xc = (metercenter(2 * p) + metercenter(2 * p + 1)) / 2;
    for (int32_t j = 0; j < 8; ++j) {
      const QString& text = levellabels[size_t(j)];
      g.drawString(text, trunc(xc - g.stringWidth(text) / 2), metermark(j) + drop);
    }
  }
}

void tftscreen::drawpagelabels(ScreenCanvas& g) {
  QString page;
  if (screenno < 0 || screenno >= int32_t(pagename.size())) {
    // A page outside 0-5 raises showerror on every paint and is shown as "invalid".
    raiseEvent(QStringLiteral("showerror"), {QStringLiteral("Invalid F8user ") + number(screenno)});
    page = QStringLiteral("invalid");
  } else {
    page = pagename[size_t(screenno)];
  }
  // No colour is set here: these texts use the white left by drawmeterlevels.
  g.setTextSize(S(16));
  g.drawString(page, S(10), S(15));

  const QString ab = abflag ? QStringLiteral("A") : QStringLiteral("B");
  // The width is truncated before halving and the text is centred on the whole control.
  g.drawString(ab, trunc(width() - g.stringWidth(ab)) / 2, S(15));

  QString message = entry(messagetxt, messageno);
  // Messages 0 and 1 get the unit's name appended; a negative messageno gives the name alone.
  if (messageno < 2) message += askText(QStringLiteral("getKZMname"));
  g.drawString(message, trunc(width() - g.stringWidth(message)), S(15));
}

void tftscreen::drawinputs(ScreenCanvas& g) {
  g.setTextSize(S(10));
  g.setPenSize(S(1));
  for (int32_t i = 0; i < 6; ++i) {
    g.setColor(inputstate[size_t(i)] ? kGreen : kBlack);
    // Six cells 18 units high are stacked from 26 and filled green when their input is lit.
    g.fillRect(S(313), S(26 + 18 * i), S(40), S(18));
  }
  g.setColor(kWhite);
  // A single white outline encloses all six cells: 6 x 18 = 108 units.
  g.drawRoundRect(S(313), S(26), S(40), S(108), S(1));
  // The baseline sits half a cell plus 5/12 of the text size below the cell's top: at metersize 10
  // this is 9 + 4 = 13.
  const int32_t drop = S(18) / 2 + 5 * g.textSize() / 12;
  for (int32_t i = 0; i < 6; ++i) {
    const QString name = askText(QStringLiteral("getinputlables"), {i});
    g.drawString(name, S(333) - trunc(g.stringWidth(name)) / 2, S(26 + 18 * i) + drop);
  }
}

void tftscreen::drawqouts(ScreenCanvas& g) {
  g.setTextSize(S(10));
  g.setPenSize(S(1));
  // A non-zero fifth code gives five boxes of 16 units (80 in all); otherwise there are four of 18
  // (72 in all).
  const int32_t boxes = fiveQouts() ? 5 : 4;
  const int32_t hb = fiveQouts() ? 16 : 18;
  for (int32_t i = 0; i < boxes; ++i) {
    const int32_t code = qoutcl[size_t(i)];
    // Codes 48, 56 and 40 give green, blue and red; any other code, the start value 32 included,
    // gives black.
    g.setColor(code == 48 ? kGreen : code == 56 ? kBlue : code == 40 ? kRed : kBlack);
    g.fillRect(S(313), S(148 + hb * i), S(40), S(hb));
  }
  g.setColor(kWhite);
  g.drawRoundRect(S(313), S(148), S(40), S(hb * boxes), S(1));
  // Half a box is computed in one division, hb * metersize / 20, so it can differ by a pixel from
  // S(hb) / 2.
  const int32_t drop = hb * metersize / 20 + 5 * g.textSize() / 12;
  for (int32_t i = 0; i < boxes; ++i) {
    const QString name = askText(QStringLiteral("getQoutLables"), {i});
    g.drawString(name, S(333) - trunc(g.stringWidth(name)) / 2, S(148 + hb * i) + drop);
  }
}

void tftscreen::drawbottomrow(ScreenCanvas& g) {
  g.setTextSize(S(14));
  // A non-zero mpage replaces the whole row; an mpage outside mpagenames gives an empty title.
  if (mpage != 0) {
    // A menu open on the unit replaces the soft keys by its title.
    g.setTextSize(S(28));
    g.setColor(kWhite);
    const QString title = entry(mpagenames, mpage);
    const int32_t x = S(2) + trunc(S(476) - g.stringWidth(title)) / 2;
    g.drawString(title, x, S(242) + (S(28) + 2 * g.textSize() / 3) / 2);
    return;
  }
  const auto stateColour = [](int32_t s) { return s == 1 ? kGreen : s == 2 ? kBlue : kBlack; };
  const auto userLabel = [this](int32_t key) {
    return askText(QStringLiteral("getuserlables"), {key, ubank});
  };
  const auto speakerName = [this](int32_t channel) {
    return askText(QStringLiteral("getspeakerchanels"), {channel});
  };
  const auto qoutName = [this](int32_t output) {
    return askText(QStringLiteral("getQoutLables"), {output});
  };
  for (int32_t i = 0; i < 8; ++i) {
    QRgb colour = bottomrowlit[size_t(i)] ? kGreen : kBlack;
    QString label;
    bool userKey = false;
    switch (screenno) {
    case 0:
      label = userLabel(i);
      userKey = true;
      break;
    case 1:
    case 4:
      if (i <= 5) {
        // Bank 0 reads meterstate, bank 1 meterstatex, and any other bank gives state 0, drawn
        // black.
        const int32_t s = speakerbank == 0   ? meterstate[size_t(i)]
                          : speakerbank == 1 ? meterstatex[size_t(i)]
                                             : 0;
        label = speakerName(i);
        colour = stateColour(s);
      } else {
        // Keys 6 and 7 cross over to channels 7 and 6.
        const int32_t channel = i == 6 ? 7 : 6;
        label = speakerName(channel);
        colour = stateColour(meterstate[size_t(channel)]);
      }
      break;
    case 2:
      if (i <= 5) {
        label = askText(QStringLiteral("getinputlables"), {i});
        colour = inputstate[size_t(i)] ? kGreen : kBlack;
      } else if (i == 6) {
        label = QStringLiteral("Exit");
        colour = inputstate[6] ? kGreen : kBlack;
      } else {
        label = QStringLiteral("Sum");
        // Sum is blue when either input 7 or the reported input-sum flag is set.
        colour = inputstate[7] || inputsum ? kBlue : kBlack;
      }
      break;
    case 3:
      // Before ownOpen, micline is empty and every label here is blank.
      label = entry(micline, i);
      break;
    case 5:
      // On page 5, key 3 is blank when there are four cue outputs, and key 4 shows the last
      // output, 3 or 4.
      if (i <= 2)
        label = qoutName(i);
      else if (i == 3)
        label = fiveQouts() ? qoutName(3) : QString();
      else if (i == 4)
        label = qoutName(fiveQouts() ? 4 : 3);
      else {
        label = userLabel(i);
        userKey = true;
      }
      break;
    // Pages outside 0-5 leave every label empty and keep the colour from bottomrowlit.
    default:
      break;
    }
    // In the second bank, unlit user keys are drawn grey instead of black.
    if (ubank && userKey && colour == kBlack) colour = kGrey;

    const int32_t r = i / 5, q = i % 5;
    // Keys 0-4 form the first row and 5-7 the second; x is multiplied by r + 1, so keys 5, 6 and 7
    // sit at 32, 196 and 360 units, under keys 0, 2 and 4.
    const int32_t x = S(32 + 82 * q * (r + 1)), y = S(242 + 15 * r);
    g.setColor(colour);
    // A black key gets no fill and shows the black band beneath it.
    if (colour != kBlack) g.fillRoundRect(x, y, S(75), S(13), S(2));
    g.setColor(kWhite);
    g.drawString(label, x + trunc(S(75) - g.stringWidth(label)) / 2,
                 y + (S(13) + 2 * g.textSize() / 3) / 2);
  }
}

void tftscreen::drawspl(ScreenCanvas& g) {
  g.setPenSize(S(1));
  g.setTextSize(S(14));
  g.setColor(kBlack);
  // The fill and the outline use the same rectangle and arc, so the white edge lies on the black
  // box's border.
  g.fillRoundRect(S(366), S(26), S(110), S(60), S(15));
  g.setColor(kWhite);
  g.drawRoundRect(S(366), S(26), S(110), S(60), S(15));
  g.setColor(kBrightGreen);
  g.drawString(QStringLiteral("SPL"), S(444), S(70));
  // Mute/cal state 3 turns the number orange, states 1 and 2 red, and all others bright green.
  g.setColor(mutecalno == 3 ? kOrange : mutecalno == 1 || mutecalno == 2 ? kRed : kBrightGreen);
  g.setTextSize(S(40));
  const QString value = number(spl);
  // The value is right-aligned to S(442), just left of the SPL caption at S(444).
  g.drawString(value, trunc(S(442) - g.stringWidth(value)), S(70));
}

void tftscreen::drawindicators(ScreenCanvas& g) {
  g.setTextSize(S(14));
  g.setPenSize(S(1));
  const int32_t drop = S(26) / 2 + 5 * g.textSize() / 12;
  for (int32_t i = 0; i < 6; ++i) {
    QString text;
    QRgb colour = kBlack;
    // i runs through the Indicator values 0-5, so each case fills exactly one box.
    switch (i) {
    case kListen:
      if (listenno != 0) {
        text = entry(listentxt, listenno);
      } else {
        // No listen source: name the highest input that is lit.
        for (int32_t j = 5; j >= 0; --j)
          if (inputstate[size_t(j)]) {
            text = askText(QStringLiteral("getinputlables"), {j});
            break;
          }
      }
      // Green for no source or source 6, blue otherwise.
      colour = listenno == 0 || listenno == 6 ? kGreen : kBlue;
      break;
    case kMuteCal:
      // With no mute or calibration state, the box names the selected speaker set instead.
      text = mutecalno != 0 ? entry(mutecaltxt, mutecalno) : entry(speakertxt, speakerno);
      colour = mutecalno != 0 ? kRed : kGreen;
      break;
    case kMono:
      text = entry(monobtxt, monobno);
      // defaultmono 32 draws the box black; any other value draws it magenta.
      colour = defaultmono == 32 ? kBlack : kMagenta;
      break;
    case kTalkback:
      text = entry(talkbtxt, talkbno);
      colour = talkbno == 0 ? kBlack : kBlue;
      break;
    case kSpare:
      text = entry(sparetxt, spareno);
      colour = spareno == 0 ? kBlack : kGreen;
      break;
    case kRecPlay:
      text = entry(recplaytxt, recplayno);
      colour = recplayno == 0 ? kBlack : recplayno == 1 || recplayno == 4 ? kGreen : kRed;
      break;
    }
    // There are two columns 59 units apart and three rows 36 apart, filled left then right:
    // kListen top left, kMuteCal top right.
    const int32_t x = S(366 + 59 * (i % 2)), y = S(100 + 36 * (i / 2));
    g.setColor(colour);
    g.fillRoundRect(x, y, S(51), S(26), S(3));
    g.setColor(kWhite);
    g.drawRoundRect(x, y, S(51), S(26), S(3));
    g.drawString(text, x + trunc(S(51) - g.stringWidth(text)) / 2, y + drop);
  }
}

void tftscreen::drawadjust(ScreenCanvas& g) {
  g.setTextSize(S(14));
  g.setPenSize(S(1));
  g.setColor(kGreen);
  QString text;
  if (adjustno >= 0 && adjustno < int32_t(adjustlables.size())) {
    text = adjustlables[size_t(adjustno)] + number(adjustvalue) + QStringLiteral(" dB");
  } else {
    raiseEvent(QStringLiteral("showerror"), {QStringLiteral("Invalid adjust lable! [") +
                                             number(adjustno) + QStringLiteral("]")});
    text = QStringLiteral("??? ") + number(adjustvalue) + QStringLiteral(" dB");
  }
  // This fill uses the green set at the top of the method.
  g.fillRoundRect(S(359), S(208), S(119), S(26), S(3));
  g.setColor(kWhite);
  g.drawRoundRect(S(359), S(208), S(119), S(26), S(3));
  g.drawString(text, S(359) + trunc(S(119) - g.stringWidth(text)) / 2,
               S(208) + S(26) / 2 + 5 * g.textSize() / 12);
}

} // namespace kzm1
