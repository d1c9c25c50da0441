/*
 * Reads the XML scenes of a folder and builds the symbols that are then looked up by name. Reader
 * first gathers every definition and then resolves those that can do without arguments; building
 * one resolves the symbols it uses in turn. Placements point to symbols and pictures that Reader
 * owns, so these stay in containers that never move their elements, and what symbol() returns
 * lives as long as the Library.
 */
#include "engine/library.h"

#include "engine/scene_element.h"
#include "engine/svg.h"

#include <QDir>

#include <algorithm>
#include <deque>
#include <set>

namespace zoo {
namespace {

using Arguments = SceneElement::Arguments;

constexpr QLatin1String poseNames("x y scale scaleX scaleY rotation alpha tint");
constexpr QLatin1String childNames("name on shown visible pointable mask bounded flat");

QLatin1String operator""_names(const char* text, std::size_t) { return QLatin1String(text); }

// The pose properties that an element names.
std::vector<std::pair<Property, double>> poseValues(const SceneElement& element) {
    // "scale" stands here twice to set both axes, and ahead of the single axes so that they can
    // override it in a pose: scale 2 with scaleX 3 gives 3 across and 2 down.
    static constexpr std::pair<const char*, Property> plain[] = {{"x", Property::x},
                                                                 {"y", Property::y},
                                                                 {"scale", Property::scaleX},
                                                                 {"scale", Property::scaleY},
                                                                 {"scaleX", Property::scaleX},
                                                                 {"scaleY", Property::scaleY},
                                                                 {"rotation", Property::rotation},
                                                                 {"alpha", Property::alpha}};
    std::vector<std::pair<Property, double>> values;
    for (const auto& [name, property] : plain)
        if (element.find(name))
            values.emplace_back(property, element.number(name));
    // Without a tint the colour is the invalid default and adds nothing; otherwise it becomes
    // three properties, which can move like the others.
    if (const QColor tint = element.color("tint", {}); tint.isValid())
        values.insert(values.end(), {{Property::red, tint.redF()},
                                     {Property::green, tint.greenF()},
                                     {Property::blue, tint.blueF()}});
    return values;
}

void addKey(Placement& placement, const SceneElement& key) {
    key.allowOnly({poseNames, "frame ease"_names});
    const int frame = static_cast<int>(key.number("frame"));
    // The position of the word becomes the Ease, so this list has to keep the order of the
    // enumerators.
    const auto ease = static_cast<Ease>(key.choice(
        "ease", {"linear", "in", "out", "inOut", "strongOut", "back", "bounce", "hold"}));
    for (const auto& [property, value] : poseValues(key)) {
        // A track begins with the first key that names its property and gets that key at once, so
        // no track is ever empty; restingPoseOf relies on this. A key leaves the tracks it does
        // not name alone.
        auto track = std::ranges::find(placement.tracks, property, &Track::property);
        if (track == placement.tracks.end())
            track = placement.tracks.insert(track, {property, {}});
        // Two keys may share a frame; only going back is refused.
        if (!track->keys.empty() && track->keys.back().frame > frame)
            key.fail("keys must come in the order of their frames");
        track->keys.push_back({frame, value, ease});
    }
}

// A child that grows and shrinks rests at its largest, unless that is only a brief swell past
// where it ends; one that turns rests where it ends.
Pose restingPoseOf(const Placement& placement) {
    constexpr double swell = 1.25;
    Pose rest = placement.pose;
    for (const Track& track : placement.tracks) {
        const double last = track.keys.back().value;
        // Compared by size but kept with its sign, so a mirrored child stays mirrored.
        const double largest = std::ranges::max(track.keys, {}, [](const Track::Key& key) {
                                   return std::abs(key.value);
                               }).value;
        const bool scales =
            track.property == Property::scaleX || track.property == Property::scaleY;
        // Scales of 0, 1.2, 1 rest at 1, as 1.2 is within 1 * 1.25; scales of 0, 1, 0 rest at 1,
        // the largest, rather than vanish.
        rest[track.property] =
            scales && std::abs(largest) > std::abs(last) * swell ? largest : last;
    }
    return rest;
}

QSizeF sizeOf(const SceneElement& element) {
    return {element.number("width"), element.number("height")};
}

TextLook textLookOf(const SceneElement& element) {
    // The words given to choice() below pick from these two arrays by position, so each list must
    // match its array.
    static constexpr Qt::AlignmentFlag across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag down[] = {Qt::AlignTop, Qt::AlignVCenter};
    return {.size = sizeOf(element),
            .text = element.text.trimmed(),
            .fontSize = static_cast<int>(element.number("size", 24)),
            .color = element.color("color", QColor(0x3b2417)),
            .align = across[element.choice("align", {"left", "center", "right"})] |
                     down[element.choice("valign", {"top", "middle"})],
            .bold = element.flag("bold", true),
            .wrap = element.flag("wrap", false)};
}

// The parameters that a symbol declares, with their defaults.
std::map<QString, std::optional<QString>> parametersOf(const SceneElement& symbol) {
    std::map<QString, std::optional<QString>> parameters;
    // "a b=1 c=" declares a with no default, b with 1 and c with an empty text. Spaces part the
    // entries, so a default cannot hold one, but it may hold a further "=".
    for (const QString& entry :
         symbol.find("params").value_or(QString()).simplified().split(' ', Qt::SkipEmptyParts))
        parameters[entry.section('=', 0, 0)] =
            entry.contains('=') ? std::optional(entry.section('=', 1)) : std::nullopt;
    return parameters;
}

} // namespace

class Library::Reader {
public:
    explicit Reader(const QString& folder) : artFolder_(folder + "/art/") {
        const QDir scenes(folder + "/scenes");
        // All files are read before any symbol is resolved, so a symbol may use one that is
        // defined in a later file.
        for (const QFileInfo& file : scenes.entryInfoList({"*.xml"}, QDir::Files, QDir::Name))
            for (SceneElement& element : SceneElement::read(file.filePath()).children)
                define(std::move(element));
        if (sources_.empty())
            throw SceneError("no scenes in " + scenes.path());

        // A symbol with a parameter that has no default is checked wherever it is used.
        for (const auto& [name, source] : sources_)
            if (std::ranges::all_of(parametersOf(source),
                                    [](const auto& entry) { return entry.second.has_value(); }))
                byName[name.toStdString()] = &resolve(name, {}, source);
        // These serve only the building. The symbols themselves are in symbols_, where byName and
        // the placements point.
        sources_.clear();
        made_.clear();
    }

