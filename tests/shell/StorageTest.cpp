/*
 * Checks that saved items survive later runs, stay unreadable on disk and fail without harm to
 * each other. Calling open again acts as a new run on the same folder and keychain, while the
 * tests inspect or damage the files directly through PrivateFolder. Keychain faults and a file
 * size limit stand in for a device in trouble.
 */
#include "shell/FakeDevice.h"
#include "support/Fixtures.h"
#include "support/Log.h"

#include <QImage>

#include <csignal>
#include <sys/resource.h>

namespace orvane::test {
namespace {

using core::StorageManager;
using testing::ElementsAre;

class Storage : public testing::Test, protected FakeDevice {
protected:
    QByteArray content(const QString& file) const { return files.read(file).value(); }

    const platform::PrivateFolder files{folder.path()};
};

TEST_F(Storage, TextsComeBackInALaterRunAndNeitherTheyNorTheKeyLieOnDisk) {
    const QString text = "secret Việt ไทย 中文";
    open().SaveKey("../name", "earlier");
    open().SaveKey("../name", text);
    open().SaveKey("empty", "");

    EXPECT_EQ(open().ReadKey("../name"), text);
    EXPECT_EQ(open().ReadKey("empty"), "");
    const QStringList written = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    // The slash in the name is escaped, so "../name" stays inside the folder. The third file
    // records where the key is kept.
    EXPECT_THAT(written, testing::UnorderedElementsAre("..%2Fname.item", "empty.item", "key-is-in-keychain"));
    for (const QString& file : written)
        EXPECT_FALSE(content(file).contains("secret") || content(file).contains(secret)) << qPrintable(file);
}

TEST_F(Storage, AMissingItemIsNullWithoutAWordToTheKeychain) {
    debugLines().clear();
    // A missing item is reported as the text "null", which differs from the empty text of a stored
    // empty item.
    EXPECT_EQ(open().ReadKey("user"), "null");
    EXPECT_EQ(keychainCalls, 0);
    EXPECT_THAT(debugLines(), ElementsAre("There was no value to be read!"));
}

TEST_F(Storage, WithoutAKeychainTheKeyIsInAFileThatOnlyTheUserCanRead) {
    keychainFault = Status::Unavailable;
    open().SaveKey("user", "lan");
    EXPECT_EQ(QFile::permissions(files.pathOf("key")) & (QFile::ReadGroup | QFile::ReadOther), 0);

    // The keychain is back but has never held this key, so the one in the file must still be used.
    keychainFault.reset();
    EXPECT_EQ(open().ReadKey("user"), "lan");
}

TEST_F(Storage, AKeychainThatIsOutOfReachForADayCostsNoItem) {
    open().SaveKey("user", "lan");
    for (const Status fault : {Status::Unavailable, Status::Refused}) {
        keychainFault = fault;
        EXPECT_EQ(open().ReadKey("user"), "null");
        // This save has to be dropped: storing it under a new key would replace the item that the
        // old key can still open.
        open().SaveKey("user", "minh");

        keychainFault.reset();
        EXPECT_EQ(open().ReadKey("user"), "lan");
    }
}

TEST_F(Storage, ADamagedOrSwappedItemIsNullAndTheOthersSurviveIt) {
    StorageManager storage = open();
    storage.SaveKey("user", "lan");
    storage.SaveKey("password", "secret");
    const QByteArray whole = content("password.item");

    // A valid item under the wrong name, one byte short, only five bytes, one byte too many, and
    // nothing at all.
    QByteArrayList damaged{content("user.item"), whole.chopped(1), whole.first(5), whole + 'x', ""};
    // Adds one copy for each byte, with the lowest bit of that byte flipped, so no position in the
    // file goes unchecked.
    for (qsizetype i = 0; i < whole.size(); ++i)
        damaged.emplaceBack(whole)[i] ^= 1;
    for (const QByteArray& bytes : damaged) {
        ASSERT_TRUE(files.write("password.item", bytes));
        EXPECT_EQ(storage.ReadKey("password"), "null");
    }
    EXPECT_EQ(storage.ReadKey("user"), "lan");
}

TEST_F(Storage, AWriteThatFailsHalfWayLeavesTheEarlierValueAndLogsNoValue) {
    StorageManager storage = open();
    storage.SaveKey("password", "earlier");
    debugLines().clear();
    {
        // A disk that is full after a few bytes.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // The hard limit stays as it is, because an ordinary process could not raise it again.
        const rlimit tight{.rlim_cur = 16, .rlim_max = usual.rlim_max};
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // instead, so it must be set before the limit and restored after it.
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        storage.SaveKey("password", "later");
        // The limit holds for the whole process, so it is lifted before anything else writes a
        // file.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }
    EXPECT_THAT(debugLines(), ElementsAre("The value of password could not be saved"));
    EXPECT_EQ(open().ReadKey("password"), "earlier");
}

TEST(DefaultAvatar, IsAWhiteFigureOnGreen) {
    const QImage avatar =
        QImage::fromData(QByteArray::fromBase64(StorageManager::strDataImage.toLatin1()), "PNG");
    // A picture that fails to decode has no size, and the pixel checks below must not run on it.
    ASSERT_EQ(avatar.size(), QSize(130, 130));
    EXPECT_EQ(avatar.pixel(0, 0), 0xFF33A130);
    EXPECT_EQ(avatar.pixel(65, 48), 0xFFFFFFFF);
}

} // namespace
} // namespace orvane::test
