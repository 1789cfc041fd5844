#pragma once

#include "datafile/data_file.h"
#include "model/text_ids.h"
#include "support/program_folders.h"
#include "support/scripted_messenger.h"

#include <gtest/gtest.h>

#include <source_location>
#include <utility>

namespace radio::test {

/// A workspace in a program folder of its own.
class DataFileTest : public testing::Test {
protected:
    /// Whether the file opens; a failure says what the messenger was told.
    testing::AssertionResult open(const QByteArray& content, const QString& name = "in.rdt",
                                  Progress* progress = nullptr)
    {
        if (Load_File_Ver(workspace, folder.write(name, content), messenger,
                          {.quiet = true, .progress = progress}))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "told: " << messenger.told.join(" / ").toStdString();
    }

    bool save() { return SaveFile(workspace, folder.file("out.rdt"), messenger); }

    /// The file that the live data makes.
    QByteArray saved()
    {
        EXPECT_TRUE(save());
        messenger.told.clear();
        return folder.read("out.rdt");
    }

    QStringList takeTold() { return std::exchange(messenger.told, {}); }

    /// Expects the file to be refused with that message, and an unsaved edit to survive it. A failure names
    /// the line of the case and the message that it expected.
    void expectRefused(const QByteArray& content, const QString& message,
                       const std::source_location& caller = std::source_location::current())
    {
        const testing::ScopedTrace trace(caller.file_name(), static_cast<int>(caller.line()),
                                         "expected to be refused with: " + message.toStdString());
        data.Head.OptionData.SQL1 = workspace.FileCopy().Head.OptionData.SQL1 + 1;
        const DataSet before = data;
        const QString name = workspace.CurFileName();
        EXPECT_FALSE(open(content, "refused.rdt"));
        EXPECT_EQ(takeTold(), QStringList{message});
        EXPECT_TRUE(data == before);
        EXPECT_EQ(workspace.CurFileName(), name);
        EXPECT_TRUE(CheckDataChanged(workspace));
    }

    TempProgramFolder folder;
    Workspace workspace{folder};
    DataSet& data = workspace.data();
    ScriptedMessenger messenger;
    const QString fileError = GetLangText(Message::FileError);
    const QString streamError = "Get_FileData_Ver_Error";
};

} // namespace radio::test
