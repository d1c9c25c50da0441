/*
 * Feeds a headless game text commands and reads back one line of JSON for each, then checks that
 * the automatic player throws when a clip covers its target.
 */
#include "stagehand/commands.h"
#include "stagehand/player.h"

#include <sstream>

namespace zoo {
namespace {

QList<QJsonObject> answersIn(const std::ostringstream& out) {
    QList<QJsonObject> answers;
    // Trimming drops the last line break, which would otherwise yield an extra, empty answer.
    for (const QByteArray& line : QByteArray::fromStdString(out.str()).trimmed().split('\n'))
        answers << QJsonDocument::fromJson(line).object();
    return answers;
}

TEST(Drive, EachAnswerTellsWhatHappenedSinceTheLast) {
    HeadlessGame game({.at = "lev2"});
    // Empties the sounds collected so far, so the first answer holds only those of its own wait.
    game.takeSounds();
    std::istringstream in("wait 1600\ntree\ndown 5\n");
    std::ostringstream out;
    // The bad line is both thrown and answered: its error is in the third answer.
    EXPECT_THROW(drive(game, in, out), std::runtime_error) << "the last line is no command";

    const QList<QJsonObject> answers = answersIn(out);
    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[0], (QJsonObject{{"ms", 1600},
                                       {"label", "lev2"},
                                       {"sounds", QJsonArray{"panel"}},
                                       {"opened", QJsonArray()},
                                       {"errors", QJsonArray()}}));
    // The panel sound went out with the first answer and must not be repeated.
    EXPECT_EQ(answers[1]["sounds"], QJsonArray());
    EXPECT_EQ(answers[2]["errors"].toArray().size(), 1);

    QMap<QString, QJsonObject> clips;
    for (const QJsonValue clip : answers[1]["clips"].toArray())
        clips[clip["path"].toString()] = clip.toObject();
    EXPECT_EQ(clips["panelMc.ic6"]["frame"], 2);
    EXPECT_EQ(clips["panelMc.ic6"]["button"], true);
    EXPECT_EQ(clips["panelMc.ic6"]["box"].toArray().size(), 4);
    EXPECT_EQ(clips["nextmc"]["visible"], false);
}

TEST(Player, FailsOnATargetThatIsCovered) {
    HeadlessGame game({.at = "ins"});
    game.stage().addChild(game.stage().make("tigerScreen"));
    EXPECT_THROW(Player(game).finishScreen(), PlayError);
}

} // namespace
} // namespace zoo
