/*
 * Compares the time for each block of a whole configuration write with a plain loop of block
 * writes over QSerialPort. Both talk to a simulated radio through a pseudo-terminal cable. The
 * times are worked out for each block, so that writes of different lengths can be compared.
 */
#include "bench.h"

#include "link/radio_link.h"
#include "support/cables.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/scripted_view.h"

#include <QSerialPort>

namespace radio::bench {
namespace {

/// Of a whole write: opening the port, encoding and the log included.
double secondsPerBlockWritten(int contacts, int runs)
{
    const test::TempProgramFolder folder;
    Workspace workspace(folder);
    // The link must use the port number that the simulated cable stands for.
    workspace.settings().setCommPort(test::PtyCable::PortNumber);
    test::fillContactDatabase(workspace.data(), contacts);
    test::SimulatedRadio radio;
    const test::PtyCable cable(radio, folder);
    RadioLink link(workspace);
    link.CommObjFlags.contactList = true;
    test::ScriptedView view;

    const double time = seconds(
        [&] {
            // Clears the frames of the run before, so that the count below is that of one write
            // and not of all runs together.
            radio.forgetFrames();
            if (!link.writeConfiguration(view))
                qFatal("The write failed: %s", qPrintable(view.told.join(' ')));
        },
        runs);
    // Divides the fastest run by the number of "W" frames in the last one, which fits because
    // every run writes the same data.
    return time / static_cast<double>(radio.frames("W").size());
}

double secondsPerBareFrame()
{
    constexpr int Frames = 20000;
    const test::TempProgramFolder folder;
    test::SimulatedRadio radio;
    const test::PtyCable cable(radio, folder);
    QSerialPort port(cable.device());
    if (!port.open(QIODevice::ReadWrite))
        qFatal("%s", qPrintable(port.errorString()));

    const auto exchange = [&](const Request& request) {
        port.write(request.frame);
        // Waits until the whole reply is there. When waitForReadyRead() times out, the loop ends
        // as well, so a missing reply cannot hang it.
        while (port.bytesAvailable() < request.replyLength && port.waitForReadyRead()) {
        }
        port.readAll();
    };
    // Connecting and identifying happen once, before the timing starts.
    exchange(connectRequest());
    exchange(identifyRequest());
    const Request write = blockWriteRequest(0, {});
    const auto exchangeAll = [&] {
        for (int i = 0; i < Frames; ++i)
            exchange(write);
    };
    return seconds(exchangeAll) / Frames;
}

// Scaling to 1,000 blocks gives readable figures: 0.0002 s for a block becomes 200 ms. The last
// row sets the large list against the small one, so a cost per block that grows with the number of
// contacts shows there.
const Group link("link", [] {
    constexpr int Blocks = 1000;
    const double bare = secondsPerBareFrame() * Blocks;
    const double small = secondsPerBlockWritten(3000, 5) * Blocks;
    const double large = secondsPerBlockWritten(300000, 1) * Blocks;
    reportTime("write 1,000 blocks, of 3,000 contacts", small, "bare QSerialPort loop", bare, 1.5);
    reportTime("write 1,000 blocks, of 300,000 contacts", large, "bare QSerialPort loop", bare, 1.5);
    reportTime("write 1,000 blocks, of 300,000 contacts", large, "of 3,000 contacts", small, 1.2);
});

} // namespace
} // namespace radio::bench
