/*
 * Runs whole transfers between a workspace and a simulated radio and checks the frames sent, the
 * messages shown and the data on both sides. Most tests build a fresh rig for each case, inject a
 * fault or change the radio, run a transfer and then compare the workspace with a copy kept from
 * before. ProgrammedRadio starts with different data on the two sides, so the direction of a
 * transfer shows; GappedData starts with lists that a write rearranges. The rigs' destructor adds
 * its own checks at the end of each case.
 */
#include "link_fixture.h"

#include "support/data_builders.h"
#include "support/printers.h"

#include <QtEndian>

namespace radio::test {
namespace {

using Answer = Messenger::Answer;

QStringList texts(std::initializer_list<TextId> ids)
{
    QStringList all;
    for (const TextId id : ids)
        all << GetLangText(id);
    return all;
}

// A request starts with a command byte, 52h (R) to read or 57h (W) to write, then a four-byte
// address with its high byte first and the length 10h. The data and trailer of a write are left
// out here, because the simulated radio matches frames by how they begin.
const QByteArray ReadPassword = hex("52 02fa0020 10");
const QByteArray ReadChannel = hex("52 00800000 10");
const QByteArray WriteChannel = hex("57 00800000 10");

/// The workspace holds a channel "Mine" and the radio a channel "Radio".
struct ProgrammedRadio : LinkedRadio {
    DataSet before;

    ProgrammedRadio()
    {
        // One channel goes to the radio first, and then the workspace's copy of it is changed.
        // Both sides now differ, and the workspace also differs from its file copy, which
        // expectDataAsBefore() relies on.
        putChannel(workspace.data(), 0, "Radio");
        EXPECT_TRUE(link.writeConfiguration(view));
        putChannel(workspace.data(), 0, "Mine", 145.5);
        workspace.setFileName("mine.rdt");
        before = workspace.data();
        // The setup's own write must not count: the tests compare the complete lists of frames and
        // messages with what their transfers cause.
        radio.forgetFrames();
        view.told.clear();
    }

    bool transfer(TransferKind kind)
    {
        if (kind == TransferKind::ReadInformation)
            return link.readInformation(view);
        return kind == TransferKind::Read ? link.readConfiguration(view) : link.writeConfiguration(view);
    }

    void expectTransferred(TransferKind kind) const
    {
        const bool read = kind == TransferKind::Read;
        EXPECT_EQ(view.told, texts({read ? T(2004, "Reading from the radio is complete.")
                                         : T(2005, "Writing to the radio is complete.")}));
        EXPECT_EQ(workspace.data().ChannelDadas[0].Name.text(), read ? "Radio" : "Mine");
        // The radio holds a frequency as eight decimal digits, five of them behind the point:
        // 145.5 is 14550000. After a read the radio must still hold its own 43950000, and after a
        // write it holds the workspace's value.
        EXPECT_EQ(radio.peek(0x800000, 4), hex(read ? "43950000" : "14550000"));
    }

