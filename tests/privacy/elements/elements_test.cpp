/*
 * Plays through the popup elements a visitor can use: the sum, the age pads, the year wheel, links
 * in texts, and pictures. The tests open a popup from script text, act on it with taps, drags or
 * passing frames, and compare what is drawn with what a script would read through a path. Two
 * helpers answer the sum without knowing its numbers beforehand.
 */
#include "support/popup_test.h"

#include <QRegularExpression>

namespace zoo {
namespace {

class ElementsTest : public PopupTest {
protected:
    QString shown(std::string_view path) { return popup().field(path).text(); }

    // Taps the first of the six keys whose text matches prtask_a.result or, with false, does not.
    // FAIL ends just this helper, so the calling test runs on after it.
    void answerSum(bool rightly) {
        for (int i = 0; i < 6; ++i) {
            Clip& key = popup().clip("prtask_a.mc").clip("b", i);
            if ((key.field("txt").text() == read("prtask_a.result")) == rightly)
                return tap(key);
        }
        FAIL() << "no such answer is offered";
    }

    // Each run of non-digits is a gap, so "12 - 5" gives 12 at index 0 and 5 at index 1; an index
    // past the end gives 0.
    int numberInSum(int index) {
        static const QRegularExpression gaps("\\D+");
        return shown("prtask_a.mc.txt_task").split(gaps).value(index).toInt();
    }
};

TEST_F(ElementsTest, TheSumShownIsTheOneThatCounts) {
    for (int round = 0; round < 10; ++round) {
        open("prtask_a:{ version:'7' }");
        EXPECT_EQ(numberInSum(0) * numberInSum(1), read("prtask_a.result").toInt());
        open("prtask_a:{ version:'2', onPress:'int_seen=prtask_a.state;' }");
        EXPECT_EQ(numberInSum(0) - numberInSum(1), read("prtask_a.result").toInt());
        answerSum(true);
        EXPECT_EQ(read("int_seen"), "1");
    }
}

TEST_F(ElementsTest, AWrongAnswerBringsOneNewSum) {
    open("prtask_a:{ version:'2' }");
    // A tap on the sum itself is no answer and leaves state at -1. The first wrong key gives state
    // 2 and a new sum, the second gives state 3 and keeps the sum.
    tap(popup().field("prtask_a.mc.txt_task"));
    EXPECT_EQ(read("prtask_a.state"), "-1");

    const QString first = shown("prtask_a.mc.txt_task");
    answerSum(false);
    const QString second = shown("prtask_a.mc.txt_task");
    EXPECT_EQ(read("prtask_a.state"), "2");
    EXPECT_EQ(read("prtask_a.mc.txt_wrong.visible"), "true");
    EXPECT_NE(second, first);

    answerSum(false);
    EXPECT_EQ(read("prtask_a.state"), "3");
    EXPECT_EQ(shown("prtask_a.mc.txt_task"), second);
}

TEST_F(ElementsTest, AgePadsTakeAnAgeFromOneToNinetyNine) {
    struct Case {
        QString pad;
        QString keys;
        QString display;
        int age;
        bool red = false;
    };
    // The display takes two digits, so b9 after 07 is dropped; bb takes back the last digit, 42 to
    // 4. A lone 0 turns red and counts as no age.
    const Case cases[] = {
        {"agebtns9_a", "bb", "", 0},          {"agebtns9_a", "b0", "0", 0, true},
        {"agebtns9_a", "b0 b7 b9", "07", 7},  {"agebtns9_a", "b4 b2 bb", "4", 4},
        {"agebtns20_a", "b14 b1", "18+", 18}, {"agebtns20_a", "b19", "0", 0, true},
        {"agebtns20_a", "b19 bb", "", 0},
    };
    for (const auto& [pad, keys, display, age, red] : cases) {
        SCOPED_TRACE(qPrintable(pad + ' ' + keys));
        open(pad + ":{}");
        Clip& skin = popup().clip(pad.toStdString() + ".mc");
        for (const QString& key : keys.split(' '))
            tap(skin.clip(key.toStdString()));
        EXPECT_EQ(skin.field("txt_age").text(), display);
        EXPECT_EQ(skin.field("txt_age").format().color, QColor(red ? 0xFF0000 : 0xCBCBCB));
        EXPECT_EQ(read(pad + ".userAge").toInt(), age);
        EXPECT_EQ(read(pad + ".correctValue"), age > 0 ? "1" : "0");
    }
}

TEST_F(ElementsTest, TheWheelTurnsByItsArrowsAndStopsAtThisYear) {
    device.device().date = {2020, 1, 1};
    open("scroll_a:{ ageAdult:'3' }");
    EXPECT_EQ(shown("scroll_a.mc.txt"), "2017\n---\n2018\n");
    EXPECT_EQ(read("scroll_a.yearMoved"), "false");

    tapOn("scroll_a.mc.btnUp");
    frames(20);
    EXPECT_EQ(shown("scroll_a.mc.txt"), "2016\n2017\n2018\n");
    EXPECT_EQ(read("scroll_a.yearMoved"), "true");

    // The arrow stays held. After seven frames the middle line is 2018, so the age is 2020 - 2018
    // = 2; the eighth brings 2019, and 40 more leave the wheel resting on 2020 with nothing below
    // it.
    press(popup().clip("scroll_a.mc.btnDown").stageBounds().center());
    frames(7);
    EXPECT_EQ(read("scroll_a.userAge"), "2");
    frames(1);
    EXPECT_EQ(read("scroll_a.userAge"), "1");
    frames(40);
    EXPECT_EQ(shown("scroll_a.mc.txt"), "2019\n2020\n\n");
}

TEST_F(ElementsTest, TheWheelGathersADragFrameByFrame) {
    open("scroll_a:{}");
    press({640, 384});
    // The pointer moves once and then rests, yet its 5 pixels keep adding up frame by frame: 4
    // frames are too few for a step, 34 are enough. Moving above the press point turns the wheel
    // back.
    stage.pointer().move({640, 389});
    frames(4);
    EXPECT_EQ(read("scroll_a.userAge"), "18");
    frames(30);
    EXPECT_EQ(read("scroll_a.userAge"), "17");
    stage.pointer().move({640, 300});
    frames(5);
    EXPECT_EQ(read("scroll_a.userAge"), "18");
}

TEST_F(ElementsTest, OnlyTheWordsOfALinkRunItsCommands) {
    open("txt_a:{ width:'500', textSize:'30', onPress:'int_text=1;',"
         " text:'Read <a color=0xFF9715 underline=1 onPress=[goto=privacy;]>this</a> first' }");
    const TextField& field = popup().field("txt_a.tf");
    EXPECT_EQ(field.text(), "Read this first");
    // Characters 5 and 8 are the first and last of "this", 3 and 10 the nearest letters outside
    // it. opened is a running total, and the text's own onPress fires for all four taps.
    for (const auto& [character, opened] : {std::pair{3, 0}, {10, 0}, {5, 1}, {8, 2}}) {
        variables.setVal("int_text", 0);
        tap(field.toStage(field.charBoundaries(character)->center()));
        EXPECT_EQ(policiesShown, opened);
        EXPECT_EQ(read("int_text"), "1");
    }
}

TEST_F(ElementsTest, LinksThatCannotBePressedStillShow) {
    // A link needs both an onPress and text after its closing tag to get a button; unclosed or
    // stray tags stay in the text as written.
    const std::pair<QString, QString> cases[] = {
        {"a <a color=0x00FF00>b</a> c", "a b c"},
        {"a <a onPress=[int_a=1;]>b</a>", "a b"},
        {"a <a onPress=[int_a=1;]>b c", "a <a onPress=[int_a=1;]>b c"},
        {"</a> a <a b", "</a> a <a b"},
    };
    for (const auto& [text, expected] : cases) {
        open("txt_a:{ text:'" + text + "' }");
        EXPECT_EQ(shown("txt_a.tf"), expected);
        EXPECT_EQ(read("txt_a.btn"), "null");
    }
}

TEST_F(ElementsTest, PicturesRememberTheirSizeAndTakeATint) {
    // A size holds on either side of defPic, even when a second defPic swaps the picture. Green is
    // 0x97 / 255, about 0.59; the word red is not read as a full red, so that value is 0.
    open("pic_a:{ width:'200', defPic:'BmpFlagUp', color:'#FF9715' },"
         " vec_a:{ defPic:'VecBgHoney', height:'80', defPic:'VecBgBlue', color:'red' },"
         " vec_b:{ defPic:'VecBgHoney', defPic:'main' }, btn_a:{ textSize:'24' }");
    EXPECT_DOUBLE_EQ(popup().clip("pic_a").stageBounds().width(), 200);
    EXPECT_EQ(popup().clip("pic_a").get(Property::green), 0.59);
    EXPECT_DOUBLE_EQ(popup().clip("vec_a").stageBounds().height(), 80);
    EXPECT_EQ(popup().clip("vec_a").get(Property::red), 0);
    EXPECT_EQ(read("vec_b.width"), "0");

    const QRectF label = popup().clip("btn_a.txt").stageBounds();
    EXPECT_EQ(label.height(), 34);
    EXPECT_EQ(label.center(), popup().clip("btn_a.bg").stageBounds().center() - QPointF(0, 2));
}

} // namespace
} // namespace zoo
