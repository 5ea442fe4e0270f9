/*
 * Sends 0x7D messages and dispatches received ones through kAnswers, a table built at compile time
 * that gives each command byte a kind and a log name. Window and speaker-name answers go to the
 * one handler registered for that byte with handle(); fill answers are copied into the unit image
 * by fill(), which then advances the link's load state; unknown bytes only yield a log line.
 */
#include "link/midi7d.h"

#include "foundation/error_policy.h"
#include "link/link.h"
#include "link/sysex.h"

#include <span>
#include <stdexcept>
#include <string>

namespace kzm1 {

namespace {

enum class Row : uint8_t { Unknown, Window, SpeakerNames, Fill };

struct Answer {
  Row row = Row::Unknown;
  const char* name = nullptr;
};

// Every entry not set below stays Row::Unknown with a null name, which is how parsemidi7d spots an
// unrecognised command.
constexpr std::array<Answer, 256> makeAnswers() {
  std::array<Answer, 256> a{};
  const auto window = [&a](int c, const char* n) { a[size_t(c)] = {Row::Window, n}; };
  const auto speakers = [&a](int c, const char* n) { a[size_t(c)] = {Row::SpeakerNames, n}; };
  const auto fill = [&a](int c, const char* n) { a[size_t(c)] = {Row::Fill, n}; };
  speakers(0x00, "Main speak 1-8");
  speakers(0x07, "Main speak 9-16");
  speakers(0x2A, "Main speak 17-24");
  speakers(0x2B, "Main speak 25-32");
  speakers(0x3A, "Alt speak 1-8");
  speakers(0x3B, "Alt speak 9-16");
  speakers(0x3C, "Alt speak 17-24");
  speakers(0x3D, "Alt speak 25-32");
  speakers(0x3E, "Mini speak 1-8");
  speakers(0x3F, "Mini speak 9-16");
  window(0x01, "meters");
  window(0x02, "inputs 1-8");
  window(0x10, "inputs 9-16");
  window(0x03, "Outputs");
  window(0x04, "User Kets");
  window(0x06, "gpo 3");
  window(0x08, "version");
  window(0x09, "cue names");
  fill(0x0A, "trim 1-8");
  fill(0x0B, "nv ram 1");
  fill(0x0F, "nv ram 2");
  fill(0x0D, "gains1");
  fill(0x0E, "trim 9-16");
  window(0x2C, "ravon su");
  window(0x2D, "lumex su");
  window(0x34, "User Key Name");
  fill(0x35, "KZM-1 Mutes");
  window(0x37, "Qin name");
  fill(0x38, "Configu");
  window(0x40, "Meters");
  window(0x41, "Peak");
  window(0x42, "7D Status");
  window(0x43, "7D setup");
  window(0x44, "Cues");
  window(0x45, "GPIOs");
  window(0x4B, "default Format");
  window(0x4D, "Midi 7d");
  return a;
}

constexpr std::array<Answer, 256> kAnswers = makeAnswers();

// Copies the payload bytes p[from ..] that the answer holds into
// array[first ..], `count` entries at most, never past the array's end.
template <size_t N>
void store(std::array<uint8_t, N>& array, size_t first, const QByteArray& p, int from, int count) {
  // Three bounds apply: the count asked for, the payload's length and the array's size; a 5-byte
  // payload stored from 0 with count 8 writes only entries 0 to 4.
  for (int i = 0; i < count && from + i < p.size() && first + size_t(i) < N; ++i)
    array[first + size_t(i)] = uint8_t(p[from + i]);
}

} // namespace

void Midi7d::midistring7d(const QByteArray& payload, uint8_t command) {
  const QByteArray message = frame7d(command, payload);
  // On the UDP path the framed message is prefixed with "@midi"; cmd7d below ignores midicom and
  // always uses the MIDI traffic path.
  if (link_.enet_var.midicom)
    link_.traffic().outlong(message);
  else
    link_.udp().Tx_udpk("@midi" + message);
}

void Midi7d::cmd7d(uint8_t command) { link_.traffic().outlong(frame7d(command, {})); }

bool Midi7d::isWindowAnswer(uint8_t command) {
  const Row r = kAnswers[command].row;
  return r == Row::Window || r == Row::SpeakerNames;
}

std::vector<uint8_t> Midi7d::windowAnswers() {
  std::vector<uint8_t> commands;
  for (int c = 0; c < 256; ++c)
    if (isWindowAnswer(uint8_t(c))) commands.push_back(uint8_t(c));
  return commands;
}

Registration Midi7d::handle(uint8_t command, AnswerHandler handler) {
  const std::string which = QByteArray::number(command, 16).toUpper().toStdString();
  if (!isWindowAnswer(command)) throw std::logic_error("no handler can take the answer 0x" + which);
  if (!handler) throw std::logic_error("an empty handler for the answer 0x" + which);
  if (handlers_[command]) throw std::logic_error("the answer 0x" + which + " is handled already");
  handlers_[command] = std::move(handler);
  // The returned Registration empties this slot when the handle goes, so the command can take a
  // new handler.
  return Registration([this, command] { handlers_[command] = nullptr; });
}

QByteArray Midi7d::parsemidi7d(const SysexMessage& message) {
  const uint8_t command = message.command();
  const Answer& answer = kAnswers[command];
  switch (answer.row) {
  case Row::Unknown:
    return "Unrecognised midi data - " + QByteArray::number(command, 16).toUpper();
  case Row::Fill:
    fill(message);
    break;
  case Row::Window:
  case Row::SpeakerNames:
    // A window answer with no registered handler is still logged by its name; it has no other
    // effect.
    if (const auto& handler = handlers_[command]) handler(message);
    // Speaker-name answers also reset the progress window's step, whether or not a handler ran.
    if (answer.row == Row::SpeakerNames) link_.progress().changestepno(0);
    break;
  }
  return answer.name;
}

void Midi7d::fill(const SysexMessage& message) {
  // Only the bytes the answer holds enter the image: a short answer leaves
  // the rest as it was, and a long one stops at the array's end.
  const QByteArray p = message.payload();
  WindowState& state = link_.state();
  switch (message.command()) {
  case 0x0A:
    store(maintrim, 0, p, 0, 8);
    // The 0x0A payload holds three 8-byte groups: bytes 0-7 main, 8-15 alt and 16-23 mini trims,
    // each going into entries 0-7.
    store(alttrim, 0, p, 8, 8);
    store(minitrim, 0, p, 16, 8);
    break;
  case 0x0B:
    store(nvramconfig, 0, p, 0, 32);
    break;
  case 0x0F:
    store(nvramconfig, 32, p, 0, 32);
    break;
  case 0x0D:
    store(dorvigain, 0, p, 0, 32);
    break;
  case 0x0E:
    store(maintrim, 8, p, 0, 8);
    store(alttrim, 8, p, 8, 8);
    // Mini trims 9-12 come only from an answer of exactly 20 bytes, bytes 16-19 into
    // minitrim[8..11]; any other length leaves them unchanged.
    if (p.size() == 20) store(minitrim, 8, p, 16, 4);
    break;
  case 0x35:
    store(dorvimute, 0, p, 0, int(p.size()));
    // The mute answer advances the load state only while a load runs (kstate above 0), and returns
    // so the shared advance below does not run as well.
    if (state.kstate() > 0) state.advanceKstate();
    return;
  case 0x38:
    store(configu, 0, p, 0, int(p.size()));
    break;
  default:
    // Not a fill command: the image and the load state stay as they were.
    return;
  }
  state.advanceKstate();
}

} // namespace kzm1
