#pragma once
// The main window `main`: its content area, the controls of its design, the
// methods their events reach, and its opening. Window coordinates start at
// the content area's top-left corner, below the menu bar.
//
// One instance, reached through instance(); the program's assembly
// (editors/assembly.h) makes it. Creating it builds every control of the
// design from the window's own kind registry, which holds every layer's
// control kinds; attachLink() hands it the unit link, whose hooks it then
// serves and whose answers it takes; install() takes the parts the layers
// above add (the network page, the editors), which go first when the window
// goes, so that what they registered goes before the registries; open() runs
// the controls' Opens and after them the window's own Open, Event_Open().
//
// The shell's parts live in their own files: the tick and the page switch
// (main_tick.cpp, main_pages.cpp), the load sequence (load_sequence.cpp), the
// link status and unit type (unit_type.cpp), the front-panel reports and the
// screen's queries (main_screen.cpp).

#include "form/form.h"
#include "form/kind_registry.h"
#include "form/method_registry.h"
#include "foundation/registration.h"
#include "link/sysex_message.h"
#include "link/window_hooks.h"
#include "shell/editor_services.h"
#include "shell/page_contract.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QLabel;

namespace kzm1 {

class Link;
class TabPanel;
class messw;
class qzkey;
class tftscreen;

class Main : public QMainWindow, public LinkStatus, public UnitReadouts {
  Q_OBJECT
public:
  static constexpr int kContentWidth = 774;
  static constexpr int kContentHeight = 683;
  // The front-panel screen's sizes in tenths, one per size key; any other
  // stored `metersize` counts as the first.
  static constexpr int32_t kMeterSizes[4] = {10, 15, 20, 25};

  // The one window; throws NilObjectError while there is none.
  static Main& instance();
  // The window while one exists, else nullptr.
  static Main* current();

  // Builds the window's controls with these kinds.
  explicit Main(KindRegistry kinds);
  ~Main() override;

  // Serves the link's window hooks (state, progress window, link status,
  // readouts; the UDP path is the network link's) and registers the window's
  // answers with its dispatch. The link must outlive the window.
  void attachLink(Link& link);
  Link* link() const { return link_; }
  // The attached link; throws NilObjectError before attachLink().
  Link& unitLink() const;

  // Opens the window once: each control's own Open and then its wired Open,
  // in creation order (hidden controls and pages not in view included), then
  // the window's own Open.
  void open();
  bool isOpen() const { return opened_; }

  Form& form() { return *form_; }
  const Form& form() const { return *form_; }
  MethodRegistry& methods() { return methods_; }
  const KindRegistry& kinds() const { return kinds_; }

  // The window's controls by name, and array members by name and index: the
  // form's checked lookup, which throws for a control no design has.
  template <class T = QObject> T* find(const QString& name, int32_t index = kNoIndex) const {
    return form_->find<T>(name, index);
  }
  TabPanel* TabPanel1() const;

  // Takes a part the layers above add to the window; it goes first when the
  // window goes. remove() deletes one now.
  template <class T> T& install(std::unique_ptr<T> part) {
    T& p = *part;
    parts_.push_back(std::move(part));
    return p;
  }
  void remove(QObject* part);
  const std::vector<std::unique_ptr<QObject>>& parts() const { return parts_; }

  // The content area and its size (the window's width and height).
  QWidget* content() const { return content_; }
  QSize contentSize() const;
  void setContentSize(const QSize& size);

  // The page editors' services the shell calls; throws NilObjectError before
  // the editors are installed.
  EditorServices& editors() const;
  void setEditors(EditorServices* editors) { editors_ = editors; }
  bool hasEditors(const EditorServices* editors) const { return editors_ == editors; }
  // What serves a page (a tab value): its editor, or the shell's own part.
  PageContract& pageContract(int32_t page) const;

  // The progress window, made on first use and kept for the run.
  messw& progress();

  // The tab panel's page values.
  enum Page : int32_t {
    kConnect = 0,
    kPreset = 1,
    kUserKeys = 2,
    kNames = 3,
    kSetIp = 4,
    kHelp = 5,
    kMeters = 6,
    kCues = 7,
    kAuto = 8,
    kRavon = 9,
    kLumex = 10,
    kCal = 11
  };

