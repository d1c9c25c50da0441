// The addresses of the promotion service.
#pragma once

#include <QString>

namespace zoo {

struct Path {
    // A request is this, a route and its parameters.
    QString url() const { return tallyvineURL + "index.php?r="; }
    // A banner's icon or background.
    QString icon(const QString& id) const { return tallyvineURL + "images/uploads/" + id; }

    QString tallyvineURL; // ends in "/"
};

} // namespace zoo