    void expectDataAsBefore() const
    {
        // Being unsaved is part of the state to keep: the data must still differ from the file
        // copy, or a failed transfer would make the user's changes look saved.
        EXPECT_TRUE(workspace.data() == before && workspace.FileCopy() != before);
        EXPECT_EQ(workspace.CurFileName(), "mine.rdt");
        expectIdle();
    }
};

TEST(Frames, CarryAddressLengthAndChecksum)
{
    // The checksum is the low byte of the sum of address, length and data, without the command
    // byte. Here 02h + 50h + 10h gives 62h; in the reply below, the data byte FFh raises the sum
    // to 161h, of which 61h is kept. The byte 06h ends both frames.
    EXPECT_EQ(blockWriteRequest(0x2500000, {}).frame,
              hex("57 02500000 10") + QByteArray(16, 0) + hex("62 06"));

    const Request request = blockReadRequest(0x2500000);
    const QByteArray reply = hex("57 02500000 10 ff") + QByteArray(15, 0) + hex("61 06");
    EXPECT_TRUE(request.accepts(request.frame, reply));
    // The reply is intact but belongs to another block than the one asked for, so its address
    // alone must rule it out.
    EXPECT_FALSE(request.accepts(hex("52 02500010 10"), reply));
    // One flipped bit in any byte, be it header, data, checksum or end byte, must make the reply
    // unacceptable.
    for (int i = 0; i < reply.size(); ++i) {
        QByteArray damaged = reply;
        damaged[i] ^= 1;
        EXPECT_FALSE(request.accepts(request.frame, damaged)) << i;
    }
    // Two letters of either case and a closing 06h are accepted. A digit, another end byte or a
    // surplus byte is refused.
    EXPECT_TRUE(CheckOnlineReply("aZ\x06"));
    EXPECT_FALSE(CheckOnlineReply("A1\x06") || CheckOnlineReply("AB\x07") || CheckOnlineReply("AB\x06\x06"));
}

TEST(RadioLink, ReadAdoptsTheRadiosBandAndCountsAsUnchangedNewData)
{
    ProgrammedRadio rig;
    rig.radio.band = 3;
    ASSERT_TRUE(rig.link.readConfiguration(rig.view));
    rig.expectTransferred(TransferKind::Read);
    EXPECT_EQ(rig.workspace.data().BandIndex(), 3);
    // Data from the radio belongs to no file yet, so "mine.rdt" must not stay as its name, or
    // saving could overwrite that file with the radio's data. It equals its file copy and so
    // counts as unchanged.
    EXPECT_TRUE(rig.workspace.data() == rig.workspace.FileCopy() && rig.workspace.IsNewFile());
    EXPECT_EQ(rig.workspace.CurFileName(), "new.rdt");
    EXPECT_EQ(rig.workspace.RadioVersion, "V100");
    EXPECT_TRUE(rig.radio.frames("W").isEmpty());
}

TEST(RadioLink, WriteSendsExactlyTheEncodedBlocksAndRepaintsWhatItMoved)
{
    LinkedRadio rig;
    putContact(rig.workspace.data(), 500, "Far down", 91);
    // The encoder may move rows in the data set it is given, so the expected image is made from a
    // copy and the workspace keeps its gap until the link itself writes.
    DataSet copy = rig.workspace.data();
    const MemoryImage image = *SetCommDataByAll(copy, {.messenger = rig.view});
    int repaints = 0;
    QObject::connect(&rig.workspace, &Workspace::dataChanged, [&] { ++repaints; });

    ASSERT_TRUE(rig.link.writeConfiguration(rig.view));
    const QList<QByteArray> frames = rig.radio.frames();
    EXPECT_EQ(frames.first(3), (QList<QByteArray>{"PROGRAM", "\x02", ReadPassword}));
    EXPECT_EQ(frames.last(), "END");
    // The four frames besides the blocks are PROGRAM, 02h, the read of the password block and END.
    EXPECT_EQ(frames.size(), image.marked().count() + 4);
    for (auto address = image.marked().next(0); address; address = image.marked().next(*address + 16))
        ASSERT_EQ(rig.radio.peek(*address, 16), QByteArrayView(image.block(*address)).toByteArray());
    EXPECT_EQ(repaints, 1);
    // The write closes the gap in front of the contact, so row 500 is free afterwards. That move
    // is what the single repaint above announces.
    EXPECT_FALSE(rig.workspace.data().Contacts.used(500));
}

TEST(RadioLink, WritesBackEveryByteAsItWasRead)
{
    LinkedRadio rig;
    DataSet& data = rig.workspace.data();
    putRadioID(data, 0, "Me", 1234567);
    putContact(data, 0, "Local", 9);
    putChannel(data, 0, "Analog", 145.5, AnalogChannel);
    putChannel(data, 1, "Digital", 433.45);
    putZone(data, 0, "Zone", {0, 1});
    putScanList(data, 0, "Scan", {0, 1});
    putGroupList(data, 0, "Groups", {0});
    putMessage(data, 0, "73");
    ASSERT_TRUE(rig.link.writeConfiguration(rig.view));

    // What the radio holds: what that write sent, and channel 3 by hand, in scan lists 1, 10 (unused) and 1.
    SimulatedRadio held;
    const auto addressOf = [](const QByteArray& frame) {
        return qFromBigEndian<std::uint32_t>(frame.data() + 1);
    };
    for (const QByteArray& frame : rig.radio.frames("W"))
        held.poke(addressOf(frame), frame.mid(6, 16));
    // Both radios get the same bytes. The rig's radio is read and then overwritten, so only the
    // second one can still tell what each block held before the write.
    for (SimulatedRadio* radio : {&rig.radio, &held}) {
        // A channel record's first part takes 64 bytes, so 0x800080 is row 2, the third channel.
        // Its scan-list slots start at byte 54, address 0x8000B6, with 00 09 00: lists 1, 10 and 1
        // counted from zero, and FFh in the slots left free. The duplicate and the unused list
        // must both survive the round trip.
        radio->poke(0x800080,
                    hex("43880000 00000000 09 00 0000 0000 0000 0000 FF 00 00000000 00 00 00 02 FF 00000001"
                        "01 00 48616E642D6275696C74000000000000 00 0000 000900FFFFFFFFFF 00 00"));
        radio->poke(0x802080, QByteArray(64, '\0'));
        radio->poke(0x24C1500, hex("07"));
        // Address-book codes of an odd and of the whole length with the digits A to F, one without digits,
        // and a fourth that ends the last block.
        radio->poke(0x2900000, hex("00 01 02 03"));
        radio->poke(0x2900100, hex("00 00 00 00"));
        // An entry takes 24 bytes: seven for the code, one for its number of digits and sixteen
        // for the name. An odd code is padded in front, so the three digits ABC are stored as 0A
        // BC, while four digits fill 12 34. Four entries make 96 bytes, exactly six blocks.
        radio->poke(0x2940000, hex("0ABC00000000 00 03 4F6464000000000000000000000000 00"
                                   "123456789ABCDE 0E 57686F6C650000000000000000000000"
                                   "00000000000000 00 4E6F6E65000000000000000000000000"
                                   "12340000000000 04 466F7572000000000000000000000000"));
    }
    rig.radio.forgetFrames();

    ASSERT_TRUE(rig.link.readConfiguration(rig.view) && rig.link.writeConfiguration(rig.view));
    QList<std::uint32_t> addresses;
    for (const QByteArray& frame : rig.radio.frames("W")) {
        addresses << addressOf(frame);
        // Comparing as hexadecimal text makes a failure show which byte of the block differs.
        EXPECT_EQ(QString(frame.mid(6, 16).toHex(' ')), QString(held.peek(addresses.last(), 16).toHex(' ')))
            << "at " << std::hex << addresses.last();
    }
    EXPECT_TRUE(addresses.contains(0x8000B0)); // the hand-built scan-list slots
    EXPECT_TRUE(addresses.contains(0x2940050)); // the last hand-built address-book slot
}

TEST(RadioLink, ShowsTheProgressOfACountedPass)
{
    LinkedRadio rig;
    BlockSet blocks;
    blocks.add({0x1000, 48});
    EXPECT_TRUE(rig.link.transferBlocks(TransferKind::WritePicture, rig.view,
                                        [&](Session& session) { return session.writeBlocks(blocks, {}); }));
    // The 48 bytes are three blocks, and each step is rounded to the nearest percent: one of three
    // gives 33, two give 67.
    EXPECT_EQ(rig.view.percents, (QList<int>{0, 0, 33, 67, 100}));
}

// The requests at which the fault tests disturb a transfer: the opening, the identification, the
// password block and the first channel block. Each is paired with a kind of transfer that sends
// it.
const std::pair<TransferKind, QByteArray> Steps[] = {
    {TransferKind::Read, "PROGRAM"},     {TransferKind::Read, "\x02"},
    {TransferKind::Read, ReadChannel},   {TransferKind::Write, ReadPassword},
    {TransferKind::Write, WriteChannel},
};

TEST(RadioLinkFaults, PassingOnesAreMendedByResends)
{
    for (const Fault fault : {Fault::Dropped, Fault::Damaged, Fault::Late, Fault::Split}) {
        for (const auto& [kind, frame] : Steps) {
            SCOPED_TRACE(testing::Message() << "fault " << int(fault) << " at " << frame.toHex().data());
            ProgrammedRadio rig;
            // A request is sent up to three times before the user is asked, so two faults are the
            // most that can pass unnoticed. Two dropped or damaged exchanges therefore take three
            // sends, and one late reply takes two. A split one needs no resend at all.
            rig.radio.inject(fault, frame, fault == Fault::Late ? 1 : 2);
            EXPECT_TRUE(rig.transfer(kind));
            rig.expectTransferred(kind);
            EXPECT_TRUE(rig.view.asked.isEmpty());
            EXPECT_EQ(rig.radio.frames(frame).size(), fault == Fault::Split  ? 1
                                                      : fault == Fault::Late ? 2
                                                                             : 3);
        }
    }
}

TEST(RadioLinkFaults, LastingOnesOfferRetryAndCancel)
{
    for (const auto& [kind, frame] : Steps) {
        SCOPED_TRACE(frame.toHex().data());
        ProgrammedRadio rig;
        // Enough for three attempts of three sends each. The first transfer uses up two of them,
        // Retry and then Cancel, which makes six frames; the second transfer meets the last three
        // faults, takes the third answer, Retry, and gets through.
        rig.radio.inject(Fault::Dropped, frame, 3 + 3 + 3);
        rig.view.answers = {Answer::Retry, Answer::Cancel, Answer::Retry};
        EXPECT_FALSE(rig.transfer(kind));
        EXPECT_EQ(rig.view.asked, texts({T(2003, "The radio does not answer. Check that it is…"),
                                         T(2003, "The radio does not answer. Check that it is…")}));
        // Taking the messages out empties the list, so that expectTransferred() finds only those
        // of the second transfer.
        EXPECT_EQ(
            std::exchange(rig.view.told, {}),
            texts({kind == TransferKind::Read ? T(2006, "Reading from the radio failed. Your data is…")
                                              : T(2007, "Writing to the radio failed. If the write had…")}));
        EXPECT_EQ(rig.radio.frames(frame).size(), 6);
        EXPECT_TRUE(rig.radio.frames("END").isEmpty());
        if (frame == "PROGRAM") {
            // The link waits out the full 1200 for each of the six sends of the opening; the
            // instant cable only adds the waits up.
            EXPECT_EQ(rig.cable.silence.count(), 6 * 1200);
        }
        rig.expectDataAsBefore();

        EXPECT_TRUE(rig.transfer(kind));
        rig.expectTransferred(kind);
    }
}

TEST(RadioLinkFaults, APulledCableEndsTheTransferWithItsReason)
{
    for (const auto& [kind, frame] : Steps) {
        SCOPED_TRACE(frame.toHex().data());
        ProgrammedRadio rig;
        const QString portFault =
            GetLangText(T(2002, "The communication port cannot be used.")) + "\nNo such device";
        // Losing the port in the middle of a transfer gives two messages, first the port's own
        // reason and then the outcome for the data.
        rig.radio.inject(Fault::Unplugged, frame);
        EXPECT_FALSE(rig.transfer(kind));
        EXPECT_EQ(
            std::exchange(rig.view.told, {}),
            (QStringList{portFault,
                         GetLangText(kind == TransferKind::Read
                                         ? T(2006, "Reading from the radio failed. Your data is…")
                                         : T(2007, "Writing to the radio failed. If the write had…"))}));
        rig.expectDataAsBefore();

        // With the cable still out, the transfer cannot even begin, so only the port's reason is
        // told and no failed read or write is reported.
        EXPECT_FALSE(rig.transfer(kind));
        EXPECT_EQ(std::exchange(rig.view.told, {}), QStringList{portFault});

        rig.radio.plugIn();
        EXPECT_TRUE(rig.transfer(kind));
        rig.expectTransferred(kind);
    }
}

TEST(RadioLinkFaults, AnUnansweredEndIsStillASuccess)
{
    for (const auto& [fault, kind] :
         {std::pair(Fault::Dropped, TransferKind::Read), std::pair(Fault::Unplugged, TransferKind::Write)}) {
        ProgrammedRadio rig;
        // END comes after the last block, so all data has already been transferred when it goes
        // unanswered. Reporting a failure here would be wrong, and would throw away a complete
        // read.
        rig.radio.inject(fault, "END", SimulatedRadio::Always);
        EXPECT_TRUE(rig.transfer(kind));
        rig.expectTransferred(kind);
    }
}

TEST(RadioLinkFaults, ALateAcknowledgementDoesNotVouchForALostBlock)
{
    ProgrammedRadio rig;
    // The first block's acknowledgement comes late, and the next block is lost. Were the leftover
    // acknowledgement taken for the second block's, that block would count as stored though the
    // radio never got it; its two sends show that it was repeated.
    rig.radio.inject(Fault::Late, WriteChannel);
    rig.radio.inject(Fault::Dropped, hex("57 00800010"));
    EXPECT_TRUE(rig.link.writeConfiguration(rig.view));
    EXPECT_EQ(rig.radio.frames(hex("57 00800010")).size(), 2);
}

TEST(RadioLinkFaults, AWrongRadioIsRefusedBeforeAnyBlock)
{
    using enum TransferKind;
    // The first model has a zero byte within the name, which must not pass as the right one. In
    // the second case model and band are both wrong, and both are named before the failure. The
    // last version is written as two literals because the 0 would otherwise be read as part of the
    // \xff escape.
    const std::tuple<TransferKind, QByteArray, QByteArray, int, QStringList, QString> cases[] = {
        {Read, hex("4445 00 56555232"), "V200", 0,
         texts({T(99107, "This radio is not the model that this program…"),
                T(2006, "Reading from the radio failed. Your data is…")}),
         "V100"},
        {Write, "../../x", "V100", 1,
         texts({T(99107, "This radio is not the model that this program…"),
                T(99111, "The radio is set to another band than this…"),
                T(2007, "Writing to the radio failed. If the write had…")}),
         "V100"},
        {Write, "DE5VUR2", "V100", 1,
         texts({T(99111, "The radio is set to another band than this…"),
                T(2007, "Writing to the radio failed. If the write had…")}),
         "V100"},
        {ReadInformation, "DE5VUR2",
         "V1\xff"
         "0",
         0,
         texts({T(99110, "This program does not support the radio's…"),
                T(2008, "The radio's factory information could not be…")}),
         "V10"},
    };
    for (const auto& [kind, model, version, band, messages, versionKept] : cases) {
        ProgrammedRadio rig;
        std::tie(rig.radio.model, rig.radio.version, rig.radio.band) = std::tie(model, version, band);
        EXPECT_FALSE(rig.transfer(kind));
        EXPECT_EQ(rig.view.told, messages);
        EXPECT_EQ(rig.radio.frames(), (QList<QByteArray>{"PROGRAM", "\x02"}));
        // The version is taken over only from a radio of the right model: V200 of the wrong one is
        // dropped and V100 from the setup stays. In the last case the unsupported version is kept
        // for display, without its unprintable byte.
        EXPECT_EQ(rig.workspace.RadioVersion, versionKept);
        rig.expectDataAsBefore();
    }
}

TEST(RadioLinkFaults, ThePasswordIsAskedOnceATransferAndRemembered)
{
    ProgrammedRadio rig;
    // The zero byte ends the password, so the 43h behind it must not count.
    rig.radio.setPassword(hex("6142 00 43")); // "aB"
    // The first entry differs from the password only in case and is refused. The second stands for
    // a prompt closed without an entry, which also ends the transfer, with nothing sent after the
    // password block was read.
    for (const std::optional<QString>& typed : {std::optional<QString>("ab"), std::optional<QString>()}) {
        rig.view.password = typed;
        EXPECT_FALSE(rig.link.writeConfiguration(rig.view));
        EXPECT_EQ(rig.radio.frames().last(), ReadPassword);
    }
    EXPECT_FALSE(rig.link.readConfiguration(rig.view));
    EXPECT_EQ(rig.radio.frames().last(), ReadPassword);
    EXPECT_EQ(rig.view.told, texts({T(2007, "Writing to the radio failed. If the write had…"),
                                    T(2007, "Writing to the radio failed. If the write had…"),
                                    T(2006, "Reading from the radio failed. Your data is…")}));
    rig.expectDataAsBefore();

    rig.view.password = "aB ";
    EXPECT_TRUE(rig.link.readInformation(rig.view) && rig.link.writeConfiguration(rig.view));
    // Each prompt offers what was typed last: nothing at first, then "ab", which a closed prompt
    // does not clear. The last two transfers together ask only once, and the blank behind "aB"
    // does no harm.
    EXPECT_EQ(rig.view.passwordsOffered, (QStringList{"", "ab", "ab", "ab"}));
}

TEST(RadioLinkFaults, AValueThatTheRadioCannotStoreIsNamedBeforeAnythingIsSent)
{
    ProgrammedRadio rig;
    // This ID consists of proper decimal digits, so the read accepts it; only the encoder finds it
    // too large when the data is to be written back.
    rig.radio.poke(0x2680000 + 35, hex("80000000")); // the first contact's ID
    ASSERT_TRUE(rig.link.readConfiguration(rig.view));
    rig.workspace.data().ChannelDadas.edit(0).RX_Fre = 1200;
    rig.view.told.clear();
    rig.radio.forgetFrames();

    EXPECT_FALSE(rig.link.writeConfiguration(rig.view));
    EXPECT_EQ(rig.view.told,
              QStringList{GetLangText(T(99005, "The data holds a value that the radio cannot…")) +
                          "\nChannels, row 1, RX Frequency: 1200 (SetCommDataByChannelError)"
                          "\nContacts / Talk Groups, row 1, DMR ID: 80000000 "
                          "(SetCommDataByContactError)"});
    // Encoding comes before the link opens the conversation, so not even PROGRAM may have been
    // sent.
    EXPECT_THAT(rig.radio.frames(), testing::IsEmpty());
    rig.expectIdle();
}

/// The workspace holds, as unchanged, data with gaps in the lists that a write closes up: the second contact
/// stands at row 6, the second database record at row 4, the second address-book entry at row 3, and a group
/// list lacks its second member.
struct GappedData : LinkedRadio {
    DataSet gapped;
    int repaints = 0;