    // The transparent comparison lets symbol() search with a string_view without making a string.
    std::map<std::string, const Symbol*, std::less<>> byName;

private:
    void define(SceneElement element) {
        if (element.tag != "symbol")
            element.fail("a scene holds only symbols");
        element.allowOnly({"name class frames play params"_names});
        const QString name = element.required("name");
        // Names are shared by all files, so a second definition is refused wherever it stands.
        if (const auto other = sources_.find(name); other != sources_.end())
            element.fail("the symbol " + name + " is already in " + other->second.file);
        sources_.emplace(name, std::move(element));
    }

    // The symbol of that name with its parameters filled in, made once for each set of arguments.
    const Symbol& resolve(const QString& name, Arguments arguments, const SceneElement& user) {
        const auto source = sources_.find(name);
        if (source == sources_.end())
            user.fail("no symbol is called " + name);
        const auto parameters = parametersOf(source->second);
        for (const auto& argument : arguments)
            if (!parameters.contains(argument.first))
                user.fail(name + " has no parameter " + argument.first);
        for (const auto& [parameter, fallback] : parameters) {
            if (!fallback && !arguments.contains(parameter))
                user.fail(name + " needs with-" + parameter);
            // Defaults are filled in before the lookup, so leaving out a parameter and passing its
            // default value lead to the same symbol.
            arguments.try_emplace(parameter, fallback.value_or(QString()));
        }

        // This reference outlasts the entries that nested calls add, because a map does not move
        // its elements. It stays null until the symbol is complete.
        const Symbol*& symbol = made_[{name, arguments}];
        if (!symbol) {
            // The name alone counts here, so a symbol may not contain itself with other arguments
            // either. Without this check the building would never end.
            if (!underWay_.insert(name).second)
                user.fail("the symbol " + name + " contains itself");
            // With the defaults added, no arguments means no parameters, and the source can be
            // used without a filled copy.
            Symbol& made = arguments.empty() ? build(source->second)
                                             : build(source->second.filledWith(arguments));
            made.name = name.toStdString();
            symbol = &made;
            underWay_.erase(name);
        }
        return *symbol;
    }

