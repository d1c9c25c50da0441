/*
 * Loads every language's table, picks one to start in, and keeps the registered fields in step
 * with it. changeLang() is the centre: it stores the choice, parses the table, sets the fields
 * again and tells the subclass. locText() and writeInArea() both register a field through enrol()
 * and end in fitInto(), which shrinks the text and centres it. They keep separate lists, since a
 * key can be looked up again while a given text cannot.
 */
#include "localization/string_engine.h"

#include "localization/text_fitting.h"

#include <cmath>

namespace zoo {
namespace {

constexpr const char* storeName = "localization";
constexpr const char* codeKey = "loc";
// Some languages share their code; this tells them apart.
constexpr const char* flagKey = "flag";

constexpr int mostLines = 999;
constexpr int sizeForNegative = 29;

// Points added to every fitted text.
int sizeAdditiveOf(const QString& shortCode) {
    if (shortCode == "SV")
        return -2;
    return shortCode == "FR" || shortCode == "PL" ? -1 : 0;
}

double middleOf(const TextField& field) { return field.y() + field.height() / 2; }

} // namespace

// Code and flag are stored together, since the code alone does not tell languages that share it
// apart.
void StringEngine::storeChoice(Stores& stores, const QString& shortCode, const QString& iconLabel) {
    Store& store = stores.open(storeName);
    store.set(codeKey, shortCode);
    store.set(flagKey, iconLabel);
    store.flush();
}

void StringEngine::loadTables(const QString& stem) {
    const auto pathOf = [&](const LanguageEntry& entry) {
        return platform_.files.assets + "/strings/" + stem + '_' + entry.table + ".txt";
    };
    for (const LanguageEntry& entry : languages)
        addLanguage(pathOf(entry), entry);
    // The reserve must be there before a language is chosen, since that choice already redraws
    // fields that may need it.
    setReserveDictionary(pathOf(languages[0]));
    loadCookiesOrUseOSlangOrSetDefault();
}

void StringEngine::addLanguage(const QString& txtFile, const LanguageEntry& entry) {
    languages_.push_back({readTable(txtFile), entry.iconLabel, entry.shortCode, entry.longName});
}

void StringEngine::loadCookiesOrUseOSlangOrSetDefault() {
    const Store& store = platform_.stores.open(storeName);
    const QString stored = store.get(codeKey).toString();
    // A flag counts only beside a stored code. Without one the device's language decides.
    const QString flag = stored.isEmpty() ? QString() : store.get(flagKey).toString();
    // Two letters are enough for the table of codes: "pt-br" becomes "PT".
    const QString code =
        (stored.isEmpty() ? platform_.device.facts().language : stored).left(2).toUpper();

    // Of those that share a code the last wins, so that an Arabic device does not get Argentina.
    const LocLanguage* chosen = &languages_.front();
    // The code "AR" alone passes es_ar and ends at ar. With the flag "es_ar" stored beside it, the
    // search stops at es_ar.
    for (const LocLanguage& language : languages_) {
        if (language.shortCode != code)
            continue;
        chosen = &language;
        if (language.iconLabel == flag)
            break;
    }
    changeLang(*chosen);
}

// The order matters: the redraw reads both the current language and the new texts, and
// languageChanged() comes last so that a subclass finds everything in place.
void StringEngine::changeLang(const LocLanguage& lang) {
    current_ = lang;
    storeChoice(platform_.stores, lang.shortCode, lang.iconLabel);
    parseAndFillDic(lang.strFile);
    redrawTextFieldsText();
    languageChanged();
}

// Registers the field if it is new, and gives the record to set it by.
StringEngine::Record StringEngine::enrol(std::vector<Entry>& list, TextField& tf, Record asked,
                                         bool keep) {
    // Fields that have gone are cleared out here, at the next registration, so the redraws have to
    // test each one themselves.
    std::erase_if(list, [](const Entry& entry) { return !entry.field; });
    for (const Entry& entry : list)
        if (entry.field.get() == &tf)
            return entry.record.value_or(asked);
    asked.fit.maxLine = std::clamp(asked.fit.maxLine, 1, mostLines);
    // An entry without a record still counts as registered, so a later call with `keep` does not
    // add one.
    list.push_back({&tf, keep ? std::optional(asked) : std::nullopt});
    return asked;
}

void StringEngine::locText(TextField& tf, const QString& dicKey, int maxLine, bool setY,
                           LetterCase toCase, bool toCenter) {
    // Before a language is chosen the call does nothing, and the field is not registered either.
    if (!current_)
        return;
    // The search starts one point above the field's own size, so a field of 20 tries 21 first. The
    // field's format must have a size.
    const Fit fit{std::trunc(middleOf(tf)), maxLine, *tf.format().size + 1, toCenter};
    showKey(tf, enrol(texts_, tf, {fit, dicKey, toCase}, setY));
}

void StringEngine::writeInArea(TextField& tf, const QString& str, int maxLine, int size,
                               bool toCenter, bool setY) {
    // -1 takes the field's own size, and any other negative number takes 29.
    const int largest = size == -1 ? *tf.format().size : size < 0 ? sizeForNegative : size;
    const Fit fit{middleOf(tf), maxLine, largest, toCenter};
    // Only the fit comes from the record. The text is the one given now, so an area can be
    // rewritten within its first limits.
    fitInto(tf, str, enrol(areas_, tf, {.fit = fit, .key = {}}, setY).fit);
}

void StringEngine::showKey(TextField& tf, const Record& record) const {
    QString text = getTxt(record.key);
    // A key without a text shows up on screen as "!!!key!!!" instead of leaving the field blank.
    if (text.isEmpty())
        text = "!!!" + record.key + "!!!";
    tf.setLanguage(current_->iconLabel);
    fitInto(tf, inCase(text, record.toCase, current_->shortCode), record.fit);
}

void StringEngine::fitInto(TextField& tf, const QString& text, const Fit& fit) const {
    const int size = shrinkToFit(tf, text, fit.maxLine, fit.size);
    // The correction comes after the fitting: a text that fits at 20 is set at 18 in Swedish. An
    // area may be written before any language is chosen, and then gets none.
    tf.setFormat({.size = size + (current_ ? sizeAdditiveOf(current_->shortCode) : 0)});
    // Centring reads the text's height, so it has to follow the final size.
    if (fit.toCenter)
        centreOn(tf, fit.centreLine);
}

// Leaves out the fields registered without a record, which keep their old text until they are
// given a new one.
void StringEngine::redrawTextFieldsText() {
    for (auto entry = texts_.rbegin(); entry != texts_.rend(); ++entry)
        if (entry->field && entry->record)
            showKey(*entry->field, *entry->record);
    redrawAreas();
}

void StringEngine::redrawAreas() {
    for (auto entry = areas_.rbegin(); entry != areas_.rend(); ++entry)
        if (entry->field && entry->record)
            fitInto(*entry->field, entry->field->text(), entry->record->fit);
}

// Drops the record as well, so the next writeInArea() on this field registers it with new limits.
// Its entry under locText(), if it has one, stays.
void StringEngine::forgetArea(const TextField& tf) {
    std::erase_if(areas_, [&](const Entry& entry) { return entry.field.get() == &tf; });
}

} // namespace zoo
