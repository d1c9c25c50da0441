/*
 * Plays and steers timelines written as short scene texts and checks the frames, children and
 * scripts that result. Frames count from 1, and thirty pass in a second of stage time. Going to a
 * frame adds and removes children, then runs frame scripts, while clips and properties that code
 * has taken over are left alone. The last tests cover bounds and the scene format with its
 * parameters, includes and messages for mistakes.
 */
#include "engine/text_field.h"
#include "support/small_stage.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> names(const Clip& clip) {
    std::vector<std::string> found;
    for (const auto& child : clip.children())
        found.push_back(child->name());
    return found;
}

TEST(Timeline, PlaysThirtyFramesASecondAndObeysStopsAndLoops) {
    SmallStage s(R"(<symbol name="root">
        <group name="long" frames="100" play="true"/>
        <group name="wraps" frames="20" play="true"/>
        <group name="stops" frames="20" play="true"><stop frame="7"/></group>
        <group name="loops" frames="20" play="true"><loop frame="12" to="11"/></group>
        <group name="rests" frames="20"/>
    </symbol>)");
    s.stage.advance(1s);
    // A second is 30 steps: 1 + 30 = 31 here, and with 20 frames the next group wraps to 31 - 20 =
    // 11.
    EXPECT_EQ(s["long"].currentFrame(), 31);
    EXPECT_EQ(s["wraps"].currentFrame(), 11);
    EXPECT_EQ(s["stops"].currentFrame(), 7);
    EXPECT_EQ(s["loops"].currentFrame(), 11);
    EXPECT_EQ(s["rests"].currentFrame(), 1);
}

TEST(Timeline, GoingToAFrameChangesChildrenThenRunsTheirScriptsThenItsOwn) {
    SmallStage s(R"(<symbol name="root" class="Root" frames="3">
        <label name="later" frame="2"/>
        <group name="early" on="1"/>
        <group name="both" frames="5"/>
        <group name="late" class="Late" on="2-" frames="4"/>
    </symbol>)");
    Actor actor(s.stage);
    std::vector<std::string> log;
    actor.onFrame("Late", 1, [&] { log.emplace_back("child"); });
    // By the time the root's own script runs, early must have been taken off; a question mark in
    // the log would mean it was still there.
    actor.onFrame("Root", 2,
                  [&](Clip& root) { log.emplace_back(root.find("early") ? "?" : "own"); });
    s["both"].gotoAndStop(4);

    s.root.gotoAndStop("later");
    EXPECT_THAT(log, ElementsAre("child", "own"));
    EXPECT_EQ(s["both"].currentFrame(), 4);

    // Frame numbers out of range are held to the nearest frame: 99 becomes 4 here, and -3 below
    // becomes 1.
    s["late"].gotoAndStop(99);
    s.root.gotoAndPlay(2); // already there
    EXPECT_EQ(log.size(), 2U);
    EXPECT_TRUE(s.root.playing());
    EXPECT_EQ(s["late"].currentFrame(), 4);

    s.root.gotoAndStop(-3);
    EXPECT_EQ(s.root.currentLabel(), "");
    s.root.gotoAndStop(3);
    EXPECT_EQ(s.root.currentLabel(), "later");
    EXPECT_EQ(s["late"].currentFrame(), 1) << "it is made anew";
}

TEST(Timeline, AScriptMaySendItsParentOnAndSoEndItself) {
    SmallStage s(R"(<symbol name="root" frames="2">
        <group name="fill" class="Fill" frames="3" on="1"/>
    </symbol>)");
    Actor actor(s.stage);
    // Sending the parent on to frame 2 drops fill, which is on frame 1 alone, while its own
    // handler still runs. The Ref does not keep the clip alive and turns null once it is gone.
    actor.onFrame("Fill", lastFrame, [](Clip& fill) { fill.parent()->nextFrame(); });
    const Ref<Clip> fill = &s["fill"];
    fill->gotoAndStop(3);
    EXPECT_EQ(s.root.currentFrame(), 2);
    EXPECT_EQ(fill->currentFrame(), 3) << "it lasts until the handler is over";
    s.stage.advance(1ms);
    EXPECT_FALSE(fill);
}

