/*
 * Builds a dialog with two tabs over its own copies of the 2-tone settings and the decode list.
 * The fields and grids write to those copies through the setters of the 2-tone rules or directly,
 * and store() puts both copies back into the live data. Leaving without OK therefore changes
 * nothing there. The two lists share the code for their tone columns and differ in how Enter moves
 * and in the decode response.
 */
#include "signalling/two_tone_dialog.h"

#include "forms/edit_grid.h"
#include "signalling/two_tone_rules.h"

namespace radio {

namespace {

constexpr TextId Title = T(60051, "2-Tone", TextId::Option);
constexpr TextId EncodeTab = T(60043, "Encode", TextId::Option);
constexpr TextId DecodeTab = T(60044, "Decode", TextId::Option);
constexpr TextId RowTitle = T(60053, "No.", TextId::Option);
constexpr TextId FirstToneTitle = T(60054, "First Tone (Hz)", TextId::Option);
constexpr TextId SecondToneTitle = T(60055, "Second Tone (Hz)", TextId::Option);
constexpr TextId NameTitle = T(60304, "Name", TextId::Option);

constexpr int ToneTextLength = 6;
constexpr int LongestResetTime = 250;
constexpr int VisibleRows = 16;

/// The columns of the two tones, for a list whose entries `entryAt(row)` gives.
void addToneColumns(EditGrid& grid, auto entryAt, Enter onEnter)
{
    // The callbacks outlive this function, so they hold entryAt by value. They look the entry up
    // by row at each call and keep no reference to it.
    const auto first = [entryAt](int row) -> TextValue {
        return {[=] { return firstToneText(entryAt(row).FirstTone); },
                [=](const QString& text) { setFirstTone(entryAt(row), text); }};
    };
    const auto second = [entryAt](int row) -> TextValue {
        return {[=] { return secondToneText(entryAt(row).SecondTone); },
                [=](const QString& text) { setSecondTone(entryAt(row), text); }};
    };
    // The first tone decides whether a row is used, so it is the cell through which an empty row
    // is filled.
    grid.emptyWhen([entryAt](int row) { return !isUsed(entryAt(row)); }, EmptyRow::OpensKeyCell);
    grid.text(FirstToneTitle, first, TextRule::decimal(ToneTextLength)).onEnter(onEnter);
    grid.text(SecondToneTitle, second, TextRule::decimal(ToneTextLength)).onEnter(onEnter);
}

} // namespace

Frm2Tone::Frm2Tone(Workspace& workspace, QWidget* parent)
    : SignallingDialog("Frm2Tone", Title, "Frm2ToneSetting", workspace, parent),
      m_settings(liveData().Head.Tone2Data), m_decodes(liveData().Tone2_Decodes)
{
    useToneButtonTexts();
    // This must come before the fields are built, as they show m_settings. Only the copy is
    // repaired; the live data gets the result with OK.
    repairTone2Data(m_settings);

    Tabs& tabs = body().tabs();
    Section& encode = tabs.add(EncodeTab).row();
    addSettings(encode.column());
    addEncodeList(encode);
    addDecodeList(tabs.add(DecodeTab));
}

void Frm2Tone::addSettings(Section& column)
{
    Tone2Data& s = m_settings;
    // The limits 5 and 100 are offered as 0.5 to 10.0 seconds.
    const Choices durations = tenthsOfSecond(ShortestTone2Duration, LongestTone2Duration);
    column.choice(T(60045, "First Tone Duration (s)", TextId::Option), "1st Tone Duration", s.Tone1,
                  durations);
    column.choice(T(60046, "Second Tone Duration (s)", TextId::Option), "2st Tone Duration", s.Tone2,
                  durations);
    column.choice(T(60047, "Long Tone Duration (s)", TextId::Option), "Long Tone Duration", s.LongTone,
                  durations);
    // Stored 0 to 20 is offered as 0 to 2000 ms.
    column.choice(T(60048, "Gap Time (ms)", TextId::Option), "Gap Time", s.Interval,
                  numbers(0, LongestTone2Gap, {.times = 100}));
    // Stored 0 to 250 is offered as 0.0 to 25.0 seconds.
    column.choice(T(60307, "Auto Reset Time (s)", TextId::Option), "Auto Reset Time", s.ResetTime,
                  tenthsOfSecond(0, LongestResetTime));
    column.check(T(60312, "Side Tone", TextId::Option), "Side Tone", s.Beep);
}

void Frm2Tone::addEncodeList(Section& column)
{
    const auto entryAt = [this](int row) -> Tone2InfData& { return m_settings.Inf[row]; };
    const auto name = [entryAt](int row) -> TextValue { return entryAt(row).ToneShow; };

    EditGrid& grid = column.grid(RowTitle, "Encode List", std::ssize(m_settings.Inf));
    grid.opensOnEntering().visibleRows(VisibleRows);
    // Enter runs along the row, and from the name on to the next row, so the list can be filled
    // from the keyboard alone.
    addToneColumns(grid, entryAt, Enter::NextCell);
    grid.text(NameTitle, name, toneNameRule()).onEnter(Enter::NextRow);
}

void Frm2Tone::addDecodeList(Section& page)
{
    // edit() acts on the dialog's copy, so the live list keeps its entries until store().
    const auto entryAt = [this](int row) -> Tone2DecodeData& { return m_decodes.edit(row); };
    const auto response = [entryAt](int row) -> IntValue { return entryAt(row).Decode_ACK; };
    const auto name = [entryAt](int row) -> TextValue { return entryAt(row).ToneShow; };

    EditGrid& grid = page.grid(RowTitle, "Decode List", m_decodes.size());
    grid.visibleRows(VisibleRows);
    addToneColumns(grid, entryAt, Enter::Stays);
    grid.choice(T(60050, "Decode Response", TextId::Option), response, decodeResponses())
        .untouched(Untouched::Normalised);
    grid.text(NameTitle, name, toneNameRule());
}

bool Frm2Tone::store()
{
    // Both copies have to be in the live data before finishStoring, which adjusts the references
    // by what it finds there.
    liveData().Head.Tone2Data = m_settings;
    liveData().Tone2_Decodes = m_decodes;
    finishStoring();
    return true;
}

} // namespace radio
