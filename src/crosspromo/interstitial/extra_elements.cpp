/*
 * Builds the texts and pictures that a template lists, in the order given, and adds them to the
 * holder. An element is made, posed against the frame and then given its filters; sizes and poses
 * are clamped on the way. One filter budget runs through the whole call, so early elements can use
 * up what later ones would need. Pictures start empty and are filled by the loader, perhaps much
 * later.
 */
#include "crosspromo/interstitial/extra_elements.h"

#include "crosspromo/utils/json_values.h"
#include "engine/text_field.h"

namespace zoo {
namespace {

constexpr int mostElements = 16;
constexpr int mostFilters = 4;
constexpr int longestText = 500;
constexpr double largestType = 300;
constexpr double longestSide = 2 * DEFAULT_MC_WIDTH;
// A filter costs by the area that it covers; all of them together get this much.
constexpr double filterBudget = 2.0 * DEFAULT_MC_WIDTH * DEFAULT_MC_HEIGHT;

struct PoseMember {
    const char* name;
    Property property;
    double limit;
};

// Each limit holds in both directions: a scaleX of -12 becomes -8, still mirrored, and a y of 4000
// becomes 2560.
constexpr PoseMember poseMembers[] = {
    {"x", Property::x, longestSide},        {"y", Property::y, longestSide},
    {"scaleX", Property::scaleX, 8},        {"scaleY", Property::scaleY, 8},
    {"rotation", Property::rotation, 3600}, {"alpha", Property::alpha, 1},
};

QSizeF sizeOf(const QJsonObject& element, QSizeF absent) {
    return {std::clamp(json::number(element["width"], absent.width()), 0.0, longestSide),
            std::clamp(json::number(element["height"], absent.height()), 0.0, longestSide)};
}

TextFormat formatOf(const QJsonObject& element) {
    // An absent flag stays apart from one given as false.
    const auto flag = [&](const char* name) {
        return element.contains(name) ? std::optional(json::flag(element[name])) : std::nullopt;
    };
    TextFormat format{
        .bold = flag("bold"), .italic = flag("italic"), .underline = flag("underline")};
    if (element["font"].isString())
        format.font = element["font"].toString().left(longestText);
    // Below 1 the size is left unset; 12.7 becomes 12 and 400 becomes 300.
    if (const double size = json::number(element["size"]); size >= 1)
        format.size = static_cast<int>(std::min(size, largestType));
    // With both names present, "color" is read last and wins.
    for (const char* name : {"textColor", "color"})
        if (element.contains(name))
            format.color = colorOf(element[name]);
    format.align = alignmentNamed(element["align"].toString());
    return format;
}

std::shared_ptr<Node> makeText(Stage& stage, const QJsonObject& element) {
    auto field = std::make_shared<TextField>(stage);
    const QSizeF size = sizeOf(element, {field->width(), field->height()});
    field->setWidth(size.width());
    field->setHeight(size.height());
    field->setWordWrap(json::flag(element["wordWrap"]));
    field->setFormat(formatOf(element));
    field->setText(json::text(element["text"]).left(longestText));
    return field;
}

std::optional<Filter> filterOf(const QJsonObject& given) {
    const bool glow = given["type"] == "glow";
    if (!glow && given["type"] != "shadow")
        return std::nullopt;
    return Filter{
        .color = colorOf(given["color"], glow ? 0xFF0000 : 0x000000),
        .alpha = json::number(given["alpha"], 1),
        .blurX = json::number(given["blurX"], glow ? 6 : 4),
        .blurY = json::number(given["blurY"], glow ? 6 : 4),
        .strength = json::number(given["strength"], glow ? 2 : 1),
        .quality = std::max(json::integer(given["quality"]), 1),
        .inner = json::flag(given["inner"]),
        .knockout = glow && json::flag(given["knockout"]),
        .distance = glow ? 0 : json::number(given["distance"], 4),
        .angle = json::number(given["angle"], 45),
    };
}

// Takes as many as the budget allows for an element of that size.
std::vector<Filter> filtersOf(const QJsonObject& element, QSizeF size, double& budget) {
    std::vector<Filter> filters;
    for (const QJsonValue description : element["filtersArr"].toArray()) {
        const auto filter = filterOf(description.toObject());
        if (!filter)
            continue;
        // The filter also paints round the element, so its reach counts on both sides. At a reach
        // of 10, an element of 1280 × 960 costs 1300 × 980 = 1,274,000 of the 2,457,600 there are,
        // and a second such filter no longer fits.
        const int margins = 2 * reachOf(*filter, 1);
        const double cost = (size.width() + margins) * (size.height() + margins);
        // The first filter that is too dear ends the list, even if a later one were cheaper. It is
        // not charged, so the next element may still use the rest.
        if (cost > budget || filters.size() == mostFilters)
            break;
        budget -= cost;
        filters.push_back(*filter);
    }
    return filters;
}

void pose(Node& node, const QJsonObject& element, const FrameTemplate& layout) {
    for (const auto& [name, property, limit] : poseMembers)
        node.set(property,
                 std::clamp(json::number(element[name], node.get(property)), -limit, limit));
    // x and y are offsets from a point given in percent of the frame: with a frame 1000 wide that
    // begins at 100, an xi of 50 and an x of 20 give 100 + 500 + 20 = 620.
    node.setPosition(node.position() + layout.pointAt(element["xi"], element["yi"]));
    node.setVisible(json::flag(element["visible"], true));
}

} // namespace

void addExtraElements(Clip& holder, const FrameTemplate& layout, PicLoader& pictures) {
    double budget = filterBudget;
    for (const QJsonValue description : layout.additional_elements) {
        const QJsonObject element = description.toObject();
        if (element["type"] == "txt") {
            Node& text = holder.addChild(makeText(holder.stage(), element));
            // Posed first, because the filters are charged by the ink box as transformed.
            pose(text, element, layout);
            text.setFilters(
                filtersOf(element, text.transform().mapRect(text.inkBox()).size(), budget));
        } else if (element["type"] == "bmp") {
            auto& picture = holder.addChild(std::make_shared<PromoPicture>(holder.stage()));
            const QSizeF size = sizeOf(element, {0, 0});
            pose(picture, element, layout);
            pictures.replaceBmd(picture, size, element["bmd"].toString());
            picture.setFilters(filtersOf(element, size, budget));
        }
        // Elements of other types add no child and do not count. Equality is enough because
        // children come one at a time and applyTemplate() empties the holder first.
        if (holder.numChildren() == mostElements)
            break;
    }
}

} // namespace zoo
