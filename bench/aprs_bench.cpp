/*
 * Fills every channel row, then times the opening of the APRS settings over them and reports it
 * against the channel editor.
 */
#include "bench.h"
#include "window_opening.h"

#include "aprs/aprs_dialog.h"
#include "support/data_builders.h"
#include "support/program_folders.h"

namespace radio::bench {
namespace {

void measure()
{
    const test::TempProgramFolder folder;
    Workspace workspace(folder);
    // Rows count from 0 but names from 1, so row 0 becomes "Digital 1".
    for (int row = 0; row < ChannelCount; ++row)
        test::putChannel(workspace.data(), row, QString("Digital %1").arg(row + 1));
    workspace.data().APRSData.DigiUpChan.fill(ChannelCount);
    reportAgainstChannelEditor("Opening the APRS settings, 4,000 channels",
                               secondsToOpen([&] { return std::make_unique<Frm_APRS>(workspace); }));
}

const Group group("APRS", measure);

} // namespace
} // namespace radio::bench
