#pragma once
// The Cues page: a matrix of keys, six rows (sls, q1, q2, q3, hp, slsin) of
// six members, whose routing travels as six bytes, one per row, bit c for
// member c; the cue-output list of the Names page (initlbcues); the page's
// layout and captions from the name lists (Setcuenames); and the twelve cue
// presets of the settings store.
//
// One routing of record: a press on a matrix key rebuilds the routing from
// the keys into both `s_cues` (what the page sends and a preset stores) and
// `cueroute` (what the upload and a set-up file carry), and the unit's answer
// sets both as well, so neither the send button nor an upload ever undoes
// what the keys show. Only a set-up file sets `cueroute` alone.

#include "editors/page_editor.h"

#include <array>
#include <optional>

namespace kzm1 {

class CuesboxOwner;
class qzkey;

// The matrix's lights: [row in byte order][member].
using CueKeys = std::array<std::array<bool, 6>, 6>;
// Bit c of row r's byte is member c of row r; bits 6 and 7 stay 0.
QByteArray routingBytes(const CueKeys& lit);
// The lights of a routing (rows it lacks are unlit; bits 6 and 7 have no key).
CueKeys routingKeys(const QByteArray& routing);
// The routing a stored cue preset holds: six bytes, none above 0x3F; nullopt
// for any other value (a slot never stored or a damaged one).
std::optional<QByteArray> cuePreset(const QByteArray& stored);
// The cue outputs of a unit type, as the rows of lb_cues label them: "Cue 3"
// only for the type 0 (five outputs), four for any other.
QStringList cueOutputs(int32_t vortaflag);

class CuesEditor final : public PageEditor, public PageContract {
public:
  // The key rows in the order of the routing bytes.
  static constexpr const char* kRows[6] = {"sls", "q1", "q2", "q3", "hp", "slsin"};
  // Rows 0 to 3 refuse column 3 while the unit takes two 7.1 inputs.
  static constexpr int kRefusingRows = 4;

  // The name dialog hands a preset's name to `nameDialogOwner`, which passes
  // it on to Updcueskey.
  CuesEditor(Main& main, Link& link, CuesboxOwner& nameDialogOwner)
      : PageEditor(main, link), nameDialogOwner_(nameDialogOwner) {}
  void install() override;

  void initlbcues();
  void Setcuenames();
  // Captions member `column` of the rows sls, q1, q2, q3 and hp.
  void Setcuename(const QString& caption, int column);
  // The routing from the keys into s_cues and cueroute.
  void Setcues();
  // Takes a routing of exactly six bytes onto the page; false, and nothing
  // changed, for any other. It leaves the load sequence alone: only the
  // unit's answer moves a read on.
  bool s2cues(const QByteArray& routing);
  // A press on member `column` of row `row` (byte order): toggles it (or,
  // refused, unlights it with a message), then sends the routing.
  void press(int row, int column);

  // Presets: recall (kcues_action), the name dialog for a slot
  // (kcues_rightclick), and the store under the name it hands back
  // (Updcueskey).
  void kcues_action(int32_t slot);
  void kcues_rightclick(int32_t slot);
  void Updcueskey(int32_t slot, const QString& name);

  // The page.
  int32_t page() const override { return Main::kCues; }
  bool armsLoadSequence() const override { return true; }
  void shown() override;
  QString ksendCaption() const override { return QStringLiteral("Send to KZM-1"); }
  void ksend() override;
  void pollTurn() override { uploadStep(); }

private:
  qzkey& key(const char* row, int member) const;
  void sendRouting(const QByteArray& routing);

  CuesboxOwner& nameDialogOwner_;
};

} // namespace kzm1
