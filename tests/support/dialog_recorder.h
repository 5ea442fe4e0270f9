#pragma once
// A dialog provider for tests: records every box and answers file dialogs
// from a queue instead of blocking. Install it for the life of a test with
// ScopedDialogRecorder.

#include "foundation/dialogs.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

namespace kzm1test {

class DialogRecorder final : public kzm1::DialogProvider {
public:
  void messageBox(const QString& text) override { messages << text; }
  // Answers from the queue; without one the question is cancelled.
  bool question(const QString& text) override {
    questions << text;
    return !questionAnswers.isEmpty() && questionAnswers.takeFirst();
  }
  QString fileDialog(const kzm1::FileDialogRequest& request) override {
    fileRequests.push_back(request);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
  }
  bool openDocument(const QString& path) override {
    openedDocuments << path;
    return true;
  }
  // Runs the scripted answer (which may fill the dialog's fields) and returns
  // its result; without one the dialog is rejected.
  int execDialog(QDialog& dialog) override {
    ++dialogsRun;
    if (dialogAnswers.empty()) return QDialog::Rejected;
    auto answer = std::move(dialogAnswers.front());
    dialogAnswers.erase(dialogAnswers.begin());
    return answer(dialog);
  }

  QStringList messages;
  QStringList questions;
  QList<bool> questionAnswers; // OK (true) or Cancel, in order
  std::vector<kzm1::FileDialogRequest> fileRequests;
  QStringList fileAnswers; // answers in order; an empty string cancels
  QStringList openedDocuments;
  std::vector<std::function<int(QDialog&)>> dialogAnswers;
  int dialogsRun = 0;
};

class ScopedDialogRecorder {
public:
  ScopedDialogRecorder() { kzm1::dialogs::install(&recorder); }
  ~ScopedDialogRecorder() { kzm1::dialogs::install(nullptr); }
  DialogRecorder* operator->() { return &recorder; }
  DialogRecorder& operator*() { return recorder; }

private:
  DialogRecorder recorder;
};

} // namespace kzm1test
