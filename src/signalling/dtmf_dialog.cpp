#include "signalling/dtmf_dialog.h"

#include "forms/choices.h"
#include "forms/edit_grid.h"
#include "model/call_texts.h"
#include "signalling/common_rules.h"
#include "signalling/dtmf_rules.h"
#include "signalling/dtmf_special_dialog.h"

namespace radio {

namespace {

constexpr TextId IDListTitle = 1601;
constexpr TextId CodesTitle = 1602;
constexpr TextId CodesHint = 1603;
constexpr TextId Milliseconds = 1780;
constexpr TextId DCodePauseUnit = 1781;
constexpr TextId KillEqualsStun = 3001;

constexpr int CodeLength = decltype(DTMFEncInfoData::Code)::capacity;
constexpr int KillCodeLength = 14;
constexpr int NameLength = decltype(DTMFDecodeData::Name)::capacity;
constexpr int LongestDCodePause = 16;
constexpr int TenthsPerSecond = 10;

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
    column.choice(1741, "DTMF Transmitting Time", s.Speed, transmitTimes());
    column.choice(1604, "DTMF Interval Character", s.InterCode, letterKeys()).onChange([&s] {
        applyIntervalCharacter(s);
    });
    column.choice(1605, "Group Code", s.GroupCode,
                  byPosition(listOf({SignallingOff}), NoGroupCode) + letterKeys());
    column.choice(1607, "First Digit Time", s.EncodeDelay, tensOfMilliseconds(0, LongestDTMFTime));
    column.choice(1608, "Pretime", s.TM, tensOfMilliseconds(1, LongestDTMFTime));
    column.choice(1609, "Auto Reset Time", s.DECTM, tenthsOfSecond(0, LongestDTMFTime));
    column.choice(1610, "Time lapse after encode", s.ENDTM, tensOfMilliseconds(1, LongestDTMFTime));
    column.choice(1611, "PTT ID Pause Time", s.LOCKOUTTM,
                  [&s] { return pttIDPauses(s.DECTM / TenthsPerSecond); });
    column.choice(1615, "D Code Pause", s.D_Code,
                  listOf({SignallingOff}) + numbers(1, LongestDCodePause, {.unit = DCodePauseUnit}));
    column.check(1612, "Side Tone", s.Beep);
    column.check(1614, "PTT ID", s.PTTID);
}

void FrmDTMF::addControlCodes(Section& column)
{
    addCode(column, optionText(60302), "PTT ID Starting", m_settings.EncStart, CodeLength);
    addCode(column, optionText(60303), "PTT ID Ending", m_settings.EncEnd, CodeLength);
    m_killField = &addCode(column, optionText(60069), "Remotely Kill", m_settings.Kill, KillCodeLength);
    addCode(column, optionText(60093), "Remotely Stun", m_settings.Stun, KillCodeLength);
}

void FrmDTMF::addCodes(Section& group)
{
    for (int number = 1; DTMFEncInfoData & code : m_settings.EncInfo) {
        const QString name = QString("M%1").arg(number++);
        addCode(group, name, "DTMF Encode", code, CodeLength).named(name);
    }
    group.note(CodesHint);
    group.button(3003, "Special Call", [this] { makeSpecialCall(); }).enabledWhen([this] {
        return takesSpecialCall();
    });
}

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
    const auto code = [this](int row) -> TextValue {
        return {[this, row] { return m_ids[row].ID.text(); },
                [this, row](const QString& text) { CommitDTMFIDEdit(row, text); }};
    };
    const auto answer = [this](int row) -> IntValue { return m_ids.edit(row).UncodeAck; };
    const auto name = [this](int row) -> TextValue { return m_ids.edit(row).Name; };

    EditGrid& grid = group.grid(30710, "DTMF ID List", m_ids.size());
    grid.emptyWhen([this](int row) { return !m_ids.used(row); }, EmptyRow::OpensKeyCell);
    grid.text(30711, code, TextRule::digits(DTMFIDLength).withClipboardKeys()).width(6);
    grid.choice(30712, answer, numbered(dtmfAnswerTexts())).width(16);
    grid.text(30713, name, TextRule::anyText(NameLength));
}

void FrmDTMF::CommitDTMFIDEdit(int row, const QString& text)
{
    DTMFDecodeData& entry = m_ids.edit(row);
    const QString id = Format_DecodeCode(text);
    entry.Valid = !id.isEmpty();
    if (isUsed(entry))
        entry.ID = id;
}

bool FrmDTMF::takesSpecialCall() const
{
    return m_currentCode != &m_settings.Kill && m_currentCode != &m_settings.Stun;
}

void FrmDTMF::makeSpecialCall()
{
    DTMFEncInfoData& code = *m_currentCode;
    FrmDTMFSpecial dialog(this);
    if (dialog.exec() == Accepted)
        setDTMFCodeText(code, aniCode(m_settings, dialog.calledParty()));
}

void FrmDTMF::load()
{
    repairDTMFData(liveData().Head.DTMFData);
    notifyChanged();

    m_settings = liveData().Head.DTMFData;
    m_ids = liveData().DTMF_Decodes;
    keepWithin(m_settings.UncodeAck, 0, LastDTMFAnswer, 0);
    keepWithin(m_settings.Beep, 0, 1, 0);
    keepWithin(m_settings.PTTID, 0, 1, 0);
    form().load();
}

bool FrmDTMF::store()
{
    if (isUsed(m_settings.Kill) && m_settings.Kill == m_settings.Stun)
        return refuse(KillEqualsStun, m_killField);
    liveData().Head.DTMFData = m_settings;
    liveData().DTMF_Decodes = m_ids;
    finishStoring();
    return true;
}

} // namespace radio
