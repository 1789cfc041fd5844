/*
 * Converts the hot keys, quick calls and state texts between OneKeyData and the image. Writing
 * works on a copy, in which a key that names an unused message or state text gets number 0.
 * Reading takes the limit for a number from the kind read just before it, so the order of calls
 * inside a layout matters. The message numbers read here still count the image's slots, until
 * GetPreSMSFromCommData renumbers them.
 */
#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

/// The last row of the code list that a quick call's kind selects; -1 when it selects none.
int lastCode(const QCallData& call)
{
    switch (call.Kind) {
    case DtmfSignalling:
        return memory::DtmfCodes.count - 1;
    case TwoToneSignalling:
        return memory::Tone2Codes.count - 1;
    case FiveToneSignalling:
        return memory::Tone5Codes.count - 1;
    default:
        return -1;
    }
}

constexpr auto quickCall = [](auto& slot, auto& call) {
    slot.byte(0, call.Kind);
    // On a read, lastCode sees the Kind that the line above has just stored; swapped, the limit
    // would follow the previous kind.
    slot.index(1, {.lastIndex = lastCode(call)}, call.Call_ID);
};

constexpr auto stateText = [](auto& slot, auto& state) { slot.trimmedText(0, {31, 32}, state.Content); };

void content(SlotWriter& slot, int offset, const OneKeysData& key)
{
    slot.index(offset, {}, key.Content_ID);
}

/// A key that sends neither a message nor a state text keeps the number it had.
void content(SlotReader& slot, int offset, OneKeysData& key)
{
    if (key.CallKind == HotKeyMessage)
        slot.index(offset, {.lastIndex = memory::PreSMSIndex.count - 1}, key.Content_ID);
    if (key.CallKind == HotKeyStateText)
        slot.index(offset, {.lastIndex = memory::StateTexts.count - 1}, key.Content_ID);
}

constexpr auto hotKey = [](auto& slot, auto& key) {
    constexpr int ContactCount = memory::Contacts.count;
    constexpr std::int64_t NoContact = 0xFFFFFFFF;
    slot.bytes(0, key.Kind);
    slot.byte(1, key.MenuType);
    slot.index(2, {.lastIndex = 1}, key.CallAttr);
    slot.index(3, {.lastIndex = 5}, key.CallKind);
    slot.coded(
        4, 4, key.CallList,
        [](std::int32_t number) { return indexOfNumber(number, ContactCount, NoContact); },
        [](std::int64_t stored) { return GetIndexFromLong(stored, ContactCount - 1); });
    // The slot's type picks one of the two content functions; the reader's needs CallKind, so this
    // comes after byte 3.
    content(slot, 8, key);
};

bool namesEmptyContent(const DataSet& data, const OneKeysData& key)
{
    const auto& states = data.Head.OneKeyData.S_Content;
    // Content_ID counts from 1: number 3 is row 2, and 0 becomes -1, which the range test below
    // treats as empty.
    const int row = key.Content_ID - 1;
    if (key.CallKind == HotKeyStateText)
        return row < 0 || row >= std::ssize(states) || !isUsed(states[row]);
    return key.CallKind == HotKeyMessage && !data.PreSMSs.used(row);
}

} // namespace

void SetCommDataByOneKey(Encoder& out, const DataSet& data)
{
    OneKeyData keys = data.Head.OneKeyData;
    for (OneKeysData& key : keys.OneKeys) {
        if (namesEmptyContent(data, key))
            key.Content_ID = 0;
    }
    out.section(node::HotKeys);
    // The settings name the quick calls, by their numbers.
    for (int call = 0; call < std::ssize(keys.Q_Call); ++call) {
        // The whole of keys goes in as the record, since a value that fails is captioned among
        // that record's fields.
        out.record(memory::QuickCalls[call], keys,
                   [call](SlotWriter& slot, const OneKeyData& k) { quickCall(slot, k.Q_Call[call]); });
    }
    out.usedRecords(memory::StateTextBitmap, memory::StateTexts, keys.S_Content, stateText);
    out.allRecords(memory::HotKeys, keys.OneKeys, hotKey);
    out.image.mark(memory::OneKeyArea); // so that unused state texts are cleared
}

void GetOneKeyFromCommData(Decoder& in, DataSet& data)
{
    OneKeyData& keys = data.Head.OneKeyData;
    in.allRecords(memory::QuickCalls, keys.Q_Call, quickCall);
    in.allRecords(memory::StateTexts, keys.S_Content, [&](SlotReader& slot, SContentData& state) {
        const bool isMarkedUsed = in.image.bit(memory::StateTextBitmap, in.row());
        SContentData read;
        if (isMarkedUsed)
            stateText(slot, read);
        // Three cases: an unmarked slot clears its text, a marked one with text takes it, and a
        // marked but empty one is unused yet keeps the text it had.
        state.Valid = !read.Content.isEmpty();
        if (isUsed(state) || !isMarkedUsed)
            state.Content = read.Content;
    });
    in.allRecords(memory::HotKeys, keys.OneKeys, hotKey);
}

} // namespace radio::codec
