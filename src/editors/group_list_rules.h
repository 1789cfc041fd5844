#pragma once

#include "model/data_set.h"

#include <QStringList>

#include <vector>

namespace radio {

/// The rows of Contacts that the group-list editor offers, and those that it lists as members.
struct GroupListContacts {
    std::vector<int> available;
    std::vector<int> members;
    /// The message for each of the two lists that ends early, at a second contact with one ID.
    QStringList clashes;

    static GroupListContacts of(const DataSet& data, int row);
};

/// Stores each member as the first talk group with its ID. A list that is left without any is deleted.
void storeGroupList(DataSet& data, int row, const QString& name, const std::vector<int>& members);

} // namespace radio
