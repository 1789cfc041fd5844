/*
 * Edits working copies of the 5-tone settings and the decode list, and writes them to the live
 * data together once the information codes pass their check. The copies are made and repaired
 * before the controls are built, since these hold references and lambdas into them. One set of
 * fields serves all information codes, with m_infoCodeRow naming the slot they act on. Picking a
 * standard for a code sets its tone length and the table in the side panel, which is drawn from
 * m_panelStandard at each refresh.
 */
#include "signalling/five_tone_dialog.h"

#include "forms/edit_grid.h"
#include "model/code_texts.h"
#include "model/five_tone_standards.h"
#include "platform/numbers.h"
#include "signalling/common_rules.h"
#include "signalling/five_tone_rules.h"
#include "signalling/info_code_rules.h"

#include <QLabel>

namespace radio {

namespace {

constexpr TextId Title = T(60052, "5-Tone", TextId::Option);
constexpr TextId SettingsTab = T(30801, "Settings");
constexpr TextId DecodeTab = T(30802, "Own IDs (Decode)");
constexpr TextId EncodeTab = T(30803, "Encode");
constexpr TextId PttIDStartTitle = T(60302, "PTT ID Start", TextId::Option);
constexpr TextId PttIDEndTitle = T(60303, "PTT ID End", TextId::Option);
constexpr TextId InfoCodeTitle = T(3005, "Information Code #"); // followed by the slot's number

constexpr TextId CodeEqualsOwnID =
    T(60350, "A remote kill, stun or wake-up code must not be…", TextId::Option);
constexpr TextId WakeUpCodeMissing =
    T(60300, "A remote kill or stun code needs a wake-up code…", TextId::Option);
constexpr TextId CodesClash = T(60301, "A remote kill, stun or wake-up code must not be…", TextId::Option);

// How many characters can be typed.
constexpr int PttIDCodeLength = 24;
constexpr int InfoCodeLength = 12;
constexpr int EncodeCodeLength = decltype(Tone5InfoData::Tones)::capacity;
constexpr int DecodeCodeLength = decltype(Tone5DecodeData::UncodeTones)::capacity;
constexpr int DecodeNameLength = decltype(Tone5DecodeData::ToneShow)::capacity;

constexpr int PanelMargin = 8;

// The user tone set is left out, though a stored code may have it. The PTT ID boxes and the encode
// list show such a code's standard as blank.
Choices standards()
{
    return choicesOf(0, UserToneSet - 1, Get_5ToneStdName);
}

Choices toneLengths()
{
    return numbers(MinToneLength, MaxToneLength);
}

// The stored value is the tone itself, so "B" is 11, and 0 means off. A and E are not offered; the
// panel names them as the group tone and the repeat tone.
Choices stopCodes()
{
    Choices codes = listOf({SignallingOff});
    for (const int tone : {0xB, 0xC, 0xD, 0xF})
        codes.push_back({LongToHexStr(tone, 1), tone});
    return codes;
}

// CodeType stores an entry's place in this list, so a new order would change the meaning of codes
// already stored.
Choices infoFunctions()
{
    return listOf({T(60098, "Function 1", TextId::Option), T(60075, "Function 2", TextId::Option),
                   T(60074, "Function 3", TextId::Option), T(60069, "Remote Kill", TextId::Option),
                   T(60093, "Remote Stun", TextId::Option), T(60082, "Remote Wake-Up", TextId::Option),
                   T(60099, "Function 7", TextId::Option)});
}

// Any fault other than the first two gets the clash message, so a new kind of fault needs its own
// case here.
TextId messageFor(InfoCodeFault fault)
{
    if (fault == InfoCodeFault::EqualsOwnID)
        return CodeEqualsOwnID;
    return fault == InfoCodeFault::NoWakeUp ? WakeUpCodeMissing : CodesClash;
}

/// The code of the record that `record()` gives.
TextValue codeOf(auto record)
{
    // The record is asked for anew at each read and write. A plain reference would tie the
    // information code box to the slot that was chosen when the box was built.
    return {[record] { return fiveToneCodeText(record()); },
            [record](const QString& text) { setFiveToneCodeText(record(), text); }};
}

} // namespace

Frm5Tone::Frm5Tone(Workspace& workspace, QWidget* parent)
    : SignallingDialog("Frm5Tone", Title, "Frm5ToneSetting", workspace, parent),
      m_settings(liveData().Head.Tone5Data), m_decodes(liveData().Tone5_Decodes)
{
    useToneButtonTexts();
    // The repairs touch only the working copy and come before the controls read it.
    repairTone5Data(m_settings);
    // Only the slot shown first is repaired here; another slot has its turn when it is chosen.
    repairInfoCode(infoCode());
    m_panelStandard = m_settings.InfoEnd.ToneSet;

    Section& row = body().row();
    Tabs& tabs = row.tabs();
    Section& page = tabs.add(SettingsTab);
    Section& columns = page.row();
    addTimings(columns.column());
    addInfoCodes(columns.column());
    addPttIDCode(page.group(PttIDStartTitle, "PTTID BEGIN"), m_settings.InfoStart, "");
    // The suffix gives this group's keys their own names, "Standard1" beside the "Standard" of the
    // start code.
    addPttIDCode(page.group(PttIDEndTitle, "PTTID END"), m_settings.InfoEnd, "1");
    addDecodeList(tabs.add(DecodeTab));
    addEncodeList(tabs.add(EncodeTab));
    addPanel(row);
}

void Frm5Tone::addTimings(Section& column)
{
    Tone5Data& s = m_settings;
    column.choice(T(60081, "Pretime (ms)", TextId::Option), "Pretime", s.EncodeDelay,
                  tensOfMilliseconds(1, 255));
    column.choice(T(60307, "Auto Reset Time (s)", TextId::Option), "Auto Reset Time", s.UncodeResetTime,
                  tenthsOfSecond(0, 250));
    column.choice(T(60308, "Time Lapse After Encode (ms)", TextId::Option), "Time-lapse After Encode",
                  s.EndTM, tensOfMilliseconds(1, 255));
    column.choice(T(60309, "PTT ID Pause (s)", TextId::Option), "PTT ID Pause Time", s.LockOutTM,
                  pttIDPauses(75));
    column.choice(T(60310, "First Digit Delay (ms)", TextId::Option), "First Delay", s.FirstDelay,
                  tensOfMilliseconds(1, 255));
    column.choice(T(60314, "Stop Code", TextId::Option), "Stop Code", s.StopTimeCode, stopCodes());
    // A stop time has a use only with a stop code, so the box is off while StopTimeCode is 0.
    column
        .choice(T(60311, "Stop Time (ms)", TextId::Option), "Stop Time", s.StopTime,
                tensOfMilliseconds(0, 255))
        .enabledWhen([&s] { return s.StopTimeCode != 0; });
    column.choice(T(60315, "Decode Time (ms)", TextId::Option), "Decode Time(ms)", s.DecodeTime,
                  tensOfMilliseconds(0, 200));
    column.choice(T(60316, "First Delay After Stop (ms)", TextId::Option), "First Delay Time After Stop (ms)",
                  s.FirstDelayAfterStop, tensOfMilliseconds(0, 250));
}

void Frm5Tone::addInfoCodes(Section& column)
{
    // A pointer to member lets one helper serve several number fields. Since infoCode() is called
    // at each access, the same control follows the chosen slot.
    const auto numberOf = [this](std::uint8_t Tone5InfoCodeData::*member) -> IntValue {
        return {[this, member] { return infoCode().*member; },
                [this, member](int value) { infoCode().*member = static_cast<std::uint8_t>(value); }};
    };
    // Each function allows only the first few of the common responses. Cutting the list at its end
    // keeps every position's meaning the same for all functions.
    const auto responses = [this] {
        Choices offered = decodeResponses();
        offered.resize(infoFunction(infoCode()).responses);
        return offered;
    };
    const TextValue code = codeOf([this]() -> Tone5InfoCodeData& { return infoCode(); });
    const TextValue name([this] { return infoCode().ToneShow.text(); },
                         [this](const QString& text) { infoCode().ToneShow = text; });

    // Slots are stored from 0 and shown from 1, as in the group's title below.
    const Choices slotNumbers = numbers(0, std::ssize(m_settings.InfoCode) - 1, {.plus = 1});
    // The newly chosen slot is repaired before the user edits it. Slots that are never chosen do
    // not pass through this repair.
    column.choice(T(60095, "Information Code", TextId::Option), "Information ID", m_infoCodeRow, slotNumbers)
        .named("Information Slot")
        .onChange([this] { repairInfoCode(infoCode()); });

    Section& slot = column.group(InfoCodeTitle).labelFrom([this] {
        return QString(GetLangText(InfoCodeTitle) + QString::number(m_infoCodeRow + 1));
    });
    slot.choice(T(60096, "Function", TextId::Option), "Function Option",
                numberOf(&Tone5InfoCodeData::CodeType), infoFunctions())
        .onChange([this] { applyInfoFunction(infoCode()); });
    // The chosen function decides how many responses there are, whether one can be picked and
    // whether the slot has a name.
    slot.choice(T(60070, "Decode Response", TextId::Option), "Decoding Response",
                numberOf(&Tone5InfoCodeData::UncodeAck), responses)
        .enabledWhen([this] { return infoFunction(infoCode()).responseIsFree; });
    // Kept for IsInfoKillStunWakenOK(), which points to this shared box when it refuses.
    m_infoCodeField =
        &slot.text(T(60097, "Code", TextId::Option), "Information ID", code, TextRule::hex(InfoCodeLength));
    slot.text(T(60306, "Name", TextId::Option), "Function Name", name,
              TextRule::ascii(ToneNameLength).withClipboardKeys())
        .enabledWhen([this] { return infoFunction(infoCode()).hasName; });

    column.check(T(60312, "Side Tone", TextId::Option), "Side Tone", m_settings.Beep);
}

// The controls keep the reference to the code after this method returns, so it must be a member of
// m_settings and not a local copy.
void Frm5Tone::addPttIDCode(Section& group, Tone5InfoData& code, const QString& keySuffix)
{
    Section& row = group.row();
    // The lambda's auto& return type matters: without it the lambda would return a copy, and the
    // setter needs the record itself. Repeat tones are put in when the box is left, so they do not
    // disturb the typing.
    row.text(T(60079, "Code", TextId::Option), "PTT ID Starting - Encode ID",
             codeOf([&code]() -> auto& { return code; }), TextRule::hex(PttIDCodeLength))
        .onLeave(InsertRepeatTone)
        .widget()
        ->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A new standard overwrites the tone length with its own, so a special length has to be picked
    // after the standard.
    row.choice(T(30810, "Standard"), "Standard" + keySuffix, code.ToneSet, standards())
        .blankWhenUnlisted()
        .onChange([this, &code] { standardChosen(code.ToneSet, code.ToneLong); });
    row.choice(T(30811, "Tone Length (ms)"), "Time of Tone (MS)" + keySuffix, code.ToneLong, toneLengths());
}

// Codes are committed through commitDecodeCode(), which also sets or clears the row's use; the
// remaining columns bind directly to the record's fields.
void Frm5Tone::addDecodeList(Section& page)
{
    const auto code = [this](int row) -> TextValue {
        return {[this, row] { return m_decodes[row].UncodeTones.text(); },
                [this, row](const QString& text) { commitDecodeCode(m_decodes.edit(row), text); }};
    };
    const auto standard = [this](int row) -> IntValue { return m_decodes.edit(row).UncodeToneSet; };
    const auto response = [this](int row) -> IntValue { return m_decodes.edit(row).UncodeAck; };
    const auto length = [this](int row) -> IntValue { return m_decodes.edit(row).UncodeToneLong; };
    const auto name = [this](int row) -> TextValue { return m_decodes.edit(row).ToneShow; };

    EditGrid& grid = page.grid(T(30820, "No."), "Decode List", m_decodes.size());
    grid.emptyWhen([this](int row) { return !m_decodes.used(row); }, EmptyRow::OpensKeyCell);
    grid.text(T(30821, "5-Tone ID"), code, TextRule::digits(DecodeCodeLength)).width(12);
    // This column does not blank an unlisted standard, so the panel is given the position that
    // shownPosition() finds and not the raw value. The lambdas copy the local helpers, which are
    // gone when this method has returned.
    grid.choice(T(30822, "Standard"), standard, standards())
        .width(16)
        .onOpen([=, this](int row) { showInPanel(shownPosition(standards(), standard(row).get())); })
        .onChange([=, this](int row) { standardChosen(standard(row).get(), length(row)); });
    grid.choice(T(30823, "Decode Response"), response, decodeResponses()).width(18);
    grid.choice(T(30824, "Tone Length (ms)"), length, toneLengths()).width(8);
    grid.text(T(30825, "Name"), name, TextRule::anyText(DecodeNameLength));
}

// The name entries stands for m_settings.Info itself, so lambdas may hold it by reference after
// this method ends. The local helpers have to be captured by value.
void Frm5Tone::addEncodeList(Section& page)
{
    auto& entries = m_settings.Info;
    // A freed entry may still hold tones, so its text is shown only while the entry is in use.
    const auto codeText = [&entries](int row) {
        return isUsed(entries[row]) ? fiveToneCodeText(entries[row]) : QString();
    };
    // Standard, tone length and name can be edited only in a row that has a code.
    const auto hasCode = [codeText](int row) { return !codeText(row).isEmpty(); };
    const auto code = [&entries, codeText](int row) -> TextValue {
        return {[codeText, row] { return codeText(row); },
                [&entries, row](const QString& text) { Commit5ToneEdit(entries[row], text); }};
    };
    const auto standard = [&entries](int row) -> IntValue { return entries[row].ToneSet; };
    const auto length = [&entries](int row) -> IntValue { return entries[row].ToneLong; };
    const auto name = [&entries](int row) -> TextValue { return entries[row].ToneShow; };

    // Enter leads from the code to the standard and the tone length and then to the next row,
    // passing over the name.
    EditGrid& grid =
        page.grid(T(60053, "No.", TextId::Option), "Encode List", std::ssize(entries)).opensOnEntering();
    grid.text(T(60079, "Code", TextId::Option), code, TextRule::hex(EncodeCodeLength))
        .onEnter(Enter::NextCell);
    // Unlike in the decode list, the raw value goes to the panel: for a code with the user tone
    // set the cell is blank while the panel shows that set's table.
    grid.choice(T(60061, "Standard", TextId::Option), standard, standards())
        .width(16)
        .blankWhenUnlisted()
        .editableWhen(hasCode)
        .onOpen([=, this](int row) { showInPanel(standard(row).get()); })
        .onChange([=, this](int row) { standardChosen(standard(row).get(), length(row)); })
        .onEnter(Enter::NextCell);
    grid.choice(T(60080, "Tone Length (ms)", TextId::Option), length, toneLengths())
        .width(8)
        .editableWhen(hasCode)
        .onEnter(Enter::NextRow);
    grid.text(T(60305, "Name", TextId::Option), name, toneNameRule())
        .width(10)
        .editableWhen(hasCode)
        .onEnter(Enter::NextRowClosed);
}

void Frm5Tone::addPanel(Section& row)
{
    auto* panel = new QLabel;
    panel->setTextFormat(Qt::PlainText);
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Making a QLabel's text selectable by mouse also gives it click focus, so this has to follow
    // that call. Clicks on the table then leave the focus in the field being edited.
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setMargin(PanelMargin);

    // As wide as its widest table, so that the tabs beside it never move.
    int width = 0;
    // The user tone set is measured too, hence <=. Frame and margin count in the size hint and are
    // therefore set before this loop.
    for (int standard = 0; standard <= UserToneSet; ++standard) {
        panel->setText(Show_5ToneStdTable(standard, m_settings));
        width = std::max(width, panel->sizeHint().width());
    }
    panel->setFixedWidth(width);

    // The text left over from measuring is replaced whenever the panel is shown, with the table of
    // the current m_panelStandard.
    row.custom({}, {}, panel).named("Tone Table").onShow([this, panel] {
        panel->setText(Show_5ToneStdTable(m_panelStandard, m_settings));
    });
}

// The length is set first, because showInPanel() refreshes the form and the new length should
// appear with the new table.
void Frm5Tone::standardChosen(int standard, const IntValue& toneLength)
{
    toneLength.set(Get_5ToneStdTime(standard));
    showInPanel(standard);
}

void Frm5Tone::showInPanel(int standard)
{
    // Must be set before the refresh, which is what makes the panel read it.
    m_panelStandard = standard;
    form().refresh();
}

// Reports every fault in turn, not just the first, and all of them at the one code box. No faults
// means that storing may go on.
bool Frm5Tone::IsInfoKillStunWakenOK()
{
    const std::vector<InfoCodeFault> faults = infoCodeFaults(m_settings);
    for (const InfoCodeFault fault : faults)
        refuse(messageFor(fault), m_infoCodeField);
    return faults.empty();
}

bool Frm5Tone::store()
{
    // Comes before the check and works only on the working copy, so a refusal after it still
    // leaves the live data unchanged.
    finishEncodeCodes(m_settings);
    if (!IsInfoKillStunWakenOK())
        return false;
    // The decode list and the settings are written only after the check has passed, so neither is
    // stored without the other.
    liveData().Tone5_Decodes = m_decodes;
    liveData().Head.Tone5Data = m_settings;
    finishStoring();
    return true;
}

} // namespace radio
