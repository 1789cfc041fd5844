/*
 * Times the opening of four settings dialogs over one workspace with full tables, each against the
 * channel editor on a new data set.
 */
#include "bench.h"
#include "window_opening.h"

#include "settings/alarm_dialog.h"
#include "settings/one_key_dialog.h"
#include "settings/option_dialog.h"
#include "settings/talker_alias_dialog.h"
#include "support/data_builders.h"
#include "support/program_folders.h"

namespace radio::bench {
namespace {

// The dialog's type cannot be deduced from the arguments, so callers name it. It must be a widget
// that can be made from a Workspace.
template <typename Dialog>
void reportOpening(const QString& name, Workspace& workspace)
{
    reportAgainstChannelEditor("Opening the " + name + ", all tables full",
                               secondsToOpen([&] { return std::make_unique<Dialog>(workspace); }));
}

void measure()
{
    const test::TempProgramFolder folder;
    Workspace workspace(folder);
    workspace.data() = test::fullDataSet();
    // Set before the first dialog opens, so that all four figures are taken with the same data.
    workspace.data().AutoRepFreqs.fill(0.6);

    reportOpening<Frm_Opt>("optional settings", workspace);
    reportOpening<Frm_OneKey>("hot keys", workspace);
    reportOpening<FrmAlert>("alarm settings", workspace);
    reportOpening<Frm_TxAlias>("talker alias", workspace);
}

const Group group("settings", measure);

} // namespace
} // namespace radio::bench
