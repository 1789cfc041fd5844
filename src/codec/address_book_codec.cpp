#include "codec/record_codecs.h"
#include "model/formatters.h"

namespace radio::codec {
namespace {

constexpr int CodeDigits = decltype(CBData::CallID)::capacity;

/// The call code comes before these, two digits a byte, behind a 0 digit when their number is odd.
void lengthAndName(auto& slot, auto& entry)
{
    slot.count(7, CodeDigits, entry.Num);
    slot.text(8, {16}, entry.CBName);
}

void encodeEntry(SlotWriter& slot, const CBData& entry)
{
    lengthAndName(slot, entry);
    // A read gives back `Num` digits, those from A to F as capitals, so that no other code comes back as it
    // stands: a code with other characters is named as the code, and a length that it does not reach as the
    // length.
    const QStringView code = callNumber(entry);
    slot.from(entry.CallID).accept(code.isEmpty() || isCallCode(code), code);
    slot.accept(code.size() == entry.Num, entry.Num);
    slot.digitPairs(0, QString(entry.Num % 2, u'0').append(code));
}

void decodeEntry(SlotReader& slot, CBData& entry)
{
    lengthAndName(slot, entry);
    entry.CallID = slot.digitPairs(0, CodeDigits / 2).mid(entry.Num % 2, entry.Num);
}

} // namespace

void SetCommDataByCB(Encoder& out, const DataSet& data)
{
    std::array<std::uint8_t, memory::AddressBook.count> slotOf{};
    slotOf.fill(Erased);
    auto flags = slotOf;
    out.section(node::AddressBookList);
    out.forEachUsed(data.CBs, [&](int row, const CBData& entry) {
        slotOf[row] = static_cast<std::uint8_t>(row);
        flags[row] = memory::UsedFlag;
        out.record(memory::AddressBook[row], entry, encodeEntry);
    });
    out.put(memory::CBIndex.start, slotOf);
    out.put(memory::CBFlags.start, flags);
}

void GetCBFromCommData(Decoder& in, DataSet& data)
{
    data.CBs.editAll([&](int row, CBData& entry) {
        entry.Valid = in.image.byte(memory::CBFlags.start + row) == memory::UsedFlag;
        const Region place = memory::AddressBook[in.image.byte(memory::CBIndex.start + row)];
        try {
            if (isUsed(entry))
                in.record(place, entry, decodeEntry);
        } catch (const BadValue&) {
            throw DecodeFailure{QString("GetCBFromCommData_Error:%1---").arg(row) + in.dump(place)};
        }
    });
}

} // namespace radio::codec
