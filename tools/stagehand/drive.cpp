/*
 * Lets another program play the headless game through lines of text. For each line drive() has
 * obey() carry out the command, then answers with the time, the screen and what has been heard,
 * opened or logged since the last answer. An unknown command is logged as an error and so shows up
 * in its own answer. The loop goes on after errors and throws only at the end.
 */
#include "stagehand/commands.h"

#include "engine/text_field.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <iostream>

namespace zoo {
namespace {

// Walks the tree depth first. A child without a name gets no entry and adds nothing to the path:
// if "a" holds a nameless clip that holds "b", the list has "a" and "a.b".
void listClips(const Clip& parent, const QString& prefix, QJsonArray& list) {
    for (const auto& child : parent.children()) {
        const Clip* clip = child->asClip();
        const QString path = prefix + QString::fromStdString(child->name());
        if (!child->name().empty()) {
            const QRect box = child->stageBounds().toRect();
            QJsonObject entry{{"path", path},
                              {"frame", clip ? clip->currentFrame() : 1},
                              {"visible", child->showing()},
                              {"button", clip && clip->buttonMode()},
                              {"box", QJsonArray{box.x(), box.y(), box.width(), box.height()}}};
            if (const auto* field = dynamic_cast<const TextField*>(child.get()))
                entry["text"] = field->text();
            list.append(entry);
        }
        if (clip)
            listClips(*clip, child->name().empty() ? prefix : path + '.', list);
    }
}

// Carries out one line; false if it is no command.
bool obey(HeadlessGame& game, const QString& line, QJsonObject& answer) {
    const QStringList words = line.simplified().split(' ');
    // Splitting an empty line still gives one empty word, so there is a first one, and it matches
    // no command.
    const QString& verb = words.first();
    std::vector<double> numbers;
    for (const QString& word : words.mid(1)) {
        bool valid = false;
        // The bound also drops "inf" and "nan", which convert as valid numbers, and keeps the
        // rounding for "wait" in range.
        if (const double number = word.toDouble(&valid); valid && std::abs(number) < 1e9)
            numbers.push_back(number);
    }
    const auto takes = [&](int count) {
        // Both counts are needed: "down 10 x" has enough words but only one number.
        return words.size() == count + 1 && std::ssize(numbers) == count;
    };

    if (verb == "down" && takes(2)) {
        game.down({numbers[0], numbers[1]});
    } else if (verb == "move" && takes(2)) {
        game.move({numbers[0], numbers[1]});
    } else if (verb == "up" && takes(2)) {
        game.up({numbers[0], numbers[1]});
    } else if (verb == "wait" && takes(1) && numbers[0] >= 0) {
        game.wait(Milliseconds(qRound64(numbers[0])));
    } else if (words == QStringList{"key", "back"} || words == QStringList{"key", "menu"}) {
        game.stage().keyDown(words[1] == "back" ? Key::back : Key::menu);
    } else if ((verb == "activate" || verb == "deactivate") && takes(0)) {
        game.stage().setActive(verb == "activate");
    } else if (verb == "shot" && words.size() > 1) {
        // Taken from the line itself, because the words have lost any double spaces in a file
        // name.
        if (const QString file = line.trimmed().mid(verb.size()).trimmed();
            !game.picture().save(file))
            logError("cannot write " + file);
    } else if (verb == "tree" && takes(0)) {
        QJsonArray clips;
        listClips(game.stage(), {}, clips);
        answer["clips"] = clips;
    } else {
        return false;
    }
    return true;
}

} // namespace

void drive(HeadlessGame& game, std::istream& in, std::ostream& out) {
    bool failed = false;
    // The exit is tested first, so no further line is read once the game has quit.
    for (std::string line; !game.device().device().exited && std::getline(in, line);) {
        QJsonObject answer;
        if (!obey(game, QString::fromStdString(line), answer))
            logError("not a command: " + QString::fromStdString(line));
        // Must come before the errors are moved into the answer, which empties the list.
        failed = failed || !game.errors.isEmpty();
        answer["ms"] = static_cast<qint64>(game.now().count());
        answer["label"] = QString::fromStdString(std::string(game.label()));
        answer["sounds"] = QJsonArray::fromStringList(game.takeSounds());
        answer["opened"] =
            QJsonArray::fromStringList(std::exchange(game.device().device().opened, {}));
        answer["errors"] = QJsonArray::fromStringList(std::exchange(game.errors, {}));
        // The flush matters, as the other side may wait for this answer before it sends more.
        out << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
    if (failed)
        throw std::runtime_error("there were errors");
}

} // namespace zoo
