#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace radio::bench {

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

/// The seconds that making, showing and painting a window take.
double secondsToOpen(const WindowMaker& make);

/// The yardstick of every dialog: the seconds of opening the channel editor on a new data set.
double channelEditorSeconds();

/// Prints a figure against that yardstick, of which it may take ten times.
void reportAgainstChannelEditor(const QString& what, double seconds);

} // namespace radio::bench
