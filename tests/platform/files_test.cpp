/*
 * Checks how files are replaced and how the two text formats, profile files and comma-separated
 * items, are read. Replacing is all or nothing: whatever goes wrong, the old content remains and
 * the result carries the reason. The tests work on real files in a temporary folder, with a
 * simulated full disk where a write has to fail.
 */
#include "platform/files.h"
#include "platform/language.h"
#include "platform/profile_file.h"
#include "platform/quoted_items.h"
#include "support/full_disk.h"
#include "support/program_folders.h"

#include <gmock/gmock.h>

namespace radio {
namespace {

TEST(Files, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    const test::TempProgramFolder folder;
    const QString path = folder.write("list", "old");

    // The write fails only when the last bytes are flushed.
    const WriteResult result = [&] {
        // Lives only inside the lambda, so the disk is back to normal before the checks read files
        // again.
        const test::FullDisk fullDisk;
        return replaceFile(path, "more than eight bytes");
    }();

    const QString diskFull = GetLangText(T(111106, "The disk is full: the system stored fewer bytes…"));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, diskFull);

    // A write larger than the buffer goes to the system at once, which stores what fits and reports nothing:
    // a writer that checks only for errors must not leave the shorter file behind.
    const WriteResult large = [&] {
        const test::FullDisk fullDisk;
        return replaceFileWith(path,
                               [](QIODevice& file) { return file.write(QByteArray(100000, 'x')) >= 0; });
    }();
    EXPECT_FALSE(large);
    EXPECT_EQ(large.reason, diskFull);
    // The write itself works and returns 4, so the callback answers false. That alone must discard
    // the new content.
    EXPECT_FALSE(replaceFileWith(path, [](QIODevice& file) { return file.write("half") < 0; }));
    EXPECT_EQ(folder.read("list"), "old");
    // The folder doesn't exist and isn't created.
    EXPECT_FALSE(replaceFile(folder.file("missing/list"), "new"));
}

TEST(ProfileFile, ReadsByTheProfileRules)
{
    const test::TempProgramFolder folder;
    const ProfileFile file(folder.write("a.ini", "[Main]\r\n; hidden=1\r\n Key = a, b; c \r\nkey=second\r\n"
                                                 "quoted=\" x \"\npath=C:\\new\nansi=\xE9\n[other]\nonly=1"));
    // Names ignore case, the first of two equal keys wins, and spaces around key and value are
    // dropped. A semicolon starts a comment only at the beginning of a line, so "; c" belongs to
    // the value.
    EXPECT_EQ(file.value(u"MAIN", u"KEY"), "a, b; c");
    // Quotes are removed but protect the spaces inside them.
    EXPECT_EQ(file.value(u"main", u"quoted"), " x ");
    EXPECT_EQ(file.value(u"main", u"path"), "C:\\new");
    EXPECT_EQ(file.value(u"main", u"ansi"), "é");
    EXPECT_EQ(file.value(u"main", u"; hidden"), std::nullopt);
    EXPECT_EQ(file.value(u"main", u"only"), std::nullopt);
}

TEST(ProfileFile, WritesOneValueAndKeepsTheRest)
{
    const test::TempProgramFolder folder;
    const QString path = folder.write("a.ini", "; mine\n[a]\nX=1\n[b]\ny=\xE9\n");
    // Finds section [a] and key X despite the different case; the key is then written as given
    // here.
    ASSERT_TRUE(ProfileFile::write(path, "A", "x", "2"));
    // Section [b] has a y, but [a] doesn't, so the key is added at the end of [a].
    ASSERT_TRUE(ProfileFile::write(path, "a", "y", "中"));
    ASSERT_TRUE(ProfileFile::write(path, "c", "z", "3"));
    // The whole file is rewritten as UTF-8 with a byte order mark and CRLF line ends, so the
    // single byte E9 has to be converted along with it.
    EXPECT_EQ(folder.read("a.ini"), "\uFEFF; mine\r\n[a]\r\nx=2\r\ny=中\r\n[b]\r\ny=é\r\n[c]\r\nz=3\r\n");
}

TEST(ItemReader, SplitsAtCommasAndLineEndsOutsideQuotes)
{
    // Each item, and after it "|" when it ends its line.
    const auto items = [](ItemReader reader) {
        std::vector<QByteArray> all;
        // endedLine() describes the item just read, so it is asked before next() is called again.
        while (const auto item = reader.next())
            all.push_back(item->toByteArray() + (reader.endedLine() ? "|" : ""));
        return all;
    };
    // Quotes keep commas, spaces and line ends in the item, and an unclosed quote runs to the end
    // of the data. The comma right after a line end yields an empty item.
    EXPECT_THAT(items(ItemReader(" a ,\"b, \r\nc\"\r\n,d\ne\r\"open")),
                testing::ElementsAre("a", "b, \r\nc|", "", "d|", "e|", "open|"));
    // In this mode a lone line feed is part of the item. The comma at the very end adds no empty
    // item, and f doesn't count as ending a line.
    EXPECT_THAT(items(ItemReader("d\ne,f,", ItemReader::LoneLineFeed::StaysInItem)),
                testing::ElementsAre("d\ne", "f"));
}

} // namespace
} // namespace radio
