// The languages that every set of string tables comes in, in the order of the picker.
#pragma once

#include <QString>

namespace zoo {

struct LocLanguage {
    QString strFile;   // the whole text of its table
    QString iconLabel; // the label of its flag, and the one thing that tells it from all others
    QString shortCode; // matched against the device's language; some are shared
    QString longName;  // its name for itself
};

struct LanguageEntry {
    const char* table; // how the name of its table ends
    const char* iconLabel;
    const char* shortCode;
    const char* longName;
};

// The first is the default and the reserve.
inline constexpr LanguageEntry languages[] = {
    {"EN", "en_us", "EN", "english"},   {"UK", "en_uk", "EN", "english"},
    {"RU", "ru", "RU", "русский"},      {"FR", "fr", "FR", "français"},
    {"AR", "es_ar", "AR", "español"},   {"MX", "es_mx", "MX", "español"},
    {"BR", "br", "BR", "português"},    {"PT", "pt", "PT", "português"},
    {"NL", "nl", "NL", "nederlands"},   {"ZH", "zh", "ZH", "中文"},
    {"DE", "de", "DE", "deutsch"},      {"ES", "es", "ES", "español"},
    {"IT", "it", "IT", "italiano"},     {"JA", "ja", "JA", "日本語"},
    {"PL", "pl", "PL", "język polski"}, {"SV", "sv", "SV", "svenska"},
    {"TR", "tr", "TR", "türkçe"},       {"KO", "ko", "KO", "한국어"},
    {"ARA", "ar", "AR", "العربية"},     {"MS", "ms", "MS", "bahasa Melayu"},
    {"TH", "th", "TH", "ไทย"},          {"DA", "da", "DA", "dansk"},
    {"FI", "fi", "FI", "suomi"},        {"HU", "hu", "HU", "magyar"},
    {"NB", "nb", "NB", "norsk bokmål"}, {"HI", "hi", "HI", "हिन्दी, हिंदी"},
    {"CS", "cs", "CS", "čeština"},
};

} // namespace zoo
