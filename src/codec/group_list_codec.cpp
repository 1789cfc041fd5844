/*
 * Carries the receive group lists between a DataSet and the radio's memory, with one template for
 * both directions. Writing first goes over the lists to check them, and encodes only after that.
 */
#include "codec/record_codecs.h"
#include "model/list_checks.h"

namespace radio::codec {
namespace {

void groupLists(auto& io, auto& data)
{
    io.usedRecords(memory::GroupListBitmap, memory::GroupLists, data.GCall_List, [](auto& slot, auto& list) {
        // Members take four bytes each, so the 256 bytes before the name hold 64.
        slot.members(0, {.size = 4, .limit = memory::Contacts.count}, list.ContactID, list.G_Count);
        slot.text(256, {35}, list.G_Name);
    });
}

} // namespace

void SetCommDataByGCall(Encoder& out, DataSet& data)
{
    out.section(node::GroupListList);
    data.GCall_List.editAll([&](int row, GCallData& list) {
        out.atRow(row);
        // The count is compared with the array before CheckGCallMembers gets the list. The row set
        // above is already in place if this throws.
        if (isUsed(list) && list.G_Count > std::ssize(list.ContactID))
            throw BadValue{.field = captionIn(list, &list.G_Count), .value = valueText(list.G_Count)};
        CheckGCallMembers(list);
    });
    // Clears the row that the checks left behind before the encoding starts.
    out.atRow(-1);
    groupLists(out, data);
}

void GetGCallFromCommData(Decoder& in, DataSet& data)
{
    groupLists(in, data);
}

} // namespace radio::codec
