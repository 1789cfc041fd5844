#pragma once

#include "platform/program_folder.h"

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

// The texts of the language in use. Like Qt's own translators, the choice holds for the whole process.

namespace radio {

enum class Language { English = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

/// Names a text of the language files. A bare number is an id of the section "OTHER".
struct TextId {
    enum Section { Other, Msg, Option, Dtmf };

    explicit constexpr TextId(int id, Section section = Other) : id(id), section(section) {}

    /// For runs of consecutive texts, such as the entries of a choice list.
    constexpr TextId operator+(int offset) const { return TextId(id + offset, section); }
    bool operator==(const TextId&) const = default;

    int id;
    Section section;
};

/// A text id with its English text beside it, so that the code reads as the program shows it. The text is for
/// the reader only: a test holds it to english.ini, and a long one may end in "…" after its first words.
consteval TextId T(int id, std::string_view /*english*/, TextId::Section section = TextId::Other)
{
    return TextId(id, section);
}

/// The name of a language's file in the folder "language", such as "english.ini".
QString LangFile(Language language);

/// Reads the language's file and uses its texts from now on.
void loadLanguage(const ProgramFolder& folder, Language language);

/// The language in use.
Language LangIndex();

/// The text; empty when the language file lacks it.
QString GetLangText(TextId text);

/// For the few ids that the language files may leave out on purpose.
std::optional<QString> findLangText(TextId text);

/// Told of every text that GetLangText does not find; tests make that a failure.
void setMissingTextHandler(std::function<void(TextId)> handler);

} // namespace radio
