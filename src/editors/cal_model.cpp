/*
 * Turns the unit's joined name strings and trim bytes into the text cells of the Cal page's grids,
 * gives each trim its dB text, maps grid positions to unit channels, and rebuilds the byte strings
 * a rename sends. No function here touches widgets. Names are read front to back from a copy
 * passed by value, so the caller's string is left as it was and each call starts again at the
 * first name.
 */
#include "editors/cal_model.h"

#include "editors/trim_text.h"
#include "foundation/bytes.h"
#include "foundation/error_policy.h"
#include "foundation/qzsr.h"

namespace kzm1 {

namespace {

QString nextName(QByteArray& rest) { return fromBytes(qzsr::splitzero(rest)); }

// Every row gets all eight cells, so the later writes by column index land inside the list.
QList<QStringList> emptyRows(int count) {
  return QList<QStringList>(count, QStringList(kGridColumns, QString()));
}

} // namespace

QString speakerTrimText(uint8_t index) { return dBText((int(index) - 8) / 2.0); }

QString inputTrimText(uint8_t trim) { return dBText(int(trim) - 10); }

QString formatTrimText(uint8_t position) {
  // Negating in int and narrowing to a byte wraps: position 3 becomes 253, which reads back as -3
  // and so gives -1.5dB.
  const int8_t negated = int8_t(uint8_t(-int(position)));
  return dBText(negated / 2.0);
}

int32_t unitChannel(int32_t position, const QList<int32_t>& revspeaktranslate) {
  return position < kGridColumns ? at(revspeaktranslate, position) : position;
}

int32_t gridPosition(int32_t channel, const QList<int32_t>& speaktranslate) {
  return channel < kGridColumns ? at(speaktranslate, channel) : channel;
}

SpeakerFill fillSpeakers(QByteArray names, std::span<const uint8_t> trims, int32_t speakermax,
                         const QList<int32_t>& speaktranslate) {
  SpeakerFill fill;
  // Trims are indexed by unit channel, not by grid column; a blank name, or a channel past the end
  // of the array, gives an empty cell.
  const auto trimText = [&](int speaker, const QString& name) {
    if (name.isEmpty() || speaker >= int(trims.size())) return QString();
    return speakerTrimText(trims[size_t(speaker)]);
  };
  fill.rows = emptyRows(2);
  for (int c = 0; c < kGridColumns; ++c) {
    const int p = at(speaktranslate, c);
    const QString name = nextName(names);
    fill.channelNames << name;
    // The name is read even when its column is past the count, so pair 1 still starts at speaker
    // 9.
    if (p < speakermax) {
      at(fill.rows[0], p) = name;
      at(fill.rows[1], p) = trimText(c, name);
    }
  }
  // With speakermax 13, pair 1 takes five names (speakers 9-13, trims 8-12), and the loop stops at
  // q 2 because 13 is not above 16.
  for (int q = 1; q < kSpeakerPairs && !names.isEmpty() && speakermax > kGridColumns * q; ++q) {
    fill.rows += emptyRows(2);
    for (int k = 0; k < kGridColumns && k < speakermax - kGridColumns * q; ++k) {
      const QString name = nextName(names);
      fill.rows[2 * q][k] = name;
      fill.rows[2 * q + 1][k] = trimText(kGridColumns * q + k, name);
      if (q == 1) fill.lumexNames << name;
    }
  }
  return fill;
}

InputFill fillInputs(QByteArray names, int32_t inputlen, std::span<const uint8_t> inputtrim) {
  InputFill fill;
  const int inputs = inputlen > kListedInputs ? kMaxInputs : kListedInputs;
  for (int i = 0; i < inputs; ++i) {
    fill.names << nextName(names);
    fill.trims << inputTrimText(at(inputtrim, i));
  }
  return fill;
}

QByteArray nameArea(const QList<QByteArray>& names) {
  QByteArray area;
  for (const QByteArray& name : names) area += name + '\0';
  return area;
}

QByteArray namePiece(const QByteArray& area, int k) {
  QByteArray piece = area.mid(qsizetype(k) * kNamePiece, kNamePiece);
  // Piece 3 of a 70-byte area is empty before padding, so it is sent as 32 NULs.
  piece.append(kNamePiece - piece.size(), '\0');
  return piece;
}

void replaceInputName(QByteArray& input1, QByteArray& input2, int index, const QByteArray& name) {
  if (index < 0 || index >= kMaxInputs) return;
  QByteArray rest = input1 + input2;
  QByteArray first, second;
  for (int i = 0; i < kMaxInputs; ++i) {
    const QByteArray old = qzsr::splitzero(rest);
    (i < kListedInputs ? first : second) += (i == index ? name : old) + '\0';
  }
  input1 = first;
  input2 = second;
}

} // namespace kzm1
