#pragma once

#include <QByteArray>

namespace orvane::fuzz {

/// Reads `bytes` as what a peer sends after the handshake. Warns when the messages depend on how the bytes
/// are split, or when a message or a value does not survive being written and read again.
void decode(const QByteArray& bytes);

} // namespace orvane::fuzz
