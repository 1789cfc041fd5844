#include "csv/csv_fixture.h"
#include "model/references.h"
#include "support/filled_rows.h"

#include <map>

namespace radio::test {
namespace {

/// The addresses of a record's leaves in packed order, in which leafNames() names them.
class LeafAddresses : public PackedWalker<LeafAddresses> {
public:
    void number(const auto& value) { addresses.push_back(&value); }
    void text(const auto& field) { addresses.push_back(&field); }

    std::vector<const void*> addresses;
};

using References = std::map<QString, std::int64_t>;

/// What each reference of `data` holds, by its place: "Zones (list kind 2), row 2, CH_Index[0]" in a list,
/// "OptionData.Work_Zone1" in the settings.
References referencesByPlace(DataSet data)
{
    std::map<const void*, std::int64_t> found;
    forEachReferenceField(data, [&](Target, const void* field, std::int64_t value) { found[field] = value; });
    References byPlace;
    const auto name = [&](const auto& record, const QString& place) {
        LeafAddresses leaves;
        leaves(record);
        const QStringList names = leafNames(record);
        for (std::size_t leaf = 0; leaf < leaves.addresses.size(); ++leaf) {
            if (const auto reference = found.find(leaves.addresses[leaf]); reference != found.end()) {
                byPlace[place + names.value(qsizetype(leaf))] = reference->second;
                found.erase(reference);
            }
        }
    };
    forEachFilledList([&](const auto& list) {
        const auto& table = data.*list.table;
        for (int row = 0; row < std::ssize(table); ++row) {
            if constexpr (requires { isUsed(table[row]); }) {
                if (!isUsed(table[row]))
                    continue;
            }
            name(table[row], rowPlace(list, row) + ", ");
        }
    });
    const SettingsLeaves settings(data);
    for (const auto& [address, field] : settings.names) {
        if (const auto reference = found.find(address); reference != found.end()) {
            byPlace[field] = reference->second;
            found.erase(reference);
        }
    }
    for (const auto& [address, value] : found)
        ADD_FAILURE() << "a reference that holds " << value << " lies in no list and no setting";
    return byPlace;
}

/// References that no list kind's file holds, by the start of their place, and why they may change.
struct NotCarried {
    QString place;
    const char* reason;
    bool needed = false;
};

class CsvRoundTrip : public CsvTest {
protected:
    /// Exports every list kind of `data` and imports them all into a new data set.
    ImportResult exportAndImport(const DataSet& filled)
    {
        data = filled;
        std::vector<ListFile> files;
        for (const CsvListKind kind : AllCsvListKinds)
            files.push_back({kind, folder.file(QString("%1.CSV").arg(int(kind)))});
        EXPECT_TRUE(ExportToFiles(workspace, files, messenger)) << qPrintable(messenger.told.join("; "));
        workspace.InitAllData();
        return import(files);
    }

    /// Fails, naming the place of the filled row and the reference, for each reference of `filled` that the
    /// lists that `result` imported into `data` do not give back.
    void expectSameReferences(const QString& place, const DataSet& filled, const ImportResult& result)
    {
        const References after = referencesByPlace(data);
        for (const auto& [field, value] : referencesByPlace(filled)) {
            const auto back = after.find(field);
            if (back != after.end() && back->second == value)
                continue;
            const auto excused = std::ranges::find_if(
                notCarried, [&](const NotCarried& reference) { return field.startsWith(reference.place); });
            if (excused != notCarried.end()) {
                excused->needed = true;
                continue;
            }
            const QString notes = result.notes.join(u' ');
            if (back == after.end())
                ADD_FAILURE() << qPrintable(place) << " filled; " << qPrintable(field) << ": " << value
                              << " is no reference after the import. " << qPrintable(notes);
            else
                ADD_FAILURE() << qPrintable(place) << " filled; " << qPrintable(field) << ": " << value
                              << " comes back as " << back->second << ". " << qPrintable(notes);
        }
    }

    void expectEachExceptionNeeded() const
    {
        for (const NotCarried& reference : notCarried)
            EXPECT_TRUE(reference.needed) << qPrintable(reference.place) << " is no longer an exception";
    }

    std::vector<NotCarried> notCarried{
        {"AlertData.",
         "no file holds the alarm settings: an import follows their channels, by name, from the "
         "data set that it replaces"},
    };
};

// A reference that an import does not link again to its record moves it to row 0, or to none, without a
// word. Each list gets a row with every field set, its references among them, which the rows of
// referencedRows() let an import find; every list kind is exported and imported into a new data set, and
// every reference of the lists and settings must come back as it was, in both modes of names.
TEST_F(CsvRoundTrip, EveryReferenceComesBackThroughAnExportAndAnImport)
{
    const DataSet referenced = referencedRows();
    for (const bool sameName : {false, true}) {
        SCOPED_TRACE(testing::Message() << "SameName " << sameName);
        setSameName(sameName);
        forEachFilledRow(referenced, [&](const auto&, int, const QString& place, const DataSet& filled) {
            const ImportResult result = exportAndImport(filled);
            ASSERT_TRUE(result.complete)
                << qPrintable(place) << ": " << qPrintable(messenger.told.join("; "));
            messenger.told.clear();
            expectSameReferences(place, filled, result);
        });
    }
    expectEachExceptionNeeded();
}

// The same for the references that the settings and the lists within them hold, each naming a second entry,
// which a reference that is not linked again would not keep.
TEST_F(CsvRoundTrip, EveryReferenceOfTheSettingsComesBack)
{
    DataSet filled = referencedRows();
    for (int row = 0; row < 2; ++row) {
        putMessage(filled, row, QString("Message %1").arg(row + 1));
        filled.FMDadas.edit(row) = {.ID = std::int16_t(row + 1), .Valid = 1, .RxFre = 88.5 + row};
    }
    OneKeyData& oneKey = filled.Head.OneKeyData;
    oneKey.Q_Call[0] = {DtmfSignalling, 2};
    oneKey.Q_Call[1] = {TwoToneSignalling, 2};
    oneKey.Q_Call[2] = {FiveToneSignalling, 2};
    oneKey.OneKeys[0] = {.MenuType = 13,
                         .CallAttr = DigitalCallAttr,
                         .CallList = 2,
                         .CallKind = HotKeyMessage,
                         .Content_ID = 2};
    OptionData& option = filled.Head.OptionData;
    option.Work_Zone1 = 1;
    option.Work_Zone2 = 1;
    option.PriZoneA = 2;
    option.PriZoneB = 2;
    option.Work_FMCH = 1;
    filled.OptionExData.StartZone1 = 1;
    filled.OptionExData.StartZone2 = 1;
    filled.APRSData.DigiUpChan = {2, 3};
    for (const bool sameName : {false, true}) {
        SCOPED_TRACE(testing::Message() << "SameName " << sameName);
        setSameName(sameName);
        const ImportResult result = exportAndImport(filled);
        ASSERT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
        expectSameReferences("The settings", filled, result);
    }
}

} // namespace
} // namespace radio::test
