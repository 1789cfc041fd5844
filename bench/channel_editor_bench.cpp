/*
 * Times the opening of the channel editor, of a channel's scan lists and of the contact picker
 * with full tables, then a click on Next. The figures share one data set, so their order matters:
 * the contacts are renamed after the first picker figure and stay so for the rest.
 */
#include "bench.h"
#include "window_opening.h"

#include "editors/channel_editor.h"
#include "editors/channel_scan_lists.h"
#include "editors/contact_picker.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/window_driver.h"

namespace radio::bench {
namespace {

void measure()
{
    const test::TempProgramFolder folder;
    Workspace workspace(folder);
    DataSet& data = workspace.data();
    data = test::fullDataSet();
    test::fillContactDatabase(data, data.RX_Contacts.size());

    reportAgainstChannelEditor("Opening the channel editor, all tables full",
                               secondsToOpen([&] { return std::make_unique<Frm_X_CH>(workspace); }));
    ChScanListSlots lists{};
    reportAgainstChannelEditor("Opening a channel's scan lists", secondsToOpen([&] {
                                   return std::make_unique<Frm_CH_ScanList>(workspace, lists);
                               }));

    const WindowMaker picker = [&] { return std::make_unique<Frm_Contact_Sel>(data, 9999, true); };
    reportAgainstChannelEditor("Opening the contact picker, 10,000 contacts", secondsToOpen(picker));
    // 37 and 100 have no common factor, so the names run 0, 37, 74, 11 and so on through all 100
    // values before they repeat. Equal names therefore lie 100 rows apart.
    data.Contacts.editAll(
        [](int row, ContactData& contact) { contact.Name = QString::number(row * 37 % 100); });
    reportAgainstChannelEditor("The same with 100 names, 100 times each", secondsToOpen(picker));

    // The editor is made once, outside the timing, so that the figure holds the click alone.
    Frm_X_CH editor(workspace);
    test::WindowDriver window(editor);
    reportAgainstChannelEditor("Next in the channel editor", seconds([&] { window.click("Command_Next"); }));
}

const Group group("channel editor", measure);

} // namespace
} // namespace radio::bench
