/*
 * Builds, opens and tears down the one main window. The constructor lays out the window, builds
 * the controls from the design tables, finds the tab panel, state label and screen, makes the
 * shell pages and registers the named methods, and only then records itself as the instance.
 * attachLink later points the unit link's hooks at the window's state, progress window, status and
 * readouts, and registers the answer handlers. The destructor clears only the hooks that still
 * point at this window. editors() and unitLink() throw NilObjectError until they are installed,
 * and open runs Event_Open once to restore the settings and the default names and trims.
 */
#include "shell/main_window.h"

#include "form/design_tables.h"
#include "form/tab_panel.h"
#include "foundation/app.h"
#include "foundation/bytes.h"
#include "foundation/config.h"
#include "foundation/error_policy.h"
#include "foundation/menu_bar1.h"
#include "foundation/menu_router.h"
#include "foundation/qzkey.h"
#include "link/link.h"
#include "link/midiio.h"
#include "shell/messw.h"
#include "shell/set_ip_page.h"
#include "shell/tftscreen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace kzm1 {

namespace {
// Set only at the end of a constructor that did not throw, so a failed construction leaves no
// instance behind.
Main* g_main = nullptr;

// Names are separated by one NUL with none after the last, e.g. {"L", "R"} gives the three bytes
// L, NUL, R.
QByteArray joinNames(std::initializer_list<const char*> names) {
  QByteArray s;
  for (const char* n : names) {
    if (!s.isEmpty()) s += '\0';
    s += n;
  }
  return s;
}
} // namespace

Main& Main::instance() {
  if (!g_main) throw NilObjectError("there is no main window");
  return *g_main;
}

Main* Main::current() { return g_main; }

Main::Main(KindRegistry kinds) : kinds_(std::move(kinds)), content_(new QWidget) {
  // A second window throws here, before it touches anything, so the first one stays the instance.
  if (g_main) throw std::logic_error("a second main window");
  Layout();
  CreateControls();
  tab_ = find<TabPanel>("TabPanel1");
  lstate_ = find<QLabel>("lstate");
  tft_ = find<tftscreen>("tft");
  makeShellPages();
  registerMethods();
  g_main = this;
}

// Parts are popped from the back, so the ones added last are destroyed first.
Main::~Main() {
  // The parts first: their methods and answer handlers go with them.
  while (!parts_.empty()) parts_.pop_back();
  editors_ = nullptr;
  own_.clear();
  answers_.clear();
  // Hooks that now point at something other than this window's objects are left as they are.
  if (link_) {
    WindowHooks& h = link_->hooks;
    if (h.state == &stateHook_) h.state = nullptr;
    if (h.progress == messw_.get()) h.progress = nullptr;
    if (h.status == this) h.status = nullptr;
    if (h.readouts == this) h.readouts = nullptr;
  }
  messw_.reset();
  // The controls go before the form that wired them.
  delete content_;
  content_ = nullptr;
  form_.reset();
  if (g_main == this) g_main = nullptr;
}

// Layout must run before CreateControls, because the form that builds the controls is made here.
void Main::Layout() {
  setMenuBar(MenuBar1::instance());
  setWindowTitle(QStringLiteral("KZM-1 Config"));
  // A document window with a close box and no minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  setCentralWidget(content_);
  content_->setObjectName(QStringLiteral("main"));
  form_ = std::make_unique<Form>(content_, methods_, kinds_);
  setContentSize(QSize(kContentWidth, kContentHeight));
}

void Main::CreateControls() { form_->build(mainWindowDesigns()); }

// A window takes one link only. Asking for the progress window here creates it if it does not
// exist yet.
void Main::attachLink(Link& link) {
  if (link_) throw std::logic_error("the window has its link already");
  link_ = &link;
  link.hooks.state = &stateHook_;
  link.hooks.progress = &progress();
  link.hooks.status = this;
  link.hooks.readouts = this;
  registerAnswers(link);
}

