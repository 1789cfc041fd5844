#include "datafile/file_fixture.h"
#include "datafile/hand_built.h"
#include "model/packed_form.h"

#include <random>

namespace radio::test {
namespace {

using Damage = DataFileTest;

TEST_F(Damage, ABrokenFrameIsAFileError)
{
    const QByteArray file = framed(handBuiltStream(1261));
    for (const QByteArray& broken :
         {QByteArray(), QByteArray("V1261"), QByteArray("Not a data file at all"), file.chopped(1),
          file.chopped(1) + '0', framed("DE5VUR2"), QByteArray(file).replace(5, 4, hex("ffffff7f")),
          QByteArray(file).replace(5, 4, hex("f7ffffff"))})
        expectRefused(broken, fileError);

    EXPECT_FALSE(Load_File_Ver(workspace, folder.file("missing.rdt"), messenger));
    EXPECT_EQ(takeTold(), QStringList{fileError});
}

TEST_F(Damage, ANumberOutsideItsTableFailsTheStream)
{
    const StreamParts cases[] = {
        {.head = fileHead("DE5VUR2", "V100", 14)},
        {.head = fileHead("DE5VUR2", "V100", -1)},
        {.zones = hex("01 fa 00 0000 0000 00")},
        {.zones = hex("01 00 fb") + QByteArray(251 * 2 + 5, '\0')},
        {.contacts = hex("0d0000 010000 000000 000000000000 00")},
        {.contacts = hex("0d0000 010000 112700 000000000000 00")},
        {.database = hex("ffffff 00")},
        {.friends = hex("0100 20a107")},
    };
    for (const StreamParts& parts : cases)
        expectRefused(framed(handBuiltStream(1261, parts)), streamError);
}

QByteArray countedSample()
{
    CountedFile file;
    file.head.OptionData.RX_Contact_Compression = 1;
    file.put(CountedFile::Channels, 1, pack(CHData{.ID = 2, .Valid = 1}));
    file.put(CountedFile::Zones, 1, pack(ZoneData{.ID = 2, .Valid = 1, .CHs = 2}));
    file.put(CountedFile::Database, 1, hex("0f000000 87d612 050000 61f1180000000000 00"));
    file.put(CountedFile::Recordings, 1, pack(RecordData{}) + hex("0100 0100 01000000 00000000 2a"));
    file.friends = {4};
    return file.bytes();
}

TEST_F(Damage, CutAndFlippedFilesOpenOrChangeNothing)
{
    CountedFile complete;
    complete.head.OptionData.File_Optimization = 0;
    const struct {
        QByteArray file;
        int first; // of the bytes that hold counts, lengths and indexes
        int count;
        int rounds;
    } samples[] = {
        {framed(handBuiltStream(1231), 1231), 0, 400, 60},
        {framed(handBuiltStream(1245), 1245), 0, 500, 60},
        {framed(handBuiltStream(1261)), 0, 1100, 60},
        {countedSample(), 12579, 70, 60},
        {countedSample(), 12979, 920, 60},
        {pack(complete.head).leftJustified(59413253, '\0'), 59190000, 223000, 1},
    };
    std::mt19937 random(20240229);
    for (const auto& [file, first, count, rounds] : samples) {
        ASSERT_TRUE(open(file));
        for (int round = 0; round < rounds; ++round) {
            QByteArray damaged = file;
            for (int flips = 1 + random() % 4; flips > 0; --flips)
                damaged[(first + random() % count) % file.size()] ^= static_cast<char>(1 << random() % 8);
            const DataSet before = data;
            messenger.told.clear();
            if (!open(damaged)) {
                EXPECT_EQ(messenger.told.size(), 1);
                EXPECT_TRUE(data == before);
            }
            messenger.told.clear();
            if (round % 6 != 0)
                continue;
            const QByteArray cut = file.first(random() % file.size());
            expectRefused(cut, fileError);
            if (file.startsWith('V') && cut.size() > 23 && cut.size() < file.size() - 5)
                expectRefused(framed(cut.sliced(9), file.mid(1, 4).toInt()), streamError);
        }
    }
}

} // namespace
} // namespace radio::test
