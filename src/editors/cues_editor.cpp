#include "editors/cues_editor.h"

#include "foundation/qzkey.h"
#include "foundation/qzlistbox.h"
#include "link/sysex_message.h"

namespace kzm1 {

namespace {

constexpr int kRouting = 6;
// The routing: asked for with 0x31, answered with 0x44, sent with 0x32.
constexpr uint8_t kRoutingRequest = 0x31;
constexpr uint8_t kRoutingAnswer = 0x44;
constexpr uint8_t kRoutingCommand = 0x32;

// Column 1 of a list row, empty for a row the list lacks (a set-up file may
// have left fewer rows than the page names).
QString nameIn(const qzlistbox* list, int row) {
  return list && row < list->listCount() ? list->cell(row, 1) : QString();
}

} // namespace

void CuesEditor::install() {
  onAnswer(kRoutingAnswer, [this](const SysexMessage& m) { s2cues(m.payload()); });
}

void CuesEditor::shown() {
  Setcuenames();
  link_.midi7d.cmd7d(kRoutingRequest);
}

void CuesEditor::ksend() { link_.midi7d.midistring7d(main_.s_cues, kRoutingCommand); }

qzkey* CuesEditor::key(const char* row, int member) const { return find<qzkey>(row, member); }

void CuesEditor::initlbcues() {
  qzlistbox* l = find<qzlistbox>("lb_cues");
  if (!l) return;
  l->deleteAllRows();
  l->setHeading(0, QStringLiteral("Output"));
  l->setHeading(1, QStringLiteral("Name (7 Char)"));
  QStringList rows{"SLS", "Cue 1", "Cue 2"};
  if (main_.vortaflag == 0) rows << QStringLiteral("Cue 3");
  rows << QStringLiteral("H/P");
  for (const QString& r : rows) l->addRow(QStringList{r, r});
}

void CuesEditor::Setcuenames() {
  const qzlistbox* cues = find<qzlistbox>("lb_cues");
  const qzlistbox* qin = find<qzlistbox>("lb_qin");
  const qzlistbox* input = find<qzlistbox>("lb_input");
  Form& form = main_.form();
  for (int r = 0; r < 5; ++r)
    if (qzkey* label = find<qzkey>("ql", r)) form.setTop(label, 110 + 50 * r);
  for (int r = 0; r < 4; ++r)
    if (qzkey* label = find<qzkey>("ql", r)) label->setcaption(nameIn(cues, r));
  if (cues && cues->listCount() == 5)
    if (qzkey* label = find<qzkey>("ql", 4)) label->setcaption(nameIn(cues, 4));
  for (int c = 0; c < 6; ++c) {
    if (qzkey* k = key("slsin", c)) form.setTop(k, 60);
    for (int r = 0; r < 5; ++r)
      if (qzkey* k = key(kRows[r], c)) form.setTop(k, 110 + 50 * r); // level with its row label
  }
  Setcuename(QStringLiteral("Link"), 0);
  for (int i = 0; i < 3; ++i) Setcuename(nameIn(qin, i), i + 1);
  Setcuename(QStringLiteral("T/B 1"), 4);
  Setcuename(QStringLiteral("T/B 2"), 5);
  for (int c = 0; c < 6; ++c)
    if (qzkey* k = key("slsin", c)) k->setcaption(nameIn(input, c));
}

void CuesEditor::Setcuename(const QString& caption, int column) {
  for (int r = 0; r < 5; ++r)
    if (qzkey* k = key(kRows[r], column)) k->setcaption(caption);
}

void CuesEditor::s2cues(const QByteArray& routing) {
  if (routing.size() != kRouting) return;
  if (main_.kstate > 2) advanceKstate();
  main_.cueroute = routing;
  for (int r = 0; r < kRouting; ++r)
    for (int c = 0; c < 6; ++c)
      if (qzkey* k = key(kRows[r], c)) k->setlit((uint8_t(routing[r]) >> c) & 1);
}

} // namespace kzm1
