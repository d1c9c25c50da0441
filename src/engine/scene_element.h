// One element of a scene file, with typed access to its attributes. Every complaint is a SceneError
// that names the file and the line.
#pragma once

#include "engine/library.h"

#include <QStringList>

#include <initializer_list>
#include <optional>

namespace zoo {

struct SceneElement {
    using Arguments = std::map<QString, QString>;

    // The root element of the file.
    static SceneElement read(const QString& path);

    // A copy with each {parameter} in it and its children replaced.
    SceneElement filledWith(const Arguments& arguments) const;

    [[noreturn]] void fail(const QString& problem) const;
    // Catches misspelt attributes. Each list holds names between spaces; "with-" allows arguments.
    void allowOnly(std::initializer_list<QLatin1String> lists) const;

    std::optional<QString> find(const char* name) const;
    QString required(const char* name) const;
    std::string word(const char* name) const;
    double number(const char* name, std::optional<double> fallback = {}) const;
    bool flag(const char* name, bool fallback) const;
    QColor color(const char* name, const QColor& fallback) const;
    FrameSet frames(const char* name) const;
    // The index of the attribute's value among the choices; the first if it is left out.
    int choice(const char* name, std::initializer_list<const char*> choices) const;
    // Those attributes that begin with "with-".
    Arguments arguments() const;

    QString tag;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<SceneElement> children;
    QString text;
    QString file;
    int line = 0;
};

} // namespace zoo
