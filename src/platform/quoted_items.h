#pragma once

#include <QByteArrayView>

#include <optional>

namespace radio {

/// Reads a file as a row of items that commas and line ends separate. Blanks around an item are dropped. An
/// item in double quotes keeps its blanks, commas and line ends.
class ItemReader {
public:
    enum class LoneLineFeed { EndsItem, StaysInItem };

    /// `bytes` must outlive the reader and its items.
    explicit ItemReader(QByteArrayView bytes, LoneLineFeed lineFeed = LoneLineFeed::EndsItem)
        : m_rest(bytes), m_lineFeed(lineFeed)
    {
    }

    /// The next item; nothing at the end of the file.
    std::optional<QByteArrayView> next();

    /// Whether the last item ended its line: a line end or the end of the file followed it, and no comma.
    bool endedLine() const { return m_endedLine; }

    qsizetype bytesLeft() const { return m_rest.size(); }

private:
    QByteArrayView takeThroughSeparator();

    QByteArrayView m_rest;
    LoneLineFeed m_lineFeed;
    bool m_endedLine = true;
};

} // namespace radio
