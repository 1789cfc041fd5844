/*
 * Runs a sample dialog with the common field types through a window driver and checks what reaches
 * the settings behind it. The dialog edits a copy and writes it back on OK, so the tests compare
 * the live settings before and after. Other tests cover the character rules by themselves, the
 * handing out of access keys, and the window checks, which are shown to fail on windows broken on
 * purpose.
 */
#include "forms/access_keys.h"
#include "forms/form_dialog.h"
#include "forms/load_progress.h"
#include "support/window_checks.h"
#include "support/window_driver.h"

#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace radio {
namespace {

using test::WindowDriver;
using testing::ElementsAre;
using testing::IsEmpty;

// The fields differ in width and type on purpose: the form binds to each of them by reference and
// has to store back in that type.
struct Settings {
    std::int16_t mode = 0;
    std::uint8_t level = 1;
    std::int16_t kept = 0;
    std::int16_t twin = 0;
    std::uint8_t flags = 0;
    FixedText<16> name;
    QString number = "5";
    QString key = "AB";
};

// The form fields are bound to m_edit, never to the live settings. Only store() copies the whole
// set back, so a cancelled dialog leaves the caller's values as they were.
class SampleDialog : public FormDialog {
public:
    explicit SampleDialog(Settings& live)
        : FormDialog("Sample", "Sample", nullptr), m_live(live), m_edit(live)
    {
        Tabs& tabs = body().tabs(TabStyle::Side);
        Section& sides = tabs.add("General").row();
        Section& left = sides.group("Lists");
        Section& right = sides.group("Texts");
        // The suggestion shows once the focus enters the empty field, and typing replaces it.
        right.text("Name", "Name", m_edit.name, TextRule::anyText(16).except("|")).suggest([] {
            return "Name 1";
        });
        left.choice("Mode", "Mode", m_edit.mode, {"Few", "Many"});
        // The list depends on the mode and is built anew when that changes: 1 to 9 in mode 1, 1 to
        // 3 in mode 0. A level that drops out of the list falls back to the first entry.
        left.choice("Level", "Level", m_edit.level, [this] { return numbers(1, m_edit.mode ? 9 : 3); });
        // A stored value that has no entry, such as 9, survives OK unless the user picks another.
        // Without this rule, as in the next field, the first entry would be stored.
        left.choice("Kept", "Kept", m_edit.kept, offOn()).untouched(Untouched::Kept);
        // Both entries read the same, so only the position tells 4 from 7.
        left.choice("Twin", "Twin", m_edit.twin, Choices{{"Same", 4}, {"Same", 7}});
        // Bits count from zero, so this field is the mask 0x04; the other bits of the byte must
        // come through unchanged.
        left.check("Flag", "Flag", bitOf(m_edit.flags, 2)).enabledWhen([this] { return m_edit.mode == 1; });
        // The returned text replaces what was typed: 777 gives a message and becomes 500, while 12
        // passes as it is.
        right.text("Number", "Number", m_edit.number, TextRule::digits(3))
            .onLeave([this](const QString& text) {
                if (text.toInt() <= 500)
                    return text;
                warn("Too high");
                return QString("500");
            });
        tabs.add("Keys").text("Key", "Key", m_edit.key, TextRule::hex(4)).secret();
        // Fourteen more tabs join "General" and "Keys" and make sixteen, the number the layout
        // test needs.
        for (int tab = 3; tab <= 16; ++tab)
            tabs.add(QString("Further settings %1").arg(tab));
    }

private:
    bool store() override
    {
        m_live = m_edit;
        return true;
    }

