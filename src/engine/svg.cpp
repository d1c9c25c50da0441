#include "engine/svg.h"

#include <QFile>

#include <librsvg/rsvg.h>

#include <memory>

namespace zoo {
namespace {

// The picture inside a document that puts it in place. librsvg fails on translucent groups when it
// is given a canvas that is turned or mirrored, but not when the document does the turning.
QByteArray placed(const QByteArray& picture, const QRectF& box, const QTransform& t) {
    const QString opening = QString::asprintf(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg"><g transform="matrix(%f %f %f %f %f %f)">)svg"
        R"svg(<svg x="%f" y="%f" width="%f" height="%f">)svg",
        t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy(), box.x(), box.y(), box.width(),
        box.height());
    return opening.toUtf8() + picture.mid(picture.indexOf("<svg")) + "</svg></g></svg>";
}

} // namespace

QRectF readViewBox(const QString& file) {
    // Every picture is looked at on each start, so read only its opening and skip the XML parser.
    constexpr qint64 opening = 1024;
    QFile svg(file);
    if (!svg.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    const QByteArray head = svg.read(opening);
    const QByteArray attribute = "viewBox=\"";
    const qsizetype at = head.indexOf(attribute);
    if (at < 0)
        return {};
    const qsizetype first = at + attribute.size();
    const QList<QByteArray> numbers =
        head.mid(first, head.indexOf('"', first) - first).replace(',', ' ').simplified().split(' ');
    if (numbers.size() != 4)
        return {};
    return {numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(),
            numbers[3].toDouble()};
}

QString drawSvg(const Artwork& art, const QTransform& transform, QImage& target) {
    QFile file(art.file);
    if (!file.open(QIODevice::ReadOnly))
        return art.file + ": " + file.errorString();
    const QByteArray source = placed(file.readAll(), art.box, transform);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(target.bits(), CAIRO_FORMAT_ARGB32, target.width(),
                                            target.height(), int(target.bytesPerLine())),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    const RsvgRectangle box{0, 0, double(target.width()), double(target.height())};

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.constData()),
                                  static_cast<gsize>(source.size()), &error),
        g_object_unref);
    if (handle)
        rsvg_handle_render_document(handle.get(), cairo.get(), &box, &error);
    cairo_surface_flush(surface.get());
    if (!error)
        return {};
    QString problem = art.file + ": " + QString::fromUtf8(error->message).trimmed();
    g_error_free(error);
    return problem;
}

} // namespace zoo
