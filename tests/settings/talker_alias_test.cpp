/*
 * Checks that the talker alias dialog stores three settings on OK and nothing on Cancel, and runs
 * the window checks in every language.
 */
#include "settings/settings_fixture.h"
#include "settings/talker_alias_dialog.h"
#include "support/window_checks.h"

namespace radio {
namespace {

class TalkerAlias : public test::SettingsFixture<Frm_TxAlias> {};

TEST_F(TalkerAlias, OkStoresItsThreeSettingsAndNoOther)
{
    // The first two must survive OK; the form must go from 3 to 0 though the test works no control
    // for it.
    extra.SctTxTalkAliasKind = 9;
    extra.ExTxTalkAliasName = u"Kept";
    extra.SctTalkAliasForm = 3;
    OptionExData expected = extra;
    expected.SctTxTalkAliasEn = 1;
    expected.SctRxTalkAliasDis = 2;
    expected.SctTalkAliasForm = 0;

    const auto work = [](test::WindowDriver& window) {
        window.choose("SendTalkerAlias", "On");
        window.chooseAt("AliasDisplayPriority", 2);
    };
    // Runs first, while the data still holds these starting values.
    expectCancelChangesNothing(work);
    edit(work);
    EXPECT_EQ(extra, expected);
}

TEST_F(TalkerAlias, FitsInEveryLanguage)
{
    test::checkInEveryLanguage<Frm_TxAlias>(workspace);
}

} // namespace
} // namespace radio
