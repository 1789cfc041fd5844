#pragma once

#include "model/data_set.h"

#include <QString>

#include <optional>
#include <vector>

namespace radio {

/// What an entry of the contact database must match. Texts match whole and in either case; an empty one, and
/// an ID that is no number, match every entry.
struct FriendQuery {
    QString id;
    QString name;
    QString callSign;

    bool isEmpty() const;
};

/// The friends list while it is edited: rows of the contact database, by name.
class FriendList {
public:
    static constexpr int Capacity = 1000;

    explicit FriendList(DataSet& data);

    const std::vector<int>& rows() const { return m_rows; }
    bool isFull() const { return std::ssize(m_rows) >= Capacity; }

    /// Whether the database has more friends than could be listed. Those stay friends.
    bool isIncomplete() const { return m_incomplete; }

    /// The first private call that matches and is not listed.
    std::optional<int> Search_FriendContact(const FriendQuery& query) const;

    /// Returns the position that the row takes.
    int add(int row);
    void removeAt(int position);

    /// Marks the listed entries as friends, and unmarks those that were removed.
    void store() const;

private:
    DataSet& m_data;
    std::vector<int> m_rows;
    std::vector<int> m_removed;
    bool m_incomplete = false;
};

} // namespace radio
