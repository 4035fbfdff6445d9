/*
 * Hands raw bytes to the decoder, or a parsed script to a session of its own.
 */
#include "fuzz/Targets.h"

#include "fuzz/Decoder.h"
#include "fuzz/Session.h"

namespace orvane::fuzz {

void run(const QString& target, const QByteArray& input) {
    if (target == decoderTarget)
        decode(input);
    else
        Session().play(target, parseScript(input));
}

} // namespace orvane::fuzz
