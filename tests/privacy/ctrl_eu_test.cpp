/*
 * Drives the popup layer with small scripts and checks what it shows, records and ends. A script
 * goes in through layer.parse or open, taps and counted frames move it on, and the outcome is read
 * back through variables, script paths and counters such as flowsEnded. A flow ends by goto=game
 * or, for a popup with no way on, by itself after a wait.
 */
#include "support/popup_test.h"

namespace zoo {
namespace {

using CtrlEUTest = PopupTest;

TEST_F(CtrlEUTest, TheBuiltInScriptEndsTheFlowWithoutAsking) {
    layer.parse(variables.defaultSettingsData());
    EXPECT_EQ(flowsEnded, 1);
    EXPECT_FALSE(layer.isOpen());
    EXPECT_EQ(variables.dicVal().size(), 7U);
    EXPECT_EQ(layer.btnMainConsent->scaleX(), 0);
}

TEST_F(CtrlEUTest, AnAnsweredScriptRunsItsTopLevelAndKeepsItsPopupsForTheConsentButton) {
    variables.setVal("int_agree", 1);
    // The space before the colon leaves bad without a name; the entries after it must still take
    // effect, as int_a shows.
    layer.parse("bad :'1', btnMainConsent.scaleX:'1', onStart:'int_a=1;', "
                "popup_group:{ popup_a:{}, popup_parents_flag:{ btn_ok:{} } }");
    EXPECT_FALSE(layer.isOpen());
    EXPECT_EQ(read("int_a"), "1");
    EXPECT_FALSE(variables.defaultSettingsData().contains("popup_group"));

    // Adding the button last puts it above the layer, so the tap has to bring the layer back to
    // the front. btn_ok exists just in popup_parents_flag, so finding it shows which popup the
    // button opens.
    root.addChild(layer.btnMainConsent).setPosition({300, 300});
    tap(*layer.btnMainConsent);
    EXPECT_TRUE(popup().find("btn_ok"));
    EXPECT_EQ(root.children().back().get(), &layer);
    EXPECT_EQ(read("int_from_menu"), "1");

    layer.gotoPopup("game");
    variables.setVal("int_fundingchoice", 1);
    tap(*layer.btnMainConsent);
    EXPECT_EQ(formsShown, 1);
    EXPECT_FALSE(layer.isOpen());
}

TEST_F(CtrlEUTest, PopupsKeepTheirProportionsOnAnyScreen) {
    stage.setScreenSize({1024, 768});
    layer.popupSize = 1.2;
    open("");
    EXPECT_DOUBLE_EQ(popup().scaleY(), 1.2);
    // The layout is 1280 wide. On 1024 scaleX has to be 1.5, since 1.5 * 1024 / 1280 = 1.2, the
    // same scale as the height.
    EXPECT_DOUBLE_EQ(popup().scaleX() * 1024 / 1280, 1.2);
}

TEST_F(CtrlEUTest, CommandsRunAtStartAtPressesAndEveryFrameUntilTheFlowEnds) {
    // goto=popup_b swaps the popup at once, so the next command in the same list can already move
    // btn_end. goto=game drops the rest of its list, which is why int_late is missing from the
    // saved keys.
    layer.parse("popup_group:{ popup_a:{ btn_go:{ x:'10', onStart:'int_x=btn_go.x;',"
                "   onPress:'goto=popup_b; btn_end.y=50;' } },"
                " popup_b:{ btn_end:{ onPress:'int_a=1; goto=game; int_late=1;' },"
                "   ctrl_watch:{ onEf:'int_y=btn_end.y;' } } }");
    EXPECT_EQ(read("int_x"), "10");
    tapOn("btn_go");
    EXPECT_FALSE(popup().find("btn_go"));
    frames(1);
    EXPECT_EQ(read("int_y"), "50");

    tapOn("btn_end");
    frames(1);
    EXPECT_EQ(flowsEnded, 1);
    EXPECT_EQ(read("int_y"), "50");
    // A hit on the stage itself at the centre means that no part of the popup still catches
    // presses there.
    EXPECT_EQ(&stage.pointer().targetAt({640, 384}), &stage);
    // The script has no save command, so ending the flow is what wrote these values.
    EXPECT_EQ(platform.stores.open("vynEU").get("level").toObject().keys().join(' '),
              "int_a int_callback int_x int_y");
}

TEST_F(CtrlEUTest, ABadParameterIsSkippedAndABadElementEndsThePopup) {
    const LoggedTraces traces;
    open("btn_a:{ nonsense:'1', x:'5' }, btn_a:{ onStart:'btn_a.x=9;' }, nokind:{}, btn_c:{}");
    // Child 0 belongs to the popup, then come the two btn_a. nokind stops the building, so btn_c
    // is missing. The second btn_a takes over the name, so its onStart moves itself and leaves the
    // first at 5.
    ASSERT_EQ(popup().numChildren(), 3);
    EXPECT_EQ(popup().children()[1]->x(), 5);
    EXPECT_EQ(popup().children()[2]->x(), 9);
    EXPECT_EQ(traces.lines.filter("no parameter in element 'btn_a'->nonsense").size(), 1);
}

TEST_F(CtrlEUTest, NothingIsLeftOverTheGameWhenAnOnStartLeavesThePopup) {
    open("ctrl_skip:{ onStart:'goto=game;' }, btn_late:{}");
    EXPECT_EQ(popup().numChildren(), 0);
}

TEST_F(CtrlEUTest, PathsReachOnlyWhatIsOffered) {
    open("btn_a:{ visible:'false' }, prtask_a:{}, agebtns9_a:{}");
    EXPECT_EQ(read("btn_a.visible"), "true");
    EXPECT_EQ(read("prtask_a.mc.nobody"), "null");
    EXPECT_EQ(read("btn_a.txt.tf.text"), "Accept");
    setNestedObj(popup().clip("btn_a"), u"txt.textSize", "20");
    EXPECT_EQ(read("btn_a.txt.textSize"), "20");

    // A missing clip reads as null when it ends the path, but a step beyond it fails.
    for (const char* word : {"btn_a.onStart", "btn_a.parent", "prtask_a.mc.nobody.x"})
        EXPECT_THROW(read(word), ScriptFailure) << word;
    for (const QStringView path : {u"txt.tf.x", u"bg.bmp.x", u"stage.alpha", u"frameS", u""})
        EXPECT_THROW(setNestedObj(popup().clip("btn_a"), path, 1), ScriptFailure);
    EXPECT_THROW(setNestedObj(popup().clip("agebtns9_a"), u"userAge", 30), ScriptFailure);
}

TEST_F(CtrlEUTest, APathCanSendAClipToAFrame) {
    Clip& button = root.addChild(stage.make("BtnConfigMc"));
    setNestedObj(button, u"menu.frameP", "3");
    frames(1);
    EXPECT_EQ(button.clip("menu").currentFrame(), 4);
    setNestedObj(button, u"menu.frameS", 2);
    frames(1);
    EXPECT_EQ(button.clip("menu").currentFrame(), 2);
    EXPECT_THROW(setNestedObj(button, u"menu.frameS", "noLabel"), ScriptFailure);
}

TEST_F(CtrlEUTest, OnlyAPopupThatLeadsNowhereClosesByItself) {
    // The bool tells whether the popup is still open after 400 frames. To stay, it needs a
    // goto=game that a tap can bring about: from a visible, uncovered button on screen, from a
    // link, or from an onEf waiting for something a tap can change. goto=privacy is no way on, and
    // writing btn_b.visible does not make btn_b an answer, whereas the sum, age pads and wheel
    // count by themselves.
    const std::pair<QString, bool> cases[] = {
        {"btn_a:{ onPress:'goto = game;' }", true},
        {"txt_a:{ text:'<a onPress=[goto=game;]>go</a>.' }", true},
        {"btn_a:{ onPress:'int_a=1; goto=privacy;' }", false},
        {"txt_a:{}, broken:{}, btn_a:{ onPress:'goto=game;' }", false},
        // A way on counts only where a tap could set it off.
        {"btn_a:{ onPress:'goto=game;' }, pic_c:{ defPic:'BmpBgHoney', x:'-700', y:'-200' }", true},
        {"btn_a:{ onEf:'if(btn_a.clicked==true)[goto=game;];' }", true},
        {"btn_a:{ x:'5000', y:'5000', onPress:'goto=game;' }", false},
        {"btn_a:{ onPress:'goto=game;', onStart:'btn_a.visible=false;' }", false},
        {"btn_a:{ onPress:'goto=game;' }, pic_c:{ defPic:'BmpBgHoney', x:'-400', y:'-200' }",
         false},
        {"ctrl_a:{ onEf:'if(int_a==1)[goto=game;];' }", false},
        // The way on may be anywhere, while a tap can still give an answer.
        {"btn_b:{}, ctrl_c:{ onEf:'if(btn_b.clicked==true)[goto=game;];' }", true},
        {"btn_b:{ x:'5000' }, ctrl_c:{ onEf:'if(btn_b.clicked==true)[goto=game;];' }", false},
        {"pic_b:{ defPic:'BmpBgHoney' }, ctrl_c:{ onEf:'if(1==pic_b.clicked)[goto=game;];' }",
         true},
        {"ctrl_b:{}, ctrl_c:{ onEf:'if(ctrl_b.clicked==true)[goto=game;];' }", false},
        {"vec_b:{ defPic:'VecBgBlue' }, ctrl_c:{ onEf:'if(vec_b.clicked==true)[goto=game;];' }",
         true},
        {"vec_b:{ defPic:'none' }, ctrl_c:{ onEf:'if(vec_b.clicked==true)[goto=game;];' }", false},
        {"btn_b:{ onPress:'int_a=1;' }, ctrl_c:{ onEf:'if(int_a==1)[goto=game;];' }", true},
        {"txt_b:{ text:'<a onPress=[int_a=1;]>Yes</a>.' }, "
         "ctrl_c:{ onEf:'if(int_a==1)[goto=game;];' }",
         true},
        {"btn_b:{ onStart:'btn_b.onPress=cmd_goto=game;' }", true},
        {"btn_p:{ onPress:' goto=privacy; ' }, btn_a:{ x:'5000', onPress:'goto=game;' }", false},
        {"txt_p:{ text:'<a onPress=[goto=privacy;]>Policy</a>.' }, "
         "ctrl_c:{ onEf:'if(int_a==1)[goto=game;];' }",
         false},
        {"btn_b:{}, ctrl_c:{ onEf:'btn_b.visible=true; if(int_a==1)[goto=game;];' }", false},
        {"prtask_a:{ onPress:'if(prtask_a.state==1)[btn_ok.visible=true;]' }, "
         "btn_ok:{ onStart:'btn_ok.visible=false;', onPress:'goto=game;' }",
         true},
        {"prtask_a:{ x:'5000' }, ctrl_c:{ onEf:'if(prtask_a.state==1)[goto=game;];' }", false},
        {"prtask_a:{}, ctrl_c:{ onEf:'if(int_a==1)[goto=game;];' }", true},
        {"agebtns9_a:{}, ctrl_c:{ onEf:'if(int_a==1)[goto=game;];' }", true},
        {"agebtns20_a:{}, ctrl_c:{ onEf:'if(int_a==1)[goto=game;];' }", true},
        {"scroll_a:{}, ctrl_c:{ onEf:'if(int_a==1)[goto=game;];' }", true},
    };
    for (const auto& [elements, stays] : cases) {
        layer.parse("popup_group:{ popup_a:{ " + elements + " } }");
        // Each popup must last 100 frames, and those with no way on must be gone 300 frames later.
        // The layer is reused, so parse has to start afresh whether or not the last popup closed.
        frames(100);
        EXPECT_TRUE(layer.isOpen());
        frames(300);
        EXPECT_EQ(layer.isOpen(), stays) << qPrintable(elements);
    }
}

} // namespace
} // namespace zoo
