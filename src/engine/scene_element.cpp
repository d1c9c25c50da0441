/*
 * Parses an XML file into a tree of elements that remember where they stood, and turns their text
 * attributes into typed values. The tree is built by recursion in one pass, and a copy can then be
 * made with its parameters filled in. The typed getters look their attribute up through find and
 * hand bad values to fail, which throws with the element's own file and line. Failures to open or
 * parse the file are thrown by read, before a tree is handed out.
 */
#include "engine/scene_element.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zoo {
namespace {

constexpr QLatin1String argumentPrefix("with-");

// Expects the reader on a start tag and leaves it on the matching end tag. Each nested call uses
// up its child's end tag, so the next one that this loop meets is its own. Text before, between
// and after the children is joined into one string.
SceneElement readElement(QXmlStreamReader& xml, const QString& file) {
    SceneElement element;
    element.tag = xml.name().toString();
    element.file = file;
    element.line = static_cast<int>(xml.lineNumber());
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        element.attributes.emplace_back(attribute.name().toString(), attribute.value().toString());
    // An XML error also makes atEnd true, so each level of the recursion stops with what it has;
    // read looks for the error afterwards.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isStartElement())
            element.children.push_back(readElement(xml, file));
        else if (xml.isCharacters() && !xml.isWhitespace())
            element.text += xml.text();
    }
    return element;
}

// Replaces one argument after another in the order of their names, so a value may itself hold a
// later parameter: with a = "{b}" and b = "1", "{a}" becomes "1". Braces around an unknown name
// stay as they are.
void fill(QString& text, const SceneElement::Arguments& arguments) {
    if (text.contains('{'))
        for (const auto& [name, value] : arguments)
            text.replace('{' + name + '}', value);
}

void fill(SceneElement& element, const SceneElement::Arguments& arguments) {
    for (auto& attribute : element.attributes)
        fill(attribute.second, arguments);
    fill(element.text, arguments);
    for (SceneElement& child : element.children)
        fill(child, arguments);
}

// Finds whole words only. In "x scaleX", "scale" is found at 2 but refused because an X follows
// it, and the search goes on one character further.
bool listHas(QLatin1String list, const QString& name) {
    for (qsizetype at = list.indexOf(name); at >= 0; at = list.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        if ((at == 0 || list[at - 1] == u' ') && (end == list.size() || list[end] == u' '))
            return true;
    }
    return false;
}

} // namespace

SceneElement SceneElement::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SceneError(path + ": " + file.errorString());
    QXmlStreamReader xml(file.readAll());
    xml.readNextStartElement();
    SceneElement root = readElement(xml, path);
    // Must come before the tree is returned, as it may have been cut short by the error.
    if (xml.hasError())
        throw SceneError(
            QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()));
    return root;
}

SceneElement SceneElement::filledWith(const Arguments& arguments) const {
    SceneElement copy = *this;
    fill(copy, arguments);
    return copy;
}

void SceneElement::fail(const QString& problem) const {
    throw SceneError(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(problem));
}

void SceneElement::allowOnly(std::initializer_list<QLatin1String> lists) const {
    for (const auto& attribute : attributes) {
        // All arguments are looked up as the bare prefix, so a list with "with-" in it lets both
        // with-size and with-title pass.
        const QString name =
            attribute.first.startsWith(argumentPrefix) ? argumentPrefix : attribute.first;
        if (std::ranges::none_of(lists, [&](QLatin1String list) { return listHas(list, name); }))
            fail('<' + tag + "> has no attribute " + attribute.first);
    }
}

std::optional<QString> SceneElement::find(const char* name) const {
    for (const auto& [key, value] : attributes)
        if (key == QLatin1String(name))
            return value;
    return std::nullopt;
}

QString SceneElement::required(const char* name) const {
    const auto value = find(name);
    if (!value)
        fail('<' + tag + "> needs the attribute " + name);
    return *value;
}

std::string SceneElement::word(const char* name) const {
    return find(name).value_or(QString()).toStdString();
}

// The fallback stands in for a missing attribute only; a malformed value still fails.
double SceneElement::number(const char* name, std::optional<double> fallback) const {
    if (fallback && !find(name))
        return *fallback;
    bool valid = false;
    const double value = required(name).toDouble(&valid);
    // Written as a negation so that NaN, for which each comparison is false, is refused along with
    // values of a million or more.
    if (!valid || !(std::abs(value) < 1e6))
        fail(name + QStringLiteral(" is not a number: ") + required(name));
    return value;
}

// choice gives 0 both for "false" and for a missing attribute, so find has to be asked first for
// the fallback to count.
bool SceneElement::flag(const char* name, bool fallback) const {
    return find(name) ? choice(name, {"false", "true"}) == 1 : fallback;
}

QColor SceneElement::color(const char* name, const QColor& fallback) const {
    const auto value = find(name);
    if (!value)
        return fallback;
    const QColor parsed(*value);
    if (!parsed.isValid())
        fail(name + QStringLiteral(" is not a colour: ") + *value);
    return parsed;
}

// "3-5, 9, 12-" gives 3 to 5, 9 alone, and 12 without end. A span without a hyphen has one part,
// which is both first and last. Parts that are not numbers become 0 and are caught by the range
// check, as are "-5" and an empty list.
FrameSet SceneElement::frames(const char* name) const {
    const auto value = find(name);
    if (!value)
        return FrameSet::all();
    FrameSet set;
    for (const QString& span : value->split(',')) {
        const QStringList ends = span.trimmed().split('-');
        const int first = ends.first().toInt();
        const int last =
            ends.last().isEmpty() ? std::numeric_limits<int>::max() : ends.last().toInt();
        if (ends.size() > 2 || first < 1 || last < first)
            fail(name + QStringLiteral(" is not a list of frames: ") + *value);
        set.add(first, last);
    }
    return set;
}

int SceneElement::choice(const char* name, std::initializer_list<const char*> choices) const {
    const auto value = find(name);
    if (!value)
        return 0;
    const auto* found = std::ranges::find_if(
        choices, [&](const char* each) { return *value == QLatin1String(each); });
    if (found == choices.end())
        fail(name + QStringLiteral(" cannot be ") + *value);
    return static_cast<int>(found - choices.begin());
}

// Strips the prefix, so with-size="3" becomes size = 3, the form in which filledWith looks for
// {size}.
SceneElement::Arguments SceneElement::arguments() const {
    Arguments found;
    for (const auto& [name, value] : attributes)
        if (name.startsWith(argumentPrefix))
            found[name.mid(argumentPrefix.size())] = value;
    return found;
}

} // namespace zoo
