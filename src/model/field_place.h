#pragma once

#include "model/field_captions.h"
#include "model/list_descriptions.h"
#include "platform/language.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Where in a data set a value lies, as the messages of the data file and of the radio alike name it: by its
// list, its row where the list has rows, and its field.

namespace radio {

// The names that messages give the lists and settings: those of their tree nodes.
namespace node {
inline constexpr TextId ChannelList = listTitle(ListKind::Channels),
                        RadioIdList = listTitle(ListKind::RadioIDs), ZoneList = listTitle(ListKind::Zones),
                        ScanListList = listTitle(ListKind::ScanLists),
                        AddressBookList = listTitle(ListKind::AddressBook),
                        ContactList = listTitle(ListKind::Contacts),
                        RoamingZoneList = listTitle(ListKind::RoamingZones),
                        AesKeyList = listTitle(ListKind::AESKeys),
                        Arc4KeyList = listTitle(ListKind::ARC4Keys),
                        PrivacyCodeList = listTitle(ListKind::EncryptionCodes),
                        FmList = listTitle(ListKind::FMChannels),
                        GroupListList = listTitle(ListKind::GroupLists),
                        MessageList = listTitle(ListKind::Messages),
                        DatabaseList = listTitle(ListKind::ContactDatabase),
                        RepeaterOffsetList = listTitle(ListKind::AutoRepeaterOffsets),
                        RoamingChannelList = listTitle(ListKind::RoamingChannels),
                        PositionZoneList = listTitle(ListKind::PositionZones);
inline constexpr TextId ModelInformation = T(12020, "Model Information"),
                        OptionalSettings = T(12021, "Optional Settings"), FiveTone = T(12022, "5-Tone"),
                        TwoTone = T(12023, "2-Tone"), Dtmf = T(12024, "DTMF"),
                        AlarmSettings = T(12026, "Alarm Settings"), HotKeys = T(12028, "Hot Keys"),
                        FriendList = T(12029, "Friends"), Aprs = T(12030, "APRS");
} // namespace node

/// Where in the data a field lies, for a message that names it.
struct FieldPlace {
    std::optional<TextId> list; // a tree node's name
    int row = -1; // 0-based; -1 outside a list
    std::optional<TextId> field;
    int element = -1; // 0-based, in an array field
    std::optional<TextId> group; // the part of the field's dialog, before the row
};

/// A value that could not go into a file or to the radio, or come out of a file, as it is.
struct UnfitValue {
    FieldPlace place;
    QString value;
};

/// "Zones, row 3, Member 2"; "Alarm Settings, Digital Alarm, DMR ID".
QString describe(const FieldPlace& place);

/// The parts of a place, joined by the separator of the language in use: "Channels, row 1, Power".
QString joinPlace(const QStringList& parts);

/// A place and the value that stands there, as the language joins them: "Channels, row 1, Power: 9".
QString withValue(const QString& place, const QString& value);

/// A message names this many values of one kind, and counts the rest.
inline constexpr int NamedValues = 10;

/// "… and 3 more.", of the values beyond those that a message names.
QString moreValues(qsizetype beyond);

/// The lines that name the first values of `count` in all, then how many more there are.
QStringList namedLines(QStringList named, qsizetype count);

/// The first NamedValues lines, each of which names a value, then how many more there are.
QStringList namedLines(const QStringList& lines);

/// A paragraph of a message: `heading`, then the lines that name the first values of `count` in all and how
/// many more there are. Empty when `count` is 0.
QString namedParagraph(const QString& heading, const QStringList& named, qsizetype count);

/// The same of every line, of which the first NamedValues are named.
QString namedParagraph(const QString& heading, const QStringList& lines);

/// The first NamedValues values of one kind that a message names, in the order in which they came, and how
/// many came in all; the rest are counted, not kept.
template <typename Value>
class FirstNamed {
public:
    void add(Value value)
    {
        if (std::ssize(m_named) < NamedValues)
            m_named.push_back(std::move(value));
        ++m_count;
    }

    const std::vector<Value>& named() const { return m_named; }
    qsizetype count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

private:
    std::vector<Value> m_named;
    qsizetype m_count = 0;
};

/// The place named by a field's caption, where it has one.
FieldPlace withCaption(FieldPlace place, const std::optional<FieldCaption>& caption);

/// The place of a field of `record` in that list and row, named by the record's captions.
template <typename Record>
FieldPlace placeIn(FieldPlace place, const Record& record, const void* field)
{
    if constexpr (Captioned<Record>)
        return withCaption(place, captionIn(record, field));
    return place;
}

} // namespace radio
