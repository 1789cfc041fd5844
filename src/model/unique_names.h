#pragma once

#include "model/data_set.h"
#include "model/list_kind.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace radio {

/// The most ANSI bytes that a made-up name takes in a list.
int maxNameBytes(ListKind kind);

/// The names that are taken in one list. Whoever names many records keeps one of these for all of them.
class NameSet {
public:
    /// No name is taken yet.
    explicit NameSet(ListKind kind) : m_maxBytes(maxNameBytes(kind)) {}

    /// The names of the list's used records, except that of `exceptRow`.
    NameSet(const DataSet& data, ListKind kind, int exceptRow = -1);

    bool contains(QStringView name) const { return m_names.contains(RTrimToNull(name).toString()); }
    void insert(QStringView name) { m_names.insert(RTrimToNull(name).toString()); }

    /// Takes and returns `name` when it is free, else its first free form with a counter at the end.
    QString claimUnique(QStringView name);

private:
    /// A name on its way to a free form. The counter replaces the last characters: "Channel 9", "Channel10".
    struct Candidate {
        QString text;
        int counter = 0;

        void advance(int maxBytes);
    };

    int m_maxBytes;
    QSet<QString> m_names;
    QHash<QString, Candidate> m_lastTried; // by the name asked for, so that many equal names cost one pass
};

/// True when no used record but that of `exceptRow` has the name, and for lists without names.
bool CheckNameRepeat(const DataSet& data, int exceptRow, ListKind kind, QStringView name);

/// `name`, or its first form with a counter, that no other used record of the list has.
QString MakeNameUnique(const DataSet& data, ListKind kind, QStringView name, int row);

/// The name that a record gets when it has none: "Channel 1", "Zone 1" and so on, made unique.
QString defaultName(const DataSet& data, ListKind kind, int row);

/// That name before it is made unique; empty for a list that has none.
QStringView firstDefaultName(ListKind kind);

} // namespace radio