TEST(Timeline, CodeOwnsWhatItAddsAndWhatItSets) {
    SmallStage s(R"(<symbol name="root" frames="11">
        <group name="keyed"><key frame="1" x="0" y="0"/><key frame="11" x="100" y="50"/></group>
        <group name="raised" on="1"/>
        <group name="taken" on="1"/>
        <group name="late" on="6"/>
    </symbol>)");
    s.root.addChild(std::make_shared<Clip>(s.stage)).setName("added");
    // Adding it again makes it the code's, so it stays past frame 1. Changing an index, as for
    // raised, does not, and raised goes.
    s.root.addChild(s["taken"].shared_from_this());
    s.root.setChildIndex(s["raised"], 99);
    s["keyed"].setX(7);

    s.root.gotoAndStop(6);
    EXPECT_THAT(names(s.root), ElementsAre("keyed", "late", "added", "taken"));
    // Frame 6 is half-way from 1 to 11, so y is 25. By its keys x would be 50, but it stays at the
    // 7 that code set.
    EXPECT_EQ(s["keyed"].position(), QPointF(7, 25));
}

TEST(Timeline, BoundsCountWhatIsHiddenButNotDecoration) {
    SmallStage s(R"(<symbol name="root">
        <group name="a" x="10" scale="2">
          <group><place picture="red" name="part" visible="false"/></group>
          <area x="-20" width="5" height="5"/>
          <place picture="red" x="900" bounded="false"/>
        </group>
        <area name="near" x="209" width="10" height="10"/>
        <area name="far" x="211" width="10" height="10"/>
    </symbol>)");
    // Doubled and moved by 10, the hidden picture runs from 10 to 210 and the area starts at 10 -
    // 40 = -30. The unbounded picture at 900 is left out.
    EXPECT_EQ(s["a"].stageBounds(), QRectF(-30, 0, 240, 200));
    EXPECT_TRUE(s["a.part"].overlaps(s["near"]));
    EXPECT_FALSE(s["a.part"].overlaps(s["far"]));
}

TEST(SceneFiles, ParametersAndIncludesReuseASymbol) {
    SmallStage s(R"(
      <symbol name="icon" params="art at=5">
        <place picture="{art}" name="face" x="{at}"/>
        <text name="txt" width="90" height="30">A {art}</text>
      </symbol>
      <symbol name="screen"><place symbol="icon" name="one" with-art="disc"/></symbol>
      <symbol name="root" frames="2"><include symbol="screen" on="2"/></symbol>)");
    EXPECT_EQ(s.root.find("one"), nullptr);
    s.root.nextFrame();
    // The parameter at falls back to 5, so the centred disc spans -45 to 55. The include puts the
    // screen's children straight into the root, hence one and not screen.one.
    EXPECT_EQ(s["one.face"].stageBounds(), QRectF(-45, -50, 100, 100));
    EXPECT_EQ(s.root.field("one.txt").text(), "A disc");
}

TEST(SceneFiles, AMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {R"(<place picture="absent"/>)", "absent.svg"},
        {R"(<place symbol="absent"/>)", "no symbol is called absent"},
        {R"(<place symbol="root"/>)", "contains itself"},
        {R"(<place picture="red" scal="2"/>)", "no attribute scal"},
        {R"(<place picture="red" x="left"/>)", "not a number"},
        {R"(<place picture="red" on="3-1"/>)", "not a list of frames"},
        {R"(<label name="end" frame="2"/>)", "no frame 2"},
        {R"(<group></place>)", "mismatch"},
    };
    for (const auto& [line, complaint] : mistakes) {
        const SmallAssets assets(QByteArray("<symbol name=\"root\">\n") + line + "\n</symbol>");
        EXPECT_THAT([&] { Library{assets.folder()}; },
                    testing::ThrowsMessage<SceneError>(
                        testing::AllOf(HasSubstr("test.xml:3: "), HasSubstr(complaint))));
    }
}

} // namespace
} // namespace zoo
