/*
 * Checks how text fields get their words: which language is chosen at the start, how a field
 * follows a later change, and how text is broken and shrunk to fit. A simulated device supplies
 * the stored choice and its own language, and the engine writes into fields on a bare stage. A
 * change takes two steps throughout: the choice is stored, and then the engine is told to load it.
 */
#include "crosspromo/localization/loc_tallyvine.h"
#include "localization/localization_gametitle.h"
#include "stagehand/headless_game.h"

namespace zoo {
namespace {

class Strings : public testing::Test {
protected:
    // The stage shares ownership of the field, so the reference outlives this call.
    TextField& newField(QSizeF size, int fontSize = 20) {
        auto& field = stage.addChild(std::make_shared<TextField>(stage));
        field.setWidth(size.width());
        field.setHeight(size.height());
        field.setFormat({.size = fontSize});
        return field;
    }
    void changeTo(const char* code) {
        StringEngine::storeChoice(device.platform().stores, code, {});
        strings.loadCookiesOrUseOSlangOrSetDefault();
    }

    SimulatedPlatform device;
    // The engine is built from the stage and the device, so it comes last and is destroyed first.
    Stage stage{gameLibrary()};
    LocalizationGAMETITLE strings{stage, device.platform()};
};

TEST_F(Strings, StartInTheStoredLanguageOrElseTheDevices) {
    // A stored code wins over the device's language, and an unknown one such as XX gives en_us. A
    // code that is no string, such as 7, counts as missing, and the flag beside it is ignored. The
    // flag only chooses among languages that share the code: es_ar counts with AR but not with FR.
    const struct {
        QJsonValue loc, flag;
        const char *device, *chosen;
    } cases[] = {
        {{}, {}, "de-CH", "de"},        {{}, {}, "en", "en_uk"},     {{}, {}, "ar", "ar"},
        {{}, {}, "xx", "en_us"},        {7, "es_ar", "ar", "ar"},    {"MX", {}, "de", "es_mx"},
        {"XX", {}, "de", "en_us"},      {"AR", {}, "de", "ar"},      {"AR", "es_ar", "de", "es_ar"},
        {"EN", "en_us", "de", "en_us"}, {"FR", "es_ar", "de", "fr"},
    };
    Store& store = device.platform().stores.open("localization");
    for (const auto& [loc, flag, language, chosen] : cases) {
        store.set("loc", loc);
        store.set("flag", flag);
        device.device().deviceFacts.language = language;
        strings.loadCookiesOrUseOSlangOrSetDefault();
        // A new store on the file shows that the choice was written to disk, not just held in
        // memory.
        const Store onDisk(device.dataFolder() + "/stores/localization.json");
        EXPECT_EQ(onDisk.get("flag").toString(), chosen);
    }
}

TEST_F(Strings, AFieldKeepsItsFirstKeyAndFollowsTheLanguage) {
    TextField& field = newField({400, 100});
    strings.locText(field, GameKeys::IDS_TR_PLAY, 1, true, LetterCase::caseUp);
    // This second key must have no effect: the texts below are all for the first.
    strings.locText(field, GameKeys::IDS_TR_NO);
    const std::tuple<const char*, const char*, int> cases[] = {
        {"SV", "SPELA", 19}, {"FR", "JOUER", 20}, {"EN", "PLAY", 21}};
    for (const auto& [code, text, size] : cases) {
        changeTo(code);
        EXPECT_EQ(field.text(), text);
        EXPECT_EQ(field.format().size, size);
        // The text's middle stays at 50, half the field's height of 100, whatever its size:
        // smaller text moves the field down.
        EXPECT_NEAR(field.y() + TextField::gutter + field.textHeight() / 2, 50, 0.01);
    }
}

TEST_F(Strings, AKeyWithoutTextShowsEnglishOrElseItself) {
    changeTo("DE");
    TextField& english = newField({400, 100});
    TextField& nothing = newField({400, 100});
    // German has no text for this key, so the English one appears.
    strings.locText(english, GameKeys::IDS_TR_BONUS);
    strings.locText(nothing, "NO_SUCH");
    EXPECT_EQ(english.text(), "bonus");
    EXPECT_EQ(nothing.text(), "!!!NO_SUCH!!!");
}

TEST_F(Strings, TextBreaksAtSpacesAndShrinksRatherThanSplitAWord) {
    const auto fitted = [&](const char* text, int maxLine, QSizeF box, double scaleY = 1) {
        TextField& field = newField(box);
        field.setScaleY(scaleY);
        strings.writeInArea(field, text, maxLine);
        EXPECT_LE(field.textWidth() + 5, box.width());
        EXPECT_LE(field.textHeight() + 5, field.height());
        return std::pair(field.text(), *field.format().size);
    };
    // With two lines allowed, the text breaks at the space and keeps size 20. With one line, or a
    // box only 30 high, it stays whole and shrinks. A single long word shrinks too, however many
    // lines are allowed.
    EXPECT_THAT(fitted("happy hippo", 2, {90, 100}), testing::Pair("happy\nhippo", 20));
    EXPECT_THAT(fitted("happy hippo", 1, {90, 100}), testing::Pair("happy hippo", testing::Lt(16)));
    EXPECT_THAT(fitted("happy hippo", 2, {90, 30}), testing::Pair("happy hippo", testing::Lt(16)));
    EXPECT_THAT(fitted("hippopotamus", 9, {90, 300}),
                testing::Pair("hippopotamus", testing::Lt(16)));
    // A field stretched more in height has to end up with smaller text in the same box.
    EXPECT_LT(fitted("hippopotamus", 1, {130, 100}, 1.25).second,
              fitted("hippopotamus", 1, {130, 100}, 1.1).second);
}

TEST_F(Strings, AHopelessFieldKeepsThePlainText) {
    // With the margin of 5 checked above, no text at all could fit here.
    TextField& field = newField({5, 5});
    strings.writeInArea(field, "no room", 3);
    EXPECT_EQ(field.text(), "no room");
}

TEST_F(Strings, FieldsThatHaveGoneAreLeftAlone) {
    {
        TextField caption(stage);
        TextField area(stage);
        strings.locText(caption, GameKeys::IDS_TR_PLAY);
        strings.writeInArea(area, "area");
    }
    // Both earlier fields were destroyed with their block, though the engine had been given them.
    // The change of language must pass them by and still reach this one.
    TextField& field = newField({400, 100});
    strings.locText(field, GameKeys::IDS_TR_YES);
    changeTo("DE");
    EXPECT_EQ(field.text(), "ja");
}

TEST_F(Strings, ThePromotionClientTakesUpTheGamesChoiceWhenItLooks) {
    LocTALLYVINE client(device.platform());
    int changes = 0;
    client.changeLangEvent = [&] { ++changes; };
    TextField& field = newField({400, 100});
    LocTALLYVINE::INS().lcTxt(field, LocTALLYVINE::IDS_TR_MORE_GAMES, 1, LetterCase::caseUp);

    StringEngine::storeChoice(device.platform().stores, "AR", "es_ar");
    // Storing a choice changes nothing by itself; the client has to load it, and then reports one
    // change.
    EXPECT_EQ(field.text(), "MORE GAMES");
    client.loadCookiesOrUseOSlangOrSetDefault();
    EXPECT_EQ(field.text(), "MÁS JUEGOS");
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace zoo