  // ---- The window's events and the handlers of its own controls.
  void Event_Close();
  void Event_Moved();
  bool ViewComms_Action(); // View > Comms; handled
  void Timer1_Action() { Timer(); }
  // The 50 ms tick: one load step, the poll countdown, the poll turn or the
  // Lumex countdowns.
  void Timer();
  void TabPanel1_Change();
  void ksend_Action();
  void kclose_Action();
  void ksize_Action(int32_t index);
  // Sizes the screen and the window for the Meters page.
  void Mresize();
  void Defaultsize();
  void showmidi_action();
  void showmidi_open1();
  void kview_Action();
  void kreadeprom_Action();

  // ---- The load sequence: one step per tick.
  void statemcn();

  // ---- Link status, version answer and unit type.
  void setmidiok(bool ok) override;
  void Updkbdversion(const SysexMessage& message);
  void Setvorta1(int32_t type);
  void Setvorta(int32_t type);

  // ---- Front-panel reports (payload buffers) and the screen's queries.
  using Payload = std::span<const uint8_t>;
  void Updmeters(Payload payload);
  void Updpeak(Payload payload);
  void Updstatus(Payload payload);
  void Updsetup(Payload payload);
  void Setgpio(Payload payload);
  void Updmeters2(uint8_t meter, uint8_t level) override;
  void gpindisplay(uint8_t inputs) override;
  QByteArray tft_getuserlables(int32_t key, bool bankB) const;
  QString tft_getspeakerchanels(int32_t channel) const;
  QString tft_getinputlables(int32_t input) const;
  void tft_showerror(const QString& text);
  int32_t tft_getKZM1type() const { return vortaflag; }
  QString tft_getKZMname() const;
  bool tft_getButtonEnabled() const;
  QString tft_getQoutLables(int32_t output) const;

  // ---- What the link reads and writes of the window (`kstate` and
  // `cueroute` through the state hook that attachLink() hands it).
  void setCorerev(const QByteArray& text) override;
  void setMainrev(const QByteArray& text) override;
  void setIpAddress(const QByteArray& text) override;
  void setIpMask(const QByteArray& text) override;

  // The screen's available height, which decides the size buttons shown;
  // tests set it (unset: the primary screen's).
  void setAvailableHeight(std::optional<int32_t> height) { availableHeight_ = height; }
  int32_t availableHeight() const;

  // ---- Shared state of the load sequence, the answer handlers and the page
  // editors. Byte strings hold bytes 0-255; name strings are NUL-separated
  // name blocks as the unit sends them.

