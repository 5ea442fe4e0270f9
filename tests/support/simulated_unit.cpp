/*
 * Plays the unit's side of the link. Each system-exclusive write to its port is recorded, parsed
 * into a Request and, unless the unit is silent, answered. Bare 0x7D requests and the listed 0x7E
 * requests are answered from the set-up through reply7d and reply7e. These apply the request's
 * Answer behaviour, then frame the reply and queue it as input on the port. Other requests go to
 * apply, which writes their payload into the set-up so later answers return it.
 */
#include "support/simulated_unit.h"

namespace kzm1test {

namespace {

QByteArray bytes(std::initializer_list<int> list) {
  QByteArray a;
  for (int b : list) a.append(char(b));
  return a;
}

// Byte i is value(i) for i from 0 to count - 1; for example, a count of 3 with i * 4 gives 0, 4,
// 8.
QByteArray series(int count, int (*value)(int)) {
  QByteArray a;
  for (int i = 0; i < count; ++i) a.append(char(value(i)));
  return a;
}

// Each name is followed by a NUL, so "L", "R" gives L, NUL, R, NUL.
QByteArray names(std::initializer_list<const char*> list) {
  QByteArray a;
  for (const char* n : list) a.append(n).append('\0');
  return a;
}

// Writes `data` into `field` at `offset`, growing it when needed.
void put(QByteArray& field, int offset, const QByteArray& data) {
  // Gap bytes become NUL: a 5-byte field given 16 bytes at offset 16 grows to 32 bytes, with bytes
  // 5 to 15 zero.
  if (field.size() < offset + data.size()) field.resize(offset + data.size(), '\0');
  field.replace(offset, data.size(), data);
}

} // namespace

UnitSetup UnitSetup::sample() {
  UnitSetup s;
  s.bankByte = 0x01;
  s.keyFunctions = {"Mute", "Dim", "Mono", "Talk", "Cue 1", "Cue 2", "Alt", "Mini"};
  s.userKeys = series(28, [](int i) { return i % 8; });
  s.nameBlocks = {
      {0x00, names({"L", "R", "C", "LFE", "Ls", "Rs", "Lb", "Rb"})},
      {0x07, names({"M9", "M10", "M11", "M12", "M13", "M14", "M15", "M16"})},
      {0x2A, names({"M17", "M18", "M19", "M20", "M21", "M22", "M23", "M24"})},
      {0x2B, names({"M25", "M26", "M27", "M28", "M29", "M30", "M31", "M32"})},
      {0x3A, names({"AL", "AR", "AC", "ALFE", "ALs", "ARs", "ALb", "ARb"})},
      {0x3B, names({"A9", "A10", "A11", "A12", "A13", "A14", "A15", "A16"})},
      {0x3C, names({"A17", "A18", "A19", "A20", "A21", "A22", "A23", "A24"})},
      {0x3D, names({"A25", "A26", "A27", "A28", "A29", "A30", "A31", "A32"})},
      {0x3E, names({"NL", "NR", "N3", "N4", "N5", "N6", "N7", "N8"})},
      {0x3F, names({"N9", "N10", "N11", "N12", "N13", "N14", "N15", "N16"})},
      {0x01, names({"L", "R", "C", "Sub", "Ls", "Rs", "Lb", "Rb"})},
      {0x02, names({"Desk", "Player", "Aux 1", "Aux 2", "Aux 3", "Aux 4"})},
      {0x10, names({"Aux 5", "Aux 6"})},
      {0x03, names({"Big", "Near", "Cube"})},
      {0x06, names({"Light"})},
      {0x09, names({"SLS", "Talent", "Band", "Guest", "Phones"})},
      {0x37, names({"Mic", "Line", "Net"})},
  };
  // With these bases, trims1to8 holds 8 to 31, trims9to16 holds 40 to 59 and nvram holds 1 to 64.
  s.trims1to8 = series(24, [](int i) { return 8 + i; });
  s.trims9to16 = series(20, [](int i) { return 40 + i; });
  s.nvram = series(64, [](int i) { return 1 + i; });
  s.gains = series(32, [](int i) { return 0x40 + i; });
  s.mutes = bytes({1, 0, 1, 1, 0});
  s.cues = bytes({3, 5, 9, 17, 33, 6});
  s.configu = series(32, [](int i) { return 0x20 + i; });
  s.defaultFormats = bytes({5, 2, 9});
  s.inputTrims = series(14, [](int i) { return 10 + i % 5; });
  s.ravon = bytes({0x05});
  s.lumex = bytes({1, 2, 3, 0x0F, 0x0A});
  s.gpio = bytes({0x05, 0xA3});
  s.meters = series(8, [](int i) { return i * 4; });
  // Values above 0x7F, so that the 7-bit packing matters.
  s.autosetup = series(32, [](int i) { return (i * 37 + 3) & 0xFF; });
  s.revision = bytes({0x00, 0x01, 0x01, 0x02, 0x00, 0x1F, 0x02, 0x03, 0x00, 0x2A});
  s.address = bytes({192, 168, 1, 50, 255, 255, 255, 0});
  return s;
}

SimulatedUnit::SimulatedUnit(ScriptedMidiDevice& device, UnitSetup s)
    : setup(std::move(s)), device_(device) {
  // The port is both input and output and has no open error; this unit's writes arrive on its
  // number, and its replies are queued there.
  device_number_ = device_.addPort({"KZM-1 MIDI 1", "ALSA", true, true, 0});
  // Replaces any onSysex already set on the device. The callback keeps this, so the unit must
  // outlive writes to the device. Writes to other ports are ignored.
  device_.onSysex = [this](int device, const QByteArray& message) {
    if (device == device_number_) take(message);
  };
}

QString SimulatedUnit::portRow() const {
  return QString::number(device_number_) + QStringLiteral(":KZM-1 MIDI 1 - ALSA");
}

void SimulatedUnit::setAnswer(uint8_t request7d, Answer how, int amount) {
  // Keyed by the request's command, not by the answer's code; a later call for the same command
  // replaces the earlier one.
  behaviour7d_[request7d] = {how, amount};
}

void SimulatedUnit::setAnswer7e(uint8_t request7e, Answer how, int amount) {
  behaviour7e_[request7e] = {how, amount};
}

QList<SimulatedUnit::Request> SimulatedUnit::requests() const {
  QList<Request> out;
  // Parsed afresh from received on every call.
  for (const QByteArray& m : received) out << read(m);
  return out;
}

QList<uint8_t> SimulatedUnit::commands7d() const {
  QList<uint8_t> out;
  for (const Request& r : requests())
    if (r.id == 0x7D) out << r.command;
  return out;
}

void SimulatedUnit::send(const QByteArray& message) {
  // Split into 4-byte events on the unit's own port, read in order by an input stream of that
  // port.
  device_.queueMessage(device_number_, message);
}

QByteArray SimulatedUnit::frame7d(uint8_t command, const QByteArray& payload) {
  // The payload goes in unpacked, so bytes above 0x7F pass unchanged.
  return bytes({0xF0, 0x7D, 0x7F, command}) + payload + bytes({0xF7});
}

QByteArray SimulatedUnit::frame7e(uint8_t command, const QByteArray& payload) {
  const int n = int(payload.size());
  // The count byte is the unpacked payload length.
  QByteArray m = bytes({0xF0, 0x7E, 0x7F, command, n});
  // Packs in groups of up to 7 bytes: the low 7 bits of each byte, then a byte whose bit k-1-i
  // holds the top bit of byte i. Payload 81 02 packs as 01 02 02, because 0x81 is byte 0 of a
  // group of 2 and sets bit 1.
  for (int first = 0; first < n; first += 7) {
    const int k = std::min(7, n - first);
    int top = 0;
    for (int i = 0; i < k; ++i) {
      const int b = uint8_t(payload[first + i]);
      if (b & 0x80) top |= 1 << (k - 1 - i);
      m.append(char(b & 0x7F));
    }
    m.append(char(top));
  }
  return m + bytes({0xF7});
}

SimulatedUnit::Request SimulatedUnit::read(const QByteArray& message) {
  Request r;
  // A message shorter than F0, id, 7F, command and F7 gives id 0, which take ignores.
  if (message.size() < 5) return r;
  r.id = uint8_t(message[1]);
  r.command = uint8_t(message[3]);
  if (r.id != 0x7E) {
    // The payload is everything between the command byte and the last byte, which is taken to be
    // the F7.
    r.payload = message.mid(4, message.size() - 5);
    return r;
  }
  const int n = message.size() > 5 ? uint8_t(message[4]) : 0;
  for (int first = 0, at = 5; first < n; first += 7, at += 8) {
    const int k = std::min(7, n - first);
    // Stops when a group and its top byte would reach the last byte, so a frame cut short before
    // its F7 yields only its complete groups.
    if (at + k >= message.size() - 1) break;
    const int top = uint8_t(message[at + k]);
    // Byte i gets bit k-1-i of the top byte back as its bit 7, which undoes frame7e: 01 02 with
    // top 02 gives 81 02.
    for (int i = 0; i < k; ++i)
      r.payload.append(char(uint8_t(message[at + i]) | ((top >> (k - 1 - i)) & 1) << 7));
  }
  return r;
}

void SimulatedUnit::take(const QByteArray& message) {
  received << message;
  // The message is recorded even when the unit is silent; only the answer is skipped.
  if (silent) return;
  const Request r = read(message);
  // Messages with other ids are only recorded.
  if (r.id == 0x7D || r.id == 0x7E) answer(r);
}

void SimulatedUnit::answer(const Request& r) {
  if (r.id == 0x7E) {
    switch (r.command) {
    case 0x11:
      // The first code is the request, which picks the Answer behaviour; the second is the reply's
      // command.
      return reply7e(r.command, 0x21, setup.revision);
    case 0x33:
      return reply7e(r.command, 0x43, setup.address);
    case 0x35:
      return reply7e(r.command, 0x35, setup.autosetup);
    case 0x14: // the GPIO states come as the 0x7D report 0x45
      return send(frame7d(0x45, setup.gpio));
    default:
      return apply(r);
    }
  }
  // Maps each bare 0x7D name request to the name block it answers with; for example, 0x10 answers
  // 0x00 with block 0x00. operator[] inserts a missing block empty, and it is answered empty.
  static const std::map<uint8_t, uint8_t> kNameRequests = {
      {0x10, 0x00}, {0x17, 0x07}, {0x11, 0x01}, {0x12, 0x02}, {0x19, 0x10}, {0x13, 0x03},
      {0x16, 0x06}, {0x1B, 0x09}, {0x37, 0x37}, {0x2A, 0x2A}, {0x2B, 0x2B}, {0x3A, 0x3A},
      {0x3B, 0x3B}, {0x3C, 0x3C}, {0x3D, 0x3D}, {0x3E, 0x3E}, {0x3F, 0x3F}};
  const bool bare = r.payload.isEmpty();
  if (const auto it = kNameRequests.find(r.command); bare && it != kNameRequests.end())
    return reply7d(r.command, it->second, setup.nameBlocks[it->second]);
  // A request with a payload switches on 0, which no case matches, so only bare requests are
  // answered here.
  switch (bare ? r.command : 0) {
  case 0x18:
    return reply7d(0x18, 0x08,
                   bytes({setup.version, setup.type, setup.userSelection, setup.bankByte}));
  case 0x14:
    return reply7d(0x14, 0x04, setup.userKeys);
  case 0x1C:
    return reply7d(0x1C, 0x0A, setup.trims1to8);
  case 0x28:
    return reply7d(0x28, 0x0E, setup.trims9to16);
  case 0x1D:
    return reply7d(0x1D, 0x0B, setup.nvram.left(32));
  case 0x29:
    return reply7d(0x29, 0x0F, setup.nvram.mid(32, 32));
  case 0x1F:
    return reply7d(0x1F, 0x0D, setup.gains);
  case 0x35:
    return reply7d(0x35, 0x35, setup.mutes);
  case 0x31:
    return reply7d(0x31, 0x44, setup.cues);
  case 0x38:
    return reply7d(0x38, 0x38, setup.configu);
  case 0x4B:
    return reply7d(0x4B, 0x4B, setup.defaultFormats);
  case 0x4D:
    return reply7d(0x4D, 0x4D, setup.inputTrims.left(13));
  case 0x2C:
    return reply7d(0x2C, 0x2C, setup.ravon);
  case 0x2D:
    return reply7d(0x2D, 0x2D, setup.lumex);
  case 0x30:
    return reply7d(0x30, 0x40, setup.meters);
  default:
    break;
  }
  // With the sample set-up's 8 names, n = 2 answers 02, Mono, NUL, and n = 8 answers 127.
  if (r.command == 0x34 && r.payload.size() == 1) {
    // Key-function name n: the number, the name and a NUL; past the last one
    // the end marker 127.
    const int n = uint8_t(r.payload[0]);
    if (n < setup.keyFunctions.size())
      return reply7d(0x34, 0x34, bytes({n}) + setup.keyFunctions[n] + bytes({0}));
    return reply7d(0x34, 0x34, bytes({127}));
  }
  // Reached by every request with a payload, and by bare ones not answered above; those are
  // applied with an empty payload.
  apply(r);
}

void SimulatedUnit::reply7d(uint8_t request, uint8_t command, QByteArray payload) {
  // Looks up behaviour7d_ by the request's command; with no entry the answer is Normal.
  const Behaviour b = behaviour7d_.count(request) ? behaviour7d_[request] : Behaviour{};
  switch (b.how) {
  case Answer::Missing:
    return;
  case Answer::Short:
    // With the 24 bytes of trims1to8, Short by 1 sends 23; chopping more than the payload holds
    // leaves it empty.
    payload.chop(b.amount);
    break;
  case Answer::Long:
    payload.append(QByteArray(b.amount, char(0x55)));
    break;
  default:
    break;
  }
  const QByteArray m = frame7d(command, payload);
  send(m);
  // Repeated queues the same frame twice.
  if (b.how == Answer::Repeated) send(m);
}

void SimulatedUnit::reply7e(uint8_t request, uint8_t command, QByteArray payload) {
  const Behaviour b = behaviour7e_.count(request) ? behaviour7e_[request] : Behaviour{};
  if (b.how == Answer::Missing) return;
  // Appended before packing, so the count byte includes the extra bytes.
  if (b.how == Answer::Long) payload.append(QByteArray(b.amount, char(0x55)));
  QByteArray m = frame7e(command, payload);
  // Cut after packing, just before the F7, so the count byte still gives the full length. The 10
  // revision bytes pack to 8 + 4 bytes, so Short by 1 removes the last group's top byte.
  if (b.how == Answer::Short) m.remove(m.size() - 1 - b.amount, b.amount);
  send(m);
  if (b.how == Answer::Repeated) send(m);
}

void SimulatedUnit::apply(const Request& r) {
  const QByteArray& p = r.payload;
  if (r.id == 0x7E) {
    // 0x36 writes autosetup from byte 0 and 0x37 from byte 16; 0x0A sets GPIO byte 0 from the
    // first payload byte.
    if (r.command == 0x36) put(setup.autosetup, 0, p);
    if (r.command == 0x37) put(setup.autosetup, 16, p);
    if (r.command == 0x0A) put(setup.gpio, 0, p.left(1));
    return;
  }
  switch (r.command) {
  case 0x00:
  case 0x07:
  case 0x01:
  case 0x02:
  case 0x03:
  case 0x06:
  case 0x09:
    // Stored under the upload's own command, which is also the code that block's answer uses.
    setup.nameBlocks[r.command] = p;
    break;
  case 0x0C:
    // Stored where the bare 0x37 request answers from.
    setup.nameBlocks[0x37] = p;
    break;
  case 0x0D:
    setup.networkName = p;
    break;
  case 0x04:
    setup.userKeys = p;
    break;
  case 0x1A:
    // An empty payload leaves the bank as it was.
    if (!p.isEmpty()) setup.bank = uint8_t(p[0]);
    break;
  case 0x20:
    put(setup.trims1to8, 0, p);
    break;
  case 0x21:
    put(setup.nvram, 0, p);
    break;
  case 0x24:
    // 0x24 writes from byte 24, overlapping 0x21 when 0x21's payload is longer than 24 bytes.
    put(setup.nvram, 24, p);
    break;
  case 0x23:
    put(setup.gains, 0, p);
    break;
  case 0x26:
    put(setup.gains, 16, p);
    break;
  case 0x27:
    put(setup.trims9to16, 0, p);
    break;
  case 0x36:
    put(setup.mutes, 0, p);
    break;
  case 0x32:
    setup.cues = p;
    break;
  case 0x39:
    put(setup.configu, 0, p);
    break;
  case 0x44:
    put(setup.inputTrims, 0, p);
    break;
  case 0x4A:
    setup.defaultFormats = p;
    break;
  case 0x2E:
    setup.ravon = p;
    break;
  case 0x2F:
    // Only the first 5 bytes are kept, however long the upload is.
    setup.lumex = p.left(5);
    break;
  // Unknown commands change nothing.
  default:
    break;
  }
}

} // namespace kzm1test