    Symbol& build(const SceneElement& element) {
        // Building the children may add more symbols; a deque keeps this reference valid
        // meanwhile, where a vector would not.
        Symbol& symbol = symbols_.emplace_back();
        symbol.className = element.word("class");
        // Must be set before the children are added, as addTo checks their frames against it.
        symbol.frames = std::max(1, static_cast<int>(element.number("frames", 1)));
        symbol.plays = element.flag("play", false);
        for (const SceneElement& child : element.children)
            if (child.tag != "key" || element.tag != "group") // a group's keys move the group
                addTo(symbol, child);
        // Checked once all children are there, so a mask may be named before the child it refers
        // to, and that child may come from an include.
        for (const Placement& placement : symbol.placements)
            if (!placement.mask.empty() &&
                std::ranges::count(symbol.placements, placement.mask, &Placement::name) == 0)
                element.fail("no child here is called " + QString::fromStdString(placement.mask));
        symbol.placements.shrink_to_fit();
        return symbol;
    }

    void addTo(Symbol& symbol, const SceneElement& child) {
        // Frames count from 1 to the symbol's last; labels and both ends of a loop must lie in
        // that range.
        const auto frameIn = [&](const char* attribute) {
            const int frame = static_cast<int>(child.number(attribute));
            if (frame < 1 || frame > symbol.frames)
                child.fail(QStringLiteral("the symbol has no frame %1").arg(frame));
            return frame;
        };
        if (child.tag == "label") {
            symbol.labels[frameIn("frame")] = child.required("name").toStdString();
        } else if (child.tag == "loop") {
            symbol.loops[frameIn("frame")] = frameIn("to");
        } else if (child.tag == "stop") {
            // Called only to insist on the attribute; the value is read in the next step.
            child.required("frame");
            const FrameSet stops = child.frames("frame");
            // Only frames that exist are added: in a symbol of 10 frames, stops from 8 to 12
            // become 8, 9 and 10.
            for (int frame = 1; frame <= symbol.frames; ++frame)
                if (stops.contains(frame))
                    symbol.stops.add(frame, frame);
        } else if (child.tag == "include") {
            child.allowOnly({"symbol on with-"_names});
            // Each placement is copied, because the included symbol is shared and narrowing `on`
            // must not change it for its other users. Its labels, loops and stops are not taken
            // over.
            for (Placement placement :
                 resolve(child.required("symbol"), child.arguments(), child).placements) {
                placement.on.intersect(child.frames("on"));
                symbol.placements.push_back(std::move(placement));
            }
        } else {
            symbol.placements.push_back(place(child));
        }
    }

