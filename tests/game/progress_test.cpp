/*
 * Stores good and bad values, builds the progress from them and checks what it leaves on disk.
 */
#include "game/progress.h"

#include <QTemporaryDir>

namespace zoo {
namespace {

TEST(Progress, AValueOfTheWrongTypeOrOutOfRangeCountsAsMissing) {
    struct Case {
        QJsonValue levelNum, gameCont;
        int expectedLevel, expectedMode;
    };
    // Level 0 is kept with mode 2 but becomes 1 with mode 1, so the two values are judged
    // together.
    const Case cases[] = {
        {7, 1, 7, 1},      {"7", 1, 1, 1}, {11, 3, 1, 1},
        {2.5, true, 1, 1}, {0, 1, 1, 1}, // no stop would be open
        {0, 2, 0, 2},                    // as free play leaves it
    };
    for (const Case& each : cases) {
        const QTemporaryDir folder;
        Stores stores(folder.path());
        stores.open("tytty").set("levelNum", each.levelNum);
        stores.open("tytty").set("gameCont", each.gameCont);
        const Progress progress(stores);

        // Reads the files afresh. The default of -1 tells a missing value from a stored 0.
        Stores reread(folder.path());
        EXPECT_EQ(reread.open("tytty").get("levelNum").toInt(-1), each.expectedLevel);
        EXPECT_EQ(reread.open("tytty").get("gameCont").toInt(-1), each.expectedMode);
        EXPECT_EQ(reread.open("tytty").get("tentSelect").toInt(-1), 0);
    }
}

} // namespace
} // namespace zoo
