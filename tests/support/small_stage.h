#pragma once

#include "engine/stage.h"
#include "platform/files.h"
#include "support/logged.h"

#include <QTemporaryDir>

namespace zoo {

// A folder of assets with one scene file and two pictures: "red", a square from (0, 0) to
// (100, 100), and "disc", half transparent and blue, of radius 50 about its pivot.
class SmallAssets {
public:
    explicit SmallAssets(const QByteArray& symbols) {
        const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")";
        writeFile(folder_.filePath("art/red.svg"),
                  svg + R"(0 0 100 100"><rect width="100" height="100" fill="#f00"/></svg>)");
        writeFile(folder_.filePath("art/disc.svg"),
                  svg + R"(-50 -50 100 100"><circle r="50" fill="#00f" opacity=".5"/></svg>)");
        writeFile(folder_.filePath("scenes/test.xml"), "<scene>\n" + symbols + "</scene>");
    }

    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// A stage that shows the symbol "root".
struct SmallStage {
    explicit SmallStage(const QByteArray& symbols) : assets(symbols) {}

    Clip& operator[](std::string_view path) const { return root.clip(path); }

    LoggedErrors errors;
    SmallAssets assets;
    Library library{assets.folder()};
    Stage stage{library};
    Clip& root = stage.addChild(stage.make("root"));
};

} // namespace zoo
