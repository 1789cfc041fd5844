/*
 * Turns the codes that records store into display text. Several functions add the code to the
 * first TextId of a run, so the order of those texts must follow the code values. Unknown codes
 * give an empty text in some functions and the "not used" text in others.
 */
#include "model/formatters.h"

#include "model/frequencies.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

namespace radio {

QString dcsText(int dcs)
{
    // Inverted codes lie 512 higher: 19 is octal 23 and gives "D023N", and 531 leaves the same 19
    // and gives "D023I".
    return u'D' + LongToOctStr(dcs % InvertedDcs, 3) + (dcs >= InvertedDcs ? u'I' : u'N');
}

QString GetToneStr(int type, int ctcss, int dcs, int customTone)
{
    switch (type) {
    case NoSubTone:
        return GetLangText(Text::NoTone);
    case CtcssTone:
        // This test comes before the lookup because CustomCtcss is one past the table's last
        // index. A custom tone of 2511 reads "251.1".
        if (ctcss >= CustomCtcss)
            return formatFixed(customTone / 10.0, 1);
        return ctcss < 0 ? QString() : CTCSS_Table[ctcss].toString();
    case DcsCode:
        return dcsText(dcs);
    default:
        return {};
    }
}

QString GetOptSignalStr(const CHData& channel)
{
    const auto withEntry = [&](int entry) {
        return GetLangText(Text::FirstSignalling + channel.RPGA) + u' ' + QString::number(entry + 1);
    };
    switch (channel.RPGA) {
    case NoSignalling:
        return GetLangText(Text::FirstSignalling);
    case DtmfSignalling:
        return withEntry(channel.DTMFCode);
    case TwoToneSignalling:
        return withEntry(channel.RPGRCODE_2T);
    case FiveToneSignalling:
        return withEntry(channel.RPGRCODE_5T);
    default:
        return {};
    }
}

QString GetColorCodeStr(int colourCode)
{
    return colourCode <= HighestColourCode ? QString::number(colourCode) : GetLangText(Text::NotUsed);
}

QString GetSlotStr(int slot)
{
    return GetLangText(slot == 0 || slot == 1 ? Text::FirstRoamingSlot + slot : Text::NotUsed);
}

QString GetAutoRepFreqStr(const DataSet& data, int number)
{
    if (number == 0)
        return GetLangText(Text::Off);
    // Number 1 is element 0, so the table's size is itself a valid number.
    const bool inTable = number > 0 && number <= std::ssize(data.AutoRepFreqs);
    return inTable ? OffsetFreToStr(data.AutoRepFreqs[number - 1]) : QString();
}

QStringView callNumber(const CBData& entry)
{
    // left() would return the whole text for a negative length, so a negative Num is raised to 0.
    return entry.CallID.view().left(std::max<int>(entry.Num, 0));
}

bool isCallCode(QStringView code)
{
    // all_of() holds for an empty text, hence the separate test. Lower-case a to f do not pass.
    return !code.isEmpty() && std::ranges::all_of(code, [](QChar digit) {
        return (digit >= u'0' && digit <= u'9') || (digit >= u'A' && digit <= u'F');
    });
}

QString SmsToGridText(QStringView message)
{
    return RTrimToNull(message).toString().replace("\r\n", "|");
}

QString GetKeyName(int key)
{
    constexpr TextId FirstHotKey = T(30069, "Hot Key 1");
    constexpr TextId KeypadPrefix = T(30304, "Keypad ");
    constexpr int HotKeys = 6;
    constexpr QStringView keypad = u"0123456789*#";

    if (key < 1 || key > HotKeys + keypad.size())
        return {};
    // Keys 1 to 6 are hot keys, and the keypad follows: 7 takes character 0, "0", and 18 takes
    // character 11, "#".
    return key <= HotKeys ? GetLangText(FirstHotKey + (key - 1))
                          : GetLangText(KeypadPrefix) + keypad[key - HotKeys - 1];
}

QString GetCallTypeName(int callType)
{
    return callType >= PrivateCall && callType <= AllCall ? GetLangText(Text::FirstCallType + callType)
                                                          : QString();
}

} // namespace radio
