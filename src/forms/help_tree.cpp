#include "forms/help_tree.h"

#include "model/text.h"
#include "platform/numbers.h"
#include "platform/profile_file.h"
#include "platform/quoted_items.h"

namespace radio {

namespace {

/// The links of a record, in the order of the file. Only two of them are needed to walk the tree.
enum Link { Prev, NextSibling, Parent, FirstChild, LastChild, LinkCount };

std::optional<int> nextNumber(ItemReader& items)
{
    const auto item = items.next();
    return item ? toWhole<int>(QString::fromUtf8(*item)) : std::nullopt;
}

} // namespace

std::optional<HelpTree> HelpTree::parse(QByteArrayView file)
{
    const QByteArray utf8 = decodeTextFile(file).toUtf8();
    ItemReader items(utf8);
    const int slotCount = nextNumber(items).value_or(0);
    const int recordCount = nextNumber(items).value_or(-1);
    // Slots may stay unfilled, but no real file has more of them than bytes.
    if (slotCount < 1 || slotCount > utf8.size() || recordCount < 0)
        return std::nullopt;

    HelpTree tree;
    tree.m_nodes.resize(slotCount);
    for (int record = 0; record < recordCount; ++record) {
        const int index = nextNumber(items).value_or(-1);
        const auto key = items.next();
        const auto text = items.next();
        if (index < 0 || index >= slotCount || !key || !text)
            return std::nullopt;
        std::array<int, LinkCount> links{};
        for (int& link : links) {
            link = nextNumber(items).value_or(slotCount);
            if (link >= slotCount)
                return std::nullopt;
        }
        tree.m_nodes[index] = {RTrimToNull(QString::fromUtf8(*key)).toString(), QString::fromUtf8(*text),
                               links[NextSibling], links[FirstChild]};
    }
    return tree.hasSoundLinks() ? std::optional(std::move(tree)) : std::nullopt;
}

bool HelpTree::hasSoundLinks() const
{
    std::vector<bool> reached(m_nodes.size());
    std::vector<int> waiting{0};
    while (!waiting.empty()) {
        const int node = waiting.back();
        waiting.pop_back();
        if (node < 0)
            continue;
        if (reached[node])
            return false;
        reached[node] = true;
        waiting.insert(waiting.end(), {m_nodes[node].NextSibling, m_nodes[node].FirstChild});
    }
    return true;
}

std::optional<QString> HelpTree::find(const QStringList& keys) const
{
    std::optional<QString> text;
    int node = 0;
    for (const QString& key : keys) {
        while (node >= 0 && m_nodes[node].Key != RTrimToNull(key))
            node = m_nodes[node].NextSibling;
        if (node < 0)
            return std::nullopt;
        text = m_nodes[node].Text;
        node = m_nodes[node].FirstChild;
    }
    return text;
}

} // namespace radio
