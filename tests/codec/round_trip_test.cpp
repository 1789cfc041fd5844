#include "codec_fixture.h"

#include "datafile/data_file.h"
#include "platform/language.h"
#include "support/program_folders.h"

namespace radio::test {
namespace {

QString hexBlock(const Block& block)
{
    return QByteArray(reinterpret_cast<const char*>(block.data()), BlockSize).toHex(' ');
}

/// A radio that holds what a write of a full data set sends, and what a write should send back after a read.
class RoundTrip : public Codec {
protected:
    void SetUp() override
    {
        data = fullDataSet();
        fillTheRest(data);
        data.ZoneBars.editAll([](int row, ZoneBarsData& bar) { bar.Radius = 65535 - row; });
        for (int row = 0; row < 24; ++row) {
            Tone2InfData& code = data.Head.Tone2Data.Inf[row];
            code = {.ID = static_cast<std::int16_t>(row + 1), .Valid = 1, .FirstTone = 300.0 + row};
            code.ToneShow = QString("Code %1").arg(row);
        }
        for (int row = 0; row < 100; ++row) {
            Tone5InfoData& code = data.Head.Tone5Data.Info[row];
            code = {
                .Valid = 1, .ToneSet = static_cast<std::uint8_t>(row % 16), .ToneCount = 5, .ToneLong = 70};
            code.Tones = QString::number(12345 + row);
            code.ToneShow = QString("Call %1").arg(row, 2, 10, QChar(u'0'));
        }
        for (int row = 0; row < 32; ++row) {
            SContentData& state = data.Head.OneKeyData.S_Content[row];
            state = {.Valid = 1, .ID = static_cast<std::int16_t>(row + 1)};
            state.Content = QString("State %1").arg(row);
        }
        context.objects.contactList = true;
        context.privacyValue = 0x5A5A;
        encode();
        for (auto block = image.marked().next(0); block; block = image.marked().next(*block + BlockSize))
            radio.write(*block, image.block(*block));
        sent = image.marked();
        expected = radio;
    }

    /// Puts bytes into the radio, and what a write sends there afterwards into `expected`.
    void hold(Address address, const QString& bytes, const QString& writtenBack = {})
    {
        const auto put = [address](MemoryImage& memory, const QString& text) {
            const QByteArray raw = hex(text);
            memory.write(address, std::vector<std::uint8_t>(raw.begin(), raw.end()));
        };
        put(radio, bytes);
        put(expected, writtenBack.isEmpty() ? bytes : writtenBack);
    }

    /// Reads the radio, saves the data set, opens the file and encodes what it opened.
    MemoryImage readSaveOpenWrite()
    {
        const DataSet read = GetAllFromCommData(radio, 0, newDataSet(), context).value();
        TempProgramFolder folder;
        Workspace reading{folder};
        reading.SetCurAllData(read);
        EXPECT_TRUE(SaveFile(reading, folder.file("read.rdt"), messenger));
        Workspace opening{folder};
        EXPECT_TRUE(Load_File_Ver(opening, folder.file("read.rdt"), messenger, {.quiet = true}));
        return SetCommDataByAll(opening.data(), context).value();
    }

    /// The blocks that a write of `written` sends otherwise than `expected` holds them.
    QStringList differingBlocks(const MemoryImage& written) const
    {
        QStringList differing;
        for (auto block = sent.next(0); block; block = sent.next(*block + BlockSize)) {
            if (memory::DigitalContactSortIndex.base <= *block && *block < memory::DigitalContactDBHead.start)
                continue; // made from the contacts at each write, and never read
            if (written.block(*block) != expected.block(*block))
                differing << QString("%1: %2 became %3")
                                 .arg(*block, 0, 16)
                                 .arg(hexBlock(expected.block(*block)), hexBlock(written.block(*block)));
        }
        EXPECT_EQ(written.marked().count(), sent.count());
        return differing;
    }

