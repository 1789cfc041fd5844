/*
 * Repairs DTMF settings, converts codes between their stored and shown forms, and builds ANI codes
 * from called party, interval character and own ID. Changing the interval character finds the
 * codes of that shape and rebuilds them with the settings' current InterCode.
 */
#include "signalling/dtmf_rules.h"

#include "forms/choices.h"
#include "model/code_texts.h"
#include "platform/numbers.h"
#include "signalling/common_rules.h"

namespace radio {

namespace {

void zeroAbove(std::int16_t& value, int last)
{
    if (value > last)
        value = 0;
}

/// An ANI code may lack its called party.
bool isAniCode(QStringView text, QStringView ownID)
{
    // "123*456" gives 7 - 3 - 1 = 3, so three digits must precede the "*". "*456" gives 0 and has
    // no called party. A shorter text gives a negative number and fails before it is sliced.
    const qsizetype interval = text.size() - DTMFIDLength - 1;
    const bool beginsRight = interval == 0 || (interval == DTMFIDLength && isDigits(text.first(interval)));
    return beginsRight && !isDigits(text.sliced(interval, 1)) && text.endsWith(ownID);
}

} // namespace

QString dtmfKeyText(int key)
{
    return DTMFCodeToText(LongToHexStr(key, 1));
}

QString dtmfCodeText(const DTMFEncInfoData& code)
{
    // A negative Length reads as an empty code.
    return DTMFCodeToText(code.Code.view().left(std::max<int>(code.Length, 0)));
}

void setDTMFCodeText(DTMFEncInfoData& code, QStringView text)
{
    code.Code = DTMFTextToCode(text);
    code.Length = static_cast<std::int16_t>(code.Code.view().size());
}

QString filledDTMFID(const QString& digits)
{
    return digits.leftJustified(DTMFIDLength, u'0');
}

void repairDTMFData(DTMFData& settings)
{
    zeroAbove(settings.Speed, LastDTMFSpeed);
    // An ID with anything but digits becomes "000", while a short one keeps its digits: "12"
    // becomes "120".
    settings.ID = filledDTMFID(isDigits(settings.ID.view()) ? settings.ID.text() : QString());
    keepWithin(settings.InterCode, DTMFKeyA, DTMFKeyHash, DTMFKeyStar);
    keepWithin(settings.GroupCode, DTMFKeyA, DTMFKeyHash, NoGroupCode);
    zeroAbove(settings.UncodeAck, LastDTMFAnswer);
    zeroAbove(settings.EncodeDelay, LongestDTMFTime);
    if (settings.LOCKOUTTM < ShortestPttIDPause)
        settings.LOCKOUTTM = 0;
    zeroAbove(settings.Beep, 1);
    zeroAbove(settings.PTTID, 1);
}

QString aniCode(const DTMFData& settings, const QString& calledParty)
{
    return calledParty + dtmfKeyText(settings.InterCode) + settings.ID.text();
}

void applyIntervalCharacter(DTMFData& settings)
{
    const auto apply = [&](DTMFEncInfoData& code) {
        const QString text = dtmfCodeText(code);
        // Cutting off the interval character and own ID leaves the called party: "123*456" yields
        // "123", and with "#" chosen becomes "123#456".
        if (isAniCode(text, settings.ID.view()))
            setDTMFCodeText(code, aniCode(settings, text.chopped(DTMFIDLength + 1)));
    };
    std::ranges::for_each(settings.EncInfo, apply);
    apply(settings.EncStart);
    apply(settings.EncEnd);
}

} // namespace radio
