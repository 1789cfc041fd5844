/*
 * Checks the read-only side of the data model: names and IDs looked up by row, the test for
 * repeated IDs, the choices offered in pick lists, and the message about a list that is empty. The
 * tests start from newDataSet() and add just the records they need. Much of what they pin down is
 * how a stored number relates to a row, which differs between fields.
 */
#include "model/defaults.h"
#include "model/list_checks.h"
#include "model/lookups.h"
#include "model/pick_lists.h"
#include "support/data_builders.h"

#include <gmock/gmock.h>

namespace radio {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(Lookups, ARowOutsideItsTableNamesNothing)
{
    const DataSet data = newDataSet();
    // Row 7 is inside the tables but unused, and must read like the rows outside them.
    for (const int row : {-1, 7, 20000}) {
        EXPECT_EQ(GetChannelName(data, row, "none"), "none");
        EXPECT_EQ(GetRadioIDName(data, row) + GetContactTypeName(data, row), "");
        EXPECT_EQ(GetContactID(data, row), -1);
        EXPECT_EQ(GetGroupListName(data, row), "None");
    }
    // Priority channels are stored as row + 2, so 3 is row 1.
    EXPECT_EQ(GetPriorityChName(data, 3), "Channel 2");
}

TEST(Lookups, IDsRepeatOnlyWithinTheirKind)
{
    DataSet data = newDataSet();
    putContact(data, 4, "Net", 100);
    CBData& entry = data.CBs.edit(0) = {.Valid = 1, .Num = 14};
    entry.CallID = u"01234567890123";

    // The result is true when the ID may be used. Contact 4 does not clash with itself, and a
    // private call may share its number with a group call.
    EXPECT_FALSE(CheckIDRepeat(data, 0, ListKind::Contacts, u"100", GroupCall));
    EXPECT_TRUE(CheckIDRepeat(data, 0, ListKind::Contacts, u"100", PrivateCall));
    EXPECT_TRUE(CheckIDRepeat(data, 4, ListKind::Contacts, u"100", GroupCall));
    EXPECT_FALSE(CheckIDRepeat(data, 1, ListKind::RadioIDs, u"9e9"));
    // Address book IDs are compared as text, so the leading zero makes a different ID.
    EXPECT_FALSE(CheckIDRepeat(data, 1, ListKind::AddressBook, u"01234567890123"));
    EXPECT_TRUE(CheckIDRepeat(data, 1, ListKind::AddressBook, u"1234567890123"));
}

TEST(PickLists, CarryTheValueThatIsStored)
{
    DataSet data = newDataSet();
    putZone(data, 3, "Zone", {1, 77, 0});
    putGroupList(data, 0, "Empty", {});
    putGroupList(data, 2, "List", {0});
    data.Head.Tone2Data.Inf[2].Valid = 1;

    // The value is the position in the zone + 1. The empty channel 77 is not offered but still
    // counts, so "Channel 1" has 3 and not 2.
    EXPECT_EQ(ShowCBL_ZoneChannel(data, 3), (Choices{{"VFO", 0}, {"Channel 2", 1}, {"Channel 1", 3}}));
    // The list without members is left out, and row 2 is stored as 3.
    EXPECT_EQ(ShowCBL_GroupList(data), (Choices{{"None", 0}, {"List", 3}}));
    EXPECT_EQ(usedEntryNumbers(data, Target::TwoToneCodes), (Choices{{"3", 2}}));
    EXPECT_EQ(usedEntryNumbers(data, Target::FMChannels), (Choices{{"1", 0}}));
}

TEST(PickLists, AScanListOffersEachChannelOfTheZonesOnce)
{
    DataSet data = newDataSet();
    for (const int row : {2, 3})
        putChannel(data, row, "More");
    putZone(data, 0, "First", {2, 1});
    putZone(data, 1, "Second", {0, 2, 1});
    const MemberChannels channels = ShowLV_ScanMember(data, putScanList(data, 0, "Scan", {3, 1, 1}));
    // Channel 3 is in no zone and is dropped, and the doubled channel 1 appears once. The rest are
    // offered in the order of the zones.
    EXPECT_THAT(channels.members, ElementsAre(1));
    EXPECT_THAT(channels.available, ElementsAre(2, 0));
}

TEST(ListChecks, NameTheFirstListThatTheRadioWouldLack)
{
    DataSet data = newDataSet();
    EXPECT_EQ(emptyListMessage(data), "Zones must hold at least one entry.");
    putZone(data, 0, "Zone", {0});
    EXPECT_EQ(emptyListMessage(data), std::nullopt);
    data.Person.edit(0).Valid = data.Contacts.edit(0).Valid = 0;
    // The contacts are empty too, but the radio IDs are reported first.
    EXPECT_EQ(emptyListMessage(data), "Radio IDs must hold at least one entry.");
}

} // namespace
} // namespace radio
