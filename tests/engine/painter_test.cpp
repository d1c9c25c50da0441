/*
 * Checks what reaches the pixels. A Painter keeps its image from one paint to the next, repaints
 * what changed and returns that region, while the stage's snapshot gives the full picture to
 * compare with. The tests change clips in between and compare regions, whole images or single
 * pixels on a white page. The last two look at text fields, mostly through the boxes of their
 * characters.
 */
#include "engine/painter.h"
#include "engine/picture_cache.h"
#include "engine/text_field.h"
#include "support/small_stage.h"

namespace zoo {
namespace {

constexpr QSize screen(Stage::stageWidth, Stage::stageHeight);

TEST(Painter, RepaintsOnlyWhatChanged) {
    SmallStage s(R"(<symbol name="root">
        <place picture="red" x="900"/><place picture="disc" name="tool" x="100" y="100"/>
    </symbol>)");
    Painter painter(s.stage);
    painter.paint(screen);
    EXPECT_TRUE(painter.paint(screen).isEmpty());

    s["tool"].startDrag();
    s.stage.pointer().move({300, 400});
    // The disc is 100 across and centred on its position, so moving it from (100, 100) to (300,
    // 400) repaints the square it left, from 50 to 150 both ways, and the one it came to. The red
    // picture is in neither.
    EXPECT_EQ(painter.paint(screen), QRegion(50, 50, 100, 100) + QRect(250, 350, 100, 100));
}

TEST(Painter, PatchingGivesThePictureThatAFullRepaintWould) {
    SmallStage s(R"(<symbol name="root">
        <place picture="red" name="a" x="60" y="60"/>
        <place picture="disc" name="b" x="110" y="110" rotation="170"/>
        <place picture="disc" name="window" x="150" y="90"/>
        <rect name="c" x="90" y="50" width="90" height="90" fill="#0f0" mask="window"/>
        <text name="words" x="70" y="70" width="20" height="20">Zoo</text>
    </symbol>)");
    const std::function<void()> changes[] = {
        [&] { s.root.setChildIndex(s["a"], 3); },
        [&] { s["window"].setX(141); },
        [&] { s["a"].setTint(Qt::darkGray); },
        [&] { s["a"].setAlpha(0.4); },
        [&] { s["b"].setFilters({{.blurX = 12, .distance = 9}}); },
        [&] {
            s["b"].setPosition({120, 140});
        },
        [&] { s.root.field("words").setText("Rounds\nand round"); },
        [&] { s["c"].setMask(nullptr); },
        [&] { s["b"].removeFromParent(); },
    };
    Painter painter(s.stage);
    painter.paint(screen);
    for (const auto& change : changes) {
        const QImage before = painter.image().copy();
        change();
        painter.paint(screen);
        // A change that left the picture as it was would let the next check pass without testing
        // the patch. The changes add up, and a failure prints the index of its change, counted
        // from 0.
        EXPECT_FALSE(painter.image() == before) << &change - changes;
        EXPECT_TRUE(painter.image() == s.stage.snapshot()) << &change - changes;
    }
    EXPECT_EQ(s.errors.lines, QStringList());
}

TEST(Painter, MasksTintsAndShadowsReachThePixels) {
    SmallStage s(R"(<symbol name="root">
        <place picture="red" mask="window"/>
        <rect name="window" width="100" height="100" radius="50"/>
        <group y="300" flat="true">
          <place picture="red" mask="slit"/><area name="slit" width="10" height="100"/>
        </group>
        <rect x="200" width="100" height="100" fill="#fff" tint="#ff8000"/>
        <place picture="red" name="lifted" x="400"/>
    </symbol>)");
    // The shadow falls 20 straight down, so at y 110 it shows below the picture, which ends at
    // 100.
    s["lifted"].setFilters({{.distance = 20, .angle = 90}});
    const QImage picture = s.stage.snapshot();
    EXPECT_EQ(picture.pixelColor(50, 50), Qt::red);
    EXPECT_EQ(picture.pixelColor(4, 4), Qt::white);
    EXPECT_EQ(picture.pixelColor(5, 350), Qt::red);
    EXPECT_EQ(picture.pixelColor(15, 350), Qt::white);
    EXPECT_EQ(picture.pixelColor(250, 50), QColor(255, 128, 0));
    EXPECT_EQ(picture.pixelColor(450, 50), Qt::red);
    EXPECT_EQ(picture.pixelColor(450, 110), Qt::black);
}

TEST(Painter, ThePartsOfAFlatGroupDoNotShowThroughEachOther) {
    SmallStage s(R"(<symbol name="root">
        <group alpha="0.5" flat="true">
            <rect width="100" height="100" fill="#000"/><rect width="50" height="100" fill="#fff"/>
        </group>
    </symbol>)");
    const QImage picture = s.stage.snapshot();
    // The group is put together before it is faded. Were its parts faded one by one, the black
    // would darken the white here to about 191.
    EXPECT_EQ(picture.pixelColor(25, 50), Qt::white);
    EXPECT_NEAR(picture.pixelColor(75, 50).red(), 128, 2);
}

TEST(Painter, APictureIsRasterisedOnceInScreenPixelsAndTheCacheIsBounded) {
    SmallStage s(R"(<symbol name="root"><place picture="red" name="a"/></symbol>)");
    PictureCache& cache = s.stage.pictures();
    Painter painter(s.stage);
    zoomIn(s["a"], 1s);
    for (int frame = 0; frame < 40; ++frame) {
        s.stage.advance(33ms);
        // This is twice the stage's width but just its height, so the 100 by 100 picture takes 200
        // by 100 pixels of 4 bytes. That single copy has to serve every size of the zoom.
        painter.paint({2560, 768});
    }
    EXPECT_EQ(cache.bytesUsed(), 200 * 100 * 4);
    EXPECT_EQ(painter.image().pixelColor(199, 50), Qt::red);
    EXPECT_EQ(painter.image().pixelColor(200, 50), Qt::white);

    s["a"].setScale(8);
    // Forty widths ask for forty sizes of the enlarged picture, and the cache must still be within
    // its bound at the end.
    for (int width = 1200; width < 1240; ++width)
        painter.paint({width, 768});
    EXPECT_LE(cache.bytesUsed(), cache.bytesAllowed());
}

TEST(TextField, SpansHaveTheirOwnFormatAndBoxes) {
    SmallStage s(
        R"(<symbol name="root"><text name="t" width="600" height="80" size="20"/></symbol>)");
    TextField& field = s.root.field("t");
    field.setText("mm mm\nm");
    // This gives characters 3 and 4 size 40, twice the field's 20. Character 5 is the line break
    // and 6 the m on the second line.
    field.setFormat({.size = 40}, 3, 5);
    EXPECT_NEAR(field.charBoundaries(3)->width(), 2 * field.charBoundaries(0)->width(), 1);
    EXPECT_GE(field.charBoundaries(6)->top(), field.charBoundaries(0)->bottom() - 1);
    EXPECT_FALSE(field.charBoundaries(7));

    field.setText("لل");
    EXPECT_GT(field.charBoundaries(0)->left(), field.charBoundaries(1)->left()) << "right to left";
}

TEST(TextField, HtmlKeepsItsLinksAndLoadsNothing) {
    SmallStage s(R"(<symbol name="root"><text name="t" width="600" height="200"/></symbol>)");
    QImage green(50, 50, QImage::Format_RGB32);
    green.fill(Qt::green);
    const QString file = s.assets.folder() + "/green.png";
    // The picture has to exist, or its absence from the snapshot would prove nothing.
    ASSERT_TRUE(green.save(file));

    TextField& field = s.root.field("t");
    field.setHtmlText("<img width=50 height=50 src='" + file + "'><a href='there'>here</a>");
    EXPECT_EQ(s.stage.snapshot().pixelColor(25, 25), Qt::white);
    EXPECT_EQ(field.linkAt(field.charBoundaries(2)->center()), "there");
}

} // namespace
} // namespace zoo
