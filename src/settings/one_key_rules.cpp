/*
 * Decides what a quick call or hot key can point to, how that is shown in a cell and which stored
 * numbers have to give way. The functions keep no state and work on the data set and the record
 * being edited, so their answers follow unsaved entries. Numbers of targets and contents count
 * from 1, with 0 for nothing chosen, and CallAttr and CallKind say which table a number belongs
 * to.
 */
#include "settings/one_key_rules.h"

#include "forms/choices.h"
#include "model/call_texts.h"
#include "model/formatters.h"
#include "model/lookups.h"
#include "model/reference_upkeep.h"
#include "model/text_ids.h"

namespace radio {

namespace {

bool isVoiceCall(int callKind)
{
    // Relies on the voice kinds being consecutive, from the group call to the all call.
    return callKind >= HotKeyGroupCall && callKind <= HotKeyAllCall;
}

/// The contact's 0-based row; any stored number gives one without overflowing.
std::int64_t contactRow(const OneKeysData& key)
{
    return std::int64_t{key.CallList} - 1;
}

std::int16_t voiceCallKind(const DataSet& data, const OneKeysData& key)
{
    const ContactData* contact = data.Contacts.used(contactRow(key));
    // A number without a used contact gives kind 0.
    return contact ? GetOneKeyCallKind(contact->Call_Type) : 0;
}

const SContentData* usedStatusText(const OneKeyData& edited, int number)
{
    // The range is checked before the array is touched; number 1 is element 0. The returned
    // pointer leads into edited and lives no longer than that.
    const bool exists = number >= 1 && number <= std::ssize(edited.S_Content);
    return exists && edited.S_Content[number - 1].Valid > 0 ? &edited.S_Content[number - 1] : nullptr;
}

} // namespace

Choices nothingChosen()
{
    return listOf({Text::NothingChosen});
}

Choices quickCallCodes(const DataSet& data, const QCallData& call)
{
    switch (call.Kind) {
    case DtmfSignalling:
        return nothingChosen() + usedEntryNumbers(data, Target::DtmfCodes, 1);
    case TwoToneSignalling:
        return nothingChosen() + usedEntryNumbers(data, Target::TwoToneCodes, 1);
    case FiveToneSignalling:
        return nothingChosen() + usedEntryNumbers(data, Target::FiveToneCodes, 1);
    default:
        return nothingChosen();
    }
}

Choices ShowCBL_QCall(const OneKeyData& edited)
{
    Choices calls = nothingChosen();
    for (int number = 1; number <= std::ssize(edited.Q_Call); ++number) {
        // Unused quick calls are left out but the others keep their numbers: with 1 and 3 set, the
        // values are 0, 1 and 3.
        if (edited.Q_Call[number - 1].Kind > 0)
            calls.push_back({QString("QuickCall %1").arg(number), number});
    }
    return calls;
}

Choices allCallKinds()
{
    return numbered(hotKeyCallKindTexts());
}

Choices callKindsOf(const DataSet& data, const OneKeysData& key)
{
    Choices kinds = allCallKinds();
    // Messages, status texts and other kinds that are no voice call all stay; of the voice calls
    // only the one that matches the contact's type does.
    std::erase_if(kinds, [own = voiceCallKind(data, key)](const Choice& kind) {
        return isVoiceCall(kind.value) && kind.value != own;
    });
    return kinds;
}

Choices InitCBList_Content(const DataSet& data, const OneKeyData& edited, const OneKeysData& key)
{
    Choices contents = nothingChosen();
    if (key.CallKind == HotKeyMessage)
        return contents + usedEntryNumbers(data, Target::Messages, 1);
    // The kind is part of the loop condition, so for kinds without content the loop never starts
    // and only the entry for nothing chosen is left.
    for (int number = 1; key.CallKind == HotKeyStateText && number <= std::ssize(edited.S_Content);
         ++number) {
        if (usedStatusText(edited, number))
            contents.push_back({QString::number(number), number});
    }
    return contents;
}

QString GetCallListText(const DataSet& data, const OneKeyData& edited, const OneKeysData& key)
{
    if (key.CallList <= 0 || key.CallAttr == NoCallAttr)
        return GetLangText(Text::NothingChosen);
    if (key.CallAttr == QuickCallAttr)
        return shownText(ShowCBL_QCall(edited), key.CallList);
    // A call mode that is none of the known ones shows an empty cell.
    return key.CallAttr == DigitalCallAttr ? GetContactName(data, key.CallList - 1) : QString();
}

QString GetContentText(const DataSet& data, const OneKeyData& edited, const OneKeysData& key)
{
    // Content_ID 2 can mean message 2 or status text 2, so an entry counts only together with the
    // matching call kind. A number whose entry is unused ends at nothing chosen.
    if (const auto* message = data.PreSMSs.used(key.Content_ID - 1); message && key.CallKind == HotKeyMessage)
        return SmsToGridText(message->Context.view());
    if (const auto* status = usedStatusText(edited, key.Content_ID);
        status && key.CallKind == HotKeyStateText)
        return SmsToGridText(status->Content.view());
    return GetLangText(Text::NothingChosen);
}

void checkCallList(const DataSet& data, const OneKeyData& edited, OneKeysData& key)
{
    // A quick call number is held to the current list, a contact number is kept while its contact
    // is in use, and in any other call mode the number becomes 0.
    if (key.CallAttr == QuickCallAttr)
        normalise(key.CallList, ShowCBL_QCall(edited));
    else if (key.CallAttr != DigitalCallAttr || !data.Contacts.used(contactRow(key)))
        key.CallList = 0;
}

void followContact(const DataSet& data, OneKeysData& key)
{
    // Menu keys, quick calls, messages and status texts keep their stored kind; only a voice call
    // to a contact takes its kind from that contact.
    if (key.Kind == CallKey && key.CallAttr == DigitalCallAttr && isVoiceCall(key.CallKind))
        key.CallKind = voiceCallKind(data, key);
}

} // namespace radio
