#pragma once
// A recorder in front of the page editors (the assembly's `front`): every
// call the shell makes of them is noted, then handed on to the editors
// behind. Calls read as "Setbank", "Setlist 3", "Setversion 2 5",
// "Setvorta 17 1"; the page contract's as "shown 7", "ksend 2", "poll 9".

#include "editors/assembly.h"
#include "shell/page_contract.h"

#include <QStringList>
#include <array>
#include <memory>
#include <stdexcept>

namespace kzm1test {

class RecordedEditors final : public kzm1::EditorsFront {
public:
  QStringList calls;
  // The next call whose record begins with this ("Setlist", "init_automute")
  // throws std::out_of_range, as a failing editor would; later calls work.
  QString failOnce;

  void Setbank() override {
    note("Setbank", [this] { behind->Setbank(); });
  }
  void Clearuser8() override {
    note("Clearuser8", [this] { behind->Clearuser8(); });
  }
  void inituser() override {
    note("inituser", [this] { behind->inituser(); });
  }
  void getuserkeys() override {
    note("getuserkeys", [this] { behind->getuserkeys(); });
  }
  void puserSetlist(int32_t i) override {
    take(QStringLiteral("Setlist %1").arg(i));
    behind->puserSetlist(i);
  }
  void puserSetversion(int32_t i, int32_t v) override {
    calls << QStringLiteral("Setversion %1 %2").arg(i).arg(v);
    behind->puserSetversion(i, v);
  }
  void puserSetvorta(int32_t i, int32_t t) override {
    calls << QStringLiteral("Setvorta %1 %2").arg(i).arg(t);
    behind->puserSetvorta(i, t);
  }
  int32_t puserFunc(int32_t i, bool bankB) const override { return behind->puserFunc(i, bankB); }
  void Sendnames() override {
    note("Sendnames", [this] { behind->Sendnames(); });
  }
  void initlbcues() override {
    note("initlbcues", [this] { behind->initlbcues(); });
  }
  void savepreset1() override {
    note("savepreset1", [this] { behind->savepreset1(); });
  }
  void Setautolabels() override {
    note("Setautolabels", [this] { behind->Setautolabels(); });
  }
  void init_automute() override {
    note("init_automute", [this] { behind->init_automute(); });
  }
  void updcalpage() override {
    note("updcalpage", [this] { behind->updcalpage(); });
  }
  void Cmd2lumex() override {
    note("Cmd2lumex", [this] { behind->Cmd2lumex(); });
  }
  kzm1::PageContract* pageEditor(int32_t page) override {
    kzm1::PageContract* editor = behind->pageEditor(page);
    if (!editor) return nullptr;
    auto& front = pages_.at(size_t(page));
    if (!front || front->editor != editor) front = std::make_unique<RecordedPage>(*this, *editor);
    return front.get();
  }

private:
  // The page contract of one editor, recorded.
  struct RecordedPage final : kzm1::PageContract {
    RecordedPage(RecordedEditors& r, kzm1::PageContract& e) : recorder(r), editor(&e) {}
    int32_t page() const override { return editor->page(); }
    bool armsLoadSequence() const override { return editor->armsLoadSequence(); }
    void shown() override {
      recorder.calls << QStringLiteral("shown %1").arg(page());
      editor->shown();
    }
    QString ksendCaption() const override { return editor->ksendCaption(); }
    void ksend() override {
      recorder.calls << QStringLiteral("ksend %1").arg(page());
      editor->ksend();
    }
    void pollTurn() override {
      recorder.calls << QStringLiteral("poll %1").arg(page());
      editor->pollTurn();
    }
    RecordedEditors& recorder;
    kzm1::PageContract* editor;
  };

  template <class F> void note(const char* call, F forward) {
    take(QString::fromLatin1(call));
    forward();
  }
  void take(const QString& call) {
    calls << call;
    if (!failOnce.isEmpty() && call.startsWith(failOnce)) {
      failOnce.clear();
      throw std::out_of_range("editor stand-in fails once");
    }
  }

  std::array<std::unique_ptr<RecordedPage>, 12> pages_;
};

} // namespace kzm1test
