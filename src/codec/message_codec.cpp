/*
 * Moves the text messages between the data set and an image, where flags, index entries, texts and
 * the number of the first slot lie apart. Writing gives each used row the slot of the same number
 * and links the used rows in ascending order. Reading collects the slots, then follows the chain
 * into consecutive rows from 0, so the references to messages are renumbered at the end.
 */
#include "codec/record_codecs.h"
#include "model/references.h"

// The radio keeps its messages as a chain: each index entry names the next one and the block with its text.

namespace radio::codec {
namespace {

constexpr int MessageCount = memory::PreSMSIndex.count;
constexpr int TextBytes = 200;

/// A write sends the flags with 28 bytes of 00h behind them.
constexpr int WrittenFlagBytes = 128;

constexpr auto indexEntry = [](auto& slot, auto& message) {
    slot.byte(2, message.NextIndex);
    slot.byte(memory::PreSMSTextSlotOffset, message.TextSlot);
    slot.byte(7, message.SendType);
    slot.bcd(12, 4, message.Number);
};

constexpr auto textBlock = [](auto& slot, auto& message) { slot.text(0, {TextBytes}, message.Context); };

Region textPlace(const PreSMSData& message)
{
    // The extra byte stays 00h on a write, so a text of all 200 bytes still ends in one.
    return {memory::PreSMSTexts[message.TextSlot].start, TextBytes + 1};
}

std::uint8_t GetNextPreSMSIndex(const DataSet& data, int after)
{
    // With rows 0, 2 and 5 used, 0 leads to 2, 2 to 5, and 5 to FFh, which ends the chain; `after`
    // -1 gives the first row.
    const int next = data.PreSMSs.findUsed([after](int row, const PreSMSData&) { return row > after; });
    return next < 0 ? Erased : static_cast<std::uint8_t>(next);
}

/// The messages by slot.
std::vector<PreSMSData> PreSMSSlots(const Decoder& in)
{
    std::vector<PreSMSData> messages(MessageCount);
    for (int slot = 0; slot < MessageCount; ++slot) {
        PreSMSData& message = messages[slot];
        message.Valid = in.image.byte(memory::PreSMSFlags.start + slot) == memory::UsedFlag;
        if (!isUsed(message))
            continue;
        try {
            in.record(memory::PreSMSIndex[slot], message, indexEntry);
        } catch (const BadValue&) {
            throw DecodeFailure{QString("GetPreSMSFromCommData_Error:%1---\r\n").arg(slot) +
                                in.dump(memory::PreSMSIndex[slot])};
        }
        in.record(textPlace(message), message, textBlock);
    }
    return messages;
}

void CopyPreSMSSlot(PreSMSData& target, const PreSMSData& source)
{
    // NextIndex and TextSlot stay behind: they are places in the image, and a write works them out
    // anew.
    target.Valid = 1;
    target.SendType = source.SendType;
    target.Number = source.Number;
    target.Context = source.Context;
}

} // namespace

void SetCommDataByPreSMS(Encoder& out, const DataSet& data)
{
    std::array<std::uint8_t, WrittenFlagBytes> flags{};
    std::fill_n(flags.begin(), MessageCount, Erased);
    out.section(node::MessageList);
    out.forEachUsed(data.PreSMSs, [&](int row, PreSMSData message) {
        flags[row] = memory::UsedFlag;
        message.NextIndex = GetNextPreSMSIndex(data, row);
        // Set before the text goes out, because textPlace reads it.
        message.TextSlot = static_cast<std::int16_t>(row);
        out.record(memory::PreSMSIndex[row], message, indexEntry);
        out.record(textPlace(message), message, textBlock);
    });
    out.put(memory::PreSMSFlags.start, flags);
    out.put(memory::PreSMSFirst.start, std::array{GetNextPreSMSIndex(data, -1)});
}

void GetPreSMSFromCommData(Decoder& in, DataSet& data)
{
    // Read in full before the rows are cleared, so a DecodeFailure here leaves the data set as it
    // was.
    const std::vector<PreSMSData> messages = PreSMSSlots(in);
    data.PreSMSs.editAll([](int, PreSMSData& message) { message.Valid = 0; });

    constexpr int NotInChain = -1; // as a hot key's number: 0, none
    std::vector<int> rowOfSlot(MessageCount, NotInChain);
    int slot = in.image.byte(memory::PreSMSFirst.start);
    // The range test comes first, as it guards both lookups; FFh fails it. The last test ends a
    // chain that loops back: 3, 7, 3 stops after two rows.
    for (int row = 0; slot < MessageCount && isUsed(messages[slot]) && rowOfSlot[slot] == NotInChain; ++row) {
        CopyPreSMSSlot(data.PreSMSs.edit(row), messages[slot]);
        rowOfSlot[slot] = row;
        slot = messages[slot].NextIndex;
    }
    remapReferences(data, Target::Messages, [&](int oldSlot) { return rowOfSlot[oldSlot]; });
}

} // namespace radio::codec
