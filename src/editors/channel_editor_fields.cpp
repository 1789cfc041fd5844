/*
 * Builds the channel editor's form and ties its fields to the draft record m_channel. addFields
 * lays out the sections, and the add functions fill them with fields bound by reference to members
 * of the draft. Where one setting affects others, the field writes through a rule from
 * channel_rules or calls one when it changes. Lists and conditions given as functions read the
 * draft or m_encryption when called, so they follow such changes. The fields keep references into
 * this object, so m_channel and m_encryption must stay in place as long as the form does.
 */
#include "editors/channel_editor.h"

#include "editors/channel_scan_lists.h"
#include "editors/contact_picker.h"
#include "editors/entry_rules.h"
#include "model/choice_texts.h"
#include "model/dmr_mode.h"
#include "model/formatters.h"
#include "model/lookups.h"
#include "platform/numbers.h"

#include <QListWidget>

namespace radio {

using namespace channel_rules;

namespace {

constexpr TextId GeneralTitle = T(100030, "General");
constexpr TextId EditText = T(100031, "Edit");

// Fits the longest text that Check_DefindCTCSS gives, "260.0".
constexpr int CustomToneLength = 5;
constexpr int NameBoxCharacters = 24;
constexpr int ContactButtonCharacters = 16;

// The order matches the entries of the APRS report type list, since the PTT mode conditions
// compare the stored choice with these values.
enum AprsReport { NoReport, AnalogReport, DigitalReport };

Choices ctcssChoices()
{
    // CustomCtcss itself is part of the range but must not be looked up in CTCSS_Table, so it is
    // tested first and shown as "Define".
    return choicesOf(0, CustomCtcss,
                     [](int tone) { return tone == CustomCtcss ? "Define" : CTCSS_Table[tone].toString(); });
}

const Choices& dcsChoices()
{
    // Built on the first call and then shared by the decode and encode lines, which is possible
    // because the texts depend on no channel. The last value is 2 * InvertedDcs - 1, so half of
    // the values lie at or above InvertedDcs.
    static const Choices choices = choicesOf(0, 2 * InvertedDcs - 1, dcsText);
    return choices;
}

/// A value whose setting has consequences in the channel.
template <typename Value>
IntValue setThrough(CHData& channel, std::int16_t CHData::*member, void (*set)(CHData&, Value))
{
    // Reading takes the member directly, while writing goes through the rule, which must store the
    // value itself. Value follows from the rule's signature: an int for changeType, a bool for
    // setTalkAround and setReverse. The channel is captured by reference and must outlive the
    // field.
    return {[&channel, member] { return channel.*member; },
            [&channel, set](int value) { set(channel, value); }};
}

/// A list that asks for just the room that a channel's scan lists need.
class NameList : public QListWidget {
public:
    QSize sizeHint() const override
    {
        // The row count comes from the slot type at compile time, so the list grows with it. Each
        // row gets four pixels on top of the font height.
        const int rows = std::tuple_size_v<ChScanListSlots>;
        return {NameBoxCharacters * fontMetrics().horizontalAdvance(u'D'),
                rows * (fontMetrics().height() + 4)};
    }
};

} // namespace

Condition Frm_X_CH::when(bool (*rule)(const CHData&)) const
{
    // The rule runs on the draft at each call, so one condition stays right after the type
    // changes. It is a plain function pointer, which means a lambda with captures cannot be passed
    // here.
    return [this, rule] { return rule(m_channel); };
}

void Frm_X_CH::addFields()
{
    // The name is edited in m_name, not in the record, and its length is held to what the record's
    // Name can take.
    const TextRule nameRule = TextRule::anyText(m_channel.Name.capacity).except("|");
    m_nameField = &nameField(body(), T(20001, "Channel Name"), "Name", m_name, nameRule)
                       .width(NameBoxCharacters)
                       .unstretched()
                       .enabledWhen([this] { return !isVfo(); })
                       .onChange([this] { m_nameEmptied = m_name.isEmpty(); });

    // An emptied name stands for deletion, so the settings below are shut off until a name is
    // typed again. The condition reads the flag that the name's change handler sets; an empty
    // m_name alone does not disable them.
    Section& settings = body().column().enabledWhen([this] { return !m_nameEmptied; });
    Section& common = settings.row();
    addGeneral(common.group(GeneralTitle));
    addAprs(common.group("APRS"));
    addScanLists(common.group(T(20036, "Scan Lists")));

    Section& sides = settings.row();
    Section& analog = sides.group(T(20005, "Analog")).row();
    addTones(analog.column());
    addSignalling(analog.column());
    Section& digital = sides.group(T(20004, "Digital")).row();
    addDigital(digital.column());
    addEncryption(digital.column());
}

void Frm_X_CH::addGeneral(Section& group)
{
    Section& columns = group.row();
    Section& left = columns.column();
    // Both fields edit texts instead of numbers, because offset and direction follow from the
    // pair. The field's address is returned so that the caller can keep it, as is done for the
    // receive field.
    const auto frequency = [&](TextId label, const QString& key, QString& text) {
        // The two are checked together, once the one that is left has been stored as typed.
        return &left.text(label, key, text, TextRule::decimal(FrequencyLength))
                    .onLeave(std::identity())
                    .onChange([this] { takeFrequencies(); });
    };
    m_receiveField = frequency(T(20010, "RX Frequency"), "Receive Frequency", m_receiveText);
    frequency(T(20011, "TX Frequency"), "Transmit Frequency", m_transmitText);
    // Choosing a type does more than store it: changeType may also alter the busy lock, bandwidth,
    // signalling and squelch. Binding Type directly would leave values that the new type does not
    // offer.
    left.choice(T(20020, "Channel Type"), "Channel Type", setThrough(m_channel, &CHData::Type, changeType),
                numbered(channelTypeTexts()))
        .onChange([this] { followType(); });
    left.choice(T(20021, "Transmit Power"), "Transmit Power", m_channel.Power, numbered(powerTexts()));
    // A purely digital channel has no choice here; changeType has set its bandwidth to 0.
    left.choice(T(20022, "Bandwidth"), "Band Width", m_channel.WN, numbered(bandwidthTexts()))
        .enabledWhen(when(hasAnalogSide));
    // The list is a function because its entries depend on the type. The label uses the same test
    // as busyLockChoices, so caption and entries change together.
    left.choice(Text::BusyLock, "TX permit", m_channel.RepLock, [this] { return busyLockChoices(m_channel); })
        .labelFrom([this] { return transmitsDigital(m_channel) ? Text::TxPermit : Text::BusyLock; });

    Section& right = columns.column();
    right.check(T(20040, "TX Prohibit"), "TX Prohibit", m_channel.OVIE);
    // Goes through setTalkAround because switching it on must switch Reverse off.
    right.check(T(20047, "Talk Around"), "Talk Around",
                setThrough(m_channel, &CHData::TalkAround, setTalkAround));
    right.check(T(20048, "Work Alone"), "Work Alone", m_channel.Alone);
}

void Frm_X_CH::addAprs(Section& group)
{
    // The inner lambda copies kind, since it is called after this function has returned.
    const auto reports = [this](AprsReport kind) {
        return [this, kind] { return m_channel.AprsUpDateKind == kind; };
    };
    group.choice(T(20135, "APRS Report Type"), "APRS Report Type", m_channel.AprsUpDateKind,
                 {Text::ChannelOff, T(20090, "Analog"), T(20091, "Digital")});
    group
        .choice(T(20136, "Analog APRS PTT Mode"), "Analog APRS PTT Mode", m_channel.AnaAprsUpDate,
                {Text::ChannelOff, T(20092, "Mode 1"), T(20093, "Mode 2")})
        .enabledWhen(reports(AnalogReport));
    group
        .choice(T(20137, "Digital APRS PTT Mode"), "Digital APRS PTT Mode", m_channel.DigiAprsUpDate1,
                numbered(channelOffOnTexts()))
        .enabledWhen(reports(DigitalReport));
    group.choice(T(20134, "APRS Report Channel"), "APRS Report Channel", m_channel.DigiAprsUpNum,
                 numbers(0, 7, {.plus = 1}));
    group.check(T(19901, "APRS Receive"), "APRS RX", m_channel.aprs_rec);
    group.check(T(19903, "Mute Analog APRS"), "Ana APRS Mute", m_channel.AnaAprsMute).enabledWhen([this] {
        return m_canMuteAprs;
    });
}

void Frm_X_CH::addScanLists(Section& group)
{
    auto* names = new NameList;
    names->setSelectionMode(QAbstractItemView::NoSelection);
    names->setAccessibleName(group.widget()->property("title").toString());
    // The list is emptied first, or each showing would add the same names again. The names come
    // from the draft's slots, which the dialog behind the button changes when it is accepted, so
    // the list can differ from the stored record.
    group.custom({}, "Scan list", names).onShow([this, names] {
        names->clear();
        for (const int list : Load_ChScanList(data(), m_channel.ScanList))
            names->addItem(GetScanName(data(), list));
    });
    // The default channel is in no scan list, and neither is a channel that it starts.
    group
        .button(EditText, "Command_ScanEdit",
                [this] { Frm_CH_ScanList(workspace(), m_channel.ScanList, this).exec(); })
        .enabledWhen([this] { return m_mode != Mode::DefaultChannel; });
}

void Frm_X_CH::addTones(Section& column)
{
    addTone(column, T(20023, "CTCSS/DCS Decode"), "CTCSS/DCS Decode", m_channel.Dec_Type, m_channel.Dec_CTCSS,
            m_channel.Dec_DCS);
    addTone(column, T(20024, "CTCSS/DCS Encode"), "CTCSS/DCS Encode", m_channel.Enc_Type, m_channel.Enc_CTCSS,
            m_channel.Enc_DCS);
    // The tone is stored in tenths of a hertz: "88.5" becomes 885 and is shown as 885 / 10.0
    // again. Rounding keeps a binary fraction just below a whole number from losing a tenth. Text
    // that is not a number becomes 0.
    const TextValue customTone{[this] { return formatFixed(m_channel.Define_CTCSS / 10.0, 1); },
                               [this](const QString& hertz) {
                                   m_channel.Define_CTCSS =
                                       roundTo<std::int16_t>(hertz.toDouble() * 10).value_or(0);
                               }};
    column.text(T(20002, "Custom CTCSS"), "Custom CTCSS", customTone, TextRule::decimal(CustomToneLength))
        .onLeave(Check_DefindCTCSS)
        .enabledWhen(when(hasAnalogSide));
    // The entries shrink and grow with tone and signalling, so the full set of texts is given
    // separately for the room they need.
    column
        .choice(T(20028, "Squelch Mode"), "Squelch Mode", m_channel.SQLCON,
                [this] { return squelchChoices(m_channel); })
        .roomFor(numbered(squelchTexts()))
        .enabledWhen(when(hasAnalogSide));
    column.choice(T(20033, "PTT ID"), "PTT ID", m_channel.Ptt_ID, numbered(pttIdTexts()))
        .enabledWhen(when(isAnalogOnly));
    // This asks about transmitting, not about being purely analog, so a mixed channel that
    // transmits analog can still be reversed.
    column.check(T(20041, "Reverse"), "Reverse", setThrough(m_channel, &CHData::Invert, setReverse))
        .enabledWhen(std::not_fn(when(transmitsDigital)));
}

void Frm_X_CH::addTone(Section& column, TextId label, const QString& key, std::int16_t& type,
                       std::int16_t& ctcss, std::int16_t& dcs)
{
    // type, ctcss and dcs are members of m_channel. Capturing the reference parameter by reference
    // is therefore valid after the return; with a local variable it would not be.
    Section& line = column.line(label).enabledWhen(when(hasAnalogSide));
    // Without this, switching the tone off could leave a squelch mode that waits for a tone. With
    // decode CTCSS and squelch ToneOnly, choosing "Off" removes ToneOnly from the allowed modes,
    // and SQLCON has to follow.
    line.choice(label, key, type, {Text::ChannelOff, T(20079, "CTCSS"), T(20080, "DCS")}).onChange([this] {
        keepSquelchAllowed(m_channel);
    });
    // This list and the DCS list share the line and its key, so each gets a name of its own. Their
    // conditions test for different types, so at most one is visible. Each has its own member, and
    // a hidden choice is kept.
    line.choice(T(20079, "CTCSS"), key, ctcss, ctcssChoices()).named(key + " CTCSS").visibleWhen([&type] {
        return type == CtcssTone;
    });
    line.choice(T(20080, "DCS"), key, dcs, dcsChoices()).named(key + " DCS").visibleWhen([&type] {
        return type == DcsCode;
    });
}

void Frm_X_CH::addSignalling(Section& column)
{
    column
        .choice(T(20029, "Optional Signalling"), "Optional Signal", m_channel.RPGA,
                numbered(signallingTexts()))
        .enabledWhen(when(isAnalogOnly))
        .onChange([this] { keepSquelchAllowed(m_channel); });
    // The type is tested as well as the signalling, because changeType leaves RPGA as it was on a
    // purely digital channel. RPGA alone would enable an ID list there.
    const auto sends = [this](Signalling kind) {
        return [this, kind] { return isAnalogOnly(m_channel) && m_channel.RPGA == kind; };
    };
    // The two-tone decodes pass a base of 1 and the other lists use 0, so the base has to be kept
    // when a list is added or changed.
    const auto entries = [this](Target list, int base = 0) { return usedEntryNumbers(data(), list, base); };
    column.choice(T(20030, "DTMF ID"), "DTMF ID", m_channel.DTMFCode, entries(Target::DtmfCodes))
        .enabledWhen(sends(DtmfSignalling));
    column.choice(T(20031, "2-Tone ID"), "2Tone ID", m_channel.RPGRCODE_2T, entries(Target::TwoToneCodes))
        .enabledWhen(sends(TwoToneSignalling));
    // The key is the same as that of the 5-Tone Own ID field below, hence the separate name.
    column
        .choice(T(20032, "5-Tone ID"), "5Tone Own ID", m_channel.RPGRCODE_5T, entries(Target::FiveToneCodes))
        .named("5Tone ID")
        .enabledWhen(sends(FiveToneSignalling));
    column
        .choice(T(20120, "2-Tone Decode"), "2Tone Decode", m_channel.R2ToneDecGroup,
                entries(Target::TwoToneDecodes, 1))
        .enabledWhen(when(isAnalogOnly));
    column.choice(T(20121, "DTMF Own ID"), "DTMF Own ID", m_channel.DtmfOwnId, entries(Target::DtmfOwnIDs));
    column.choice(T(20122, "5-Tone Own ID"), "5Tone Own ID", m_channel.R5toneOwnId,
                  entries(Target::FiveToneOwnIDs));
}

void Frm_X_CH::addDigital(Section& column)
{
    // True for the mixed types too, so their digital settings stay open alongside the analog ones.
    const Condition digital = when(hasDigitalSide);
    // Text and tool tip are looked up from Call_ID, so the button needs no copy of the contact's
    // name.
    QWidget* contact = column.picker(T(20025, "Contact"), "Command_Contact", [this] { chooseContact(); })
                           .textFrom([this] { return GetContactName(data(), m_channel.Call_ID); })
                           .toolTipFrom([this] { return contactTip(data(), m_channel.Call_ID); })
                           .enabledWhen(digital)
                           .widget();
    contact->setMinimumWidth(ContactButtonCharacters * contact->fontMetrics().horizontalAdvance(u'D'));
    column.choice(T(20026, "Radio ID"), "Radio ID", m_channel.Own_ID, ShowCBL_RadioID(data()))
        .enabledWhen(digital);
    column.choice(T(20034, "Colour Code"), "Color Code", m_channel.CC, numbers(0, HighestColourCode))
        .enabledWhen(digital);
    column.choice(T(20035, "Time Slot"), "Slot", m_channel.Slot, {T(20077, "Slot 1"), T(20078, "Slot 2")})
        .enabledWhen(digital);
    column
        .choice(T(20037, "Receive Group List"), "Receive Group List", m_channel.GroupID,
                ShowCBL_GroupList(data()))
        .enabledWhen(digital);
    // The mode is read and written through a pair of functions instead of one member. The
    // positions of the four texts below are the values that pass through them, so their order
    // matters.
    const IntValue mode{[this] { return effectiveDmrMode(m_channel); },
                        [this](int chosen) { setDmrMode(m_channel, chosen); }};
    column
        .choice(T(20141, "DMR Mode"), "DMR Mode", mode,
                {"DMO/simplex", "Repeater", "DCDM/Dual TS", "DCDM TS split"})
        .enabledWhen(digital);
    // Bound to DigiAprsUpDate, while the digital APRS PTT mode uses DigiAprsUpDate1. The two names
    // are easily confused.
    column.choice(T(20133, "Exclude from Roaming"), "Exclude channel from roaming", m_channel.DigiAprsUpDate,
                  numbered(channelOffOnTexts()));
    column.check(T(20046, "Call Confirmation"), "Call Confirmation", m_channel.OacsuSet).enabledWhen(digital);
    column.check(T(20049, "Ranging"), "Ranging", m_channel.link_measure).enabledWhen(digital);
}

void Frm_X_CH::addEncryption(Section& column)
{
    // Takes and captures a reference so that the condition sees later changes of m_encryption. The
    // argument must be a lasting member; a temporary would be gone when the condition is called.
    const auto allowed = [](const bool& access) { return [&access] { return access; }; };
    // 0 means off and the codes count from 1. Their number is read once, when the form is built.
    column
        .choice(T(20038, "Encryption Code"), "Digital Encryption", m_channel.EMG_Key,
                listOf({Text::ChannelOff}) + numbers(1, data().EMG_Codes.size()))
        .enabledWhen(allowed(m_encryption.basicCode));
    // The positions matter: ARC4 is 1, which afterExtendedTypeChange compares with. The choice
    // opens the key list of one type and closes that of the other.
    column.choice(T(20039, "Encryption Type"), "ExtendEncryption", m_channel.ex_emg_kind, {"AES", "ARC4"})
        .enabledWhen(allowed(m_encryption.extendedType))
        .onChange([this] { m_encryption.afterExtendedTypeChange(m_channel); });
    // Choosing a key opens the multiple and random key options and "Off" closes them, provided
    // that the radio uses extended keys.
    column.choice(T(20138, "AES Key"), "AES Digital Encryption", m_channel.AES_Key, aesKeyChoices(data()))
        .enabledWhen(allowed(m_encryption.aesKey))
        .onChange([this] { m_encryption.afterAesKeyChange(m_channel, encryptionKind()); });
    // Needs no handler, as no access flag depends on which ARC4 key is chosen.
    column.choice(T(20142, "ARC4 Key"), "ARC4 Encryption Code", m_channel.ARC4, arc4KeyChoices(data()))
        .enabledWhen(allowed(m_encryption.arc4Key));
    column.choice(T(20139, "Multiple Key"), "Multiple Key", m_channel.mul_emg, offOn())
        .enabledWhen(allowed(m_encryption.keyOptions));
    column.choice(T(20140, "Random Key"), "Random Key", m_channel.random_emg, offOn())
        .enabledWhen(allowed(m_encryption.keyOptions));
    column.check(T(19902, "Disable Data ACK"), "DataACK Disable", m_channel.DataAckDis);
}

} // namespace radio
