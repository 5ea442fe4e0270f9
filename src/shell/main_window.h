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

  // Version of the key-function lists the program knows; every fill of a
  // key selector's list sets it to 5.
  int32_t userversion = 0;

private:
  // Applies the window's own design.
  void Layout();
  // Builds the controls of the design.
  void CreateControls();
  // The window's own Open, run after the Opens of all its controls.
  void Event_Open();

  MethodRegistry methods_;
  QWidget* content_;
  std::unique_ptr<Form> form_;
  bool opened_ = false;
};

} // namespace kzm1