    MemoryImage radio;
    MemoryImage expected;
    BlockSet sent;
};

TEST_F(RoundTrip, WhatIsReadFromTheRadioIsWrittenBackAsItWasRead)
{
    // Full-length texts; a radio ID and a contact at the top of their numbers.
    hold(0x2580000, "16777215 00 41*16 00");
    hold(0x2680000, "01 4E*16 00 00 43*15 00 16777215 02 53*8 00 50*16 00 4B*16 00 52*16 00");
    hold(0x2980100, "47*35 00");
    hold(0x2940000, "12345678901234 0E 41*15 00");
    // Fields that a data file does not keep come back as a new data set has them.
    hold(0x1640007, "02 00*4 12345678", "00*9");
    hold(0x24C1000, "3412", "C05D");
    hold(0x24C1020, "07", "00");
    hold(0x24C129F, "01", "00");
    // A scan limit that only the shortest decimal of its float gives back, and one that no float holds, which
    // goes back 10 Hz apart.
    hold(0x2500058, "E853C300");
    hold(0x250005C, "11ACCF00", "10ACCF00");
    // An address-book code with digits above 9.
    hold(0x2940018, "ABCD");
    // The largest transmit contact, prompt tone, repeater offset and FM frequency that a data file keeps.
    hold(0x800014, "0F270000");
    hold(0x250007C, "9919");
    hold(0x24C2000, "FFFFFF00");
    hold(0x2480000, "065535");
    // Top bits of bytes and of 16-bit fields.
    hold(0x24C1700, "FFFF");
    hold(0x24C1810, "FFFF");
    hold(0x25C1000, "FF");
    hold(0x25000CC, "FF");

    // Blanks before the end byte are not part of a text.
    hold(0x2580025, "42 6F 62 20 00*13", "42 6F 62 00*14");
    hold(0x2680065, "41 6C 20 20 00*14", "41 6C 00*16");
    hold(0x2980300, "47 20 00*33", "47 00*34");
    hold(0x2940020, "41 20 20 00*13", "41 00*15");
    hold(0x2140000, "48 69 20 00*198", "48 69 00*199");
    hold(0x104000A, "52 20 00*14", "52 00*15");
    hold(0x1043040, "5A 20 00*14", "5A 00*15");
    hold(0x24C3004, "44 20 00*15", "44 00*16");
    hold(0x24C500B, "46 20 00*15", "46 00*16");
    hold(0x800023, "43 20 00*14", "43 00*15");
    hold(0x2540000, "5A 20 00*15", "5A 00*16");
    // A text may end at an erased byte; it is written back with 00h after it.
    hold(0x2540020, "5A FF*16", "5A 00*16");
    // A radius with its top bit set, an erased one's included, is no radius, and is sent back as a new one's.
    hold(0x250400C, "FFFFFFFF", "00000000");
    hold(0x250402C, "00000080", "00000000");
    hold(0x250404C, "FEFFFFFF", "00000000");
    // The name of a 5-tone code is sent with the blanks that fill its field, which a data file does not keep.
    hold(0x24C0018, "43 61 6C 6C 20 30 20", "43 61 6C 6C 20 30 00");

    const MemoryImage written = readSaveOpenWrite();
    EXPECT_THAT(messenger.told, testing::ElementsAre("Save File OK"));
    EXPECT_THAT(differingBlocks(written), testing::IsEmpty());
}

TEST_F(RoundTrip, WhatADataFileCannotHoldIsSentBackAsTheSaveStoredIt)
{
    hold(0x2680023, "16777316", "00000100"); // contact 1: its ID modulo 2^24
    hold(0x250400C, "70110100", "FFFF0000"); // position zone 1: 70,000 m
    hold(0x250007C, "9A19", "9919"); // talk-permit tone 1: 65,540 ms, then 65,535 ms in steps of 10 ms
    hold(0x24C2000, "00000001", "FFFFFF00"); // auto-repeater offset 1: 167.77216 MHz

    const MemoryImage written = readSaveOpenWrite();
    const QStringList paragraphs{
        "Save File OK",
        GetLangText(T(102002, "Contacts with an ID above %2: %1. The file does…")).arg(1).arg(AllCallId),
        GetLangText(T(102003, "The radius of these GPS roaming entries was…")).arg("1", "65535"),
        GetLangText(T(111000, "The length of these prompt tones was saved as…"))
            .arg("Talk-Permit Tones, Tone 1", "65535"),
        GetLangText(T(111001, "These auto-repeater offsets were saved as %2 MHz…")).arg("1", "167.77215")};
    EXPECT_THAT(messenger.told, testing::ElementsAre(paragraphs.join("\n\n")));
    EXPECT_THAT(differingBlocks(written), testing::IsEmpty());
}

} // namespace
} // namespace radio::test
