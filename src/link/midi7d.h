#pragma once
// The unit's main command set `midi7d` (ID byte 0x7D): framing and sending,
// the dispatch of every received answer by its command byte, most of the unit
// image, and the 12-step upload of that image.
//
// Dispatch: the answers that carry names, keys, the version, the front-panel
// reports and the like go to a handler that the main window or a page editor
// registers for the command with handle(); the array answers fill the unit
// image here. Either way the log name of the answer comes from here.

#include "foundation/registration.h"
#include "link/sysex_message.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kzm1 {

class Link;

class Midi7d {
public:
  explicit Midi7d(Link& link) : link_(link) {}

  using AnswerHandler = std::function<void(const SysexMessage& message)>;

  // The unit image (all 0 at start).
  std::array<uint8_t, 64> nvramconfig{};
  std::array<uint8_t, 65> maintrim{};
  std::array<uint8_t, 65> alttrim{};
  std::array<uint8_t, 13> minitrim{};
  std::array<uint8_t, 32> dorvigain{};
  std::array<uint8_t, 5> dorvimute{};
  std::array<uint8_t, 32> configu{};
  std::array<uint8_t, 14> inputtrim{};

  // Label of the message about to be sent, shown beside it in the port window.
  QByteArray cmdstring;

  // Upload state: 0 idle; 1-12 the step of the next poll; anything else ends it.
  int32_t sendflag = 0;
  // Whether upload steps 1, 8 and 12 send the trims.
  bool fsendtrims = false;
  // The main window's poll countdown.
  int32_t timer7d = 0;

  // Frames F0 7D dev command payload F7 and sends it: over MIDI, or over the
  // network link while that is chosen.
  void midistring7d(const QByteArray& payload, uint8_t command);
  // The bare request F0 7D dev command F7, always over MIDI.
  void cmd7d(uint8_t command);

  // Acts on a received message (at least five bytes) and returns its log name.
  QByteArray parsemidi7d(const SysexMessage& message);

  // Registers the window's or an editor's handler for a received command,
  // until the returned handle goes. Only the commands whose answer the window
  // handles take one (isWindowAnswer), one handler at a time: anything else is
  // a programming error and throws std::logic_error.
  [[nodiscard]] Registration handle(uint8_t command, AnswerHandler handler);
  static bool isWindowAnswer(uint8_t command);
  // Every command isWindowAnswer accepts.
  static std::vector<uint8_t> windowAnswers();

  // The poll countdown of the main window's tick: counts `timer7d` down and,
  // when it drops below 0, reloads it with 20 and returns true (a poll turn).
  bool countPoll();
  // The poll turn on pages other than Meters and Ravon: the next upload step.
  void chkmidi7d();
  // Runs the upload step in `sendflag`, or ends the upload.
  void Sendvalues();
  // Sends the 14 input trims as 0x44 ("Input Trims").
  void send_input_trims();

private:
  void fill(const SysexMessage& message);

  Link& link_;
  std::array<AnswerHandler, 256> handlers_{};
};

} // namespace kzm1
