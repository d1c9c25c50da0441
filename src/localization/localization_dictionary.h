// The texts of one language, by key, with a reserve for those that it lacks.
//
// A table is UTF-8 with a byte-order mark, and has one KEY=TEXT to a line, ended by CR LF. A
// backslash in a text is a line break. Lines that begin with "/" or a space are comments.
#pragma once

#include <QHash>
#include <QString>

#include <memory>

namespace zoo {

class LocalizationDictionary {
public:
    // Empty if neither this table nor the reserve has a text for the key.
    QString getTxt(const QString& key) const;

protected:
    static QString readTable(const QString& path);

    // Replaces the whole content.
    void parseAndFillDic(const QString& table);
    void setReserveDictionary(const QString& path);

private:
    QHash<QString, QString> texts_;
    std::unique_ptr<LocalizationDictionary> reserve_;
};

} // namespace zoo
