/*
 * Feeds the stored inputs of each fuzz target through that target's run function, with one test
 * per target.
 */
#include "fuzz/Targets.h"

#include <QDir>

#include <gtest/gtest.h>

namespace orvane::fuzz {
namespace {

class Corpus : public testing::TestWithParam<std::string> {};

TEST_P(Corpus, ReplaysWithoutACrashOrAWarning) {
    const QString target = QString::fromStdString(GetParam());
    const QFileInfoList inputs = QDir(ORVANE_SOURCE_DIR "/fuzz/corpus/" + target).entryInfoList(QDir::Files);
    // A missing or empty folder fails here; otherwise the loop would run zero times and the test
    // would pass.
    ASSERT_FALSE(inputs.isEmpty());
    for (const QFileInfo& input : inputs) {
        // Printed beforehand, so that the log of a crash names its input.
        std::cout << input.fileName().toStdString() << std::endl;
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        run(target, file.readAll());
    }
}

// The names come from the fuzzer's own list, so a new target gets its test automatically, and then
// needs a corpus folder.
std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    std::ranges::transform(allTargets, std::back_inserter(names), &QString::toStdString);
    return names;
}

INSTANTIATE_TEST_SUITE_P(, Corpus, testing::ValuesIn(targetNames()),
                         [](const auto& each) { return each.param; });

} // namespace
} // namespace orvane::fuzz
