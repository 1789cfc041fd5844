#pragma once

#include "forms/help_tree.h"
#include "platform/program_folder.h"

#include <QPlainTextEdit>

namespace radio {

/// A window's key names its page; that of a widget names its tip, below those of the widgets around it.
void setHelpKey(QWidget* widget, const QString& key);
QString helpKey(const QWidget* widget);

/// The keys from the window down to the widget; none in a window without a key.
QStringList helpPath(const QWidget* widget);

/// The help text of the moment. Once loaded it follows the focus through every window that has a help key.
class QuickHelp : public QObject {
    Q_OBJECT

public:
    /// Reads the file of the language in use. Without a sound file quick help is off.
    bool LoadQuickHelp(const ProgramFolder& folder);
    void unload();

    bool QuickHelpLoaded() const { return m_tree.has_value(); }
    bool hasPage(const QString& key) const { return find({key}).has_value(); }
    std::optional<QString> find(const QStringList& keys) const;

    /// These show a page, a widget's tip or any text. A key without a node leaves the text as it is.
    void SetQuickHelpForm(const QString& key);
    void ShowQuickHelpForControl(const QWidget* control);
    void showText(const QString& text);

    const QString& text() const { return m_text; }

signals:
    void textChanged(const QString& text);

private:
    void followFocus(const QWidget* from, const QWidget* to);

    std::optional<HelpTree> m_tree;
    QString m_text;
};

/// Like the language, quick help holds for the whole process.
QuickHelp& quickHelp();

/// Shows the text of the moment.
class HelpPane : public QPlainTextEdit {
    Q_OBJECT

public:
    /// With `lines` the pane is fixed to that height.
    explicit HelpPane(QWidget* parent = nullptr, int lines = 0);
};

} // namespace radio
