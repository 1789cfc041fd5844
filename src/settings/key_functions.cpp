/*
 * Lists the functions that a programmable key can be given, names them in the current language and
 * shows a help text for them. A function's number leads to a text number, and that to the name in
 * the list; a press then drops the functions it cannot have. The help does not use the numbers at
 * all: it is found by the English name. A new function therefore needs a higher LastFunction, a
 * text at the end of the second run and a row in the help table.
 */
#include "settings/key_functions.h"

#include "forms/choices.h"
#include "forms/quick_help.h"
#include "model/text_ids.h"

namespace radio {

namespace {

// With 0 for no function, the full list has 58 entries.
constexpr int LastFunction = 57;

// The names lie in two runs of texts.
constexpr TextId FirstName = T(30050, "Voltage");
// Functions 1 to 30 take the first run of texts and 31 to 57 the second, which makes function 31
// the VFO scan.
constexpr int FirstRunLength = 30;
constexpr TextId FirstLaterName = T(39200, "VFO Scan");

/// The functions that not every press can have.
enum Function { Call = 6, SubPtt = 9, Alarm = 12, Monitor = 18 };

// The length of the press and the kind of key both count. Of the 58 entries a short press of a
// side key has all, a long one loses Sub PTT, Alarm and Monitor and has 55, a short press of P1 or
// P2 loses Call and Sub PTT and has 56, and a long one loses all four and has 54.
bool allows(const KeyPress& press, int function)
{
    switch (function) {
    case Call:
        // The length of the press does not matter here, only the key.
        return press.isSideKey;
    case SubPtt:
        return press.isSideKey && !press.isLong;
    case Alarm:
    case Monitor:
        // These two depend on the length of the press alone, so P1 and P2 can have them too.
        return !press.isLong;
    default:
        // This also lets 0 through, so that every press can be left without a function.
        return true;
    }
}

// Both members point to string literals, which last as long as the program. The name is the search
// key of ShowKeyFunHelp, so it has to match the English name to the letter.
struct FunctionHelp {
    const char* name;
    const char* text;
};

// One text for the six hot key rows, which differ only in their names.
constexpr char HotKeyHelp[] = "Selects Hot Keys 1-6 Note: Hot key setup details on next page";

/// By name, so that the help follows when a language file gives a name to another number.
constexpr FunctionHelp Help[] = {
    {"Off", "No Function"},
    {"Voltage", "Check the current battery capacity voltage"},
    {"Power", "Switch the power between super high, high, middle and low power."},
    {"Talk Around", "Switch between simplex and Repeater mode"},
    {"Reverse", "Turn on/off the frequency reverse function.."},
    {"Encrypt/Scram", "Choose the digital encryption group for digital channel"},
    {"Call",
     "In Analog mode, send the DTMF/5TONE/2TONE encode. This function is only valid for analog channel."},
    {"Vox", "Set up the VOX level"},
    {"VFO/MR", "Switch between VFO mode and memory channel mode."},
    {"Sub PTT",
     "Sub channel PTT, press to start the call on sub channel (NOTE: On PF1 - PF2 - PF3 Keys Only)"},
    {"Scan", "Press the key to start or stop scanning the channels in scan list."},
    {"FM Radio", "FM radio on/off"},
    {"Alarm", "Long press the key to start alarm, short press again to exit the alarm."},
    {"Record Switch", "Enable/disable the recording function"},
    {"Record", "Start/stop recording. When stop recording, the radio will remind repeat or send the record."},
    {"SMS", "In digital mode, press to enter into SMS messages"},
    {"Dial", "Start the manually dial"},
    {"GPS", "Enable / disable the GPS function"},
    {"Monitor", "Monitor the weak signal or the signal with unmatched ID."},
    {"Main Channel Switch", "Choose channel A or channel B as the main channel"},
    {"Hot Key 1", HotKeyHelp},
    {"Hot Key 2", HotKeyHelp},
    {"Hot Key 3", HotKeyHelp},
    {"Hot Key 4", HotKeyHelp},
    {"Hot Key 5", HotKeyHelp},
    {"Hot Key 6", HotKeyHelp},
    {"Work Alone", "Turn on/off the work alone function."},
    {"Nuisance Delete", "During scanning, press the key to skip the unwanted channel"},
    {"Digital Monitor", "In DMR mode, press the key to turn on/off digital monitor "},
    {"Sub CH On/Off", "Turn on/ off the sub channel"},
    {"Priority Zone", "Switch to Priority Zone"},
    {"VFO Scan", "Press the key to start or stop the VFO scan.   \nThe VFO scan start and end frequency "
                 "should be set in CPS -Optional Setting - VFO Scan."},
    {"Enhanced Sound", "In digital channel, switch the microphone tone to normal or enhanced mode."},
    {"LastCall Reply",
     "In digital channel, press the key to access the last call and press PTT to call back."},
    {"Channel Type Switch", "Switch the channel type(Analog, Digital, Ana+Dgi, Dgi+Ana)"},
    {"Ranging", "When the radio receives a call and the suspension time is on, press the key programmed as  "
                "Ranging to obtain the caller's position "},
    {"Roaming",
     "In standby, press the key programmed as Roaming to search and lock on the repeater with strongest "
     "signal. (Note: After lock on a repeater, the radio will return to last frequency only after channel or "
     "frequency is changed. The repeater frequency list must pre- programmed in CPS.)"},
    {"Channel Ranging", "In standby, if the call contact type for a channel is [Private call] , press the "
                        "key programmed as [Channel Ranging] to turn on this function. The radio will "
                        "automatically start ranging function when turn to this channel."},
    {"Max Volume",
     "In standby, press the key programmed as [Max Volume], will enable users to set the maximum RX volume."},
    {"Slot Set", "Choose Slot for current channel, this function is only valid in repeater mode."},
    {"APRS Type Switch", "Choose Aprs Type for current channel."},
    {"Zone Select", "In standby, press the programmed  Zone Select key, it will allow you input the zone "
                    "number and then press confirm key will switch to the zone."},
    {"Roaming Setting", "Sets Roaming Function"},
    {"A Channel Mute", "Mute the main channel"},
    {"B Channel Mute", "Mute the SUB channel"},
    {"APRS Setting", "Sets APRS Function"},
    {"Speaker Mode", "Set speaker in radio or in speaker to work"},
    {"Repeater", "Turn on or off the cross band repeater mode"},
    {"Zone+", "Switch the zone up"},
    {"Zone-", "Switch the zone down"},
    {"Mute timing", "Press the key to mute the radio in set time. The mute timing should be set in CPS "
                    "-Optional Setting - Other -Mute Timing."},
    {"CTC/DCS Set", "Set the CTCSS/DCS for analog channel"},
    {"TBST Send", "Send the TBST Tone"},
    {"Bluetooth", "Enable / disable the bluetooth function"},
    {"Gps", "Enable / disable the GPS function "},
    {"Ch.Name", "Switch between channel name display and frequency display for the current channel"},
    {"CDT Scan", "Enable / disable the CTCSS/DCS scanning for the analog channel. When the radio finds "
                 "matched CTCSS/DCS for current channel, it will open the speaker and start receiving.\nOnly "
                 "the analog channels with CTCSS/DCS signalling is able to start the CDT scanning."},
    {"APRS Send", "Transmit the APRS"},
    {"AM/FM", "Turn on/off AM air band receive or FM radio receive"},
    {"GPS Information", "Check the GPS position information"},
    {"Ana Aprs Info", "Fast accessing the received analog APRS information"},
};

} // namespace

// The number must lie between 0 and LastFunction, since the arithmetic does not check it. Function
// 30 has index 29 and gets the last name of the first run; function 31 has index 30 and gets the
// first name of the second run, 30 - 30 = 0 places after its start.
TextId GetKeyFunLangID(int function)
{
    // No function has its text outside both runs. Without this case the index would be -1 and
    // point before the first name.
    if (function == 0)
        return Text::Off;
    const int index = function - 1;
    return index < FirstRunLength ? FirstName + index : FirstLaterName + (index - FirstRunLength);
}

Choices keyFunctions(const KeyPress& press)
{
    // The value of each choice is the function's number, which is also what allows tests below.
    Choices functions =
        choicesOf(0, LastFunction, [](int function) { return GetLangText(GetKeyFunLangID(function)); });
    // Entries are removed by their value and the rest keep theirs. Where Sub PTT is missing, the
    // entry after 8 still has the value 10, so a place in the list must not be taken for a
    // function number.
    std::erase_if(functions, [&](const Choice& function) { return !allows(press, function.value); });
    return functions;
}

void ShowKeyFunHelp(const QString& name)
{
    // The comparison is exact and heeds case, which keeps the rows "GPS" and "Gps" apart. If two
    // rows had the same name, the first would win.
    const auto* help = std::ranges::find_if(Help, [&](const FunctionHelp& row) { return name == row.name; });
    if (help != std::end(Help))
        quickHelp().showText(help->text);
}

} // namespace radio
