// The addresses of the promotion service.
#pragma once

#include "platform/percent_encode.h"

#include <QString>

#include <optional>

namespace zoo {

struct Path {
    // A request is this, a route and its parameters.
    QString url() const { return tallyvineURL + "index.php?r="; }
    // A banner's icon or background. The service names a picture in its folder, so the name is
    // made one segment of the address; none for a name that could only climb out of the folder.
    std::optional<QString> icon(const QString& id) const {
        if (id.isEmpty() || id == "." || id == "..")
            return std::nullopt;
        return tallyvineURL + "images/uploads/" + percentEncode(id);
    }

    QString tallyvineURL; // ends in "/"
};

} // namespace zoo
