// A store is a named set of values that outlives the process, kept as one JSON file. Changes wait
// in memory until the store is flushed or the game ends normally. No failure here stops the game.
#pragma once

#include <QJsonObject>
#include <QString>

#include <map>

namespace zoo {

class Store {
public:
    // A file that cannot be read is set aside under another name, and the store starts empty.
    explicit Store(QString path);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Undefined for a missing key, so that `get("levelNum").toInt(1)` gives a default.
    QJsonValue get(const QString& key) const { return values_.value(key); }
    bool has(const QString& key) const { return values_.contains(key); }
    QStringList keys() const { return values_.keys(); }

    void set(const QString& key, const QJsonValue& value) { values_.insert(key, value); }
    void remove(const QString& key) { values_.remove(key); }
    void clear() { values_ = {}; }

    // On failure, which is logged, the old file and the values in memory both stay.
    bool flush();

private:
    void setAside() const;

    QString path_;
    QJsonObject values_;
    QJsonObject onDisk_;
};

class Stores {
public:
    explicit Stores(QString folder) : folder_(std::move(folder)) {}
    ~Stores() { flushAll(); }

    // The same store for the same name, for as long as this object lives. Any name will do.
    Store& open(const QString& name);
    void flushAll();

private:
    QString folder_;
    std::map<QString, Store> open_;
};

} // namespace zoo
