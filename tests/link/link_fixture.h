/*
 * Joins a workspace and a RadioLink to a simulated radio through an instant cable, so that tests
 * can run whole transfers. When a rig goes out of scope, its destructor checks that nothing is
 * left open, shown or busy and that the radio noted no violation.
 */
#pragma once

#include "link/radio_link.h"
#include "platform/language.h"
#include "platform/profile_file.h"
#include "support/cables.h"
#include "support/program_folders.h"
#include "support/scripted_view.h"

#include <gmock/gmock.h>

namespace radio::test {

using Fault = SimulatedRadio::Fault;

/// A link to a simulated radio, on which time-outs take no time.
struct LinkedRadio {
    TempProgramFolder folder;
    Workspace workspace{folder};
    SimulatedRadio radio;
    // The link takes ownership and deletes the cable. This reference only lets tests look at it,
    // and it is valid as long as the link lives.
    InstantCable& cable = *new InstantCable(radio);
    RadioLink link{workspace, std::unique_ptr<Port>(&cable)};
    ScriptedView view;

    ~LinkedRadio()
    {
        expectIdle();
        EXPECT_EQ(radio.violations(), QStringList());
    }

    void expectIdle() const
    {
        EXPECT_FALSE(cable.isOpen() || view.isShown || link.isBusy());
        const ProfileFile settings(folder.file("language/mysetup.ini"));
        EXPECT_EQ(settings.value(u"language", u"CommHandle").value_or("0"), "0");
    }

    /// Today's log, and yesterday's should midnight have passed.
    QByteArray log() const
    {
        QByteArray log;
        for (const QString& name : QDir(folder.file({})).entryList({"log*.txt"}))
            log += folder.read(name);
        return log;
    }
};

inline QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

} // namespace radio::test