    Settings& m_live;
    Settings m_edit;
};

TEST(Form, ChoicesStoreTheirValuesAndFollowTheRules)
{
    // Level 8 fits the list of mode 1 only, and neither 9 nor 200 has an entry in its list.
    Settings live{.mode = 1, .level = 8, .kept = 9, .twin = 200, .flags = 0x81};
    SampleDialog dialog(live);
    WindowDriver window(dialog);
    EXPECT_EQ(window.text("Level"), "8");
    // The click must come while mode 1 enables the field. Disabling it afterwards does not take
    // the bit back.
    window.click("Flag");
    window.choose("Mode", "Few");
    EXPECT_THAT(window.entries("Level"), ElementsAre("1", "2", "3"));
    EXPECT_FALSE(window.isEnabled("Flag"));
    // The change of mode has reached the copy only.
    EXPECT_EQ(live.mode, 1);
    window.ok();
    // Level 8 fell to 1 with the shorter list, kept held its 9, twin went from 200 to its first
    // value 4, and the flag made 0x81 into 0x85.
    EXPECT_EQ(std::tuple(live.mode, live.level, live.kept, live.twin, live.flags),
              std::tuple(0, 1, 9, 4, 0x85));

    SampleDialog again(live);
    WindowDriver second(again);
    second.chooseAt("Twin", 1);
    second.choose("Kept", "Off");
    second.ok();
    EXPECT_EQ(std::tuple(live.twin, live.kept), std::tuple(7, 0));
}

TEST(Form, ALeaveRuleRunsOnceOnLeavingOrOnOkButNotOnCancel)
{
    Settings live;
    SampleDialog dialog(live);
    WindowDriver window(dialog);
    // The letter is dropped on typing, which leaves 999, above the limit of 500.
    window.type("Number", "9a99");
    window.press(Qt::Key_Return);
    EXPECT_THAT(window.takeMessages(), ElementsAre("Too high"));
    EXPECT_EQ(window.text("Number"), "500");
    // Return leaves the field, so the rule runs, but the dialog stays open with the focus on OK.
    EXPECT_EQ(window.focused(), "CommandOK");

    window.type("Number", "777");
    // The field still has the focus: OK must run its rule before storing, and only once.
    window.ok();
    EXPECT_THAT(window.takeMessages(), ElementsAre("Too high"));
    EXPECT_EQ(live.number, "500");

    SampleDialog again(live);
    WindowDriver second(again);
    second.type("Number", "888");
    second.cancel();
    EXPECT_THAT(second.takeMessages(), IsEmpty());
    EXPECT_FALSE(second.isOpen());
}

TEST(Form, AccessKeysStoreWhatIsTypedOrDropIt)
{
    Settings live;
    SampleDialog dialog(live);
    WindowDriver window(dialog);
    window.type("Number", "777");
    window.press(Qt::Key_O, Qt::AltModifier);
    // Qt presses a button through its access key with a short delay, so the dialog closes only
    // after the event loop has run for a while.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isOpen(); }));
    EXPECT_THAT(window.takeMessages(), ElementsAre("Too high"));
    EXPECT_EQ(live.number, "500");

    SampleDialog again(live);
    WindowDriver second(again);
    second.type("Number", "12");
    second.press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !second.isOpen(); }));
    EXPECT_THAT(second.takeMessages(), IsEmpty());
    EXPECT_EQ(live.number, "500");
}

TEST(Form, TheLoadProgressFitsInEveryLanguage)
{
    test::checkInEveryLanguage<Frm_ShowProgress>();
}

TEST(Form, GivenAccessKeysAreFreeLettersOrBracketedAfterAChineseText)
{
    QWidget window;
    const QStringList captions{"Channels", "Contacts", "信道 ID", "CH", "&Keep"};
    QList<QAbstractButton*> buttons;
    for (const QString& caption : captions)
        buttons << new QPushButton(caption, &window);
    // This button is not in the list, yet its C counts as taken.
    new QPushButton("&Close", &window);
    giveAccessKeys(window, buttons);
    QStringList given;
    for (const QAbstractButton* button : buttons)
        given << button->text();
    // C belongs to Close, so the first caption takes h and the second o. A Chinese caption gets a
    // bracketed letter, here A. "CH" finds both its letters taken and gets the next free one, B. A
    // key already set stays.
    EXPECT_THAT(given, ElementsAre("C&hannels", "C&ontacts", "信道 ID(&A)", "CH(&B)", "&Keep"));
}

TEST(WindowChecks, FailOnBareTextIdsAndOnAccessKeysThatAreMissingOrShared)
{
    QDialog dialog;
    dialog.setWindowTitle("Checked");
    auto* layout = new QVBoxLayout(&dialog);
    auto* caption = new QLabel("Caption");
    auto* search = new QPushButton("&Search");
    auto* save = new QPushButton("Sa&ve");
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
    for (QWidget* widget : std::initializer_list<QWidget*>{caption, search, save, buttons})
        layout->addWidget(widget);
    const WindowDriver window(dialog);
    // The window passes before anything is changed. Each later step breaks one thing and puts it
    // right again, because EXPECT_NONFATAL_FAILURE accepts exactly one failure with the given
    // text.
    test::expectFits(dialog);

    // Buttons of one caption share their key, as the two sides of a member picker do.
    save->setText("&Search");
    test::expectAccessKeys(dialog);
    save->setText("&Save");
    EXPECT_NONFATAL_FAILURE(test::expectAccessKeys(dialog), "Alt+S reaches two captions");
    save->setText("Save");
    EXPECT_NONFATAL_FAILURE(test::expectAccessKeys(dialog), "No access key");
    save->setText("Sa&ve");
    // The buttons of a button box are checked as well, not just those placed directly in the
    // layout.
    ok->setText("OK");
    EXPECT_NONFATAL_FAILURE(test::expectAccessKeys(dialog), "No access key");
    ok->setText("&OK");
    caption->setText("60043");
    EXPECT_NONFATAL_FAILURE(test::expectFits(dialog), "A text id shows");
    caption->setText("Caption");
    layout->setSizeConstraint(QLayout::SetFixedSize);
    EXPECT_NONFATAL_FAILURE(test::expectFits(dialog), "A window of fixed size offers to maximise it");
}

