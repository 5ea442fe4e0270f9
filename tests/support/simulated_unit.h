#pragma once
// A simulated KZM-1 on the scripted MIDI peer. It lists itself as one port
// with an input and an output, answers every request of the load sequence
// (and the revision, address, Ravon, Lumex and meter requests) from a canned
// set-up, takes the upload and name blocks into that set-up, and records
// every message the program sent it.
//
// The answers are built here from the unit's documented byte layouts, with
// their own 7-bit packing, never with the program's encoders. Per request the
// answer can be made missing, short, long or repeated.
//
//   ScriptedMidiDevice midi;
//   SimulatedUnit unit(midi);                    // adds port "0:KZM-1 MIDI 1 - ALSA"
//   kzm1::config::putstring("Minport", unit.portRow().toUtf8()); // and "Moutport"
//   unit.setAnswer(0x1C, SimulatedUnit::Answer::Short);          // trims answer cut short
//   ... run the program's ticks and the port window's poll ...
//   unit.requests()  /  unit.setup.trims1to8

#include "support/scripted_midi_device.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <map>

namespace kzm1test {

// The unit's set-up as it answers it. Every field is what goes on the wire.
struct UnitSetup {
  uint8_t version = 5;            // 0x08 byte 4
  uint8_t type = 1;               // 0x08 byte 5: 0 Dorvi, 1 Vorta, 2 Zoltav, 3 Ravon
  uint8_t userSelection = 0;      // 0x08 byte 6
  uint8_t bankByte = 0;           // 0x08 byte 7 (bit 0: user-key bank)
  QList<QByteArray> keyFunctions; // 0x34: the name of each key function, by number
  QByteArray userKeys;            // 0x04: 28 bytes
  // Name blocks by the code of their answer (0x00, 0x07, 0x2A, 0x2B, 0x3A-0x3F,
  // 0x01, 0x02, 0x10, 0x03, 0x06, 0x09, 0x37): NUL-separated names.
  std::map<uint8_t, QByteArray> nameBlocks;
  QByteArray networkName;    // taken from 0x0D
  QByteArray trims1to8;      // 0x0A: 24 bytes, main, alt, mini 1-8
  QByteArray trims9to16;     // 0x0E: 20 bytes, main, alt 9-16, mini 9-12
  QByteArray nvram;          // 0x0B: bytes 0-31, 0x0F: bytes 32-63
  QByteArray gains;          // 0x0D: 32 bytes
  QByteArray mutes;          // 0x35: 5 bytes
  QByteArray cues;           // 0x44: 6 bytes
  QByteArray configu;        // 0x38: 32 bytes
  QByteArray defaultFormats; // 0x4B: 3 bytes; taken from 0x4A
  QByteArray inputTrims;     // 14 bytes; 0x4D answers the first 13
  QByteArray ravon;          // 0x2C: 1 byte; taken from 0x2E
  QByteArray lumex;          // 0x2D: 5 bytes; taken from 0x2F (its first 5)
  QByteArray gpio;           // 0x45 (to 0x7E 0x14): outputs, inputs; 0x7E 0x0A sets byte 0
  QByteArray meters;         // 0x40: 8 bytes (answer to 0x30)
  QByteArray autosetup;      // 0x7E 0x35: 32 bytes
  QByteArray revision;       // 0x7E 0x21: 6 or 10 bytes
  QByteArray address;        // 0x7E 0x43: 4 or 8 bytes
  uint8_t bank = 0;          // taken from 0x1A

  // A full set-up with distinct, recognisable values in every field.
  static UnitSetup sample();
};

class SimulatedUnit {
public:
  enum class Answer {
    Normal,
    Missing,  // no answer at all
    Short,    // `amount` bytes fewer (0x7D: payload bytes; 0x7E: bytes before the F7)
    Long,     // `amount` bytes more in the payload (0x7E: and a matching count)
    Repeated, // the answer twice
  };

  // One message the program sent, as the unit reads it (0x7E payloads unpacked).
  struct Request {
    uint8_t id = 0; // 0x7D or 0x7E
    uint8_t command = 0;
    QByteArray payload;
  };

  explicit SimulatedUnit(ScriptedMidiDevice& device, UnitSetup setup = UnitSetup::sample());

  // The port's device number and its row in the port lists.
  int deviceNumber() const { return device_number_; }
  QString portRow() const;

  UnitSetup setup;

  void setAnswer(uint8_t request7d, Answer how, int amount = 1);
  void setAnswer7e(uint8_t request7e, Answer how, int amount = 1);
  // Stops or resumes answering altogether (the unit switched off).
  bool silent = false;

  // Every message the program sent the unit, in order, and the same read.
  QList<QByteArray> received;
  QList<Request> requests() const;
  // The commands of the 0x7D requests (bare or not), in order.
  QList<uint8_t> commands7d() const;

  // Sends a message of the unit's own (meters, status, ...) to the program.
  void send(const QByteArray& message);

  // The unit's frames, built from the documented layouts.
  static QByteArray frame7d(uint8_t command, const QByteArray& payload);
  static QByteArray frame7e(uint8_t command, const QByteArray& payload);
  static Request read(const QByteArray& message);

private:
  struct Behaviour {
    Answer how = Answer::Normal;
    int amount = 1;
  };
  void take(const QByteArray& message);
  void answer(const Request& r);
  void reply7d(uint8_t request, uint8_t command, QByteArray payload);
  void reply7e(uint8_t request, uint8_t command, QByteArray payload);
  void apply(const Request& r);

  ScriptedMidiDevice& device_;
  int device_number_ = 0;
  std::map<uint8_t, Behaviour> behaviour7d_;
  std::map<uint8_t, Behaviour> behaviour7e_;
};

} // namespace kzm1test
