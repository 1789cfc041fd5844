#pragma once

#include <QString>

#include <vector>

namespace radio {

/// How code without widgets shows how far a loop over several tables has come.
class Progress {
public:
    virtual ~Progress() = default;

    /// `itemCounts` holds the number of items of each table, in the order in which they will be worked.
    virtual void begin(const QString& caption, const std::vector<int>& itemCounts) = 0;
    virtual void nextItem() = 0;

    /// Moves on from a table that turned out to have fewer items than planned.
    virtual void endTable() {}

    /// Follows every begin(), also when the loop ended early.
    virtual void end() = 0;
};

} // namespace radio
