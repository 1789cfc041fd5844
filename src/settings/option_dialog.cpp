/*
 * Builds the form for the optional settings on private copies of them, so that nothing reaches the
 * data set before store(). The constructor takes the copies, turns the stored frequencies into
 * limits, brings the settings without a control into range and then lets the tab methods bind
 * controls to the members. store() goes the other way: it settles the limits, writes the copies
 * back and announces the change.
 */
#include "settings/option_dialog.h"

#include "model/frequencies.h"

namespace radio {

namespace {

constexpr TextId Title = T(30100, "Optional Settings");
constexpr TextId FirstTabTitle = T(39400, "Work Mode");
constexpr int OpeningTab = 9; // the prompt tones

} // namespace

Frm_Opt::Frm_Opt(Workspace& workspace, QWidget* parent, TonePlayer player)
    : FormDialog("Frm_Opt", Title, parent), m_workspace(workspace), m_player(std::move(player)),
      m_option(data().Head.OptionData), m_extra(data().OptionExData), m_tones(data().OptToneTipData),
      m_gpsText(data().GpsExampleText)
{
    // A 32-bit field holds a frequency only to about 30 Hz; the grid gives back the one that was meant.
    const auto scan = [this](int index) { return RoundFreStep(m_option.VfoScanFreq[index]); };
    // AutoRepFreq holds the VHF pair first, VfoScanFreq the UHF pair. store() writes both arrays
    // in these same orders, so a change here needs the same change there, or the bands trade
    // places.
    const auto& repeater = data().AutoRepFreq;
    const FreRanges band = workspace.band().rx;
    m_scanUhf = {scan(0), scan(1), band[UHF]};
    m_scanVhf = {scan(2), scan(3), band[VHF]};
    m_repeaterVhf = {repeater[0], repeater[1], band[VHF]};
    m_repeaterUhf = {repeater[2], repeater[3], band[UHF]};
    normaliseHiddenSettings();

    setHelpPage("FrmOptSetting");
    Tabs& tabs = body().tabs(TabStyle::Side);
    for (int index = 0; const auto addTab :
                        {&Frm_Opt::addWorkMode, &Frm_Opt::addVoxAndBluetooth, &Frm_Opt::addTailElimination,
                         &Frm_Opt::addFmRadio, &Frm_Opt::addPowerSave, &Frm_Opt::addKeys, &Frm_Opt::addOther,
                         &Frm_Opt::addDigital, &Frm_Opt::addPowerOn, &Frm_Opt::addPromptTones,
                         &Frm_Opt::addDisplay, &Frm_Opt::addGps, &Frm_Opt::addVfoScan,
                         &Frm_Opt::addAutoRepeater, &Frm_Opt::addRecording, &Frm_Opt::addAudio}) {
        // Titles are consecutive text ids, so the order of the methods above fixes both title and
        // index of a tab: addPromptTones has index 9, which gives id 39409 and matches OpeningTab.
        Section& whole = tabs.add(FirstTabTitle + index++);
        Section& halves = whole.row().evenly();
        (this->*addTab)({whole, halves.column(), halves.column()});
    }
    tabs.setCurrent(OpeningTab);
}

/// Settings that no tab shows are held to their ranges like the others.
void Frm_Opt::normaliseHiddenSettings()
{
    keepWithin(m_option.MonType, 0, 1, 0);
    keepWithin(m_option.FreqDis, 0, 1, 0);
    keepWithin(m_option.Voice_Note, 0, 1, 0);
    keepWithin(m_option.TalkOverPoint, 0, 1, 0);
    keepWithin(m_option.FM_En, 0, 1, 0);
    keepWithin(m_option.AprsUpDate, 0, 2, 0);
    keepWithin(m_extra.DialGroupHold, 1, 31, 1);
    keepWithin(m_extra.DialPrivateHold, 1, 31, 1);
}

bool Frm_Opt::store()
{
    // Comes first because the assignments below read the limits, and the boxes leave it to this
    // step to settle both ends.
    for (FrequencyLimits* limits : {&m_scanUhf, &m_scanVhf, &m_repeaterVhf, &m_repeaterUhf})
        limits->settle();
    m_option.VfoScanFreq = {static_cast<float>(m_scanUhf.lower), static_cast<float>(m_scanUhf.upper),
                            static_cast<float>(m_scanVhf.lower), static_cast<float>(m_scanVhf.upper)};

    DataSet& live = m_workspace.data();
    live.Head.OptionData = m_option;
    live.OptionExData = m_extra;
    live.OptToneTipData = m_tones;
    live.AutoRepFreq = {m_repeaterVhf.lower, m_repeaterVhf.upper, m_repeaterUhf.lower, m_repeaterUhf.upper};
    live.GpsExampleText = m_gpsText;
    // Comes last, so that whoever is notified finds the finished data.
    m_workspace.notifyChanged();
    return true;
}

} // namespace radio
