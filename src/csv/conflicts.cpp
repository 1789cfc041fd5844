/*
 * Finds rows that repeat a key, makes names unique and decides what becomes of a repeat. TakenKeys
 * maps a key to the rows that hold it, and its search for a free name leaves shortcuts behind that
 * hold only while those names stay taken. Conflicts logs a repeat, then stops the run for a number
 * or applies the user's one answer for names.
 */
#include "csv/conflicts.h"

#include "platform/numbers.h"

namespace radio::csv {
namespace {

constexpr TextId NumberRepeated = T(99007, "Repeated ID");
constexpr TextId NameRepeated = T(99008, "Repeated name");
constexpr TextId AskMakeUnique = T(99009, "Make repeated names unique by giving them a…");
constexpr TextId AskGoOn = T(99010, "Go on with the import? No ends it and changes…");
constexpr TextId RowPrefix = T(99012, "row ");

constexpr int MaxLogLines = 10000;
constexpr int MaxNameBytes = decltype(CHData::Name)::capacity;

} // namespace

int TakenKeys::firstRow(const QString& key) const
{
    const auto found = m_rows.constFind(key);
    return found == m_rows.cend() ? -1 : *found->begin();
}

void TakenKeys::remove(const QString& key, int row)
{
    // An unknown key gets an empty set here, which the check below takes out again, so no key
    // stays without rows and firstRow can read the first element.
    std::set<int>& rows = m_rows[key];
    rows.erase(row);
    if (rows.empty()) {
        m_rows.remove(key);
        // The key is free again, and a shortcut might lead past it.
        m_shortcuts.clear();
    }
}

TakenKeys::Candidate TakenKeys::following(Candidate candidate)
{
    auto& [text, counter] = candidate;
    const QString digits = QString::number(++counter);
    // Makes room when the counter gains a digit: "Home" becomes "Home0", then "Home1"; "Home9"
    // becomes "Home90", then "Home10".
    if (text.size() < digits.size() || !isNumeric(QStringView(text).last(digits.size())))
        text += u'0';
    // An overlong name loses its first character, so the counter at the end survives.
    if (IsStrTooLong(text, MaxNameBytes))
        text.remove(0, 1);
    text.chop(digits.size());
    text += digits;
    return candidate;
}

QString TakenKeys::GetImportUniqueName(const QString& name)
{
    std::vector<Candidate> tried;
    Candidate candidate = following({name, 0});
    while (m_rows.contains(candidate.first)) {
        tried.push_back(candidate);
        candidate = m_shortcuts.contains(candidate) ? m_shortcuts.value(candidate) : following(candidate);
    }
    // The next search for this name jumps straight to the form found now. That form is not entered
    // as taken here; until insert is called for it, the same name is returned again.
    for (const Candidate& taken : tried)
        m_shortcuts.insert(taken, candidate);
    return candidate.first;
}

Conflicts::Decision Conflicts::report(ConflictType type, CsvListKind kind, QStringView cell, int row,
                                      int otherRow)
{
    const bool isNumber = type == ConflictType::DuplicateNumber;
    const QString what = GetLangText(isNumber ? NumberRepeated : NameRepeated);
    if (m_log.size() < MaxLogLines) {
        // Rows 4 and 1 are logged as "(row 5,row 2)". One arg call fills all the places, so a "%1"
        // inside the cell stays as it is.
        m_log << QString("%1,%2:%3(%4%5,%4%6)")
                     .arg(what, listCaption(kind), cell, GetLangText(RowPrefix), QString::number(row + 1),
                          QString::number(otherRow + 1));
    }
    if (isNumber) {
        m_messenger.tell(what, Messenger::Severity::Warning);
        return Decision::Stop;
    }
    // Stop is remembered too, so a later repeated name does not ask again.
    if (!m_forNames)
        m_forNames = askAboutNames();
    return *m_forNames;
}

Conflicts::Decision Conflicts::askAboutNames()
{
    const auto agrees = [this](TextId question) {
        const QString text = GetLangText(NameRepeated) + "\r\n" + GetLangText(question);
        return m_messenger.ask(text, Messenger::Question::YesNo) == Messenger::Answer::Yes;
    };
    if (!agrees(AskGoOn))
        return Decision::Stop;
    return agrees(AskMakeUnique) ? Decision::MakeUnique : Decision::Keep;
}

} // namespace radio::csv