  int32_t version = 0;     // software version from the unit's 0x08 answer
  int32_t userversion = 0; // version of the key-function lists the program knows (5 once filled)
  QByteArray speak1;       // Main speaker names 1-8
  int32_t kzm1type = -1;   // unit type the unit reported
  int32_t vortaflag = 0; // unit type the window is set up for: 0 Dorvi, 1 Vorta, 2 Zoltav, 3 Ravon
  bool midiok = false;   // never set; the key send reads it
  QList<QByteArray> user8array;  // key-function names by function number
  QList<QByteArray> knobarray;   // knob-function names
  QList<QByteArray> user12array; // function names of the selectors 14, 16 and 17
  int32_t lumex_row = 0;         // row of the Lumex list whose trim chooser is open
  QByteArray speak3;             // Main speaker names 17-24
  QByteArray speak4;             // Main speaker names 25-32
  QByteArray speak2;             // Main speaker names 9-16
  uint8_t flumex = 0;            // Lumex configuration 0-3
  uint8_t elumex = 0;            // Lumex output 5/6 link flag
  uint8_t speakformat = 0;       // Lumex speaker format code
  int32_t lumexdcmd = 0;         // Lumex change countdown in tick turns
  bool lumexupdate = false;      // Lumex/Ravon controls are being filled: send nothing
  int32_t frqlumex = 0;          // Lumex read-back countdown in tick turns
  int32_t metersize = 10;        // front-panel screen scale in tenths: 10, 15, 20, 25
  int32_t defaultwidth = 687;    // window width off the Meters page
  int32_t defaultheight = 678;   // window height off the Meters page
  QByteArray s_cues;             // cue routing, one byte per key row of the Cues page
  int32_t kstate = 0;            // load-sequence step, 0 idle
  bool kstatedone = false;       // a load sequence has passed its user-key step
  int32_t bank = 0;              // user-key bank 0 or 1
  QByteArray cueroute;           // cue routing bytes as last received or loaded
  bool fconnected = false;       // a unit is selected on the network link
  int32_t inputlen = 6;          // number of unit inputs, 6 or 8
  QByteArray input2;             // names of inputs 7-8
  QByteArray input1;             // names of inputs 1-6
  int32_t speakerset = 0;        // speaker set of the Cal page: 0 Main, 1 Alt, 2 Mini
  int32_t f0dbfs = 0;            // analog output level for 0 dBFS, index 0-3
  bool fmidiok = false;          // both MIDI ports are open
  QByteArray altspeak1, altspeak2, altspeak3, altspeak4; // Alt speaker names 1-8 ... 25-32
  QByteArray minispeak1, minispeak2;                     // Mini speaker names 1-8, 9-16
  QList<int32_t> speaktranslate;    // unit channel 0-7 -> position in the Cal speaker grid
  int32_t headroom = 0;             // digital headroom index 0-5
  QList<int32_t> revspeaktranslate; // Cal grid position 0-7 -> unit channel
  int32_t speakermax = 8;           // number of speakers in the current speaker set
  bool fsavepreset = false;         // a preset save waits for the end of a load sequence
  int32_t savepindex = 0;           // preset slot 0-5 of that save
  // The read now running (or the last one): whether the unit's version answer
  // came, and the version check's message when that answer failed the check
  // (empty otherwise). A preset save writes nothing after such a read.
  bool versionAnswered = false;
  QString versionRefused;
  QList<QByteArray> formats; // name of each format code 0-9
  int32_t user8kmax = 0;     // the last key-function number received

private:
  // The pages the shell serves itself (main_pages.cpp).
  void makeShellPages();
  // Applies the window's own design.
  void Layout();
  // Builds the controls of the design.
  void CreateControls();
  // The window's own Open, run after the Opens of all its controls.
  void Event_Open();
  // Registers the window's methods that its controls' events reach.
  void registerMethods();
  void registerScreenQueries();
  // Registers the window's answers with the link's dispatch.
  void registerAnswers(Link& link);

  void setShown(const char* name, bool shown);
  void setArrayShown(const char* name, int32_t count, bool shown);
  // The text of a list's cell, "" where the list, the row or the column is missing.
  QString listCell(const char* list, int32_t row, int32_t column) const;
  // The load sequence's step table.
  void runStep(QByteArray& text);
  // The version check of step 4.
  void versionCheck(QByteArray& text);
  void applyVortaTable(int32_t type);

  // The link's view of the shared state.
  struct StateHook final : WindowState {
    explicit StateHook(Main& m) : main(m) {}
    int32_t kstate() const override { return main.kstate; }
    void setKstate(int32_t value) override { main.kstate = value; }
    QByteArray cueroute() const override { return main.cueroute; }
    Main& main;
  };

protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

private:
  StateHook stateHook_{*this};
  Link* link_ = nullptr;
  std::unique_ptr<messw> messw_;
  int32_t last_page = 0; // the page in view before the current switch
  std::optional<int32_t> availableHeight_;
  // Controls every tick reaches.
  TabPanel* tab_ = nullptr;
  QLabel* lstate_ = nullptr;
  tftscreen* tft_ = nullptr;

  EditorServices* editors_ = nullptr;
  std::array<std::unique_ptr<PageContract>, 12> shellPages_;
  KindRegistry kinds_;
  MethodRegistry methods_;
  Registrations own_;     // the window's methods
  Registrations answers_; // the window's answers in the link's dispatch
  QWidget* content_;
  std::unique_ptr<Form> form_;
  // Declared last, so they go first: what they registered goes before the
  // registries above.
  std::vector<std::unique_ptr<QObject>> parts_;
  bool opened_ = false;
};

} // namespace kzm1
