#pragma once
// The Cues page: a matrix of keys, six rows (sls, q1, q2, q3, hp, slsin) of
// six members, whose routing travels as six bytes, one per row, bit c for
// member c. Here: the cue-output list of the Names page (initlbcues), the
// page's layout and captions from the name lists (Setcuenames), and the
// unit's routing answer 0x44 (s2cues). Keys the window does not have yet are
// skipped.

#include "editors/page_editor.h"

namespace kzm1 {

class qzkey;

class CuesEditor final : public PageEditor, public PageContract {
public:
  // The key rows in the order of the routing bytes.
  static constexpr const char* kRows[6] = {"sls", "q1", "q2", "q3", "hp", "slsin"};

  using PageEditor::PageEditor;
  void install() override;

  void initlbcues();
  void Setcuenames();
  // Captions member `column` of the rows sls, q1, q2, q3 and hp.
  void Setcuename(const QString& caption, int column);
  // Takes a routing of exactly six bytes onto the page.
  void s2cues(const QByteArray& routing);
  // A cue preset named in the name dialog (the cue presets come with the
  // keys of the page; until then the name goes nowhere).
  void Updcueskey(int32_t, const QString&) {}

  // The page.
  int32_t page() const override { return Main::kCues; }
  bool armsLoadSequence() const override { return true; }
  void shown() override;
  QString ksendCaption() const override { return QStringLiteral("Send to KZM-1"); }
  void ksend() override;
  void pollTurn() override { uploadStep(); }

private:
  qzkey* key(const char* row, int member) const;
};

} // namespace kzm1
