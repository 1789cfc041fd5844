/*
 * Looks up help texts by the path of keys from a window down to a widget; the keys are kept as
 * dynamic properties of the widgets. Loading a file replaces the tree and hooks into the
 * application's focus changes, which then look up the page of a newly entered window and the tip
 * of the widget. What is found goes through showText(), whose signal updates the panes.
 */
#include "forms/quick_help.h"

#include "platform/files.h"
#include "platform/language.h"

#include <QApplication>
#include <QFileInfo>

namespace radio {

namespace {

constexpr char HelpKeyProperty[] = "helpKey";

} // namespace

void setHelpKey(QWidget* widget, const QString& key)
{
    widget->setProperty(HelpKeyProperty, key);
}

QString helpKey(const QWidget* widget)
{
    return widget->property(HelpKeyProperty).toString();
}

QStringList helpPath(const QWidget* widget)
{
    if (helpKey(widget->window()).isEmpty())
        return {};
    QStringList keys;
    // Widgets without a key are skipped: a box B in a plain row in a group G of a window W gives
    // W, G, B.
    for (; !widget->isWindow(); widget = widget->parentWidget()) {
        if (const QString key = helpKey(widget); !key.isEmpty())
            keys.prepend(key);
    }
    keys.prepend(helpKey(widget));
    return keys;
}

bool QuickHelp::LoadQuickHelp(const ProgramFolder& folder)
{
    const QString language = QFileInfo(LangFile(LangIndex())).completeBaseName();
    const std::optional<QByteArray> file = readFile(folder.file("Help/" + language + ".HPT"));
    m_tree = file ? HelpTree::parse(*file) : std::nullopt;
    m_text.clear();
    // Loading again must not connect a second time. The connection outlives unload(), after which
    // find() has nothing to give.
    connect(qApp, &QApplication::focusChanged, this, &QuickHelp::followFocus, Qt::UniqueConnection);
    return QuickHelpLoaded();
}

void QuickHelp::unload()
{
    m_tree.reset();
    m_text.clear();
}

std::optional<QString> QuickHelp::find(const QStringList& keys) const
{
    return m_tree ? m_tree->find(keys) : std::nullopt;
}

void QuickHelp::SetQuickHelpForm(const QString& key)
{
    if (const auto text = find({key}))
        showText(*text);
}

void QuickHelp::ShowQuickHelpForControl(const QWidget* control)
{
    if (const auto text = find(helpPath(control)))
        showText(*text);
}

void QuickHelp::showText(const QString& text)
{
    // An unchanged text is not sent again, and without a tree m_text stays as it is.
    if (m_tree && std::exchange(m_text, text) != text)
        emit textChanged(text);
}

void QuickHelp::followFocus(const QWidget* from, const QWidget* to)
{
    if (!to)
        return;
    // Coming from another window, a widget without a tip must not keep that window's text.
    if (!from || from->window() != to->window())
        SetQuickHelpForm(helpKey(to->window()));
    ShowQuickHelpForControl(to);
}

QuickHelp& quickHelp()
{
    static QuickHelp help;
    return help;
}

HelpPane::HelpPane(QWidget* parent, int lines) : QPlainTextEdit(quickHelp().text(), parent)
{
    setObjectName("Text_QH");
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    if (lines > 0) {
        setFrameShape(NoFrame);
        viewport()->setAutoFillBackground(false);
        // Ideographs come from another font, whose lines are higher.
        const int lineHeight = std::max(fontMetrics().lineSpacing(), fontMetrics().size(0, "中").height());
        // With a line height of 16 and a margin of 4, three lines give 3 * (16 + 2) + 2 * 4 = 62.
        setFixedHeight(lines * (lineHeight + 2) + 2 * static_cast<int>(document()->documentMargin()));
    }
    connect(&quickHelp(), &QuickHelp::textChanged, this, &QPlainTextEdit::setPlainText);
}

} // namespace radio
