#pragma once
// A complete received system-exclusive message, from its F0 through its F7 at
// its real length, as the command modules hand it to answer handlers. Offsets
// count from the F0; the payload of a 0x7D message starts at offset 4. A
// handler reads only bytes the message holds: `byte` answers none for an
// offset at or behind the F7.

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace kzm1 {

class SysexMessage {
public:
  explicit SysexMessage(QByteArray bytes) : bytes_(std::move(bytes)) {}

  const QByteArray& bytes() const { return bytes_; }
  int length() const { return int(bytes_.size()); }
  uint8_t command() const { return length() > 3 ? uint8_t(bytes_[3]) : 0; }

  // Offsets 4 .. length-2 (empty for a bare message).
  QByteArray payload() const { return length() > 5 ? bytes_.mid(4, length() - 5) : QByteArray(); }
  int payloadSize() const { return length() > 5 ? length() - 5 : 0; }

  // The byte at `offset` when it lies before the final F7.
  std::optional<uint8_t> byte(int offset) const {
    if (offset < 0 || offset >= length() - 1) return std::nullopt;
    return uint8_t(bytes_[offset]);
  }

private:
  QByteArray bytes_;
};

} // namespace kzm1