    Placement place(const SceneElement& element) {
        Placement placement;
        // For a group this also builds the symbol from its children; the loop further down then
        // picks out its keys.
        placement.content = contentOf(element);
        placement.name = element.word("name");
        placement.mask = element.word("mask");
        placement.on = element.frames("on");
        placement.shown = element.frames("shown");
        placement.startFrame = static_cast<int>(element.number("frame", 1));
        placement.visible = element.flag("visible", true);
        placement.pointable = element.flag("pointable", true);
        placement.bounded = element.flag("bounded", true);
        placement.flat = element.flag("flat", false);
        for (const auto& [property, value] : poseValues(element))
            placement.pose[property] = value;
        for (const SceneElement& child : element.children) {
            if (child.tag == "key")
                addKey(placement, child);
            else if (element.tag != "group")
                child.fail('<' + element.tag + "> holds only keys");
        }
        // Has to follow the loop, since it reads both the pose and the finished tracks.
        placement.restingPose = restingPoseOf(placement);

        // Code treats all that has a name as a clip, so a named picture or box is wrapped in one.
        const bool isLeaf = std::holds_alternative<const Artwork*>(placement.content) ||
                            std::holds_alternative<ShapeLook>(placement.content);
        // Only the content moves into the wrapper; the name, the pose and the tracks stay on this
        // placement. Text is left as it is.
        if (isLeaf && !placement.name.empty()) {
            Symbol& wrapper = symbols_.emplace_back();
            wrapper.placements.emplace_back().content = placement.content;
            placement.content = &wrapper;
        }
        return placement;
    }

    decltype(Placement::content) contentOf(const SceneElement& element) {
        // Every tag accepts the attributes of poses and children, plus its own.
        const auto allow = [&](QLatin1String own) {
            element.allowOnly({poseNames, childNames, own});
        };
        // Tested ahead of the other kind of place, which then insists on a symbol.
        if (element.tag == "place" && element.find("picture")) {
            allow("picture"_names);
            return &artwork(element);
        }
        if (element.tag == "place") {
            allow("symbol frame with-"_names);
            return &resolve(element.required("symbol"), element.arguments(), element);
        }
        if (element.tag == "group") {
            allow("frames play class frame"_names);
            // A group has no name to share it by, so each one is built as a symbol of its own,
            // whereas resolve() reuses what it has made.
            return &build(element);
        }
        if (element.tag == "area") {
            allow("width height"_names);
            // The invalid colour makes the area invisible while it keeps its size.
            return ShapeLook{sizeOf(element), {}, 0};
        }
        if (element.tag == "rect") {
            allow("width height fill radius"_names);
            return ShapeLook{sizeOf(element), element.color("fill", Qt::black),
                             element.number("radius", 0)};
        }
        if (element.tag == "text") {
            allow("width height size color align valign bold wrap"_names);
            return textLookOf(element);
        }
        element.fail('<' + element.tag + "> does not belong here");
    }

    const Artwork& artwork(const SceneElement& element) {
        const QString name = element.required("picture");
        // Creates an empty entry the first time, and the empty file name tells that the picture is
        // still to be read. Later uses get the same Artwork without opening the file again; its
        // address must hold, as placements keep it.
        Artwork& art = artworks_[name];
        if (art.file.isEmpty()) {
            art.file = artFolder_ + name + ".svg";
            art.box = readViewBox(art.file);
            if (art.box.isEmpty())
                element.fail("the picture " + art.file + " is missing or has no viewBox");
        }
        return art;
    }

    QString artFolder_;
    std::map<QString, SceneElement> sources_;
    // By name and complete arguments, defaults included.
    std::map<std::pair<QString, Arguments>, const Symbol*> made_;
    // The names being built at the moment, from the outermost symbol inwards.
    std::set<QString> underWay_;
    std::deque<Symbol> symbols_;
    std::map<QString, Artwork> artworks_;
};

Library::Library(const QString& folder) : reader_(std::make_unique<Reader>(folder)) {}

// Defined here because destroying the Reader needs its full definition.
Library::~Library() = default;

const Symbol& Library::symbol(std::string_view name) const {
    // Finds only what byName holds: a symbol with a parameter that lacks a default cannot be asked
    // for here, though scenes can place it.
    const auto found = reader_->byName.find(name);
    if (found == reader_->byName.end())
        throw SceneError("no symbol is called " + QString::fromStdString(std::string(name)));
    return *found->second;
}

} // namespace zoo