    GappedData()
    {
        // Without this flag the contact database would be left out of the transfer, and its gap
        // would not be closed.
        link.CommObjFlags.contactList = true;
        DataSet data = workspace.data();
        putContact(data, 5, "Sixth", 92);
        for (const int row : {0, 3})
            data.RX_Contacts.edit(row) = {
                .ID = row + 1, .Valid = 1, .Call_Type = PrivateCall, .Code = 500 + row};
        putAddress(data, 0, u"1");
        putAddress(data, 2, u"3");
        putGroupList(data, 0, "Groups", {0, NoMember, 5});
        // This makes the gapped data the file copy as well, so a later difference can only come
        // from the write. The repaint counter is connected afterwards and does not count this
        // call.
        workspace.SetCurAllData(data);
        gapped = data;
        QObject::connect(&workspace, &Workspace::dataChanged, [this] { ++repaints; });
    }

    void expectClosedUp() const
    {
        const DataSet& data = workspace.data();
        EXPECT_TRUE(data.Contacts.used(1) && !data.Contacts.used(5));
        EXPECT_TRUE(data.RX_Contacts.used(1) && !data.RX_Contacts.used(3));
        EXPECT_EQ(data.CBs[1].CallID.text(), "3");
        EXPECT_FALSE(data.CBs.used(2));
        // Two members remain, contact 0 and the one that moved from row 5 to row 1, and a G_Count
        // of 1 stands for two.
        EXPECT_EQ(data.GCall_List[0].G_Count, 1);
        // Closing up changes the user's data, so it must count as unsaved and be shown, but with
        // one repaint however many attempts the write took.
        EXPECT_TRUE(data != workspace.FileCopy());
        EXPECT_EQ(repaints, 1);
    }
};

TEST(RadioLinkFaults, AWriteThatDoesNotGoAheadLeavesTheDataAsItWas)
{
    const QString refused = GetLangText(T(2007, "Writing to the radio failed. If the write had…"));
    // Each entry stops a write at a different point before its first block. All but the last leave
    // the workspace alone and change only the radio, the cable or the password typed.
    const std::pair<const char*, void (*)(GappedData&)> refusals[] = {
        {"band", [](GappedData& rig) { rig.radio.band = 1; }},
        {"model", [](GappedData& rig) { rig.radio.model = "DE5VUR3"; }},
        {"version", [](GappedData& rig) { rig.radio.version = "V101"; }},
        {"password",
         [](GappedData& rig) {
             rig.radio.setPassword("pw");
             rig.view.password = "wrong";
         }},
        {"no answer", [](GappedData& rig) { rig.radio.inject(Fault::Dropped, "PROGRAM", 3); }},
        {"password not given",
         [](GappedData& rig) {
             rig.radio.setPassword("pw");
             rig.view.password.reset();
         }},
        {"no password block", [](GappedData& rig) { rig.radio.inject(Fault::Dropped, ReadPassword, 3); }},
        {"unplugged", [](GappedData& rig) { rig.radio.inject(Fault::Unplugged, ReadPassword); }},
        {"unfit values",
         [](GappedData& rig) {
             DataSet& data = rig.workspace.data();
             data.CBs.edit(2).Num = 2;
             data.Contacts.edit(5).Code = -1;
             data.RX_Contacts.edit(3).Code = -1;
         }},
    };
    for (const auto& [way, refuse] : refusals) {
        SCOPED_TRACE(way);
        GappedData rig;
        refuse(rig);
        // Taken after the refusal is set up, since the last one edits the workspace itself.
        const DataSet before = rig.workspace.data();
        rig.view.answers = {Answer::Cancel};
        EXPECT_FALSE(rig.link.writeConfiguration(rig.view));
        EXPECT_TRUE(rig.radio.frames("W").isEmpty());
        EXPECT_TRUE(rig.workspace.data() == before);
        EXPECT_EQ(rig.repaints, 0);
        // Only the unfit values make the data differ from the gapped set. There the rows named
        // must be 3, 6 and 4, where the user sees the entries, and not row 2, to which closing up
        // would have moved each of them.
        if (before == rig.gapped) {
            EXPECT_TRUE(rig.workspace.data() == rig.workspace.FileCopy());
            EXPECT_EQ(rig.view.told.last(), refused);
        } else {
            // Each named at the row where it stands.
            EXPECT_EQ(rig.view.told,
                      QStringList{GetLangText(T(99005, "The data holds a value that the radio cannot…")) +
                                  "\nAddress Book, row 3, Call Code Length: 2 (SetCommDataByCBError)"
                                  "\nContacts / Talk Groups, row 6, DMR ID: -1 (SetCommDataByContactError)"
                                  "\nContact Database, row 4, DMR ID: -1 (SetCommDataByContactError)"});
        }
    }
}

TEST(RadioLinkFaults, AWriteThatGoesAheadClosesUpTheListsOnce)
{
    // Also when the radio stops answering during the write, and again after Retry: it may hold some of
    // what was sent, at the rows of the closed-up lists.
    // A Retry after an attempt that stopped before the blocks closes them up when the next one goes ahead.
    const std::tuple<const char*, QByteArray, QList<Answer>> ways[] = {
        {"at once", {}, {}},
        {"cancelled during the blocks", hex("57"), {Answer::Cancel}},
        {"retried during the blocks", hex("57"), {Answer::Retry}},
        {"retried before the blocks", ReadPassword, {Answer::Retry}},
    };
    // Three dropped sends use up exactly one attempt, so each way with a fault asks once, and the
    // attempt after a Retry succeeds.
    for (const auto& [way, unanswered, answers] : ways) {
        SCOPED_TRACE(way);
        GappedData rig;
        if (!unanswered.isEmpty())
            rig.radio.inject(Fault::Dropped, unanswered, 3);
        rig.view.answers = answers;
        const bool cancelled = answers == QList{Answer::Cancel};
        EXPECT_EQ(rig.link.writeConfiguration(rig.view), !cancelled);
        // This holds for the cancelled write too, since blocks had already gone out. The single
        // repaint it checks shows that a second attempt does not close up the lists again.
        rig.expectClosedUp();
        if (cancelled) {
            EXPECT_EQ(rig.view.told.last(),
                      GetLangText(T(2007, "Writing to the radio failed. If the write had…")));
        }
    }
}

TEST(RadioLinkFaults, ARadioThatCannotBeDecodedChangesNothing)
{
    for (const bool badBand : {true, false}) {
        ProgrammedRadio rig;
        // Band 2 can be decoded, so in the second round the contact's ID alone is to blame: ABh is
        // not a pair of decimal digits.
        rig.radio.band = badBand ? 14 : 2;
        if (!badBand)
            rig.radio.poke(0x2680000 + 35, "\xAB"); // the first contact's ID
        EXPECT_FALSE(rig.link.readConfiguration(rig.view));
        // One message gives the reason and one the outcome. The read must be decoded completely
        // before the workspace takes anything over, or part of the radio's data would replace the
        // user's.
        ASSERT_EQ(rig.view.told.size(), 2);
        EXPECT_EQ(rig.view.told.last(), GetLangText(T(2006, "Reading from the radio failed. Your data is…")));
        rig.expectDataAsBefore();
    }
}

} // namespace
} // namespace radio::test
