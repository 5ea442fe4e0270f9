#pragma once
// The Cal page without its widgets: what a fill writes into the speaker grid
// lb_out_cal, the input grid lb_in_cal and the lists it copies names into;
// the texts of the trims; where a speaker stands in the grid; the name area a
// speaker rename sends in 32-byte pieces; the input-name strings after an
// input rename. CalEditor applies these to the window.
//
// Names are read from a joined name string one at a time, as
// qzsr::splitzero reads them: the text before the next NUL (trimmed), or the
// whole rest when no NUL is left; an empty rest gives empty names.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace kzm1 {

// Grid positions per row pair (columns of both grids).
inline constexpr int kGridColumns = 8;
// Row pairs of the speaker grid, and so speakers it shows at most.
inline constexpr int kSpeakerPairs = 4;
inline constexpr int kMaxSpeakers = kGridColumns * kSpeakerPairs;
// Inputs the input grid shows at most; the first six also stand in lb_input.
inline constexpr int kMaxInputs = 8;
inline constexpr int kListedInputs = 6;
// Bytes of a speaker set's name area and of each piece it is sent in.
inline constexpr int kNameArea = 128;
inline constexpr int kNamePiece = 32;

// A speaker trim index (dB x 2 + 8) as its dB text: 0 "-4dB", 17 "4.5dB".
QString speakerTrimText(uint8_t index);
// An input trim (dB + 10) as its dB text: 0 "-10dB", 30 "20dB".
QString inputTrimText(uint8_t trim);
// A format trim position V as the text of -V / 2 dB, -V taken as a signed
// byte: 0 "0dB", 3 "-1.5dB", 24 "-12dB".
QString formatTrimText(uint8_t position);

// The unit channel of a speaker-grid position: the table's entry for 0-7,
// the position itself from 8 on. And the other way round.
int32_t unitChannel(int32_t position, const QList<int32_t>& revspeaktranslate);
int32_t gridPosition(int32_t channel, const QList<int32_t>& speaktranslate);

struct SpeakerFill {
  // The rows of lb_out_cal in pairs (names, then their trims), eight cells a
  // row; a cell the fill does not write is empty.
  QList<QStringList> rows;
  // Names 1 to 8 of the set by unit channel: lb_names rows 0-7, column 1.
  QStringList channelNames;
  // The counted names 9 to 16: lb_lumex rows 0 on, column 1.
  QStringList lumexNames;
};
// The speaker grid of a set from its joined names and its trim array, with
// `speakermax` speakers counted. Row pair 0 places speaker c + 1 in column
// speaktranslate(c) (all eight names are read, shown or not); row pairs 1 to
// 3 follow while names remain and the count reaches them. A trim shows only
// under a name that is not empty, and never for a speaker past the end of
// the trim array (the Mini set has 13).
SpeakerFill fillSpeakers(QByteArray names, std::span<const uint8_t> trims, int32_t speakermax,
                         const QList<int32_t>& speaktranslate);

struct InputFill {
  QStringList names; // lb_in_cal row 0; the first six are lb_input's
  QStringList trims; // lb_in_cal row 1
};
// The input grid: eight inputs when inputlen is above 6, else six; a trim
// shows under every input, named or not.
InputFill fillInputs(QByteArray names, int32_t inputlen, std::span<const uint8_t> inputtrim);

// A speaker set's name area: each name followed by one NUL, not padded.
QByteArray nameArea(const QList<QByteArray>& names);
// Piece k of an area: its bytes 32k to 32k + 31, NUL past its end.
QByteArray namePiece(const QByteArray& area, int k);

// The input names after input `index` (0-7) is renamed to `name`: the
// strings are rewritten as the unit sends them (inputs 1-6 in input1, 7 and
// 8 in input2, each name followed by a NUL), so that a fill reads the other
// names as before and the new one at `index`. Another index changes nothing.
void replaceInputName(QByteArray& input1, QByteArray& input2, int index, const QByteArray& name);

} // namespace kzm1
