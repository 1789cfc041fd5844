/*
 * Runs the program's radio commands against a simulated radio and checks both ends: the data set
 * and messages on one side, the radio's memory and received frames on the other. Most tests queue
 * answers and dialog handlers first, then trigger a command, which uses them up as its questions
 * appear. The messages taken afterwards include the questions, in the order they were asked.
 * Several tests run one command after another in the same window, so they also show that a
 * cancelled or failed command leaves the program usable.
 */
#include "main_window_fixture.h"

#include "datafile/data_file.h"
#include "link/windows/transfer_dialogs.h"
#include "support/cables.h"
#include "support/data_builders.h"
#include "support/scripted_messenger.h"

#include <QLabel>
#include <QTimer>

namespace radio::test {
namespace {

using Answer = Messenger::Answer;
using Fault = SimulatedRadio::Fault;

/// The program with a simulated radio on a pseudo-terminal, which start-up takes for want of the saved port.
struct RadioCommands : MainWindowTest {
    // The radio is declared before the cable that refers to it, so it is also destroyed after it.
    // The cable is optional so that a test can replace it while the radio keeps its memory.
    SimulatedRadio radio;
    std::optional<PtyCable> cable{std::in_place, radio, folder};

    RadioCommands()
    {
        // Replaces the file that the base class wrote, so the first-run line has to be repeated.
        folder.write("language/mysetup.ini", "[language]\nIsFirstRun=0\ncomPort=998\n");
        prompts.letRun("FrmProgress");
    }

    // Checked after every test, so a breach of the protocol fails a test even if its command
    // reported success.
    ~RadioCommands() override { EXPECT_EQ(radio.violations(), QStringList()); }

    /// Confirms the command, ticks the objects and returns the last message.
    QString transfer(const QString& command, TransferObjects objects = {})
    {
        // Everything is queued before the trigger, since the command asks while it runs. With the
        // default objects, the other data is transferred without the contact database. The command
        // has to leave at least one message, as last() needs a list that is not empty.
        prompts.answer(Answer::Ok);
        prompts.onDialog("Frm_Comm_Obj", [objects](WindowDriver& dialog) {
            dialog.setChecked("ContactList", objects.contactList);
            dialog.setChecked("OtherData", objects.otherData);
            dialog.ok();
        });
        user->trigger(command);
        EXPECT_FALSE(window->findChild<FrmProgress*>());
        return prompts.takeMessages().last();
    }

