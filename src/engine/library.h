// The Library holds every symbol of the scene files and the box of every picture they use. It
// reads and checks them all when it is made, so that a mistake shows at the start and not in the
// middle of a level. It never changes what it has handed out; many stages may share one.
#pragma once

#include "engine/symbol.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace zoo {

// Its text names the file and the line.
struct SceneError : std::runtime_error {
    explicit SceneError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class Library {
public:
    // Reads scenes/*.xml under `folder`; pictures are under art/. Throws SceneError.
    explicit Library(const QString& folder);
    ~Library();

    // Throws SceneError if there is none of that name.
    const Symbol& symbol(std::string_view name) const;

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};

} // namespace zoo
