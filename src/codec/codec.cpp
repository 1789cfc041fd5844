#include "codec/codec.h"

#include "codec/contact_arrangement.h"
#include "codec/record_codecs.h"
#include "model/bands.h"
#include "model/list_checks.h"
#include "platform/language.h"

namespace radio {
namespace {

using namespace codec;

constexpr TextId NothingWritten = T(99005, "The data holds a value that the radio cannot…");
constexpr TextId RadioRefusesToo = T(99004, "The radio cannot store these values either, and a write…");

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

/// A value that an encoder could not store, with the encoder's message.
struct Refusal {
    QString procedure; // "SetCommDataByChannelError"
    UnfitValue unfit;
};

struct Encoding {
    MemoryImage image;
    std::vector<Refusal> refusals;
};

Encoding encodeAll(DataSet& data, const CodecContext& context)
{
    Encoder out(context);
    std::vector<Refusal> refusals;
    // A value that does not fit leaves out its record, or the rest of its encoder where it lies outside one;
    // the others go on, so that one attempt names every value that needs mending.
    const auto run = [&](const char* kind, auto encode, auto&&... more) {
        try {
            encode(out, data, std::forward<decltype(more)>(more)...);
        } catch (const BadValue& bad) {
            out.refuse(bad);
        }
        for (UnfitValue& unfit : std::exchange(out.unfit, {}))
            refusals.push_back({QString("SetCommDataBy%1Error").arg(kind), std::move(unfit)});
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
    return {std::move(out.image), std::move(refusals)};
}

/// "Channels, row 1, Channel Type: 44".
QString valueLine(const UnfitValue& unfit)
{
    const QString place = describe(unfit.place);
    return unfit.value.isEmpty() ? place : withValue(place, unfit.value);
}

/// The lists whose used records the encoding moves to the front.
bool isArranged(const FieldPlace& place)
{
    using namespace node;
    return place.list == ContactList || place.list == DatabaseList || place.list == AddressBookList;
}

/// The rows of a table that are in use, in order: the rows that a closed-up table's records came from.
std::vector<int> usedRows(const auto& table)
{
    std::vector<int> rows;
    table.forEachUsed([&](int row, const auto&) { rows.push_back(row); });
    return rows;
}

/// The refusals of an encoding of a copy of `data`, at the rows of `data` also in the lists that the encoding
/// closed up, where the user finds them.
std::vector<Refusal> atRowsOf(const DataSet& data, std::vector<Refusal> refusals)
{
    using namespace node;
    std::optional<std::vector<int>> contacts, database, book; // each made once, when a refusal needs it
    for (Refusal& refusal : refusals) {
        FieldPlace& place = refusal.unfit.place;
        if (!isArranged(place) || place.row < 0)
            continue;
        std::optional<std::vector<int>>& rows = place.list == ContactList    ? contacts
                                                : place.list == DatabaseList ? database
                                                                             : book;
        if (!rows)
            rows = place.list == ContactList    ? usedRows(data.Contacts)
                   : place.list == DatabaseList ? usedRows(data.RX_Contacts)
                                                : usedRows(data.CBs);
        if (place.row < std::ssize(*rows))
            place.row = (*rows)[place.row];
    }
    return refusals;
}

/// Tells nothing: the values are named by whoever asked for them.
class Silence : public Messenger {
public:
    void tell(const QString&, Severity) override {}
    Answer ask(const QString&, Question) override { return Answer::Cancel; }
};

} // namespace

std::optional<MemoryImage> SetCommDataByAll(DataSet& data, const CodecContext& context)
{
    const DataSet before = data; // shares its pages with `data`
    Encoding encoding = encodeAll(data, context);
    if (encoding.refusals.empty())
        return std::move(encoding.image);
    QStringList lines;
    for (const Refusal& refusal : atRowsOf(before, std::move(encoding.refusals)))
        lines << valueLine(refusal.unfit) + " (" + refusal.procedure + ")";
    context.messenger.tellFailure(GetLangText(NothingWritten), namedLines(lines).join(u'\n'));
    return std::nullopt;
}

std::vector<UnfitValue> radioRefusals(const DataSet& data)
{
    DataSet copy = data;
    Silence silence;
    Encoding encoding = encodeAll(copy, {.objects = {.contactList = true}, .messenger = silence});
    std::vector<UnfitValue> values;
    for (Refusal& refusal : atRowsOf(data, std::move(encoding.refusals)))
        values.push_back(std::move(refusal.unfit));
    return values;
}

QString radioRefusalNotice(const DataSet& data, const std::vector<FieldPlace>& places)
{
    if (places.empty())
        return {};
    QStringList lines;
    for (const UnfitValue& unfit : radioRefusals(data)) {
        const bool named = std::ranges::any_of(places, [&](const FieldPlace& noted) {
            return noted.list == unfit.place.list && noted.row == unfit.place.row;
        });
        if (named)
            lines << valueLine(unfit);
    }
    return namedParagraph(GetLangText(RadioRefusesToo), lines);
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
