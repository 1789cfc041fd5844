/*
 * Times the opening of each list editor and its Next button over full tables, then the friends
 * list and its search, and last the contact database on an empty row. All of them share one
 * workspace, and each step leaves its changes and current rows behind for the next. The steps that
 * alter the database therefore come after the editors have been measured with it full.
 */
#include "bench.h"
#include "window_opening.h"

#include "editors/friends_dialog.h"
#include "editors/list_editors.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/window_driver.h"

namespace radio::bench {
namespace {

void measureEditor(Workspace& workspace, ListKind kind, const QString& name)
{
    reportAgainstChannelEditor("Opening the editor of " + name,
                               secondsToOpen([&] { return makeListEditor(workspace, kind); }));
    // Read before the editor is made, for the comparison after the clicks.
    const int firstRow = workspace.CurListRow(kind);
    const std::unique_ptr<QDialog> editor = makeListEditor(workspace, kind);
    test::WindowDriver window(*editor);
    reportAgainstChannelEditor("Next in the editor of " + name,
                               seconds([&] { window.click("Command_Next"); }));
    // An editor that stays on its row, for instance because it rejects the record, would give a
    // time for doing nothing. The row must have changed after the clicks, or the process ends.
    if (workspace.CurListRow(kind) == firstRow)
        qFatal("The editor refused to step");
}

void measureFriends(Workspace& workspace)
{
    auto& database = workspace.data().RX_Contacts;
    // The step spreads the friends evenly over the database: 500,000 rows and 1,000 friends give
    // rows 0, 500, 1,000 and so on up to 499,500. The database must hold at least as many rows as
    // the capacity, or the step is 0 and the loop does not end.
    for (int row = 0; row < database.size(); row += database.size() / FriendList::Capacity)
        database.edit(row).MyFriend = 1;
    reportAgainstChannelEditor("Opening the friends list, 1,000 friends",
                               secondsToOpen([&] { return std::make_unique<Frm_Friend>(workspace); }));
    Frm_Friend dialog(workspace);
    test::WindowDriver window(dialog);
    // The name comes from the last row, so that a match lies at the far end of the database. It is
    // typed in capitals, whatever the case of the stored name.
    window.type("Name", database[database.size() - 1].Name.text().toUpper());
    reportAgainstChannelEditor("Searching for the last of 500,000 by name",
                               seconds([&] { window.click("Command_Search"); }));
}

void measure()
{
    const test::TempProgramFolder folder;
    Workspace workspace(folder);
    DataSet& data = workspace.data();
    data = test::fullDataSet();
    test::fillContactDatabase(data, data.RX_Contacts.size());
    data.ChannelDadas.editUsed([](CHData& channel) {
        channel.Dup = MinusOffset; // so that roaming channels can be filled from all of them
        channel.Offset_Fre = 5;
    });

    using enum ListKind;
    const std::pair<ListKind, const char*> editors[]{
        {Zones, "zones"},
        {ScanLists, "scan lists"},
        {AddressBook, "the address book"},
        {Contacts, "contacts"},
        {ContactDatabase, "the contact database"},
        {GroupLists, "group lists"},
        {Messages, "messages"},
        {FMChannels, "FM channels"},
        {AutoRepeaterOffsets, "offsets"},
        {RoamingChannels, "roaming channels"},
        {RoamingZones, "roaming zones"},
        {EncryptionCodes, "privacy codes"},
        {AESKeys, "AES keys"},
    };
    for (const auto& [kind, name] : editors)
        measureEditor(workspace, kind, name);
    measureFriends(workspace);

    // An empty row is given a name that no other has.
    for (int row = 100; row < 110; ++row)
        data.RX_Contacts.edit(row).Valid = 0;
    data.RX_Contacts.edit(0).Name = u"Contact 1";
    // measureEditor() starts from the workspace's current row, so this has to be set first. Its
    // five timed clicks, at one row each, stay within the ten rows emptied above.
    workspace.setCurListRow(ContactDatabase, 100);
    measureEditor(workspace, ContactDatabase, "the database, on an empty row");
}

const Group group("list editors", measure);

} // namespace
} // namespace radio::bench
