#pragma once

#include "datafile/stream.h"
#include "model/table.h"

#include <QByteArrayView>

namespace radio::datafile {

/// Parses a stream of any version, with the operations of StreamWriter. Past the end, and after an index or a
/// count that is out of range, it is no longer ok() and reads zeros.
class StreamReader : public StreamFields<StreamReader> {
public:
    /// `bytes` must outlive the reader.
    StreamReader(QByteArrayView bytes, int version) : m_rest(bytes), m_version(version) {}

    int version() const { return m_version; }
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_rest.isEmpty(); }

    template <typename Number>
    void whole(Number& field, int width)
    {
        field = static_cast<Number>(number(width));
    }

    template <typename Number>
    void scaled(Number& field, Scale scale)
    {
        field = static_cast<Number>(number(scale.width) / scale.unitsPerOne);
    }

    void text(auto& field, int maxBytes) { field = terminatedText(maxBytes); }
    void fixedText(auto& field, int width) { field = decoded(take(width)); }

    int leadingByte(auto& field)
    {
        whole(field, 1);
        return field;
    }

    int memberCount(auto& count, const auto& members)
    {
        return require(leadingByte(count) <= std::ssize(members)) ? count : 0;
    }

    void assume(auto& field, int value) { field = value; }

    /// Entries that the stream lacks stay as they are.
    void list(auto& entries, ListForm form, auto fields)
    {
        for (int count = number(form.width); count > 0; --count) {
            const int row = number(form.width) - form.firstIndex;
            if (!require(row >= 0 && row < std::ssize(entries)))
                return;
            auto& entry = editRow(entries, row);
            fields(entry);
            if constexpr (requires { entry.Valid; })
                entry.Valid = 1;
        }
    }

    void sparseList(auto& entries, ListForm form, auto, auto fields) { list(entries, form, fields); }

    void everyRow(auto& table, auto fields)
    {
        table.editAll([&](int, auto& record) { fields(record); });
    }
    void usedRows(auto& table, auto fields) { table.editUsed(fields); }

    void contacts(DataSet& data);
    void contactDatabase(DataSet& data);
    void friends(DataSet& data);

private:
    /// Returns ok().
    bool require(bool condition) { return m_ok = m_ok && condition; }

    QByteArrayView take(qsizetype count);

    /// Little-endian; only a four-byte number has a sign.
    std::int32_t number(int width);

    QString terminatedText(int maxBytes);
    static QString decoded(QByteArrayView bytes);

    void contactBlock(auto& table, qsizetype length);

    QByteArrayView m_rest;
    int m_version;
    bool m_ok = true;
};

} // namespace radio::datafile
