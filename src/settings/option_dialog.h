/*
 * Declares a dialog that edits its own copies of several parts of the data set and hands them back
 * in store(). The add methods each fill a tab or a section of one, binding controls to the copies;
 * rules that span two tabs work because the tabs share these members.
 */
#pragma once

#include "forms/form_dialog.h"
#include "model/workspace.h"
#include "platform/tone_player.h"
#include "settings/frequency_limits.h"

namespace radio {

/// The optional settings. Its tabs are declared in the files option_tabs_*.cpp.
class Frm_Opt : public FormDialog {
public:
    using TonePlayer = std::function<void(const ProgramFolder&, std::span<const Tone>)>;

    explicit Frm_Opt(Workspace& workspace, QWidget* parent = nullptr, TonePlayer player = PlayBeepList);

private:
    using ToneSet = decltype(OptToneTipData::S);

    /// The two halves of a tab.
    struct Page {
        // The sections are held by reference, and the Page itself is a temporary of the
        // constructor, so a handler that outlives the add method must not capture it.
        Section& whole;
        Section& left;
        Section& right;
    };

    bool store() override;
    const DataSet& data() const { return m_workspace.data(); }
    void normaliseHiddenSettings();

    // option_tabs_operation.cpp
    void addWorkMode(const Page& page);
    void addVoxAndBluetooth(const Page& page);
    void addTailElimination(const Page& page);
    void addFmRadio(const Page& page);
    void addPowerSave(const Page& page);
    void addKeys(const Page& page);
    void addOther(const Page& page);
    void addDigital(const Page& page);

    // option_tabs_display.cpp
    void addPowerOn(const Page& page);
    void addStartUpChannels(Section& section);
    void addDisplay(const Page& page);

    // option_tabs_sound.cpp
    void addPromptTones(const Page& page);
    void addToneSet(Section& group, ToneSet& set);
    void SaveToneTips();
    void play(const ToneSet& set);
    void addRecording(const Page& page);
    void addAudio(const Page& page);

    // option_tabs_range.cpp
    void addGps(const Page& page);
    void addVfoScan(const Page& page);
    void addAutoRepeater(const Page& page);
    void addRoaming(Section& section);

    // Has to stay ahead of the copies: members are initialised in declaration order, and the
    // copies are read through data(), which uses this reference.
    Workspace& m_workspace;
    TonePlayer m_player;
    OptionData m_option;
    OptionExData m_extra;
    OptToneTipData m_tones;
    FixedText<32> m_gpsText;
    // While the dialog is open the edited scan limits live here; VfoScanFreq in m_option is not
    // brought up to date until store().
    FrequencyLimits m_scanUhf;
    FrequencyLimits m_scanVhf;
    FrequencyLimits m_repeaterVhf;
    FrequencyLimits m_repeaterUhf;
};

} // namespace radio
