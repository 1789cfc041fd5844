#include "settings/option_dialog.h"
#include "support/data_builders.h"
#include "support/filled_rows.h"
#include "support/program_folders.h"
#include "support/record_leaves.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <bit>

namespace radio {
namespace {

/// A setting that the optional settings show nowhere, and why.
struct Unshown {
    QString field; // "OptionData.MonType" names its elements too; "OptionData.Reserved*" every field so begun
    const char* reason;
};

std::vector<Unshown> unshown()
{
    const char* hidden = "the radio has it, but no tab shows it; the dialog only holds it to its range";
    const char* talkerAlias = "the talker-alias settings show it";
    const char* fileFlag = "a flag of files, which the radio does not hold";
    return {
        {"OptionData.Reserved*", "reserved: no format gives these a meaning"},
        {"OptionExData.Reserved*", "reserved: no format gives these a meaning"},
        {"OptionData.FM_En", hidden},
        {"OptionData.MonType", hidden},
        {"OptionData.FreqDis", hidden},
        {"OptionData.Voice_Note", hidden},
        {"OptionData.TalkOverPoint", hidden},
        {"OptionExData.DialGroupHold", hidden},
        {"OptionExData.DialPrivateHold", hidden},
        {"OptionData.FailAlarm", "the alarm settings show it"},
        {"OptionData.ManDownWait", "the alarm settings show it"},
        {"OptionData.AprsUpDate", "the APRS settings show what the radio uses; a CSV list may set this copy"},
        {"OptionData.AprsTxFreq", "the APRS settings show what the radio uses; a CSV list may set this copy"},
        {"OptionExData.SctTxTalkAliasEn", talkerAlias},
        {"OptionExData.SctRxTalkAliasDis", talkerAlias},
        {"OptionExData.SctTalkAliasForm", talkerAlias},
        {"OptionExData.SctTxTalkAliasKind", "files keep it; the radio has no place for it"},
        {"OptionExData.ExTxTalkAliasName", "files keep it; the radio has no place for it"},
        {"OptionData.Scan_Pri_Current", fileFlag},
        {"OptionData.GroupCallS_Ext", fileFlag},
        {"OptionData.Contact_Compression", fileFlag},
        {"OptionData.RX_Contact_Compression", fileFlag},
        {"OptionData.File_Optimization", fileFlag},
    };
}

/// The leaves of the optional settings in packed order, by name, each with a way to change it by a step: a
/// number to its value and the step, a text to the digits of the step and 1. Of an array of more than 16
/// numbers only the first and the last, which the dialog reaches by the same code as those between.
class SettingLeaves : public PackedWalker<SettingLeaves> {
public:
    struct Setting {
        QString name; // "OptionExData.TotPreEn"
        std::function<void(int)> change;
    };

    explicit SettingLeaves(DataSet& data)
    {
        add(data.Head.OptionData, "OptionData");
        add(data.OptionExData, "OptionExData");
    }

    template <typename Number>
    void number(Number& value)
    {
        m_changes.push_back([&value, start = value](int step) { value = static_cast<Number>(start + step); });
    }

    template <int N>
    void text(FixedText<N>& field)
    {
        m_changes.push_back([&field](int step) { field = QString::number(step + 1); });
    }

    std::vector<Setting> settings;

private:
    void add(auto& record, const QString& prefix)
    {
        m_changes.clear();
        (*this)(record);
        const QStringList names = test::leafNames(record, prefix);
        for (qsizetype first = 0; first < names.size();) {
            qsizetype end = first + 1;
            while (end < names.size() && test::isSameArray(names[first], names[end]))
                ++end;
            for (qsizetype leaf = first; leaf < end; ++leaf) {
                if (end - first <= 16 || leaf == first || leaf == end - 1)
                    settings.push_back({names[leaf], m_changes[leaf]});
            }
            first = end;
        }
    }

    std::vector<std::function<void(int)>> m_changes;
};

/// What each control of the dialog shows once it is open, in the order of its children: the entry of a list,
/// the text of a box, the state of a check box, the cells of a grid.
QStringList shown(Workspace& workspace)
{
    Frm_Opt dialog(workspace);
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    QStringList shown;
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->window() != &dialog) // a list's drop-down
            continue;
        if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            shown << list->currentText();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            shown << box->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            shown << QString::number(button->isChecked());
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            QStringList cells;
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                for (int column = 0; column < view->model()->columnCount(); ++column)
                    cells << view->model()->index(row, column).data().toString();
            }
            shown << cells.join(u'|');
        }
    }
    return shown;
}