// The part is moved out before it is erased, so it is destroyed on return, when parts_ no longer
// lists it. A part that is not in the list changes nothing.
void Main::remove(QObject* part) {
  for (auto it = parts_.begin(); it != parts_.end(); ++it)
    if (it->get() == part) {
      const std::unique_ptr<QObject> gone = std::move(*it);
      parts_.erase(it);
      return;
    }
}

EditorServices& Main::editors() const {
  if (!editors_) throw NilObjectError("the window has no editors");
  return *editors_;
}

// A page editor, when the editors give one, takes precedence over the shell's own page for that
// tab value.
PageContract& Main::pageContract(int32_t page) const {
  if (PageContract* editor = editors().pageEditor(page)) return *editor;
  return *at(shellPages_, page);
}

Link& Main::unitLink() const {
  if (!link_) throw NilObjectError("the window has no unit link");
  return *link_;
}

// Created on first use with the state hook, so attachLink and the load sequence share the one
// progress window.
messw& Main::progress() {
  if (!messw_) messw_ = std::make_unique<messw>(stateHook_);
  return *messw_;
}

// Every registration handle goes into own_, which the destructor clears. ksize_Action gets the
// index of the key that sent it.
void Main::registerMethods() {
  MethodRegistry& m = methods_;
  own_ << m.add(QStringLiteral("Timer1_Action"), [this](QObject*) { Timer1_Action(); })
       << m.add(QStringLiteral("TabPanel1_Change"), [this](QObject*) { TabPanel1_Change(); })
       << m.add(QStringLiteral("ksend_Action"), [this](QObject*) { ksend_Action(); })
       << m.add(QStringLiteral("kclose_Action"), [this](QObject*) { kclose_Action(); })
       << m.add(QStringLiteral("ksize_Action"),
                [this](QObject* sender) { ksize_Action(controlIndex(sender)); })
       << m.add(QStringLiteral("showmidi_action"), [this](QObject*) { showmidi_action(); })
       << m.add(QStringLiteral("showmidi_open1"), [this](QObject*) { showmidi_open1(); })
       << m.add(QStringLiteral("kview_Action"), [this](QObject*) { kview_Action(); })
       << m.add(QStringLiteral("kreadeprom_Action"), [this](QObject*) { kreadeprom_Action(); });
  registerScreenQueries();
  MenuRouter::instance().setWindowHandler(this, QStringLiteral("ViewComms"),
                                          [this] { return ViewComms_Action(); });
}

// opened_ is set before Event_Open runs, so a second open does nothing, even after a failed first
// one.
void Main::open() {
  if (opened_) return;
  opened_ = true;
  form_->openControls();
  guarded([this] { Event_Open(); });
}

