/*
 * Reads and writes the radio's list of DMR IDs, each with a CC byte and a name, through one layout
 * for both directions.
 */
#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

void radioIDs(auto& io, auto& data)
{
    io.usedRecords(memory::RadioIDBitmap, memory::RadioIDs, data.Person, [](auto& slot, auto& radioID) {
        dmrId(slot, 0, radioID.Code);
        slot.byte(4, radioID.CC);
        slot.text(5, {16, 17}, radioID.Name);
    });
}

} // namespace

void SetCommDataByPerson(Encoder& out, const DataSet& data)
{
    out.section(node::RadioIdList);
    radioIDs(out, data);
}

void GetPersonFromCommData(Decoder& in, DataSet& data)
{
    try {
        radioIDs(in, data);
    } catch (const BadValue&) {
        // A DMR ID with a digit above 9 ends here; row() tells which record was being read.
        throw DecodeFailure{QString("GetPersonFromCommData_Error:%1---").arg(in.row()) +
                            in.dump(memory::RadioIDs[in.row()])};
    }
}

} // namespace radio::codec
