#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <optional>
#include <vector>

namespace radio {

/// The content of a quick-help file: a page for each window, and below it a tip for each help key.
class HelpTree {
public:
    /// Nothing for a file that is short or garbled, or whose links lead outside it or in a ring.
    static std::optional<HelpTree> parse(QByteArrayView file);

    /// The text at a path of keys, the page's first. Keys are compared exactly, but for blanks at their end.
    std::optional<QString> find(const QStringList& keys) const;

private:
    struct HelpNode {
        QString Key;
        QString Text;
        int NextSibling = -1;
        int FirstChild = -1;
    };

    bool hasSoundLinks() const;

    std::vector<HelpNode> m_nodes; // the pages are node 0 and its siblings
};

} // namespace radio
