/*
 * Checks the parser of the string tables on small samples, and then the real tables for every
 * language. The real ones are read from the assets folder, tested for their byte form and parsed
 * without a reserve, so that a gap shows as an empty text. The last test covers letter case, which
 * depends on the language as well as the mode.
 */
#include "app/build_settings.h"
#include "localization/game_keys.h"
#include "localization/languages.h"
#include "localization/letter_case.h"
#include "localization/localization_dictionary.h"
#include "platform/files.h"
#include "support/logged.h"

namespace zoo {
namespace {

// Makes these members of the base public for the tests.
struct Dictionary : LocalizationDictionary {
    using LocalizationDictionary::parseAndFillDic;
    using LocalizationDictionary::readTable;
    using LocalizationDictionary::setReserveDictionary;
};

// The stem carries the subfolder: game/LocalizationGAMETITLE with EN ends in
// game/LocalizationGAMETITLE_EN.txt.
QString tablePath(const QString& stem, const char* language) {
    return buildSettings().assetsFolder() + "/strings/" + stem + '_' + language + ".txt";
}

const QString gameTables = "game/LocalizationGAMETITLE";

TEST(Dictionary, ReadsTheLineFormat) {
    // The character before each line feed is dropped whatever it is, so a bare line feed turns
    // text into tex. A line as short as A=b is passed over, and so is one that starts with a space
    // or a slash. Later keys replace earlier ones, and a backslash becomes a line break.
    const struct {
        const char *table, *key, *text;
    } cases[] = {
        {"A=bc\r\n", "A", "bc"},
        {"A=b\r\n", "A", ""},
        {"KEY=text\n", "KEY", "tex"},
        {"KEY=two\\lines\r\n", "KEY", "two\nlines"},
        {"KEY=a=b\r\n", "KEY", "a=b"},
        {"A KEY= wide \r\n", "A KEY", " wide "},
        {" KEY=text\r\n", " KEY", ""},
        {"/KEY=text\r\n", "/KEY", ""},
        {"KEY=1\r\nKEY=2\r\n", "KEY", "2"},
        {"OTHER=1\r\n", "KEY", ""},
        {"LAST=", "LAST", ""},
    };
    // One dictionary serves all the cases. KEY is empty after OTHER=1 only because each parse
    // discards the table before.
    Dictionary dictionary;
    for (const auto& [table, key, text] : cases) {
        dictionary.parseAndFillDic(table);
        EXPECT_EQ(dictionary.getTxt(key), text) << table;
    }
}

TEST(Dictionary, FallsBackOnTheReserveAndSaysWhatIsWrong) {
    const LoggedTraces traces;
    Dictionary dictionary;
    dictionary.setReserveDictionary(tablePath(gameTables, "EN"));
    // An empty text is no error when parsed; it simply leads to the reserve. Only the second line,
    // counted from 1, is reported.
    dictionary.parseAndFillDic("IDS_TR_PLAY=\r\nno sign here\r\n");
    EXPECT_THAT(traces.lines,
                testing::ElementsAre("[!!!LOCALISATION ERROR!!!] sign '=' not exist in line:2"));
    EXPECT_EQ(dictionary.getTxt("IDS_TR_PLAY"), "play");
    EXPECT_EQ(dictionary.getTxt("UNKNOWN"), "");
    // One lookup leaves two reports when the reserve lacks the key as well.
    EXPECT_EQ(traces.lines.count("[!!!LOCALISATION ERROR!!!] ::getTxt text is absent: UNKNOWN"), 2);
}

// Checks a table's form, which an editor or git could spoil, and that it has those keys.
void expectSound(const QString& path, const QStringList& keys) {
    SCOPED_TRACE(path.toStdString());
    // A file that cannot be read becomes empty and fails the checks below.
    const QByteArray bytes = readFile(path).value_or("");
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n// end of document DO NOT REMOVE THAT LINE"));
    // Every line feed needs its carriage return, or the parser would eat the last letter of the
    // text.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    Dictionary dictionary;
    dictionary.parseAndFillDic(Dictionary::readTable(path));
    for (const QString& key : keys)
        EXPECT_NE(dictionary.getTxt("IDS_TR_" + key), "") << key.toStdString();
}

TEST(Tables, EveryLanguageHasEveryTextThatIsShown) {
    for (const LanguageEntry& language : languages) {
        expectSound(tablePath(gameTables, language.table),
                    {"LOADING", "PLEASE_WAIT", "PLAY", "MORE_GAMES", "OK", "NEXT", "DONE",
                     "CONTINUE", "CONGRATULATIONS", "EXIT_THE_GAME", "YES", "NO", "RESUME_THE_GAME",
                     "RATE_US", "RATE_AND_COMMENT", "RATE_NOW", "NOT_NOW", "DO_NOT_ASK_AGAIN"});
        expectSound(tablePath("crosspromo/LocTALLYVINE", language.table),
                    {"MORE_GAMES", "NEW", "INSTALL"});
    }
}

TEST(Tables, EnglishHasEveryKey) {
#define LISTED(key) GameKeys::key,
    // Expands the list of keys into their constants, so a key added there is tested here without
    // further work.
    QStringList keys{ZOO_GAME_KEYS(LISTED)};
#undef LISTED
    // The prefix is cut off because the check puts it back.
    expectSound(tablePath(gameTables, "EN"), keys.replaceInStrings("IDS_TR_", ""));
}

TEST(LetterCase, FollowsTheModeAndTheLanguage) {
    using enum LetterCase;
    // Turkish raises i to İ, where English gives I. Raising first letters leaves the others as
    // they are, so vITAL stays and fOUR becomes FOUR. A word after a line break is not raised:
    // three keeps its small t.
    const struct {
        const char* text;
        LetterCase mode;
        const char *code, *expected;
    } cases[] = {
        {"aB c", caseNo, "EN", "aB c"},
        {"ileri", caseUp, "EN", "ILERI"},
        {"ileri hayır", caseUp, "TR", "İLERİ HAYIR"},
        {"İYİ KIZ", caseLow, "TR", "iyi kız"},
        {"  élan  vITAL", caseUpFirst, "FR", "  Élan  vITAL"},
        {"one two\nthree  fOUR", caseUpFirstAll, "EN", "One Two\nthree  FOUR"},
    };
    for (const auto& [text, mode, code, expected] : cases)
        EXPECT_EQ(inCase(text, mode, code), expected);
}

} // namespace
} // namespace zoo