/// The rounds of changes in which each setting takes part: its own choice of `SignatureWeight` of
/// `SignatureRounds` rounds. A control that shows one setting alone changes in the rounds of that setting;
/// one that several settings change, in more rounds than any setting has.
constexpr int SignatureRounds = 12;
constexpr int SignatureWeight = 6;

std::vector<unsigned> signatures(std::size_t count)
{
    std::vector<unsigned> chosen;
    for (unsigned rounds = 0; chosen.size() < count && rounds < 1U << SignatureRounds; ++rounds) {
        if (std::popcount(rounds) == SignatureWeight)
            chosen.push_back(rounds);
    }
    return chosen;
}

/// Two of each list that a setting chooses from, so that a setting's next value has an entry.
void putListsToChooseFrom(DataSet& data)
{
    test::putChannel(data, 0, "Local");
    test::putChannel(data, 1, "Hills");
    for (int zone = 0; zone < 3; ++zone) {
        test::putZone(data, zone, QString("Zone %1").arg(zone + 1), {0, 1});
        test::putRoamingZone(data, zone, QString("Roaming %1").arg(zone + 1), {0});
        data.FMDadas.edit(zone).Valid = 1;
    }
    data.AutoRepFreqs = {0.6, 1.6, 5};
    OptionData& option = data.Head.OptionData;
    option.DSP = option.Gps = option.AutoBKLightTime = data.OptionExData.StartChUse = 1;
}

// A setting that the dialog has no control for can be set only by a file, a CSV list or a radio, so a new
// field without its line in a tab is found here by its name, unless the table above says why it has none. A
// setting counts as shown where a control changes with it: in the rounds of its signature, in which many
// settings change at once, or else when it alone changes.
TEST(OptionFields, EachSettingHasAControlOrAReasonToHaveNone)
{
    test::TempProgramFolder folder;
    folder.write("CountryData.ini", "Dero_VUdeza"); // which offers two radio languages
    Workspace workspace(folder);
    DataSet& data = workspace.data();
    putListsToChooseFrom(data);
    const DataSet start = data;
    const QStringList before = shown(workspace);
    const std::vector<SettingLeaves::Setting> settings = SettingLeaves(data).settings;
    const std::vector<unsigned> signature = signatures(settings.size());
    ASSERT_EQ(signature.size(), settings.size()) << "more settings than signatures";

    std::vector<unsigned> changedIn(before.size());
    for (int round = 0; round < SignatureRounds; ++round) {
        data = start;
        for (std::size_t setting = 0; setting < settings.size(); ++setting) {
            if (signature[setting] >> round & 1)
                settings[setting].change(1);
        }
        const QStringList after = shown(workspace);
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype control = 0; control < after.size(); ++control)
            changedIn[control] |= unsigned{after[control] != before[control]} << round;
    }
    std::vector<bool> isShown(settings.size());
    for (const unsigned rounds : changedIn) {
        const auto setting = std::ranges::find(signature, rounds);
        if (setting != signature.end())
            isShown[setting - signature.begin()] = true;
    }

    std::vector<Unshown> exceptions = unshown();
    std::vector<bool> needed(exceptions.size());
    for (std::size_t setting = 0; setting < settings.size(); ++setting) {
        const QString& name = settings[setting].name;
        const auto exception = std::ranges::find_if(exceptions, [&](const Unshown& unshown) {
            return unshown.field.endsWith(u'*')
                       ? name.startsWith(unshown.field.chopped(1))
                       : name == unshown.field || name.startsWith(unshown.field + u'[');
        });
        if (exception != exceptions.end()) {
            needed[exception - exceptions.begin()] = true;
            EXPECT_FALSE(isShown[setting]) << qPrintable(name) << " is shown, though " << exception->reason;
            continue;
        }
        // A rule that holds one setting to another can hide it in the rounds.
        for (const int step : {1, -1, 2}) {
            if (isShown[setting])
                break;
            data = start;
            settings[setting].change(step);
            isShown[setting] = shown(workspace) != before;
        }
        EXPECT_TRUE(isShown[setting])
            << qPrintable(name) << ": no control of the optional settings shows it, and no reason is given";
    }
    for (std::size_t exception = 0; exception < exceptions.size(); ++exception)
        EXPECT_TRUE(needed[exception]) << qPrintable(exceptions[exception].field) << " names no setting";
}

} // namespace
} // namespace radio