void Main::Event_Open() {
  config::getwindowpoz(this, "main");
  // The length is given explicitly so the byte array is built from exactly these six bytes.
  s_cues = QByteArray("\x01\x02\x04\x08\x10\x20", 6);
  metersize = config::getint0("metersize");
  // The settings file is plain text: a size the keys do not offer would make
  // a screen of any size, even none.
  if (std::ranges::find(kMeterSizes, metersize) == std::end(kMeterSizes))
    metersize = kMeterSizes[0];
  // The port window's first showing reopens the ports remembered in the
  // settings; the window's own showing and hiding here turn no logging on.
  MidiIo& io = unitLink().midiio();
  io.show();
  show();
  io.hide();
  io.Midiok();
  Setvorta1(config::getint("vortaflag"));
  editors().Setbank();
  editors().Clearuser8();
  editors().inituser();
  // Only the height is taken here, after the unit set-up; defaultwidth is taken when the user
  // leaves a page other than Meters.
  defaultheight = contentSize().height();
  for (int32_t i = 0; i < 18; ++i) editors().puserSetlist(i);
  editors().Setautolabels();
  editors().init_automute();
  setWindowTitle(QStringLiteral("KZM-1v5 build-") + QString::number(App::NonReleaseVersion));

  speak1 = joinNames({"L", "R", "C", "LFE", "Ls", "Rs", "Lb", "Rb"});
  altspeak1 = speak1;
  // The length is given because the literal holds NULs, which would otherwise end the byte array
  // after "L".
  minispeak1 = QByteArray("L\0R\0", 4);
  input1 = joinNames({"Main", "Alt", "St-1", "St-2", "St-3", "St-4", "St-5", "St-6"});

  Midi7d& d = unitLink().midi7d;
  // Input trims 0-7 start at 10 and 8-11 at 0; mini trims 0-7 start at 8, and main and alt trims
  // 0-63 start at 8.
  for (size_t i = 0; i < 8; ++i) {
    d.inputtrim[i] = 10;
    d.minitrim[i] = 8;
  }
  for (size_t i = 8; i < 12; ++i) d.inputtrim[i] = 0;
  for (size_t i = 0; i < 64; ++i) d.maintrim[i] = d.alttrim[i] = 8;

  speaktranslate = {0, 6, 2, 7, 1, 4, 5, 3};
  // Each table undoes the other, e.g. speaktranslate[1] is 6 and revspeaktranslate[6] is 1.
  revspeaktranslate = {0, 4, 2, 7, 5, 6, 1, 3};
  formats = {"Multi", "Mono", "Stereo", "St. Down", "5.1 Down",
             "5.1",   "7.1",  "2.1",    "LCRS",     "Atmos"};
}

// Closing the main window ends the whole application.
void Main::Event_Close() { QCoreApplication::quit(); }

void Main::Event_Moved() { config::putwindowpoz(this, "main"); }

void Main::closeEvent(QCloseEvent* event) {
  guarded([this] { Event_Close(); });
  event->accept();
}

void Main::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // Moves before the window has opened are the window system's placing.
  if (opened_) guarded([this] { Event_Moved(); });
}

bool Main::ViewComms_Action() {
  unitLink().midiio().togvisible();
  return true;
}

void Main::kclose_Action() { QCoreApplication::quit(); }

void Main::showmidi_action() {
  unitLink().midiio().togvisible();
  // Focus goes back to the key after the port window is toggled.
  find<qzkey>("showmidi")->setFocus();
}

void Main::showmidi_open1() {
  auto* key = find<qzkey>("showmidi");
  key->setcolor(QStringLiteral("red"));
  key->lit = true;
  key->setcaption(QStringLiteral("Midi Not Enabled"));
}

void Main::kview_Action() {
  unitLink().midiio().togvisible();
  find<QWidget>("kview")->setFocus();
}

void Main::kreadeprom_Action() { unitLink().midi7e.cmd7e(Midi7e::kRevisionRequest); }

void Main::setCorerev(const QByteArray& text) { find<QLabel>("corerev")->setText(fromBytes(text)); }

void Main::setMainrev(const QByteArray& text) { find<QLabel>("mainrev")->setText(fromBytes(text)); }

void Main::setIpAddress(const QByteArray& text) { showIpAddress(*this, text); }

void Main::setIpMask(const QByteArray& text) { showIpMask(*this, text); }

void Main::setShown(const char* name, bool shown) { find<QWidget>(name)->setVisible(shown); }

void Main::setArrayShown(const char* name, int32_t count, bool shown) {
  for (int32_t i = 0; i < count; ++i) find<QWidget>(name, i)->setVisible(shown);
}

TabPanel* Main::TabPanel1() const { return tab_; }

QSize Main::contentSize() const { return content_->size(); }

// The window's height adds the menu bar's height to the content's, e.g. content 800x600 with a bar
// hint of 22 gives a window of 800x622; a missing or hidden bar adds 0.
void Main::setContentSize(const QSize& size) {
  const QWidget* bar = menuWidget();
  const int barHeight = bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
  resize(size.width(), size.height() + barHeight);
  // The main window lays its content out lazily (not at all while hidden);
  // the form needs the new size now.
  content_->resize(size);
  form_->sync(content_);
}

} // namespace kzm1
