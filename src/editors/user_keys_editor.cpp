#include "editors/user_keys_editor.h"

#include "editors/key_function_lists.h"
#include "form/bevel_button.h"
#include "form/check_box.h"
#include "form/label.h"
#include "form/text_field.h"
#include "foundation/dialogs.h"
#include "foundation/qzkey.h"
#include "foundation/unit_name.h"

namespace kzm1 {

namespace {

constexpr uint8_t kKeyNameCommand = 0x34;
constexpr uint8_t kKeyBlockCommand = 0x04;
constexpr uint8_t kGpo3NameCommand = 0x06;
constexpr uint8_t kBankCommand = 0x1A;
// The end marker of the key-function names.
constexpr int kEndOfNames = 127;
// user8array holds the function numbers 0 to 100.
constexpr int kUser8Size = 101;

// The captions of the key pictures, by their index.
struct KeyPicture {
  int32_t index;
  const char* caption;
};
constexpr KeyPicture kKeyPictures[] = {{12, "Dim"}, {14, "Mute"}};

QVariant entryOf(const QList<QByteArray>& list, const QVariantList& args) {
  return QVariant(list.value(args.value(0).toInt()));
}

} // namespace

void UserKeysEditor::install() {
  onAnswer(kKeyNameCommand, [this](const SysexMessage& m) { midiuserkeys(m); });
  onAnswer(kKeyBlockCommand, [this](const SysexMessage& m) { Upduserkeys(m); });
  onEvent("kvorta_open1", [this] { kvorta_open1(); });
  onEvent("kvorta_action", [this] { kvorta_action(); });
  onEvent("PushButton1_Action", [this] { PushButton1_Action(); });
  onEvent("BevelButton1_Action", [this] { BevelButton1_Action(); });
  onEvent("BevelButton11_Action", [this] { loaddemouser(); });
  onEvent("PushButton2_Action", [this] { sendSetup(); });
  onEvent("BevelButton8_Action", [this] { BevelButton8_Action(); });
  onEvent("kbank_Action", [this] { kbank_Action(); });
  onEvent("CheckBox1_Action", [this] { CheckBox1_Action(); });
  for (const char* picture : {"BevelButton6_Open", "BevelButton7_Open"})
    onMethod(picture, [this](QObject* sender, const QVariantList&) {
      keyPicture_Open(sender);
      return QVariant();
    });
  onEvent("puser_change1", [this] { Sendkeys(); });
  onMethod("puser_getuser8",
           [this](QObject*, const QVariantList& args) { return entryOf(main_.user8array, args); });
  onMethod("puser_getknob",
           [this](QObject*, const QVariantList& args) { return entryOf(main_.knobarray, args); });
  onMethod("puser_getuser12",
           [this](QObject*, const QVariantList& args) { return entryOf(main_.user12array, args); });
}

void UserKeysEditor::Clearuser8() {
  main_.user8array.clear();
  main_.user8array.resize(kUser8Size);
}

void UserKeysEditor::inituser() {
  main_.knobarray = keylists::knob();
  main_.user12array = keylists::user12();
}

void UserKeysEditor::loaddemouser() {
  const QList<QByteArray>& demo = keylists::demo();
  // Entries past the demo names keep what they hold.
  if (main_.user8array.size() < kUser8Size) main_.user8array.resize(kUser8Size);
  for (int n = 0; n < demo.size(); ++n) main_.user8array[n] = demo[n];
  for (int k = 0; k < kSelectors; ++k) puser(k)->Setlist();
}

void UserKeysEditor::getuserkeys() {
  if (main_.fmidiok) {
    demoMessageShown_ = false;
    Clearuser8();
    link_.midi7d.midistring7d(QByteArray(1, '\0'), kKeyNameCommand);
    return;
  }
  if (demoMessageShown_) return;
  Clearuser8();
  loaddemouser();
  demoMessageShown_ = true;
  dialogs::messageBox(QStringLiteral("No KZM-1 - demokeys loaded "));
}

void UserKeysEditor::midiuserkeys(const SysexMessage& message) {
  // An answer without a function number cannot go on asking: it ends the
  // fetch like the end marker, so the read never stalls on it.
  const std::optional<uint8_t> number = message.byte(4);
  if (!number || *number >= kEndOfNames) {
    advanceKstate();
    return;
  }
  const int n = *number;
  QByteArray name = message.payload().mid(1);
  const qsizetype end = name.indexOf('\0');
  if (end >= 0) name.truncate(end);
  link_.progress().changestepno(n);
  // Numbers past the list (101 to 126) have no entry: skipped, the fetch goes on.
  if (n < main_.user8array.size() && n < kUser8Size) {
    main_.user8array[n] = name;
    main_.user8kmax = n;
  }
  link_.midi7d.midistring7d(QByteArray(1, char(n + 1)), kKeyNameCommand);
}

void UserKeysEditor::Upduserkeys(const SysexMessage& message) {
  // Only the bytes the answer holds: a short block leaves the rest as it was.
  for (int k = 0; k < 10; ++k) {
    qzpopup* s = puser(k);
    if (const auto b = message.byte(4 + k)) s->func1 = *b;
    if (const auto b = message.byte(14 + k)) s->func2 = *b;
  }
  for (int k = 0; k < 8; ++k)
    if (const auto b = message.byte(24 + k)) puser(10 + k)->func1 = *b;
  advanceKstate();
  Setbank();
}

QByteArray UserKeysEditor::keyBlock() const {
  QByteArray block(kKeyBlockSize, '\0');
  for (int k = 0; k < 10; ++k) {
    const qzpopup* s = puser(k);
    block[k] = char(s->func1);
    block[10 + k] = char(s->func2);
  }
  for (int k = 0; k < 8; ++k) block[20 + k] = char(puser(10 + k)->func1);
  return block;
}

void UserKeysEditor::Sendkeys() {
  // Without a version from the unit (or a set-up file) the keys stay unsent.
  if (find<Label>("tkbdversion")->text() == QLatin1String("??")) return;
  send("User Keys", keyBlock(), kKeyBlockCommand);
  const QByteArray name = unitName(find<TextField>("GPO3")->text(), 7);
  send(" GPO3 Name", name + '\0', kGpo3NameCommand);
}

void UserKeysEditor::Setbank() {
  find<BevelButton>("kbank")->setText(QStringLiteral("Bank %1").arg(main_.bank + 1));
  for (int k = 0; k < kSelectors; ++k) puser(k)->Setbank(k < 10 ? main_.bank : 0);
}

void UserKeysEditor::Setkzm2(bool shown) {
  for (int k : {8, 9}) puser(k)->setVisible(shown);
}

void UserKeysEditor::kvorta_open1() { find<qzkey>("kvorta")->setcaption(QStringLiteral("Dorvi")); }

void UserKeysEditor::kvorta_action() {
  // Once the unit has reported its type (the key is lit) the type stays.
  if (find<qzkey>("kvorta")->lit) return;
  // The next type, 0 after the last (any type a set-up file brought included).
  const int32_t type = main_.vortaflag < 3 ? main_.vortaflag + 1 : 0;
  main_.Setvorta1(type);
  Setbank();
}

void UserKeysEditor::PushButton1_Action() {
  if (main_.fmidiok) {
    main_.kstate = 2;
    return;
  }
  dialogs::messageBox(QStringLiteral("Midi Not Open loading demo keys"));
  loaddemouser();
}

void UserKeysEditor::BevelButton1_Action() { main_.kstate = 2; }

void UserKeysEditor::sendSetup() {
  Sendkeys();
  main_.editors().Sendnames();
  link_.midi7d.sendflag = 1;
}

void UserKeysEditor::BevelButton8_Action() {
  // From idle this starts the upload, which then sends the pattern.
  link_.midi7d.sendflag += 1;
  for (size_t k = 0; k < 8; ++k) {
    link_.midi7d.maintrim[k] = 1;
    link_.midi7d.alttrim[k] = 2;
    link_.midi7d.minitrim[k] = 3;
  }
}

void UserKeysEditor::kbank_Action() {
  main_.bank = (main_.bank + 1) % 2;
  Setbank();
  // The bank goes without a send label of its own.
  link_.midi7d.midistring7d(QByteArray(1, char(main_.bank)), kBankCommand);
}

void UserKeysEditor::CheckBox1_Action() { Setkzm2(find<CheckBox>("CheckBox1")->value()); }

void UserKeysEditor::keyPicture_Open(QObject* picture) {
  auto* key = qobject_cast<BevelButton*>(picture);
  if (!key) return;
  for (const KeyPicture& p : kKeyPictures)
    if (p.index == controlIndex(key)) key->setText(QString::fromLatin1(p.caption));
}

} // namespace kzm1
