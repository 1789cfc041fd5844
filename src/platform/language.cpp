#include "platform/language.h"

#include "platform/profile_file.h"

#include <array>

namespace radio {
namespace {

struct Texts {
    Language language = Language::English;
    ProfileFile file;
    QHash<std::pair<int, int>, std::optional<QString>> asked; // grids ask for the same few on every repaint
    std::function<void(TextId)> onMissing;
};

Texts& texts()
{
    static Texts instance;
    return instance;
}

} // namespace

QString LangFile(Language language)
{
    switch (language) {
    case Language::SimplifiedChinese:
        return "chinese.ini";
    case Language::TraditionalChinese:
        return "Tchinese.ini";
    case Language::English:
        break;
    }
    return "english.ini";
}

void loadLanguage(const ProgramFolder& folder, Language language)
{
    texts().language = language;
    texts().file = ProfileFile(folder.file("language/" + LangFile(language)));
    texts().asked.clear();
}

Language LangIndex()
{
    return texts().language;
}

std::optional<QString> findLangText(TextId text)
{
    static constexpr std::array<QStringView, 4> sections{u"OTHER", u"MSG", u"OPTION", u"DTMF"};
    const std::pair<int, int> key{text.section, text.id};
    auto known = texts().asked.find(key);
    if (known == texts().asked.end())
        known =
            texts().asked.insert(key, texts().file.value(sections[text.section], QString::number(text.id)));
    return *known;
}

QString GetLangText(TextId text)
{
    const std::optional<QString> found = findLangText(text);
    if (!found && texts().onMissing)
        texts().onMissing(text);
    return found.value_or(QString());
}

void setMissingTextHandler(std::function<void(TextId)> handler)
{
    texts().onMissing = std::move(handler);
}

} // namespace radio
