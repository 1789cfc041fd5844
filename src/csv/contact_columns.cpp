#include "csv/list_columns.h"
#include "csv/reference_cells.h"
#include "model/choice_texts.h"
#include "platform/numbers.h"

// Contacts, the contact database and receive group lists.

namespace radio::csv {
namespace {

using enum Column::Role;

/// The last alert is worded differently for a friend, and was worded so in English before. That does not
/// make the contact one when it is read.
Cell alert(ContactData& contact)
{
    const QString ofFriend = callAlertTexts(true).at(OnlineAlert);
    const Cell plain = choice(contact.Ring, callAlertTexts(false));
    const QStringList words = plain.choices + QStringList{ofFriend};
    return {[=, &contact](LineWriter& line) {
                contact.Ring == OnlineAlert&& contact.MyFriend ? line.add(ofFriend) : plain.write(line);
            },
            readWord(words + QStringList{"Online Tips"},
                     [&contact, plainCount = plain.choices.size()](int index) {
                         contact.Ring = std::int16_t(index < plainCount ? index : OnlineAlert);
                         return true;
                     }),
            words};
}

struct ContactRules {
    ExtendedFlags columns;
    bool uniqueIDs = false;
    bool uniqueNames = false;
    const Table<ContactData, 10000>* replaced = nullptr; // for unique IDs
};

void addContactColumns(ListLayout& list, ContactData& contact, const ContactRules& rules)
{
    const auto addOptional = [&](const char* key, TextId title, auto& field, ContactField which) {
        list.add(key, text(field)).alsoTitled(title).writtenIf(rules.columns.shows(which));
    };
    // An empty row of the database has no number yet.
    const auto number = [&](QStringView) { contact.ID = list.row() + 1; };

    list.addRowNumber(Text::ContactNumber);
    Column& id = list.add("Radio ID", dmrId(contact.Code, contact.Valid).then(number))
                     .alsoTitled(T(10501, "DMR ID"))
                     .is(Key);
    if (rules.uniqueIDs) {
        // The call type that the row will have: in a file without call types, that of its same contact.
        id.unique(ConflictType::DuplicateNumber, [&contact, &list, replaced = rules.replaced] {
            const int same = replaced ? list.sameRecordRow() : -1;
            const int callType = same >= 0 ? (*replaced)[same].Call_Type : contact.Call_Type;
            return QString::number(contact.Code) + u' ' + QString::number(callType);
        });
    }
    addOptional("Callsign", T(10502, "Call Sign"), contact.CallSign, ContactField::CallSign);
    list.add("Name", text(contact.Name))
        .alsoTitled(T(10503, "Name"))
        .uniqueName(contact.Name, rules.uniqueNames);
    addOptional("City", T(10504, "City"), contact.City, ContactField::City);
    addOptional("State", T(10505, "State"), contact.Prov, ContactField::Prov);
    addOptional("Country", T(10506, "Country"), contact.Country, ContactField::Country);
    addOptional("Remarks", T(10507, "Remarks"), contact.Remarks, ContactField::Remarks);
    list.add(T(10508, "Call Type"), choice(contact.Call_Type, callTypeTexts())).findsSameRecord();
    list.add(T(10509, "Call Alert"), alert(contact));
}

/// A row is the contact of the list being replaced that has its ID and call type; in a file without call
/// types, whose rows would hold that of an empty row, the one with its ID. Friends are told by the
/// database's own rule, after the import.
void keepSameContacts(ListLayout& list, const auto* replaced, ContactData& contact)
{
    const auto sameContact = [](const ContactData& same) { return std::pair(same.Code, same.Call_Type); };
    const auto sameID = [](const ContactData& same) { return same.Code; };
    list.everyFieldHasAColumn = true;
    list.keepsSameRecords(replaced, contact, sameContact, sameID,
                          [](ContactData& kept) { kept.MyFriend = 0; });
}

/// The wide layout, which is only ever read, gives each of this many members a column of its own.
constexpr int WideMembers = 14;

Cell wideMemberName(QStringList& names, int position)
{
    return {.read = [&names, position](QStringView text) {
        names.resize(WideMembers);
        names[position] = text.toString();
        return true;
    }};
}

Cell wideMemberID(MemberNumbers& ids, int position)
{
    return {.read =
                [&ids, position](QStringView text) {
                    if (!ids)
                        ids.emplace(WideMembers);
                    const std::optional<double> number = toNumber(text);
                    (*ids)[position] = roundTo<std::int32_t>(number.value_or(Unknown));
                    return (number || text.isEmpty()) && (*ids)[position].has_value();
                },
            .bounds = AnyWholeNumber,
            .change = Cell::Change::Replaced,
            .decimals = 0};
}

void addWideMembers(ListLayout& list, GCallImportRefs& members)
{
    constexpr TextId MemberTitle = T(11516, "Member");
    const QString member = GetLangText(MemberTitle);
    const QString id = u' ' + GetLangText(ContactIDTitle);
    for (int position = 0; position < WideMembers; ++position) {
        const QString close = member + QString::number(position + 1);
        const QString spaced = member + u' ' + QString::number(position + 1);
        list.add(close, wideMemberName(members.Member_Names, position)).alsoTitled(spaced).is(Members);
        list.add(close + id, wideMemberID(members.Member_IDs, position)).alsoTitled(spaced + id);
    }
}

} // namespace

void describeContacts(ListLayout& list, ListData& lists, const LayoutOptions& options)
{
    ContactData& contact = list.usedRowOf(lists.data.Contacts);
    const auto* replaced = lists.replaced ? &lists.replaced->Contacts : nullptr;
    addContactColumns(list, contact,
                      {.columns = options.extendedFlags,
                       .uniqueIDs = true,
                       .uniqueNames = !options.SameName,
                       .replaced = replaced});
    keepSameContacts(list, replaced, contact);
}

void describeContactDatabase(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    ExtendedFlags all;
    all.TalkGroupColumns.fill(1);
    ContactData& contact = list.usedRowOf(lists.data.RX_Contacts);
    addContactColumns(list, contact, {.columns = all});
    keepSameContacts(list, lists.replaced ? &lists.replaced->RX_Contacts : nullptr, contact);
}

/// A group list becomes used by the members that are found for it, after the file has been read.
void describeGroupLists(ListLayout& list, ListData& lists, const LayoutOptions& options)
{
    GCallData& group = list.usedRowOf(lists.data.GCall_List);
    GCallImportRefs& members = list.rowOf(lists.refs.groupLists);
    list.addRowNumber(T(11500, "No."));
    list.add(T(11501, "Group List Name"), text(group.G_Name));
    if (options.WideGroupListLayout)
        return addWideMembers(list, members);
    const int limit = group.ContactID.size();
    list.add(title::GroupMembers, memberNames(members.Member_Names, limit)).is(Members);
    list.add(joined(title::GroupMembers, ContactIDTitle), memberIDs(members.Member_IDs, limit))
        .writtenIf(options.SameName);
}

} // namespace radio::csv
