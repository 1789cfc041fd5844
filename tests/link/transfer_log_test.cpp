/*
 * Checks the text log of a transfer: one file per day, one quoted line per message with its bytes
 * in hex, and stars in place of bytes that could give away a secret. The first two tests call
 * TransferLog directly, one of them with a clock it can move. The other two run reads through a
 * LinkedRadio, with faults injected or with log files that refuse every write.
 */
#include "link_fixture.h"

namespace radio::test {
namespace {

/// The byte texts of a log's lines.
QStringList byteTexts(const QByteArray& log)
{
    QStringList texts;
    // The colons in the time have no space after them, so the last ": " is the one in front of the
    // bytes.
    for (const QString& line : QString::fromLatin1(log).split("\"\r\n", Qt::SkipEmptyParts))
        texts << line.section(": ", -1);
    return texts;
}

QString stars(int count)
{
    return QString(" **").repeated(count);
}

TEST(TransferLog, AppendsQuotedLinesToTheFileOfTheDay)
{
    setAnsiCodePage(CodePage::SimplifiedChinese);
    const TempProgramFolder folder;
    qint64 now = QDateTime({2024, 3, 2}, {23, 59, 59}).toSecsSinceEpoch();
    const auto clock = [&] { return now; };

    TransferLog(folder, clock).sent("PROGRAM");
    TransferLog log(folder, clock);
    log.sent(hex("52 02500000 10"));
    // One second after 23:59:59 the date changes, so the same log object must switch to
    // log20240303.txt.
    ++now;
    log.received("END", "\x06", true);

    const auto line = [](QDate date, const QString& rest) {
        return ansiCodePage().encode(
            QString("\"%1 %2\"\r\n").arg(QLocale::system().toString(date, QLocale::ShortFormat), rest));
    };
    EXPECT_EQ(folder.read("log20240302.txt"),
              line({2024, 3, 2}, "23:59:59---发送数据: 50 52 4F 47 52 41 4D") +
                  line({2024, 3, 2}, "23:59:59---发送数据: 52 2 50 0 0 10"));
    EXPECT_EQ(folder.read("log20240303.txt"), line({2024, 3, 3}, "0:00:00---接收数据: 6"));
}

TEST(TransferLog, MasksSecretsAndBytesThatAreOutOfPlace)
{
    const LinkedRadio rig;
    TransferLog log(rig.folder);
    const QByteArray data(16, '\x41');
    const QByteArray readPassword = hex("52 02fa0020 10");
    const QByteArray readOptions = hex("52 02500000 10");
    const QByteArray password = hex("57 02fa0020 10") + data + hex("3c 06");

    log.received("PROGRAM", "no!", false);
    log.sent(readPassword);
    log.received(readPassword, password.first(10), false);
    log.received(readPassword, password, true);
    log.received(readPassword, password.sliced(10), false);
    log.received(readOptions, password, false);
    log.received(readOptions, hex("57 02500000 10 41"), false);
    log.received("PROGRAM", "AAA", false);
    log.sent(hex("57 025c5fe0 10") + data + hex("bd 06"));
    log.sent(hex("57 025c5ff0 10") + data + hex("cd 06"));

    // The 14 bytes of sliced(10) have lost their header and are starred whole, as is a password
    // block that arrives for another address. Seventeen stars are 16 data bytes and the checksum,
    // which is computed from them. The block at 5FF0 is written with the same data but stays
    // readable.
    EXPECT_EQ(byteTexts(rig.log()),
              (QStringList{"6E 6F 21", "52 2 FA 0 20 10", "57 2 FA 0 20 10" + stars(4),
                           "57 2 FA 0 20 10" + stars(17) + " 6", "**" + stars(13), "**" + stars(23),
                           "57 2 50 0 0 10 41", "** ** **", "57 2 5C 5F E0 10" + stars(17) + " 6",
                           "57 2 5C 5F F0 10" + QString(" 41").repeated(16) + " CD 6"}));
}

TEST(TransferLog, HoldsNoSecretOfAReadWhateverGoesWrong)
{
    for (const Fault fault : {Fault::Damaged, Fault::Late, Fault::Split}) {
        LinkedRadio rig;
        rig.radio.setPassword("\x7e\x7e\x7e\x7e");
        rig.view.password = "~~~~";
        // The last range ends at 0x25C5FF0, so its final 16 bytes are the block at 0x25C5FE0 that
        // the log must show starred.
        const std::pair<std::uint32_t, int> secrets[] = {
            {0x2500620, 16}, {0x24C1700, 0x40}, {0x24C1800, 0x500}, {0x25C1000, 0x4FF0}};
        for (const auto& [address, size] : secrets)
            rig.radio.poke(address, QByteArray(size, '\x7e'));
        rig.radio.inject(fault, hex("52 02fa0020"));
        rig.radio.inject(fault, hex("52 02500620"));

        rig.link.readConfiguration(rig.view);
        EXPECT_EQ(rig.radio.frames().last(), "END");
        EXPECT_TRUE(rig.log().contains("57 2 5C 5F E0 10 **"));
        EXPECT_FALSE(rig.log().contains("7E 7E") || rig.folder.read("language/mysetup.ini").contains('~'));
    }
}

TEST(TransferLog, ThatCannotBeWrittenDoesNotStopATransfer)
{
    LinkedRadio rig;
    // Writes to /dev/full fail for lack of space. Tomorrow's name is linked too, in case midnight
    // passes during the test.
    for (const int day : {0, 1})
        QFile::link("/dev/full",
                    rig.folder.file(QDate::currentDate().addDays(day).toString("'log'yyyyMMdd'.txt'")));
    EXPECT_TRUE(rig.link.readInformation(rig.view));
}

} // namespace
} // namespace radio::test
