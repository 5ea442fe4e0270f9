#pragma once
// The dialog seam: every message box, modal dialog, file dialog and "open in
// the system's viewer" goes through the installed provider. The program uses
// the real one; tests install a recorder that answers and logs instead of
// blocking. The real provider holds a ModalGuard while a box is open.

#include <QString>
#include <QStringList>

class QDialog;

namespace kzm1 {

struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  QString title;
  QString initialFolder;   // empty: the platform's choice
  QString suggestedName;   // empty: none
  QStringList nameFilters; // e.g. "KZM-1 set-up (*.qzt)"
};

class DialogProvider {
public:
  virtual ~DialogProvider() = default;
  // A modal message box with an OK button.
  virtual void messageBox(const QString& text) = 0;
  // A modal question box with OK and Cancel, the question icon and no title;
  // true for OK.
  virtual bool question(const QString& text) = 0;
  // A modal open or save dialog; the chosen path, or an empty string when cancelled.
  virtual QString fileDialog(const FileDialogRequest& request) = 0;
  // Opens a document in the application the system associates with it.
  virtual bool openDocument(const QString& path) = 0;
  // Runs a modal dialog of the program's own (QDialog::exec) and returns its result.
  virtual int execDialog(QDialog& dialog) = 0;
};

namespace dialogs {

DialogProvider& provider();
// Installs a provider (not owned); nullptr restores the real one.
void install(DialogProvider* provider);
// The provider installed, or nullptr while the real one serves.
DialogProvider* installed();

inline void messageBox(const QString& text) { provider().messageBox(text); }
inline bool question(const QString& text) { return provider().question(text); }
inline QString fileDialog(const FileDialogRequest& r) { return provider().fileDialog(r); }
inline bool openDocument(const QString& path) { return provider().openDocument(path); }
inline int execDialog(QDialog& dialog) { return provider().execDialog(dialog); }

// Installs a provider for its own life, then puts back the one installed
// before it; null installs nothing and puts nothing back.
class Scoped {
public:
  explicit Scoped(DialogProvider* provider) : previous_(installed()), provider_(provider) {
    if (provider_) install(provider_);
  }
  ~Scoped() {
    if (provider_) install(previous_);
  }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

private:
  DialogProvider* previous_;
  DialogProvider* provider_;
};

} // namespace dialogs
} // namespace kzm1
