/*
 * Supplies the real dialog provider and the switch between it and an installed one. provider()
 * returns the installed pointer when one is set, or else a function-local RealDialogs made on its
 * first call. install only swaps the pointer and owns nothing. Every call in RealDialogs that
 * opens a box holds a ModalGuard for the life of that box; openDocument opens no box and takes no
 * guard.
 */
#include "foundation/dialogs.h"

#include "foundation/modal_guard.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace kzm1 {

namespace {

class RealDialogs final : public DialogProvider {
public:
  void messageBox(const QString& text) override {
    ModalGuard guard;
    // The box is parented to the active window, or has no parent when no window is active. Its
    // title is the application's display name.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  }

  bool question(const QString& text) override {
    ModalGuard guard;
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Ok | QMessageBox::Cancel,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Ok;
  }

  QString fileDialog(const FileDialogRequest& r) override {
    ModalGuard guard;
    QFileDialog dialog(QApplication::activeWindow(), r.title, r.initialFolder);
    dialog.setNameFilters(r.nameFilters);
    if (r.kind == FileDialogRequest::Kind::Save) {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!r.suggestedName.isEmpty()) dialog.selectFile(r.suggestedName);
    // Cancel, and an accepted dialog that names no file, both give the empty string that callers
    // read as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
  }

  bool openDocument(const QString& path) override {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  }

  int execDialog(QDialog& dialog) override {
    ModalGuard guard;
    return dialog.exec();
  }
};

DialogProvider*& installedProvider() {
  static DialogProvider* p = nullptr;
  return p;
}

} // namespace

DialogProvider& dialogs::provider() {
  // The real provider is built only on the first call to provider(), whether or not a test
  // provider is installed.
  static RealDialogs real;
  return installedProvider() ? *installedProvider() : real;
}

void dialogs::install(DialogProvider* provider) { installedProvider() = provider; }

DialogProvider* dialogs::installed() { return installedProvider(); }

} // namespace kzm1
