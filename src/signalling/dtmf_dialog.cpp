/*
 * Edits working copies of the DTMF settings and the ID list, m_settings and m_ids, and writes both
 * to the live data only in store(). The constructor builds the controls around references and
 * lambdas into these members, and load() then assigns into the same members, so the bindings stay
 * good. Each code box notes itself as m_currentCode when it gets the focus, and a special call is
 * written to the code noted last. Texts for codes and the repair of values come from the DTMF
 * rules.
 */
#include "signalling/dtmf_dialog.h"

#include "forms/choices.h"
#include "forms/edit_grid.h"
#include "model/call_texts.h"
#include "signalling/common_rules.h"
#include "signalling/dtmf_rules.h"
#include "signalling/dtmf_special_dialog.h"

namespace radio {

namespace {

constexpr TextId IDListTitle = T(1601, "DTMF ID List");
constexpr TextId CodesTitle = T(1602, "DTMF Codes");
constexpr TextId CodesHint = T(1603, "Characters: 0-9, A-D, * and #");
constexpr TextId Milliseconds = T(1780, " ms");
constexpr TextId DCodePauseUnit = T(1781, " s");
constexpr TextId KillEqualsStun = T(3001, "The remote kill code and the remote stun code…");

constexpr int CodeLength = decltype(DTMFEncInfoData::Code)::capacity;
constexpr int KillCodeLength = 14;
constexpr int NameLength = decltype(DTMFDecodeData::Name)::capacity;
constexpr int LongestDCodePause = 16;
constexpr int TenthsPerSecond = 10;

// The place in the table is what Speed stores: Speed 2 shows as 200 ms. The table needs one time
// for each speed up to LastDTMFSpeed.
Choices transmitTimes()
{
    constexpr std::array<int, LastDTMFSpeed + 1> times{50, 100, 200, 300, 500};
    return choicesOf(0, LastDTMFSpeed, [&](int speed) -> QString {
        return QString::number(times[speed]) + GetLangText(Milliseconds);
    });
}

Choices letterKeys()
{
    return choicesOf(DTMFKeyA, DTMFKeyHash, dtmfKeyText);
}

} // namespace

FrmDTMF::FrmDTMF(Workspace& workspace, QWidget* parent)
    : SignallingDialog("FrmDTMF", "DTMF", "FrmDTMFSetting", workspace, parent)
{
    Section& columns = body().row();
    Section& left = columns.column();
    addSettings(left);
    addControlCodes(left);
    addCodes(columns.group(CodesTitle));
    addIDList(columns.group(IDListTitle));
}

void FrmDTMF::addSettings(Section& column)
{
    DTMFData& s = m_settings;
    column.choice(T(1741, "Transmit Time"), "DTMF Transmitting Time", s.Speed, transmitTimes());
    // The codes already typed may contain the old interval character, so a new one is carried into
    // them at once.
    column.choice(T(1604, "Interval Character"), "DTMF Interval Character", s.InterCode, letterKeys())
        .onChange([&s] { applyIntervalCharacter(s); });
    // Off is kept as NoGroupCode, 255, well clear of the key codes 10 to 15 that the letter keys
    // store.
    column.choice(T(1605, "Group Code"), "Group Code", s.GroupCode,
                  byPosition(listOf({SignallingOff}), NoGroupCode) + letterKeys());
    column.choice(T(1607, "First Digit Time (ms)"), "First Digit Time", s.EncodeDelay,
                  tensOfMilliseconds(0, LongestDTMFTime));
    column.choice(T(1608, "Pretime (ms)"), "Pretime", s.TM, tensOfMilliseconds(1, LongestDTMFTime));
    column.choice(T(1609, "Auto Reset Time (s)"), "Auto Reset Time", s.DECTM,
                  tenthsOfSecond(0, LongestDTMFTime));
    column.choice(T(1610, "Time Lapse After Encode (ms)"), "Time lapse after encode", s.ENDTM,
                  tensOfMilliseconds(1, LongestDTMFTime));
    // The pauses on offer depend on the auto reset time, so they come from a lambda and not from a
    // fixed list. DECTM counts tenths of a second and the division drops the rest: 75 gives 7.
    column.choice(T(1611, "PTT ID Pause (s)"), "PTT ID Pause Time", s.LOCKOUTTM,
                  [&s] { return pttIDPauses(s.DECTM / TenthsPerSecond); });
    column.choice(T(1615, "D Code Pause"), "D Code Pause", s.D_Code,
                  listOf({SignallingOff}) + numbers(1, LongestDCodePause, {.unit = DCodePauseUnit}));
    column.check(T(1612, "Side Tone"), "Side Tone", s.Beep);
    column.check(T(1614, "PTT ID"), "PTT ID", s.PTTID);
}

void FrmDTMF::addControlCodes(Section& column)
{
    addCode(column, T(60302, "PTT ID Start", TextId::Option), "PTT ID Starting", m_settings.EncStart,
            CodeLength);
    addCode(column, T(60303, "PTT ID End", TextId::Option), "PTT ID Ending", m_settings.EncEnd, CodeLength);
    // This field is kept because store() points to it when the kill and stun codes are the same.
    m_killField = &addCode(column, T(60069, "Remote Kill", TextId::Option), "Remotely Kill", m_settings.Kill,
                           KillCodeLength);
    addCode(column, T(60093, "Remote Stun", TextId::Option), "Remotely Stun", m_settings.Stun,
            KillCodeLength);
}

void FrmDTMF::addCodes(Section& group)
{
    // The loop holds references into m_settings, not copies, because addCode() binds each box to
    // the record it is given. The first record is M1.
    for (int number = 1; DTMFEncInfoData & code : m_settings.EncInfo) {
        const QString name = QString("M%1").arg(number++);
        addCode(group, name, "DTMF Encode", code, CodeLength).named(name);
    }
    group.note(CodesHint);
    // The result goes to the code whose box had the focus last, so the button depends on that box.
    group.button(T(3003, "Special Call…"), "Special Call", [this] { makeSpecialCall(); }).enabledWhen([this] {
        return takesSpecialCall();
    });
}

// The box keeps a reference to the code, which must therefore outlive it; the callers pass members
// of m_settings. Text is converted on each read and write, so the record's Length follows what is
// typed.
TextField& FrmDTMF::addCode(Section& section, const Caption& label, const QString& key, DTMFEncInfoData& code,
                            int length)
{
    const TextValue value([&code] { return dtmfCodeText(code); },
                          [&code](const QString& text) { setDTMFCodeText(code, text); });
    return section.text(label, key, value, TextRule::oneOf("0123456789ABCD*#", length))
        .onFocus([this, &code] { m_currentCode = &code; });
}

void FrmDTMF::addIDList(Section& group)
{
    // Typing goes through CommitDTMFIDEdit() because the ID also decides whether the row is in
    // use. The other columns write straight into the record.
    const auto code = [this](int row) -> TextValue {
        return {[this, row] { return m_ids[row].ID.text(); },
                [this, row](const QString& text) { CommitDTMFIDEdit(row, text); }};
    };
    const auto answer = [this](int row) -> IntValue { return m_ids.edit(row).UncodeAck; };
    const auto name = [this](int row) -> TextValue { return m_ids.edit(row).Name; };

    EditGrid& grid = group.grid(T(30710, "No."), "DTMF ID List", m_ids.size());
    grid.emptyWhen([this](int row) { return !m_ids.used(row); }, EmptyRow::OpensKeyCell);
    grid.text(T(30711, "DTMF ID"), code, TextRule::digits(DTMFIDLength).withClipboardKeys()).width(6);
    grid.choice(T(30712, "Answer Type"), answer, numbered(dtmfAnswerTexts())).width(16);
    grid.text(T(30713, "Name"), name, TextRule::anyText(NameLength));
}

// An ID that is not all digits only clears Valid and leaves the old ID in the record. A valid one
// is padded before it is stored, so "7" becomes "007".
void FrmDTMF::CommitDTMFIDEdit(int row, const QString& text)
{
    DTMFDecodeData& entry = m_ids.edit(row);
    const QString id = Format_DecodeCode(text);
    entry.Valid = !id.isEmpty();
    if (isUsed(entry))
        entry.ID = id;
}

// Compares addresses, not contents: the remote kill and stun codes cannot receive a special call,
// even if another code has the same text.
bool FrmDTMF::takesSpecialCall() const
{
    return m_currentCode != &m_settings.Kill && m_currentCode != &m_settings.Stun;
}

void FrmDTMF::makeSpecialCall()
{
    // The target is settled before the dialog opens, so focus changes while it is open cannot
    // redirect the result.
    DTMFEncInfoData& code = *m_currentCode;
    FrmDTMFSpecial dialog(this);
    // The new code replaces the whole old one. Called party "123", interval character "*" and own
    // ID "456" give "123*456".
    if (dialog.exec() == Accepted)
        setDTMFCodeText(code, aniCode(m_settings, dialog.calledParty()));
}

void FrmDTMF::load()
{
    // The repairs are the working copy's, so that Cancel leaves the data as it was.
    m_settings = liveData().Head.DTMFData;
    // Must come before form().load(), so that the controls start from values they can show.
    repairDTMFData(m_settings);
    m_ids = liveData().DTMF_Decodes;
    // repairDTMFData() resets these three only when they are too high. Here negative values become
    // 0 as well.
    keepWithin(m_settings.UncodeAck, 0, LastDTMFAnswer, 0);
    keepWithin(m_settings.Beep, 0, 1, 0);
    keepWithin(m_settings.PTTID, 0, 1, 0);
    form().load();
}

bool FrmDTMF::store()
{
    // Two unused codes may be alike, so only a kill code in use is compared. The check comes
    // before the first write, which leaves the live data untouched when it refuses.
    if (isUsed(m_settings.Kill) && m_settings.Kill == m_settings.Stun)
        return refuse(KillEqualsStun, m_killField);
    liveData().Head.DTMFData = m_settings;
    liveData().DTMF_Decodes = m_ids;
    finishStoring();
    return true;
}

} // namespace radio
