#include "codec/codec.h"

#include "codec/contact_arrangement.h"
#include "codec/record_codecs.h"
#include "model/bands.h"
#include "model/list_checks.h"

namespace radio {
namespace {

using namespace codec;

void GetModel(int radioBandIndex, DataSet& data)
{
    if (!isBandIndex(radioBandIndex))
        throw DecodeFailure{"GetModel_Error"};
    data.Head.FileHead.Band = static_cast<std::int16_t>(radioBandIndex);
}

void decodeAll(Decoder& in, DataSet& data)
{
    if (!in.context.objects.otherData)
        return GetContactFromCommData(in, data);
    for (const auto decode : {GetFreFromCommData,      GetPersonFromCommData,    GetZoneFromCommData,
                              GetCBFromCommData,       GetOneKeyFromCommData,    GetGCallFromCommData,
                              GetContactFromCommData,  GetPreSMSFromCommData,    GetFMFromCommData,
                              GetOptionFromCommData,   Get5ToneFromCommData,     Get2ToneFromCommData,
                              GetDTMFFromCommData,     GetScanFromCommData,      GetAlarmFromCommData,
                              GetEMG_CodeFromCommData, GetEMG_Code1FromCommData, GetAutoRepFreqsFromCommData,
                              GetZoneBarsFromCommData, GetARC4FromCommData})
        decode(in, data);
    Check_ListMembers(data);
}

} // namespace

std::optional<MemoryImage> SetCommDataByAll(DataSet& data, const CodecContext& context)
{
    Encoder out(context);
    bool SetCommDataOK = true;
    // A failure stops only its own encoder, so that one attempt names every list that needs mending.
    const auto run = [&](const char* kind, auto encode, auto&&... more) {
        try {
            encode(out, data, std::forward<decltype(more)>(more)...);
        } catch (const BadValue&) {
            SetCommDataOK = false;
            context.messenger.tell(QString("SetCommDataBy%1Error").arg(kind), Messenger::Severity::Error);
        }
    };

    ContactKeys keys = ArrangeContactData(data, context.objects);
    if (context.objects.otherData) {
        run("Channel", SetCommDataByChannel);
        run("Person", SetCommDataByPerson);
        run("Zone", SetCommDataByZone);
        run("CB", SetCommDataByCB);
        run("PreSMS", SetCommDataByPreSMS);
        run("FM", SetCommDataByFM);
        run("Option", SetCommDataByOption);
        run("5Tone", SetCommDataBy5Tone);
        run("2Tone", SetCommDataBy2Tone);
        run("DTMF", SetCommDataByDTMF);
        run("Scan", SetCommDataByScan);
        run("Alarm", SetCommDataByAlarm);
        run("OneKey", SetCommDataByOneKey);
        run("GCall", SetCommDataByGCall);
        run("EMG_Code", SetCommDataByEMG_Code);
        run("EMG_Code1", SetCommDataByEMG_Code1);
        run("AutoRepFreqs", SetCommDataByAutoRepFreqs);
        run("ZoneBars", SetCommDataByZoneBars);
        run("ARC4", SetCommDataByARC4);
    }
    run("Contact", SetCommDataByContact, std::move(keys));
    if (!SetCommDataOK)
        return std::nullopt;
    return std::move(out.image);
}

std::optional<DataSet> GetAllFromCommData(const MemoryImage& image, int radioBandIndex, DataSet data,
                                          const CodecContext& context)
{
    try {
        Decoder in(image, context);
        GetModel(radioBandIndex, data);
        decodeAll(in, data);
        return data;
    } catch (const DecodeFailure& failure) {
        context.messenger.tell(failure.message, Messenger::Severity::Error);
        return std::nullopt;
    }
}

} // namespace radio
