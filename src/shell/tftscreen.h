#pragma once
// The emulated 480 x 272 front-panel screen of the unit (the Meters page).
//
// The model is public state, written by the decoders of the unit's meter,
// peak, status and set-up reports (screen_messages.h) through the update
// operations below, and by touches. Only setmetersize, adjust, solo, mute and
// incscreen ask for a repaint themselves; after the others the caller asks
// for one when its batch of changes is done (requestRepaint).
//
// Names the screen does not know (user-key functions, speaker, input and cue
// names, the unit type's name) are asked from the owner through query events
// while painting; an event nobody answers reads as "", 0 or false.
//
// Layout is on a grid of 480 x 272 screen units; a coordinate N is drawn at
// S(N) = (N * metersize) / 10 pixels, the product first.

#include "foundation/control.h"
#include "shell/screen_canvas.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace kzm1 {

class tftscreen : public QWidget, public EventSource, public SelfOpening {
  Q_OBJECT
  // Design fields: the form stores them as they are (no resize, no repaint).
  Q_PROPERTY(int metersize MEMBER metersize)
  Q_PROPERTY(int adjustvalue MEMBER adjustvalue)
  Q_PROPERTY(bool abflag MEMBER abflag)

public:
  explicit tftscreen(QWidget* parent = nullptr);

  // Indicator types, as the status report and the drawing number them.
  enum Indicator : int32_t {
    kListen = 0,
    kMuteCal = 1,
    kMono = 2,
    kTalkback = 3,
    kSpare = 4,
    kRecPlay = 5
  };
  static constexpr int32_t kNoPeak = 94;

  QStringList eventNames() const override;
  // Fills the label tables and the start values (the control's Open).
  void ownOpen() override;

  // --- model -------------------------------------------------------------
  int32_t metersize = 1;
  std::array<QString, 8> meterlabels;
  std::array<int32_t, 8> meterorder{};
  std::array<QString, 8> levellabels;
  std::array<int32_t, 8> metervalue{};
  std::array<int32_t, 8> peakvalue{};
  std::array<int32_t, 8> peakcl{};
  std::array<QString, 5> mutecaltxt;
  std::array<QString, 10> monobtxt;
  std::array<QString, 4> talkbtxt;
  std::array<QString, 7> listentxt;
  std::array<QString, 5> sparetxt;
  std::array<QString, 4> recplaytxt;
  int32_t listenno = 0;
  int32_t mutecalno = 0;
  int32_t monobno = 0;
  int32_t talkbno = 0;
  int32_t spareno = 0;
  int32_t recplayno = 0;
  int32_t spl = 0;
  std::array<bool, 8> inputstate{};
  std::array<int32_t, 5> qoutcl{};
  bool adjuston = false;
  int32_t adjustno = 0;
  std::array<QString, 24> adjustlables;
  int32_t adjustvalue = 0;
  bool ubank = false;
  std::array<bool, 8> bottomrowlit{};
  int32_t screenno = 0;
  std::array<QString, 6> pagename;
  std::array<int32_t, 8> meterstate{};
  int32_t defaultmono = 0;
  std::array<QString, 3> speakertxt;
  int32_t speakerno = 0;
  std::array<int32_t, 8> meterstatex{};
  int32_t speakerbank = 0;
  bool inputsum = false;
  bool abflag = true;
  std::vector<QString> micline; // no entries until open
  int32_t mpage = 0;
  std::array<QString, 17> mpagenames;
  int32_t messageno = 0;
  std::array<QString, 5> messagetxt;

  // --- operations ----------------------------------------------------------
  // Index arguments outside an array throw std::out_of_range (error policy).
  void setmetersize(int32_t s);
  void updatemeters(int32_t channel, int32_t level);
  void updatepeak(int32_t channel, int32_t position, int32_t colour);
  void updateindicators(int32_t type, int32_t state);
  void updatespl(int32_t value);
  void updateinputs(int32_t input, bool lit);
  void updateqouts(int32_t output, int32_t colour);
  void adjust(bool on, int32_t label, int32_t value);
  void updateubank(bool b);
  void updatebottomrow(int32_t key, bool lit);
  void incscreen();
  void toggleubank();
  void solo(int32_t channel);
  void mute(int32_t channel);
  void updatepage(int32_t n);
  void updatemeterorder(int32_t order);
  void updatespeaker(int32_t n);
  void updatespeakerbank(int32_t n);
  void updatespeakerstate(int32_t channel, int32_t state);
  void updateinputsum(bool b);
  void updatempage(int32_t n);
  void updatemessage(int32_t n);

  // A repaint of the whole control; counted so that callers can be checked.
  void requestRepaint();
  int repaintRequests() const { return repaintRequests_; }
  // What the paints keep, for tests.
  const ScreenCache& cache() const { return cache_; }

  // S(N) = (N * metersize) / 10, truncated toward zero.
  int32_t S(int64_t n) const { return int32_t(n * metersize / 10); }
  int32_t metercenter(int32_t i) const;
  int32_t metermark(int32_t j) const;

  // Paints the whole picture with `painter` (the paint handling calls it;
  // tests and benchmarks paint into images with it).
  void Redraw(QPainter& painter);

  // A touch at (x, y) pixels; true when touches are enabled (the press is
  // taken), false when the owner does not enable them.
  bool MouseDown(int32_t x, int32_t y);

  // Every text the drawing puts down, for tests: text, x, baseline, colour,
  // text size in pixels.
  using TextTrace = std::function<void(const QString&, int, int, QRgb, int)>;
  void setTextTrace(TextTrace trace) { textTrace_ = std::move(trace); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  // Drawing steps, in the order Redraw calls them.
  void drawbg(ScreenCanvas& g);
  void drawmeterbacks(ScreenCanvas& g);
  void drawmeters(ScreenCanvas& g);
  void drawmeterlabels(ScreenCanvas& g);
  void drawmeterlevels(ScreenCanvas& g);
  void drawpagelabels(ScreenCanvas& g);
  void drawinputs(ScreenCanvas& g);
  void drawqouts(ScreenCanvas& g);
  void drawbottomrow(ScreenCanvas& g);
  void drawspl(ScreenCanvas& g);
  void drawindicators(ScreenCanvas& g);
  void drawadjust(ScreenCanvas& g);

  // Query answers as display text ("" when the owner does not answer).
  QString askText(const QString& event, const QVariantList& args = {});
  bool fiveQouts() const { return qoutcl[4] != 0; }

  int repaintRequests_ = 0;
  TextTrace textTrace_;
  // Pictures and text layouts kept between paints; dropped with a new size.
  ScreenCache cache_;
};

} // namespace kzm1
