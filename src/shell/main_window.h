#pragma once
// The main window `main`: its content area, the controls of its design, the
// methods their events reach, and its opening. Window coordinates start at
// the content area's top-left corner, below the menu bar.
//
// One instance, reached through instance(). Creating it builds every control
// of the design (the control kinds of the layers above the form must be
// registered first); open() then runs the controls' Opens and after them the
// window's own Open, Event_Open().

#include "form/form.h"
#include "form/method_registry.h"
#include "shell/editor_services.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QSize>
#include <cstdint>
#include <memory>

namespace kzm1 {

class TabPanel;

class Main : public QMainWindow {
  Q_OBJECT
public:
  static constexpr int kContentWidth = 774;
  static constexpr int kContentHeight = 683;

  // The one window, created on first use.
  static Main& instance();
  // The window while one exists, else nullptr.
  static Main* current();
  // Deletes the window (at the end of the run, and between tests).
  static void destroyInstance();

  Main();
  ~Main() override;

  // Opens the window once: each control's own Open and then its wired Open,
  // in creation order (hidden controls and pages not in view included), then
  // the window's own Open.
  void open();
  bool isOpen() const { return opened_; }

  Form& form() { return *form_; }
  const Form& form() const { return *form_; }
  MethodRegistry& methods() { return methods_; }

  // The window's controls by name, and array members by name and index.
  QObject* control(const QString& name) const { return form_->control(name); }
  QObject* control(const QString& name, int32_t index) const { return form_->control(name, index); }
  template <class T> T* get(const QString& name) const { return form_->get<T>(name); }
  template <class T> T* get(const QString& name, int32_t index) const {
    return form_->get<T>(name, index);
  }
  TabPanel* TabPanel1() const;

  // The content area and its size (the window's width and height).
  QWidget* content() const { return content_; }
  QSize contentSize() const;
  void setContentSize(const QSize& size);

  // The page editors' services the shell calls; never null (a do-nothing
  // stand-in until the editors install theirs).
  EditorServices& editors() const { return editors_ ? *editors_ : noEditors_; }
  void setEditors(EditorServices* editors) { editors_ = editors; }

  // ---- Shared state of the load sequence, the answer handlers and the page
  // editors. Byte strings hold bytes 0-255; name strings are NUL-separated
  // name blocks as the unit sends them.

  int32_t version = 0;     // software version from the unit's 0x08 answer
  int32_t userversion = 0; // version of the key-function lists the program knows (5 once filled)
  QByteArray speak1;       // Main speaker names 1-8
  int32_t kzm1type = -1;   // unit type the unit reported
  int32_t vortaflag = 0;   // unit type the window is set up for: 0 Dorvi, 1 Vorta, 2 Zoltav, 3 Ravon
  bool midiok = false;     // never set; the key send reads it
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
  QList<QByteArray> formats;        // name of each format code 0-9
  int32_t user8kmax = 0;            // the last key-function number received

private:
  // Applies the window's own design.
  void Layout();
  // Builds the controls of the design.
  void CreateControls();
  // The window's own Open, run after the Opens of all its controls.
  void Event_Open();

  EditorServices* editors_ = nullptr;
  mutable EditorServices noEditors_;
  MethodRegistry methods_;
  QWidget* content_;
  std::unique_ptr<Form> form_;
  bool opened_ = false;
};

} // namespace kzm1
