#include "csv/list_columns.h"
#include "csv/reference_cells.h"
#include "model/choice_texts.h"
#include "model/formatters.h"
#include "model/frequencies.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

#include <cmath>

namespace radio::csv {
namespace {

/// Half the step of the frequencies that the export writes.
constexpr double HalfWrittenStep = 0.5 / UnitsPerMHz;

/// The transmit frequency that a row gave, until the next row is loaded.
using GivenTransmit = std::shared_ptr<std::optional<double>>;

void setTransmitFrequency(CHData& channel, double fre)
{
    channel.Dup = fre > channel.RX_Fre ? PlusOffset : fre < channel.RX_Fre ? MinusOffset : NoOffset;
    channel.Offset_Fre = std::abs(fre - channel.RX_Fre);
}

/// A channel keeps its transmit frequency as an offset from its receive frequency, so the receive frequency
/// works the offset out again when the row gave a transmit frequency before it: the row's two frequencies are
/// what its cells say, whatever the order of their columns. A row without a transmit frequency keeps the
/// offset that the channel held.
Cell receiveFrequency(CHData& channel, const GivenTransmit& given)
{
    return frequency(channel.RX_Fre).then([&channel, given](QStringView) {
        if (*given)
            setTransmitFrequency(channel, **given);
    });
}

Cell transmitFrequency(CHData& channel, const GivenTransmit& given)
{
    Cell cell{[&channel](LineWriter& line) { line.add(GetTxFreStr(channel)); },
              readNumber([&channel, given](double fre) {
                  *given = fre;
                  setTransmitFrequency(channel, fre);
                  return true;
              })};
    cell.cut = [&channel](QStringView text) -> std::optional<QString> {
        const std::optional<double> fre = toNumber(text);
        if (!fre || std::abs(txFrequency(channel) - *fre) < HalfWrittenStep)
            return std::nullopt;
        return GetTxFreStr(channel);
    };
    cell.change = Cell::Change::Replaced;
    return cell.within(0, MaxStoredMegahertz);
}

/// The value of "D023N" or "D023I"; 0 when the digits are no octal number.
std::int16_t dcsValue(QStringView text)
{
    const QStringView digits = text.mid(1, 3);
    bool isOctal = false;
    const int value = isDigits(digits) ? digits.toInt(&isOctal, 8) : 0;
    return isOctal ? value + (text.endsWith(u'I') ? InvertedDcs : 0) : 0;
}

/// A data file keeps the custom tone in tenths of a hertz in 16 bits, the field in 15.
constexpr double MaxCustomToneHertz = std::numeric_limits<std::int16_t>::max() / 10.0;

/// A tone is kept to a tenth of a hertz; what lies nearer than this to the tone kept is the same tone.
constexpr double HalfTenth = 0.05 + 1e-9;

/// A tone in hertz, a DCS code or the word for none; an empty cell is none too. A DCS code that is not
/// written as the export writes it, such as one whose digits are no octal number, is named with the code
/// that it became, and so is a tone that the row's custom tone replaced.
Cell subTone(std::int16_t& type, std::int16_t& ctcss, std::int16_t& dcs, std::int16_t& customTone)
{
    Cell cell{[&](LineWriter& line) { line.add(GetToneStr(type, ctcss, dcs, customTone)); },
              [&, none = QStringList(GetLangText(Text::NoTone))](QStringView text) {
                  const std::optional<double> hertz = toNumber(text);
                  type = hertz ? CtcssTone : text.startsWith(u'D') ? DcsCode : NoSubTone;
                  if (type == NoSubTone && !text.isEmpty() && !wordIndex(none, text))
                      return false;
                  dcs = type == DcsCode ? dcsValue(text) : 0;
                  ctcss = hertz ? std::ranges::find(CTCSS_Table, formatFixed(*hertz, 1)) - CTCSS_Table.begin()
                                : 0;
                  return ctcss != CustomCtcss || WholeField(customTone).assign(*hertz * 10);
              }};
    // A custom tone is that of the channel, which a later cell of the row may set again.
    cell.cut = [&](QStringView text) -> std::optional<QString> {
        const std::optional<double> hertz = toNumber(text);
        const auto heldHertz = [&] {
            return ctcss >= 0 && ctcss < CustomCtcss ? toNumber(CTCSS_Table[ctcss]) : customTone / 10.0;
        };
        const bool isKept = type == NoSubTone || (type == CtcssTone && hertz &&
                                                  std::abs(heldHertz().value_or(0) - *hertz) <= HalfTenth);
        if (isKept)
            return std::nullopt;
        QString tone = GetToneStr(type, ctcss, dcs, customTone);
        return tone == text ? std::nullopt : std::optional(std::move(tone));
    };
    cell.change = Cell::Change::Replaced;
    return cell.within(0, MaxCustomToneHertz);
}

/// Written in the words of the way that the channel transmits, and read in either.
Cell busyLock(CHData& channel)
{
    const QStringList analog = busyLockTexts();
    const QStringList digital = txPermitTexts();
    const QStringList both = analog + digital;
    return {[=, &channel](LineWriter& line) {
                const QStringList& names = channel.Type % 2 == 0 ? analog : digital;
                line.add(names.value(channel.RepLock, names[0]));
            },
            readWord(both,
                     [&channel, analogCount = analog.size()](int index) {
                         channel.RepLock = index < analogCount ? index : index - analogCount;
                         return true;
                     }),
            both};
}

/// A number that names no report channel gives the first; the import names it.
Cell aprsReportChannel(std::uint8_t& index)
{
    constexpr int ReportChannels = std::tuple_size_v<decltype(APRSData::DigiUpChan)>;
    Cell cell{whole(index, CountedFromOne).write, [&index, ReportChannels](QStringView text) {
                  const std::optional<double> number = toNumber(text);
                  const bool isChannel = number >= 1 && number <= ReportChannels;
                  return (number || text.isEmpty()) && WholeField(index).assign(isChannel ? *number - 1 : 0);
              }};
    cell.cut = [&index](QStringView text) -> std::optional<QString> {
        const std::optional<double> number = toNumber(text);
        if (!number || (*number == std::nearbyint(*number) && roundTo<int>(*number - 1) == index))
            return std::nullopt;
        return QString::number(index + 1);
    };
    cell.change = Cell::Change::Replaced;
    cell.bounds = AnyWholeNumber;
    return cell;
}

Cell onOff(WholeField flag)
{
    return choice(flag, channelOffOnTexts());
}

void addRadioColumns(ListLayout& list, CHData& channel)
{
    const auto given = std::make_shared<std::optional<double>>();
    list.atEachRow([given] { given->reset(); });
    list.add(T(20010, "RX Frequency"), receiveFrequency(channel, given)).findsSameRecord();
    list.add(T(10002, "TX Frequency"), transmitFrequency(channel, given));
    list.add(T(20020, "Channel Type"), choice(channel.Type, channelTypeTexts(), DigitalChannel));
    list.add(T(20021, "Transmit Power"), choice(channel.Power, powerTexts()));
    list.add(T(20022, "Bandwidth"), choice(channel.WN, bandwidthTexts()));
    list.add(T(20023, "CTCSS/DCS Decode"),
             subTone(channel.Dec_Type, channel.Dec_CTCSS, channel.Dec_DCS, channel.Define_CTCSS));
    list.add(T(20024, "CTCSS/DCS Encode"),
             subTone(channel.Enc_Type, channel.Enc_CTCSS, channel.Enc_DCS, channel.Define_CTCSS));
}

/// A signalling number, which the linking names when it gives way to another: an empty cell names nothing.
Cell given(const Cell& cell, ImportRefNames& names, ChannelCode code)
{
    return cell.then([&names, code](QStringView text) {
        if (!text.isEmpty())
            names.givenCodes |= 1U << int(code);
    });
}

void addCallColumns(ListLayout& list, CHData& channel, ImportRefNames& names, bool sameName)
{
    const QString txPermit = u'/' + GetLangText(Text::TxPermit);
    list.add(title::Contact, text(names.contact.name));
    list.add(joined(title::Contact, CallTypeTitle), referredCallType(names.contact.type));
    list.add(joined(title::Contact, ContactIDTitle), whole(names.contact.id)).writtenIf(sameName);
    list.add(title::RadioID, text(names.RadioIDName));
    list.add(GetLangText(Text::BusyLock) + txPermit, busyLock(channel)).alsoTitled("Busy Lock" + txPermit);
    list.add(T(20028, "Squelch Mode"), choice(channel.SQLCON, squelchTexts()));
    list.add(T(20029, "Optional Signalling"), choice(channel.RPGA, signallingTexts()));
    list.add(title::DtmfID, given(whole(channel.DTMFCode, CountedFromOne), names, ChannelCode::Dtmf));
    list.add(title::TwoToneID,
             given(whole(channel.RPGRCODE_2T, CountedFromOne), names, ChannelCode::TwoTone));
    list.add(title::FiveToneID,
             given(whole(channel.RPGRCODE_5T, CountedFromOne), names, ChannelCode::FiveTone));
    list.add(T(20033, "PTT ID"), choice(channel.Ptt_ID, pttIdTexts()));
    list.add(T(20034, "Colour Code"), whole(channel.CC, {.ifEmpty = 0, .min = 0, .max = ByteMax}));
    list.add(T(20035, "Time Slot"), choice(channel.Slot, {"1", "2"}));
    list.add(title::GroupList, text(names.GroupListName));
}

void addFeatureColumns(ListLayout& list, CHData& channel, ImportRefNames& names)
{
    list.add(T(20040, "TX Prohibit"), onOff(channel.OVIE));
    list.add(T(20041, "Reverse"), onOff(channel.Invert));
    list.add(T(20042, "Dual Slot"), choice(channel.TDMA, channelOffOnTexts() << "2"));
    list.add(T(20043, "Trunk"), onOff(channel.TRUNK));
    list.add(T(20039, "Encryption Type"), choice(channel.EMG_Kind, consecutiveTexts(T(20086, "Type 1"), 2)));
    list.add(T(20045, "Digital Encryption"), wholeOrOff(channel.EMG_Key, Text::ChannelOff));
    list.add(T(20046, "Call Confirmation"), onOff(channel.OacsuSet));
    list.add(T(20047, "Talk Around"), onOff(channel.TalkAround));
    list.add(T(20048, "Work Alone"), onOff(channel.Alone));
    list.add(T(20002, "Custom CTCSS"), tenths(channel.Define_CTCSS, DefaultCustomTone, WordMax));
    list.add(title::TwoToneDecode,
             given(whole(channel.R2ToneDecGroup).onlyNumbers(), names, ChannelCode::TwoToneDecode));
    list.add(title::DtmfOwnID,
             given(whole(channel.DtmfOwnId, CountedFromOne), names, ChannelCode::DtmfOwnID));
    list.add(title::FiveToneOwnID,
             given(whole(channel.R5toneOwnId, CountedFromOne), names, ChannelCode::FiveToneOwnID));
    for (int slot = 0; QString & name : names.ScanName)
        list.add(title::FirstScanList + slot++, text(name));
    list.add(T(20049, "Ranging"), onOff(channel.link_measure));
    list.add(T(19900, "Simplex"), onOff(channel.simplex));
    list.add(T(20133, "Exclude from Roaming"), onOff(channel.DigiAprsUpDate));
    list.add(T(20134, "APRS Report Channel"), aprsReportChannel(channel.DigiAprsUpNum));
}

/// A value above `max` would spill into the neighbouring bits of the radio's channel slot.
void addStoredColumns(ListLayout& list, CHData& channel)
{
    list.add(T(20138, "AES Key"), whole(channel.AES_Key));
    list.add(T(20139, "Multiple Key"), whole(channel.mul_emg, {.max = 1}));
    list.add(T(20140, "Random Key"), whole(channel.random_emg, {.max = 1}));
    list.add("ex_emg_kind", whole(channel.ex_emg_kind, {.max = 1}));
    list.add("ARC4", whole(channel.ARC4));
    list.add("AprsUpDateKind", whole(channel.AprsUpDateKind, {.max = 2}));
    list.add("AnaAprsUpDate", whole(channel.AnaAprsUpDate, {.max = 2}));
    list.add("DigiAprsUpDate1", whole(channel.DigiAprsUpDate1, {.max = 1}));
}

/// The channel of the list being replaced that a row is: the one with its name and receive frequency.
std::pair<QString, qint64> sameChannel(const CHData& channel)
{
    return {channel.Name.view().toString(), std::llround(channel.RX_Fre * UnitsPerMHz)};
}

/// In a file without receive frequencies, whose rows would hold that of the default channel: the one with its
/// name.
QString sameChannelName(const CHData& channel)
{
    return channel.Name.view().toString();
}

} // namespace

void describeChannels(ListLayout& list, ListData& lists, const LayoutOptions& options)
{
    CHData& channel = list.usedRowOf(lists.data.ChannelDadas);
    ImportRefNames& names = list.rowOf(lists.refs.channels);
    list.sparePositions = 1;
    list.addRowNumber(T(10000, "No."));
    list.add(T(20001, "Channel Name"),
             text(channel.Name).then([&channel](QStringView) { channel.Valid = 1; }))
        .is(Column::Role::Key)
        .uniqueName(channel.Name, !options.SameName);
    addRadioColumns(list, channel);
    addCallColumns(list, channel, names, options.SameName);
    addFeatureColumns(list, channel, names);
    addStoredColumns(list, channel);
    list.keepsSameRecords(lists.replaced ? &lists.replaced->ChannelDadas : nullptr, channel, sameChannel,
                          sameChannelName);
}

} // namespace radio::csv
