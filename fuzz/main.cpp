// libFuzzer's entry points. ORVANE_FUZZ_TARGET names what is fuzzed.

#include "fuzz/Targets.h"
#include "platform/sound/Mixer.h"
#include "support/Events.h"

#include <QGuiApplication>

#include <cstdio>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace orvane;

const QString& target() {
    static const QString name = qEnvironmentVariable("ORVANE_FUZZ_TARGET");
    return name;
}

void abortOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    // Qt's notice of a text in a writing system for which the app has no font. It draws boxes and goes on.
    const bool lacksFont = text.contains("OpenType support missing");
    if (type == QtDebugMsg || type == QtInfoMsg || lacksFont)
        return;
    std::fprintf(stderr, "Warning: %s\n", qPrintable(text));
    std::abort();
}

void mutateBytes(QByteArray& bytes) {
    constexpr qsizetype room = 64;
    const qsizetype size = bytes.size();
    bytes.append(room, '\0');
    bytes.resize(
        qsizetype(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, size + room)));
}

/// Starting a session costs as much as dozens of steps, so each run gets many changes. Most are to the
/// order of the lines or to one field, which leaves a message that the app still listens to.
QByteArray mutateScript(const QByteArray& script, unsigned seed) {
    constexpr int maxChanges = 24;
    std::minstd_rand random(seed);
    const auto below = [&](qsizetype limit) { return qsizetype(random() % limit); };

    QByteArrayList lines = script.split('\n');
    for (qsizetype changes = 1 + below(maxChanges); changes > 0; --changes) {
        const qsizetype at = below(lines.size());
        const qsizetype kind = below(10);
        if (kind == 0 && lines.size() > 1) {
            lines.removeAt(at);
        } else if (kind == 1) {
            lines.move(at, below(lines.size()));
        } else if (kind == 2) {
            lines.insert(below(lines.size()), QByteArray(lines[at]));
        } else if (kind == 3) {
            mutateBytes(lines[at]);
        } else if (kind == 4) {
            lines.insert(at,
                         "tap\t" + QByteArray::number(below(1280)) + ',' + QByteArray::number(below(720)));
        } else {
            QByteArrayList fields = lines[at].split('\t');
            mutateBytes(fields[fields.size() > 2 ? 2 + below(fields.size() - 2) : fields.size() - 1]);
            lines[at] = fields.join('\t');
        }
    }
    return lines.join('\n');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (!fuzz::allTargets.contains(target()))
        qFatal("Set ORVANE_FUZZ_TARGET to one of: %s", qPrintable(fuzz::allTargets.join(' ')));
    test::useHeadlessPlatform();
    // libFuzzer ends with exit(), which destroys a thread's objects while Qt's own statics are still there.
    thread_local const QGuiApplication app(*argc, *argv);
    // Keeps the sound device open. Each session would otherwise wait for it to drain.
    thread_local const platform::Mixer mixer;
    qInstallMessageHandler(abortOnWarning);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run(target(), QByteArrayView(data, qsizetype(size)).toByteArray());
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    if (target() == fuzz::decoderTarget)
        return LLVMFuzzerMutate(data, size, maxSize);
    const QByteArray script = QByteArrayView(data, qsizetype(size)).toByteArray();
    const QByteArray mutated = mutateScript(script, seed).left(qsizetype(maxSize));
    std::ranges::copy(mutated, data);
    return mutated.size();
}
