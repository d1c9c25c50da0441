// What the scene files describe, as plain data. A Symbol is a timeline; its Placements say which
// children live on which frames and how they move. docs/scenes.md gives the format.
#pragma once

#include "engine/pose.h"

#include <QRectF>
#include <QString>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace zoo {

struct Symbol;

// An SVG file and its box around the pivot.
struct Artwork {
    QString file;
    QRectF box;
};

// A box of plain colour or, without a valid fill, an invisible area.
struct ShapeLook {
    QSizeF size;
    QColor fill;
    double radius = 0;
};

struct TextLook {
    QSizeF size;
    QString text;
    int fontSize = 24;
    QColor color;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool bold = true;
    bool wrap = false;
};

class FrameSet {
public:
    void add(int first, int last) { spans_.emplace_back(first, last); }
    // Keeps only the frames that `other` has too.
    void intersect(const FrameSet& other);
    bool contains(int frame) const;

    static FrameSet all();

private:
    std::vector<std::pair<int, int>> spans_;
};

// The keys of one property, in frame order.
struct Track {
    struct Key {
        int frame;
        double value;
        Ease ease;
    };

    double valueAt(int frame) const;

    Property property;
    std::vector<Key> keys;
};

struct Placement {
    std::variant<const Symbol*, const Artwork*, ShapeLook, TextLook> content;
    std::string name;
    std::string mask; // a sibling's name
    FrameSet on = FrameSet::all();
    FrameSet shown = FrameSet::all();
    Pose pose;
    Pose restingPose; // the size and angle at which its pictures are rasterised
    std::vector<Track> tracks;
    int startFrame = 1;
    bool visible = true;
    bool pointable = true;
    bool bounded = true;
    bool flat = false;
};

struct Symbol {
    std::string name;
    std::string className;
    int frames = 1;
    bool plays = false;
    std::vector<Placement> placements; // back to front
    std::map<int, std::string> labels;
    FrameSet stops;
    std::map<int, int> loops; // from a frame to the one that follows it
};

} // namespace zoo
