/*
 * Checks the text database, the picture atlases and the embedded fonts that the shell loads
 * through Assets. Assets keeps them in static members shared by the tests, so the loading test
 * clears two of them before it calls init.
 */
#include "core/Assets.h"
#include "core/GameManager.h"
#include "support/Fixtures.h"
#include "support/Log.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace orvane::test {
namespace {

using core::Assets;

// Lays the text out as one line and lets Qt pick a face for each stretch of it. The result has one
// lower-case name per glyph run, so a letter borrowed from another face shows up as an additional
// entry.
QStringList familiesThatDraw(const QString& text) {
    QTextLayout layout(text, QFont(core::GameManager::fontName));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families.append(run.rawFont().familyName().toLower());
    return families;
}

TEST(ShellAssets, TheTextDatabaseLoadsOnceAndLaterWithNineColumns) {
    settle();
    Assets::ta2.reset();
    Assets::txtdb.reset();
    debugLines().clear();

    Assets::init();
    Assets::init();
    // The texts are not there yet when init returns; they arrive during settle, and the single log
    // line shows that the second call started no second load.
    EXPECT_FALSE(Assets::txtdb);
    settle();

    EXPECT_THAT(debugLines(), testing::ElementsAre(">>>>>percent=1"));
    const QJsonObject texts = Assets::txtdb.value();
    EXPECT_EQ(texts["AccountNo"][4], "Số tài khoản");
    for (const QString& id : texts.keys()) {
        const QStringList columns = texts[id].toVariant().toStringList();
        // No column may be empty, and the ninth repeats the first.
        EXPECT_TRUE(columns.size() == 9 && !columns.contains("") && columns[0] == columns[8])
            << qPrintable(id);
    }
}

TEST(ShellAssets, EveryNameOfAnAtlasGivesItsOwnPicture) {
    Assets::init();
    for (const auto& atlas : {Assets::ta2, Assets::ta3, Assets::ta4, Assets::taAvatar}) {
        QList<QImage> seen;
        for (const QString& name : atlas->getNames()) {
            const QImage picture = atlas->getTexture(name)->image();
            EXPECT_FALSE(picture.isNull() || seen.contains(picture)) << qPrintable(name);
            seen.append(picture);
        }
        // Keeps an atlas that lists no names from passing the loop unchecked.
        EXPECT_GT(seen.size(), 1);
        EXPECT_FALSE(atlas->getTexture("unknown"));
    }
    EXPECT_EQ(Assets::taAvatar->getTexture("blue")->image({13, 13}).pixel(0, 0), 0xFF2478E0);
}

TEST(ShellAssets, TheShellsFontNameLeadsToTheEmbeddedFaces) {
    Assets::init();
    EXPECT_THAT(familiesThatDraw("Việt"), testing::ElementsAre("source sans pro"));
    EXPECT_THAT(familiesThatDraw("ไทย"), testing::ElementsAre("loma"));
    EXPECT_THAT(familiesThatDraw("中文"), testing::ElementsAre("wenquanyi micro hei"));
}

} // namespace
} // namespace orvane::test
