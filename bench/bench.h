#pragma once

#include "model/data_set.h"

#include <QString>

#include <functional>

namespace radio::bench {

/// Registers a group of figures when it is constructed. Each group runs in a process of its own, so that its
/// memory figures are its own.
struct Group {
    Group(const char* name, void (*measure)());
};

/// Prints one row: a figure, its yardstick, their ratio and the highest ratio that is wanted.
void reportTime(const QString& what, double seconds, const QString& yardstick, double yardstickSeconds,
                double limit);
void reportMemory(const QString& what, double mebibytes, const QString& yardstick, double yardstickMebibytes,
                  double limit);

/// The same for a figure with a fixed budget.
void reportMemory(const QString& what, double mebibytes, double budgetMebibytes);

/// The seconds of the fastest of several runs.
double seconds(const std::function<void()>& work, int runs = 5);

/// The memory that this process holds now, and the most that it held since resetPeakMemory(), in MiB.
double residentMemory();
double peakMemory();
void resetPeakMemory();

/// The seconds that `sqlite3 :memory:` takes to import a CSV file.
double sqliteImportSeconds(const QString& csvPath);

/// The same for the used contacts of both contact lists, written to a CSV file first.
double sqliteImportSeconds(const DataSet& data);

} // namespace radio::bench
