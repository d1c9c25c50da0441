// What the game's strings and the promotion client's have in common: a set of tables, the choice
// among them, and the fields that show their texts.
//
// A field is registered the first time that it is given a text, and what was asked then holds for
// good: each change of language sets it again from that record. A field that has gone is forgotten.
// Every engine keeps its choice in the store "localization", so they all start in one language.
#pragma once

#include "engine/text_field.h"
#include "localization/languages.h"
#include "localization/letter_case.h"
#include "localization/localization_dictionary.h"
#include "platform/platform.h"

namespace zoo {

class StringEngine : public LocalizationDictionary {
public:
    // Makes that language the one that engines start in.
    static void storeChoice(Stores& stores, const QString& shortCode, const QString& iconLabel);

    explicit StringEngine(Platform& platform) : platform_(platform) {}
    virtual ~StringEngine() = default;

    // Changes to the stored language, or else the device's, or else the first.
    void loadCookiesOrUseOSlangOrSetDefault();

    // Shows a key's text. `setY` records the arguments; `toCenter` centres the text on the field's
    // box, from top to bottom.
    void locText(TextField& tf, const QString& dicKey, int maxLine = 3, bool setY = true,
                 LetterCase toCase = LetterCase::caseNo, bool toCenter = true);
    // Shows a given text, no larger than `size`, or than the field's own size for -1.
    void writeInArea(TextField& tf, const QString& str, int maxLine = 1, int size = -1,
                     bool toCenter = true, bool setY = true);

    // Sets every field of locText again, and then those of writeInArea.
    void redrawTextFieldsText();
    void redrawAreas();

protected:
    // Registers every language and starts in one. `stem` is the tables' path under strings/, up to
    // the "_" before the language.
    void loadTables(const QString& stem);
    void changeLang(const LocLanguage& lang);
    virtual void languageChanged() {}
    void forgetArea(const TextField& tf);

    const std::vector<LocLanguage>& registeredLanguages() const { return languages_; }
    const LocLanguage& currentLanguage() const { return *current_; }

private:
    struct Fit {
        double centreLine = 0;
        int maxLine = 1;
        int size = 0; // the largest to try
        bool toCenter = true;
    };
    struct Record {
        Fit fit;
        QString key;
        LetterCase toCase = LetterCase::caseNo;
    };
    struct Entry {
        Ref<TextField> field;
        std::optional<Record> record;
    };

    static Record enrol(std::vector<Entry>& list, TextField& tf, Record asked, bool keep);
    void addLanguage(const QString& txtFile, const LanguageEntry& entry);
    void fitInto(TextField& tf, const QString& text, const Fit& fit) const;
    void showKey(TextField& tf, const Record& record) const;

    Platform& platform_;
    std::vector<LocLanguage> languages_;
    std::optional<LocLanguage> current_;
    std::vector<Entry> texts_;
    std::vector<Entry> areas_;
};

} // namespace zoo
