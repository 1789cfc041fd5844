/*
 * Checks how device names become port numbers, then runs the serial port against a simulated
 * radio. The fixture opens the port before each test, so a test body starts with a working
 * connection or does not run. The tests cover the line settings, the three ways in which a read
 * ends, and what happens when the port is closed or the device disappears.
 */
#include "platform/port_list.h"
#include "platform/serial_port.h"
#include "support/cables.h"
#include "support/program_folders.h"

#include <QTimer>

#include <gmock/gmock.h>

#include <termios.h>

namespace radio {
namespace {

using namespace std::chrono_literals;
using test::PtyCable;

// Long enough that a read ends by its count, a closed port or a lost device; a read that misses
// these hangs instead of passing by a timeout.
constexpr ReadTimeouts Forever{1h, 1h};

TEST(PortList, NumbersDevicesByNameAndListsLinksFirst)
{
    const test::TempProgramFolder folder;
    QDir().mkpath(folder.file("ports"));
    QFile::link("/dev/null", folder.file("ports/COM12"));
    QFile::link("/dev/zero", folder.file("ports/COM1"));
    // The target does not exist, so port 3 must be absent; COMx below has no number to give.
    QFile::link("/dev/unplugged", folder.file("ports/COM3"));
    QFile::link("/dev/null", folder.file("ports/COMx"));

    const QList<PortEntry> ports =
        presentPorts(folder, {"/dev/ttyS0", "/dev/ttyS3", "/dev/ttyUSB10", "/dev/ttyUSB2", "/dev/rfcomm0",
                              "/dev/ttySC1", "/dev/ttyACM0", "/dev/ttyS99"});
    // Links come first, by number. ttyS3 becomes 4, one above its own number, so ttyS0 would be 1,
    // which the link COM1 already holds. ttyUSB2 precedes ttyUSB10, which an order by plain text
    // would reverse.
    EXPECT_EQ(ports, (QList<PortEntry>{{1, "/dev/zero"},
                                       {12, "/dev/null"},
                                       {100, "/dev/ttyACM0"},
                                       {202, "/dev/ttyUSB2"},
                                       {210, "/dev/ttyUSB10"},
                                       {4, "/dev/ttyS3"}}));
    EXPECT_EQ(GetFirstComPort(ports), 1);
    EXPECT_EQ(GetFirstComPort({}), 0);
    EXPECT_FALSE(IsComPortPresent(ports, 3));
}

struct SerialPortTest : testing::Test {
    test::TempProgramFolder folder;
    test::SimulatedRadio radio;
    // The order of these members matters: the cable needs the radio and the folder, and the port
    // is destroyed before the cable.
    PtyCable cable{radio, folder};
    SerialPort port{folder};
    QByteArray bytes;

    void SetUp() override
    {
        ASSERT_TRUE(port.open(PtyCable::PortNumber)) << port.errorString().toStdString();
    }
};

TEST_F(SerialPortTest, IsOpenedExclusivelyWithTheRadiosLineSettings)
{
    termios settings{};
    ASSERT_EQ(tcgetattr(static_cast<int>(port.handle()), &settings), 0);
    EXPECT_EQ(cfgetospeed(&settings), B921600);
    // Eight data bits, with no parity, no second stop bit and no hardware flow control.
    EXPECT_EQ(settings.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), CS8);

    SerialPort second(folder);
    EXPECT_FALSE(second.open(PtyCable::PortNumber));
    EXPECT_TRUE(second.errorString().contains(cable.device()));
    port.close();
    EXPECT_TRUE(second.open(PtyCable::PortNumber));
    EXPECT_FALSE(port.open(998));
    EXPECT_TRUE(port.errorString().startsWith("COM998: "));
    EXPECT_EQ(port.handle(), 0);
}

TEST_F(SerialPortTest, ReadsUntilTheCountTheGapOrTheTotalIsReached)
{
    ASSERT_TRUE(port.send("PROGRAM"));
    EXPECT_EQ(port.read(bytes, 2, Forever), 2);

    ASSERT_TRUE(port.send("END")); // drops the third byte
    // One byte comes and the gap of 10 ms ends the read; in the next, nothing comes and the total
    // ends it.
    EXPECT_EQ(port.read(bytes, 24, {.total = 1h, .gap = 10ms}), 1);
    EXPECT_EQ(port.read(bytes, 24, {.total = 10ms, .gap = 1h}), 0);
    // Reads append to the buffer: two bytes from the first, one from the second, none from the
    // third.
    EXPECT_EQ(bytes, "OK\x06");
}

TEST_F(SerialPortTest, RunsEventsWhileTheRadioIsSilent)
{
    // The timer can fire only if read runs the event loop; otherwise the read would wait its full
    // hour.
    QTimer::singleShot(60ms, [&] { port.close(); });
    EXPECT_EQ(port.read(bytes, 1, Forever), 0);
    EXPECT_FALSE(port.send("END"));
}

TEST_F(SerialPortTest, ReportsADeviceThatIsGone)
{
    radio.inject(test::SimulatedRadio::Fault::Unplugged, "PROGRAM");
    ASSERT_TRUE(port.send("PROGRAM"));
    EXPECT_EQ(port.read(bytes, 3, Forever), 0);
    EXPECT_FALSE(port.send("PROGRAM"));
    EXPECT_FALSE(port.errorString().isEmpty());
}

} // namespace
} // namespace radio
