#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace radio::test {

/// Fails the test unless the shown window fits a screen of 1366 x 768 and, on every tab, no caption is empty,
/// clipped or a bare text id, every input has a label, and the access keys are as expectAccessKeys() says.
void expectFits(QWidget& window);

/// Fails the test unless OK, Cancel, Close and every other command button whose caption has a letter have an
/// access key, save the few captions that the system shows as they are, and no two buttons that show
/// different captions share one.
void expectAccessKeys(const QWidget& window);

/// Fails the test unless the loaded quick help has the window's page and a tip for every help key in it.
void expectHelp(const QWidget& window);

/// Makes the window in each of the three languages, with quick help loaded, and runs expectFits() on it, and
/// expectHelp() when it names a help page. With RADIO_SCREENSHOTS set, every tab is saved there.
void checkInEveryLanguage(const std::function<std::unique_ptr<QWidget>()>& make);

/// The same for a window that is made from these arguments.
template <typename Window>
void checkInEveryLanguage(auto&&... arguments)
{
    checkInEveryLanguage([&] { return std::make_unique<Window>(arguments...); });
}

} // namespace radio::test
