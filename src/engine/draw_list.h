// A DrawList is a tree of nodes flattened into the leaves that show, back to front, each with all
// that decides its pixels. Two lists can be compared to find what must be repainted.
#pragma once

#include "engine/node.h"
#include "engine/picture_cache.h"

#include <optional>

namespace zoo {

class DrawList {
public:
    // `transform` takes the root's parent's units to pixels; what lies outside `area` is left out.
    // It takes over the pixels of `previous`, which can still be compared but no longer drawn.
    DrawList(const Node& root, const QTransform& transform, const QRect& area,
             DrawList* previous = nullptr);

    // The boxes in which it differs from an earlier list.
    std::vector<QRect> differences(const DrawList& earlier) const;

    // Paints what lies in `area` over the target, whose top left pixel is at `origin`. The nodes
    // must not have changed since the list was made.
    void draw(QImage& target, QPoint origin, const QRect& area) const;

private:
    // What a node inherits from the clips around it.
    struct Context {
        QTransform transform;
        QTransform resting;
        std::array<double, 4> color{1, 1, 1, 1}; // multipliers: red, green, blue, alpha
        QRect clip;
        std::shared_ptr<DrawList> mask;
    };

    struct Item {
        // Whether its pixels go to the screen as they are, without scaling or turning.
        bool isBlit() const;
        bool covers(const QRect& area) const;

        std::uint64_t id;
        std::size_t look; // a hash of everything else
        const Node* node; // draws itself if there is no raster
        std::optional<RasterKey> key;
        QImage raster;
        QTransform transform; // from the raster's pixels, or from the node's units
        QRect box;
        std::array<double, 4> color;
        std::shared_ptr<DrawList> mask;
        // The parts of a flat node, until they have been painted into its raster.
        std::shared_ptr<DrawList> parts;
        QRect partsExtent;
        double filterScale;
    };

    explicit DrawList(const QTransform& stageToPixels) : stageToPixels_(stageToPixels) {}

    void add(const Node& node, Context context);
    void addContents(const Node& node, const Context& context);
    void addLeaf(const Node& node, const Context& context);
    void addFlat(const Node& node, const Context& context);
    void addItem(Item item, const Context& context);
    bool applyMask(const Node& mask, Context& context) const;
    void dropCovered(const DrawList& previous, const QRect& area);
    void listMissing(const DrawList* previous, std::vector<Item*>& missing);
    void paintFlatItems();
    const Item* find(std::uint64_t id) const;
    std::size_t look() const;
    QRect extent() const;
    static void drawItem(QPainter& painter, const Item& item, QPoint origin, const QRect& area);
    static void drawThroughLayer(QPainter& painter, std::span<const Item> items, QPoint origin,
                                 const QRect& area);

    std::vector<Item> items_;
    QHash<std::uint64_t, std::size_t> indexOf_;
    QTransform stageToPixels_;
};

} // namespace zoo
