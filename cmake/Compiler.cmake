# How everything is compiled. zoo_common carries the flags; zoo_precompiled holds the one
# precompiled header that all of src/ and tools/ share.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_library(zoo_common INTERFACE)
target_include_directories(zoo_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zoo_common INTERFACE Qt6::Core Qt6::Gui Qt6::Network)
# GLib, which librsvg brings in, has a field called "signals".
target_compile_definitions(zoo_common INTERFACE QT_NO_KEYWORDS)
# Leaving fields out of a designated initialiser is how defaults are asked for.
target_compile_options(zoo_common INTERFACE
    -pthread -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
    # GCC 12 reports overlaps that cannot happen in std::string's own code.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
    # Without this, Clang refuses a precompiled header that ccache has kept.
    "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")

set(ZOO_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <unordered_map> <utility> <variant> <vector>
    <QByteArray> <QColor> <QDate> <QDir> <QFile> <QFont> <QHash> <QImage> <QJsonArray>
    <QJsonDocument> <QJsonObject> <QList> <QMap> <QPointF> <QRectF> <QString> <QStringList>
    <QTransform> <QUrl> <QVariant>)

set(ZOO_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/generated/empty.cpp)
file(CONFIGURE OUTPUT ${ZOO_EMPTY_SOURCE} CONTENT "")
add_library(zoo_precompiled OBJECT ${ZOO_EMPTY_SOURCE})
target_link_libraries(zoo_precompiled PRIVATE zoo_common)
target_precompile_headers(zoo_precompiled PRIVATE ${ZOO_PRECOMPILED_HEADERS})