    void fillData()
    {
        // The channels lie 13 rows apart, the last at 299 x 13 = 3,887. The zone and the scan list
        // below name rows 13 and 3,887, so they refer to channels that exist.
        for (int row = 0; row < 300; ++row) {
            putChannel(data(), row * 13, QString("Channel %1").arg(row), 430 + row * 0.0125);
            putContact(data(), row, QString("Group %1").arg(row), 1000 + row);
        }
        putRadioID(data(), 0, "N0CALL", 1234567);
        putZone(data(), 249, "中继", {0, 13, 3887});
        putScanList(data(), 17, "Scan", {13, 3887});
        putGroupList(data(), 3, "Groups", {0, 299});
        putMessage(data(), 0, "73");
        fillContactDatabase(data(), 3100);
        data().ChannelDadas.edit(VfoARow).ARC4 = 5;
    }
};

TEST_F(RadioCommands, WhatWasWrittenIsReadBackIntoANewDataSet)
{
    start();
    fillData();
    ASSERT_EQ(transfer("MnuProWrite", {.contactList = true}),
              GetLangText(T(2005, "Writing to the radio is complete.")));
    // A copy, because data() refers to the live set, which is emptied before each read.
    const DataSet written = data();
    const auto same = [](auto... fields) {
        return [=](const auto& a, const auto& b) {
            // Two unused entries count as equal whatever their fields still hold. Used ones must
            // agree in each field named.
            return isUsed(a) == isUsed(b) && (!isUsed(a) || std::tie(a.*fields...) == std::tie(b.*fields...));
        };
    };
    const auto sameContact =
        same(&ContactData::Code, &ContactData::Name, &ContactData::City, &ContactData::Country);

    // The round with the database has to come last, as the comparison after the loop needs its
    // contacts.
    for (const bool withDatabase : {false, true}) {
        workspace->InitAllData();
        ASSERT_EQ(transfer("mnuProRead", {.contactList = withDatabase}),
                  GetLangText(T(2004, "Reading from the radio is complete.")));
        EXPECT_TRUE(data().ChannelDadas.equals(written.ChannelDadas,
                                               same(&CHData::Name, &CHData::RX_Fre, &CHData::ARC4)));
        EXPECT_TRUE(data().Contacts.equals(written.Contacts, sameContact));
        EXPECT_TRUE(data().Person.equals(written.Person, same(&PCData::Code, &PCData::Name)));
        EXPECT_TRUE(data().Zones.equals(written.Zones, same(&ZoneData::ZoneName, &ZoneData::CHs)));
        EXPECT_TRUE(data().Scans.used(17) && data().GCall_List.used(3) && data().PreSMSs.used(0));
        EXPECT_EQ(data().RX_Contacts.usedCount(), withDatabase ? 3100 : 0);
    }
    EXPECT_TRUE(data().RX_Contacts.equals(written.RX_Contacts, sameContact));
}

TEST_F(RadioCommands, ValuesThatADataFileCannotKeepAreReadAndWrittenBack)
{
    start();
    fillData();
    CBData& entry = data().CBs.edit(0);
    entry = {.Valid = 1, .Num = 4};
    entry.CallID = u"1234";
    const QString readingDone = GetLangText(T(2004, "Reading from the radio is complete."));
    const QString writingDone = GetLangText(T(2005, "Writing to the radio is complete."));
    ASSERT_EQ(transfer("MnuProWrite"), writingDone);
    // The bytes are put in after the write, which would otherwise replace them. They are values
    // the data set can take from a radio but not all of them can go into a file.
    const auto hex = QByteArray::fromHex;
    radio.poke(0x2580000, hex("20000000")); // radio ID 1
    radio.poke(0x2940000, hex("12AB")); // the code of address-book entry 1
    radio.poke(0x250005C, hex("11ACCF00")); // VFO scan limit 2: 13,610,001 x 10 Hz, which no float holds
    radio.poke(0x250400C, hex("70110100")); // the radius of position zone 1: 70,000 m

    workspace->InitAllData();
    ASSERT_EQ(transfer("mnuProRead"), readingDone);
    EXPECT_EQ(data().Person[0].Code, 20000000);
    EXPECT_EQ(data().CBs[0].CallID.text(), "12AB");
    EXPECT_EQ(data().ZoneBars[0].Radius, 70000);
    ScriptedMessenger saving;
    // The file is refused with a single message that names the row and the value, while the write
    // to the radio further down still succeeds.
    EXPECT_FALSE(SaveFile(*workspace, folder.file("read.rdt"), saving));
    ASSERT_EQ(saving.told.size(), 1);
    EXPECT_TRUE(saving.told[0].contains("row 1, Radio ID: 20000000")) << saving.told[0].toStdString();

    ASSERT_EQ(transfer("MnuProWrite"), writingDone);
    EXPECT_EQ(radio.peek(0x2580000, 4), hex("20000000"));
    EXPECT_EQ(radio.peek(0x2940000, 2), hex("12AB"));
    // The lowest byte comes first: 11 AC CF 00 is 13,610,001. It comes back as 10 AC CF 00, which
    // is 13,610,000, so one step of 10 Hz is lost to rounding.
    EXPECT_EQ(radio.peek(0x250005C, 4), hex("10ACCF00"));
    EXPECT_EQ(radio.peek(0x250400C, 4), hex("70110100"));
}

TEST_F(RadioCommands, NothingIsSentUntilEveryQuestionIsSettled)
{
    start();
    // This empties the list of radio IDs, which marks the data as changed and makes a write of the
    // other data fail its check further down.
    data().Person.edit(0).Valid = 0;
    user->trigger("mnuProRead");
    user->trigger("MnuProWrite");
    // The read asks about saving and then about replacing the data; the write asks only its own
    // question.
    EXPECT_EQ(prompts.takeMessages(),
              (QStringList{GetLangText(T(9001, "The data has changed. Do you want to save it?", TextId::Msg)),
                           GetLangText(T(99105, "Read from the radio? What is read replaces the…")),
                           GetLangText(T(99106, "Write to the radio? This replaces the data in…"))}));

    prompts.answer(Answer::Yes); // and the save dialog is cancelled
    user->trigger("mnuProRead");
    // Only the question about saving was asked: cancelling the save dialog ends the command before
    // it asks about the read.
    EXPECT_EQ(prompts.takeMessages().size(), 1);

    EXPECT_EQ(transfer("MnuProWrite", {.otherData = false}),
              GetLangText(T(99022, "Choose at least one group of data.")));
    EXPECT_EQ(transfer("MnuProWrite"), GetLangText(T(12001, "Radio IDs")) + ' ' +
                                           GetLangText(T(99125, "must hold at least one entry.")));
    EXPECT_TRUE(radio.frames().isEmpty());

    // The contact database can be written alone even without a radio ID, since that check belongs
    // to the other data.
    EXPECT_EQ(transfer("MnuProWrite", {.contactList = true, .otherData = false}),
              GetLangText(T(2005, "Writing to the radio is complete.")));
    EXPECT_EQ(radio.peek(0x800000, 1), "\xFF");
}

TEST_F(RadioCommands, APulledCableFailsTheWriteAndTheNextOneWorks)
{
    startDomestic();
    putZone(data(), 0, "Zone", {0});
    radio.inject(Fault::Unplugged, "W", 1, 20);
    prompts.answer(Answer::Ok);
    user->trigger("MnuProWrite");
    const QStringList messages = prompts.takeMessages();
    // The question, the port error with its details on a new line, and the outcome. No choice of
    // objects is answered here, unlike in transfer(): this domestic run asks for none.
    ASSERT_THAT(messages, testing::SizeIs(3));
    EXPECT_TRUE(
        messages[1].startsWith(GetLangText(T(2002, "The communication port cannot be used.")) + '\n'));
    EXPECT_EQ(messages[2], GetLangText(T(2007, "Writing to the radio failed. If the write had…")));
    EXPECT_FALSE(window->findChild<FrmProgress*>());

    // The same window goes on with a new pseudo-terminal, so the program has to open the port
    // again without a restart.
    cable.emplace(radio, folder);
    // A split answer and a damaged one must both be overcome, as the write is still expected to
    // complete.
    radio.inject(Fault::Split, "R");
    radio.inject(Fault::Damaged, "W");
    prompts.answer(Answer::Ok);
    user->trigger("MnuProWrite");
    EXPECT_EQ(prompts.takeMessages().last(), GetLangText(T(2005, "Writing to the radio is complete.")));
}

TEST_F(RadioCommands, FactoryInformationIsReadAndShownWithoutThePassword)
{
    start();
    radio.band = 2;
    radio.setPassword("s3cr");
    radio.poke(0x2FA002C, "EU");
    radio.poke(0x2FA0030, "0123456789ABCDEF");
    prompts.onDialog("FrmPassWord", [&](WindowDriver& prompt) {
        // This read has no progress window in front of the commands.
        for (const char* command : {"mnuProRead", "MnuProWrite", "MnuToolBootImage", "MnuToolAprs"})
            entry(command).trigger();
        prompt.type("Password", "s3cr");
        prompt.ok();
    });
    prompts.onDialog("FrmEMG", [](WindowDriver& dialog) {
        EXPECT_EQ(dialog.text("SerialNumber") + dialog.text("AreaCode") + dialog.text("Seller"),
                  "0123456789ABCDEFEU");
        EXPECT_TRUE(dialog.text("Frequency").startsWith("UHF{430 - 440 MHz}"));
        for (const QLabel* label : dialog.window().findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains("s3cr"));
        dialog.click("CommandClose");
    });
    clickNode("N27");
    EXPECT_EQ(prompts.takeMessages(), QStringList());
    // Twenty frames in all. The exact number, together with the empty message list above, shows
    // that the four commands triggered during the prompt did nothing.
    EXPECT_EQ(radio.frames().size(), 2 + 1 + 16 + 1);

    prompts.onDialog("Frm_Normal", [](WindowDriver& dialog) {
        EXPECT_EQ(dialog.text("Model") + ' ' + dialog.text("Version"), "DAD-O5ZOZ2 V1.00");
        dialog.click("CommandClose");
    });
    clickNode("N20");
}

TEST_F(RadioCommands, TheMainWindowTakesNoInputWhileTheInformationIsRead)
{
    start();
    bool tried = false;
    // At the first turn of the receive loop.
    QTimer::singleShot(0, [&] {
        // A failed assertion leaves only this lambda. The flag then stays false, and the check
        // after the click reports it.
        ASSERT_TRUE(window->link().isBusy());
        user->doubleClickCell(window->grid().objectName(), 0);
        user->press(Qt::Key_O, Qt::ControlModifier);
        // Closing is refused while the link is busy, because the read is still running inside the
        // window's own call.
        EXPECT_FALSE(window->close());
        tried = true;
    });
    prompts.onDialog("FrmEMG", [](WindowDriver& dialog) { dialog.click("CommandClose"); });
    clickNode("N27");
    EXPECT_TRUE(tried && window->isVisible());
    EXPECT_EQ(radio.frames().size(), 2 + 1 + 16 + 1);
    EXPECT_THAT(prompts.takeMessages(), testing::IsEmpty());
    EXPECT_THAT(prompts.takeFileDialogs(), testing::IsEmpty());

    // The same double click opens the editor once the read is over, so the block was lifted again.
    prompts.onDialog("Frm_X_CH", [](WindowDriver& editor) { editor.cancel(); });
    user->doubleClickCell(window->grid().objectName(), 0);
}

TEST_F(RadioCommands, AnotherBandStartsANewDataSetAfterBothQuestions)
{
    start();
    putChannel(data(), 100, "Unsaved");
    const auto choose = [&](int band, std::initializer_list<Answer> answers) {
        prompts.onDialog("FrmModel", [band](WindowDriver& dialog) {
            dialog.chooseAt("Band", band);
            dialog.ok();
        });
        for (const Answer answer : answers)
            prompts.answer(answer);
        user->trigger("MnuModelInfo");
        return prompts.takeMessages();
    };
    // Choosing the band already in use asks nothing, even though there is unsaved data.
    EXPECT_TRUE(choose(0, {}).isEmpty());
    EXPECT_EQ(choose(13, {Answer::Yes}).size(), 1); // the save dialog is cancelled
    EXPECT_EQ(choose(13, {Answer::No, Answer::Cancel}),
              (QStringList{GetLangText(T(9001, "The data has changed. Do you want to save it?", TextId::Msg)),
                           GetLangText(T(99117, "Another band needs a new data set, and the data…"))}));
    // Cancelling the second question keeps both the unsaved channel and the old band.
    EXPECT_TRUE(data().ChannelDadas.used(100) && data().BandIndex() == 0);

    choose(13, {Answer::No, Answer::Ok});
    EXPECT_FALSE(data().ChannelDadas.used(100));
    EXPECT_EQ(workspace->band().rx[MHF], (FreRange{220, 225}));
    EXPECT_TRUE(user->title().contains(GetBandName(13)));
}

} // namespace
} // namespace radio::test
