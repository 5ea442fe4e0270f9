#pragma once
// The name dialog `cuesbox`: a small modal dialog in which the user names a
// cue preset (kind 0), an automatic set-up preset (1) or a preset slot (2).
// The caller sets it up with setfauto and runs it through the dialog seam
// (dialogs::execDialog); "Update", or Return in the name field, hands the
// key's index and the text exactly as typed to the owner's method of that
// kind and closes the dialog; "Abort" and the close box close it and hand on
// nothing. The dialog stores nothing itself, and no button is a default
// button: only Return (not the keypad's Enter) updates.
//
//   cuesbox box(owner, &window);
//   box.setfauto(2, slot, QStringLiteral("New"));
//   dialogs::execDialog(box);

#include <QDialog>
#include <cstdint>

namespace kzm1 {

class BevelButton;
class GroupBox;
class TextField;

// Who takes the typed name, by the dialog's kind.
class CuesboxOwner {
public:
  virtual ~CuesboxOwner() = default;
  virtual void Updcueskey(int32_t key, const QString& label) = 0;
  virtual void Updautokey(int32_t key, const QString& label) = 0;
  virtual void updpreset(int32_t slot, const QString& name) = 0;
};

class cuesbox final : public QDialog {
  Q_OBJECT
public:
  explicit cuesbox(CuesboxOwner& owner, QWidget* parent = nullptr);

  // The kind, the key and the starting text; the title by the kind ("Save
  // Cues", "Save Auto", "Save Preset"; another kind keeps the title).
  void setfauto(int32_t mode, int32_t key, const QString& name);

  void kok_Action();
  void kabort_Action();
  // A key typed in the name field: Return updates. Never handles the key.
  bool cues_name_KeyDown(int key);

  GroupBox* GroupBox1() const { return group_; }
  TextField* cues_name() const { return name_; }
  BevelButton* kok() const { return ok_; }
  BevelButton* kabort() const { return abort_; }

  int32_t cueskey = -1; // the key or slot the name is for
  int32_t fauto = -1;   // the kind: 0 cue preset, 1 automatic set-up preset, 2 preset slot

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  CuesboxOwner& owner_;
  GroupBox* group_;
  TextField* name_;
  BevelButton* ok_;
  BevelButton* abort_;
};

} // namespace kzm1