TEST(Form, CharacterRulesHoldForPastedTextAndSecretsShowOnlyWithTheFocus)
{
    Settings live;
    SampleDialog dialog(live);
    WindowDriver window(dialog);
    EXPECT_NE(window.text("Key"), "AB");
    // A paste with a forbidden character is refused as a whole, so the old text stays.
    window.paste("Key", "12G");
    EXPECT_EQ(window.text("Key"), "AB");
    // Too long a paste is cut instead of refused: six digits become the first four, in upper case.
    window.paste("Key", "c0ffee");
    EXPECT_EQ(window.text("Key"), "C0FF");
    // A line break at the end, as copied text often has, does not count as a forbidden character.
    window.paste("Key", "1f\r\n");
    EXPECT_EQ(window.text("Key"), "1F");
    window.press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.text("Key"), "1F");

    window.focus("Name");
    EXPECT_NE(window.text("Key"), "1F");
    EXPECT_EQ(window.text("Name"), "Name 1");
    // The bar is excluded by the rule and the blank at the end is cut off, which leaves "ab c".
    window.typeKeys("a|b c ");
    // Return in this field stores the form, so the live settings get the name and the key pasted
    // earlier.
    window.press(Qt::Key_Return);
    EXPECT_EQ(live.name.text(), "ab c");
    EXPECT_EQ(live.key, "1F");
}

TEST(Form, NeitherAnInputMethodNorUndoGetsPastACharacterRule)
{
    // "XY" is not hex: stored text is taken in as it is, and only what is inserted has to obey the
    // rule.
    Settings live{.key = "XY"};
    SampleDialog dialog(live);
    WindowDriver window(dialog);
    window.type("Key", "");
    window.press(Qt::Key_Z, Qt::ControlModifier);
    window.press(Qt::Key_End);
    // The z is dropped and the 1 goes in.
    window.typeKeys("z1");
    for (const char* composed : {"中", "a"}) {
        // Composed text arrives as a commit string and not as key presses, so a filter on keys
        // alone would miss it. The Chinese character is refused and the a goes in as A.
        QInputMethodEvent event;
        event.setCommitString(composed);
        QCoreApplication::sendEvent(&window.find("Key"), &event);
    }
    EXPECT_EQ(window.text("Key"), "XY1A");
}

TEST(Form, ALengthLimitBoundsInsertionsButNotStoredText)
{
    // The limit counts bytes in this code page, where a Chinese character takes two. It has to be
    // set before the rule is applied.
    setAnsiCodePage(CodePage::SimplifiedChinese);
    const TextRule rule = TextRule::anyText(4);
    const auto applied = [&](const QString& before, const QString& after, int cursor) {
        return rule.apply(before, {after, cursor}).value_or(TextRule::Edit{"refused"}).text;
    };
    // The text before the cursor, "134", was put in front of "12". Two places are free, so "13"
    // goes in and the old text stays whole.
    EXPECT_EQ(applied("12", "13412", 3), "1312");
    // With no place free nothing of the insertion is left, and the edit is refused.
    EXPECT_EQ(applied("1234", "12345", 5), "refused");
    // One byte and twice two make five, so the last character goes: half of it cannot be kept.
    EXPECT_EQ(applied("a", "a中文", 3), "a中");
    // Five is still over the limit, but deleting from an overlong text must work.
    EXPECT_EQ(applied("123456", "12345", 5), "12345");

    Settings live;
    // Twelve characters take 24 bytes, more than the 16 the field admits, yet an untouched text
    // must come back uncut.
    live.name = QString(12, u'中');
    SampleDialog dialog(live);
    WindowDriver(dialog).ok();
    EXPECT_EQ(live.name.text(), QString(12, u'中'));
}

TEST(Form, TabFollowsTheLayoutAndSixteenTabsFit)
{
    Settings live;
    SampleDialog dialog(live);
    WindowDriver window(dialog);
    QStringList visited;
    // The focus is noted before each Tab, so the first stop is where the dialog opens.
    for (int stop = 0; stop < 7; ++stop, window.press(Qt::Key_Tab))
        visited << window.focused();
    // The lists come before the texts as on the screen, although the constructor adds the name
    // first. "Flag" is skipped because mode 0 disables it.
    EXPECT_THAT(visited, ElementsAre("TabNames", "Mode", "Level", "Kept", "Twin", "Name", "Number"));
    window.cancel();
    test::checkInEveryLanguage<SampleDialog>(live);
}

} // namespace
} // namespace radio
