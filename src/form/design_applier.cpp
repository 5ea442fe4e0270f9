/*
 * Applies one ControlDesign record to a control that has already been created. applyDesign first
 * sets the fields of the control's kind, picked by a chain of qobject_cast calls in
 * applyKindFields. It then sets the own-class fields through Qt properties, the given defaults
 * before the record's own, and last the fields every widget shares, visibility included. showsText
 * decides whether the font fields apply, and designLines turns the designs' "\r" line breaks into
 * "\n". setOwnField throws std::logic_error for a property the class lacks or a value it will not
 * take.
 */
#include "form/design_applier.h"

#include "form/form_timer.h"
#include "form/group_box.h"
#include "form/oval.h"
#include "form/radio_button.h"
#include "form/rectangle.h"
#include "form/tab_panel.h"
#include "form/udp_socket_control.h"
#include "foundation/list_box.h"
#include "foundation/longest_field.h"
#include "foundation/popup_menu.h"

#include <QAbstractSlider>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <stdexcept>
#include <string>

namespace kzm1 {

namespace {

// An empty base means the kind is itself a framework kind; otherwise the base decides.
const char* baseKind(const ControlDesign& d) { return *d.base ? d.base : d.kind; }

// Text colours for the active and inactive window; a disabled control keeps
// the style's disabled look.
void setTextColor(QWidget* w, QPalette::ColorRole role, QRgb rgb) {
  QPalette p = w->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, role, QColor(rgb));
  w->setPalette(p);
}

void applyCommonFields(QWidget* w, const ControlDesign& d) {
  // The font is touched only when a field departs from its default, so a control with no font
  // fields keeps the font it inherits.
  if (showsText(d) && (d.textSize > 0 || d.bold || d.italic || d.underline)) {
    QFont f = w->font();
    // Design sizes count the platform's default unit, a point of 1/72 inch,
    // which the designs' pixel positions take as one pixel.
    if (d.textSize > 0) f.setPixelSize(d.textSize);
    f.setBold(d.bold);
    f.setItalic(d.italic);
    f.setUnderline(d.underline);
    w->setFont(f);
  }
  w->setEnabled(d.enabled);
  if (*d.helpText) w->setToolTip(QString::fromLatin1(d.helpText));
  // Clearing only the TabFocus bit keeps click focus wherever the control had it.
  if (!d.tabStop) w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
  if (!d.autoDeactivate) {
    QPalette p = w->palette();
    // Copying every Active colour into the Inactive group makes the control look the same when the
    // window loses activation.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
      p.setColor(QPalette::Inactive, QPalette::ColorRole(role),
                 p.color(QPalette::Active, QPalette::ColorRole(role)));
    w->setPalette(p);
  }
  // The visible field is the control's own flag: set it either way, so that
  // a control of a window that was never shown reads as visible too.
  w->setVisible(d.visible);
}

Qt::Alignment labelAlignment(const ControlDesign& d) {
  const Qt::Alignment h = d.alignment == AlignCentre  ? Qt::AlignHCenter
                          : d.alignment == AlignRight ? Qt::AlignRight
                                                      : Qt::AlignLeft;
  // A multiline label wraps from the top, and a single line is centred vertically.
  return h | (d.multiline ? Qt::AlignTop : Qt::AlignVCenter);
}

// Text fields and areas count 0 default, 1 left, 2 centre, 3 right.
Qt::Alignment fieldAlignment(int alignment) {
  // Values 0 and 1 both give left alignment.
  return alignment == 2 ? Qt::AlignHCenter : alignment == 3 ? Qt::AlignRight : Qt::AlignLeft;
}

void applyLabel(QLabel* l, const ControlDesign& d) {
  l->setText(designLines(d.text));
  l->setAlignment(labelAlignment(d));
  l->setWordWrap(d.multiline);
  l->setTextInteractionFlags(d.selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
  // A transparent label does not fill its background, so what lies under it shows through.
  l->setAutoFillBackground(!d.transparent);
  setTextColor(l, QPalette::WindowText, d.textColor);
}

void applyButton(QAbstractButton* b, const ControlDesign& d) {
  // A RadioButton takes its text and state through its own setters; other buttons use setText and,
  // when they are checkable, setChecked.
  if (auto* r = dynamic_cast<RadioButton*>(b)) {
    r->setCaption(QString::fromLatin1(d.text));
    r->setValue(d.value);
  } else {
    b->setText(QString::fromLatin1(d.text));
    if (b->isCheckable()) b->setChecked(d.value);
  }
  // Only a QPushButton has a default flag, while the cancel flag goes on every button as a dynamic
  // property.
  if (auto* p = qobject_cast<QPushButton*>(b)) p->setDefault(d.defaultButton);
  b->setProperty("cancelButton", d.cancelButton);
  setTextColor(b, QPalette::ButtonText, d.textColor);
}

void applyTextField(QLineEdit* f, const ControlDesign& d) {
  f->setText(QString::fromLatin1(d.text));
  f->setAlignment(fieldAlignment(d.alignment) | Qt::AlignVCenter);
  f->setFrame(d.border);
  f->setEchoMode(d.password ? QLineEdit::Password : QLineEdit::Normal);
  f->setReadOnly(d.readOnly);
  // A maxLength of 0 means no limit, so the cap is set only for a positive value.
  if (d.maxLength > 0) takeAtMost(*f, d.maxLength);
  setTextColor(f, QPalette::Text, d.textColor);
  QPalette p = f->palette();
  p.setColor(QPalette::Base, QColor(d.backColor));
  f->setPalette(p);
}

void applyTextArea(QTextEdit* a, const ControlDesign& d) {
  a->setPlainText(designLines(d.text));
  // The first paragraph's alignment, as QTextEdit::setAlignment gives it, but
  // without laying the text out there and then: Qt lays it out for the
  // control's width when it is shown or resized.
  QTextBlockFormat format;
  format.setAlignment(fieldAlignment(d.alignment));
  QTextCursor(a->document()).mergeBlockFormat(format);
  if (!d.border) a->setFrameShape(QFrame::NoFrame);
  a->setReadOnly(d.readOnly);
  setTextColor(a, QPalette::Text, d.textColor);
  QPalette p = a->palette();
  p.setColor(QPalette::Base, QColor(d.backColor));
  a->setPalette(p);
}

void applyPopup(PopupMenu* m, const ControlDesign& d) {
  // The design's rows replace any existing rows, and an empty text leaves the menu empty.
  m->removeAllRows();
  if (*d.text)
    for (const QString& row : QString::fromLatin1(d.text).split(QLatin1Char('\r'))) m->addRow(row);
  // An index outside the rows is ignored, which leaves the menu's own selection.
  if (d.listIndex >= 0 && d.listIndex < m->listCount()) m->setListIndex(d.listIndex);
}

void applyListBox(ListBox* l, const ControlDesign& d) {
  l->setColumnCount(d.columnCount);
  l->setColumnWidths(QString::fromLatin1(d.columnWidths));
  l->setHasHeading(d.hasHeading);
  l->setHorizontalScrollBarPolicy(d.horizontalScroll ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
  l->setVerticalScrollBarPolicy(d.verticalScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  l->setGridLinesHorizontal(d.gridLines);
  l->setGridLinesVertical(d.gridLines);
  if (!d.border) l->setFrameShape(QFrame::NoFrame);
}

void applyShape(QObject* s, const ControlDesign& d) {
  s->setProperty("fillColor", QColor(d.fillColor));
  s->setProperty("borderColor", QColor(d.borderColor));
  s->setProperty("borderWidth", d.borderWidth);
  // Only a rectangle has a second edge colour for its bottom-right sides.
  if (qobject_cast<Rectangle*>(s)) s->setProperty("bottomRightColor", QColor(d.bottomRightColor));
}

void applySlider(QAbstractSlider* s, const ControlDesign& d) {
  s->setRange(d.minimum, d.maximum);
  s->setValue(d.sliderValue);
  s->setSingleStep(d.lineStep);
  s->setPageStep(d.pageStep);
  s->setTracking(d.liveScroll);
}

void applyKindFields(QObject* o, const ControlDesign& d) {
  // The first cast that succeeds wins, so a class that matches two branches takes the earlier one,
  // such as GroupBox ahead of the plain QGroupBox.
  if (auto* t = qobject_cast<TabPanel*>(o)) {
    t->setCaptions(QString::fromLatin1(d.text).split(QLatin1Char('\r')));
    // Only a positive listIndex selects a page; 0 leaves the panel's current page.
    if (d.listIndex > 0) t->setValue(d.listIndex);
  } else if (auto* l = qobject_cast<QLabel*>(o)) {
    applyLabel(l, d);
  } else if (auto* box = qobject_cast<GroupBox*>(o)) {
    box->setCaption(QString::fromLatin1(d.text));
  } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
    g->setTitle(QString::fromLatin1(d.text));
  } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
    applyButton(b, d);
  } else if (auto* f = qobject_cast<QLineEdit*>(o)) {
    applyTextField(f, d);
  } else if (auto* a = qobject_cast<QTextEdit*>(o)) {
    applyTextArea(a, d);
  } else if (auto* list = qobject_cast<ListBox*>(o)) {
    applyListBox(list, d);
  } else if (auto* m = qobject_cast<PopupMenu*>(o)) {
    applyPopup(m, d);
  } else if (qobject_cast<Oval*>(o) || qobject_cast<Rectangle*>(o)) {
    applyShape(o, d);
  } else if (auto* s = qobject_cast<QAbstractSlider*>(o)) {
    applySlider(s, d);
  } else if (auto* timer = qobject_cast<FormTimer*>(o)) {
    timer->setPeriod(d.period);
    timer->setMode(d.timerMode);
  } else if (auto* socket = qobject_cast<UdpSocketControl*>(o)) {
    socket->port = d.port;
    socket->routerHops = d.routerHops;
    socket->sendToSelf = d.sendToSelf;
  }
}

} // namespace

bool showsText(const ControlDesign& d) {
  static const char* const textKinds[] = {"Label",    "GroupBox",    "PushButton", "BevelButton",
                                          "CheckBox", "RadioButton", "TextField",  "TextArea",
                                          "ListBox",  "PopupMenu",   "TabPanel"};
  // Case is ignored, so "label" matches "Label".
  const QLatin1String base(baseKind(d));
  for (const char* k : textKinds)
    if (base.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString designLines(const char* text) {
  // For example, "A\rB" becomes the two lines "A" and "B".
  return QString::fromLatin1(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void setOwnField(QObject* control, const char* name, const QVariant& value) {
  const QMetaObject* meta = control->metaObject();
  const int i = meta->indexOfProperty(name);
  // A missing property is a design error, so it throws instead of being ignored.
  if (i < 0)
    throw std::logic_error(std::string(meta->className()) + " has no design field " + name);
  const QMetaProperty prop = meta->property(i);
  QVariant v = value;
  // Colours are 24-bit RGB values to classes that keep them as numbers.
  if (v.typeId() == QMetaType::QColor && prop.typeId() != QMetaType::QColor)
    v = QVariant(uint(v.value<QColor>().rgb() & 0xFFFFFF));
  // QMetaProperty::write fails when the value cannot be converted to the property's type.
  if (!prop.write(control, v))
    throw std::logic_error(std::string(meta->className()) + " takes no such value for " + name);
}

void applyDesign(QObject* control, const ControlDesign& d, const std::vector<OwnField>* own) {
  applyKindFields(control, d);
  // The record's own fields are applied only when a default list is given, and after that list, so
  // the record overrides the class defaults.
  if (own) {
    for (const OwnField& f : *own) setOwnField(control, f.name, f.value);
    for (const OwnField& f : d.own) setOwnField(control, f.name, f.value);
  }
  // The common fields come last, so the enabled state, font and visibility are set after the kind
  // and own fields.
  if (auto* w = qobject_cast<QWidget*>(control)) applyCommonFields(w, d);
}

} // namespace kzm1
