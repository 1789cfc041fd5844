/*
 * Runs the help compiler as a separate process on outlines written to a temporary folder, then
 * reads its output back through HelpTree. The fixture keeps folder and process, so a test can look
 * at the output file and the error text after each run.
 */
#include "forms/help_tree.h"
#include "support/printers.h"
#include "support/program_folders.h"

#include <QFile>
#include <QProcess>

#include <gmock/gmock.h>

namespace radio {
namespace {

struct HelpCompiler : testing::Test {
    /// Whether the outlines were compiled into "out.HPT".
    bool compile(const QByteArrayList& outlines)
    {
        // The output comes first in the list, so its size numbers the outlines from 1: the second
        // one is "outline2.txt", the name the error test expects.
        QStringList arguments{folder.file("out.HPT")};
        for (const QByteArray& outline : outlines)
            arguments << folder.write(QString("outline%1.txt").arg(arguments.size()), outline);
        process.start(HELP_COMPILER, arguments);
        // The -1 waits without a time limit. An exit code other than 0 counts as a refusal.
        return process.waitForFinished(-1) && process.exitCode() == 0;
    }

    test::TempProgramFolder folder;
    QProcess process;
};

TEST_F(HelpCompiler, NestsTipsJoinsLinesAndPutsTheMainPageFirst)
{
    // Lines of a paragraph join with a blank, but Chinese ones without; an empty line starts a new
    // line. Both tips may share a name because their parents differ.
    ASSERT_TRUE(compile({"# Page\nOne,\ntwo.\n\nSay \"three\".\n## Frame\n### Tip\nInner\n## Tip\n外\n层\n",
                         "# Main\nTop\n"}));

    const QByteArray file = folder.read("out.HPT");
    // Main leads although it stands in the second outline. Its -1 entries are links to nothing,
    // and the 1 points to the next page.
    EXPECT_THAT(file.toStdString(), testing::StartsWith("\xEF\xBB\xBF"
                                                        "5,5\r\n0,\"Main\",\"Top\",-1,1,-1,-1,-1\r\n"));
    const HelpTree tree = HelpTree::parse(file).value();
    EXPECT_EQ(tree.find({"Page"}), "One, two.\nSay “three”.");
    EXPECT_EQ(tree.find({"Page", "Frame", "Tip"}), "Inner");
    EXPECT_EQ(tree.find({"Page", "Tip"}), "外层");
}

TEST_F(HelpCompiler, NamesABadOutlineAndWritesNothing)
{
    // Each outline follows a correct one, so the message must name the second file. The last case
    // repeats a page of the first outline.
    for (const auto& [outline, reason] : {std::pair{"Text\n# Page\n", "must begin"},
                                          {"## Tip\n", "must begin"},
                                          {"# Page\n### Tip\n", "skips a level"},
                                          {"# Page\n## Tip\n## Tip\n", "repeated"},
                                          {"# Main\n", "repeated"}}) {
        EXPECT_FALSE(compile({"# Main\n", outline})) << outline;
        EXPECT_THAT(process.readAllStandardError().toStdString(),
                    testing::ContainsRegex(std::string("outline2.txt: .*") + reason));
        EXPECT_FALSE(QFile::exists(folder.file("out.HPT")));
    }
}

} // namespace
} // namespace radio
