#pragma once

#include "csv/list_layout.h"
#include "model/messenger.h"

#include <QHash>

#include <set>

namespace radio::csv {

/// The values of one column in the used rows read so far.
class TakenKeys {
public:
    /// The first row that has the key; -1 for none.
    int firstRow(const QString& key) const;

    void insert(const QString& key, int row) { m_rows[key].insert(row); }
    void remove(const QString& key, int row);

    /// The first free form of a name that ends in a counter: "Home1", "Home2" and so on to "Home10".
    QString GetImportUniqueName(const QString& name);

private:
    using Candidate = std::pair<QString, int>; // with its counter
    static Candidate following(Candidate candidate);

    QHash<QString, std::set<int>> m_rows;
    QHash<Candidate, Candidate> m_shortcuts; // past forms known to be taken, so that none is tried again
};

/// Asks once for a whole run what is to become of rows that repeat a name or an ID, and logs every such row.
class Conflicts {
public:
    enum class Decision { Stop, Keep, MakeUnique };

    explicit Conflicts(Messenger& messenger) : m_messenger(messenger) {}

    /// The rows are 0-based.
    Decision report(ConflictType type, CsvListKind kind, QStringView cell, int row, int otherRow);

    const QStringList& ConflictLog() const { return m_log; }

private:
    Decision askAboutNames();

    Messenger& m_messenger;
    QStringList m_log;
    std::optional<Decision> m_forNames;
};

} // namespace radio::csv
