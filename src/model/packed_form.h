#pragma once

#include "model/packed_fields.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

// The packed form of a record, in which files hold it whole: the fields in order and without gaps, numbers
// little-endian, a text of n characters as n ANSI bytes.

namespace radio {

/// Takes records and arrays apart, and hands numbers and texts to `Leaves`.
template <typename Leaves>
class PackedWalker {
public:
    void operator()(auto&... fields) { (walk(fields), ...); }

private:
    template <typename Field>
    void walk(Field& field)
    {
        auto& leaves = static_cast<Leaves&>(*this);
        if constexpr (std::is_arithmetic_v<Field>) {
            leaves.number(field);
        } else if constexpr (requires { Field::capacity; }) {
            leaves.text(field);
        } else if constexpr (requires { field.begin(); }) {
            for (auto& element : field)
                walk(element);
        } else {
            packedFields(*this, field);
        }
    }
};

class PackedWriter : public PackedWalker<PackedWriter> {
public:
    const QByteArray& bytes() const { return m_bytes; }

    template <typename Number>
    void number(Number value)
    {
        m_bytes.resize(m_bytes.size() + sizeof value);
        qToLittleEndian(value, m_bytes.end() - sizeof value);
    }

    template <int N>
    void text(const FixedText<N>& field)
    {
        m_bytes += ansiCodePage().encode(ansiCodePage().fitting(field.raw(), N)).leftJustified(N, '\0');
    }

private:
    QByteArray m_bytes;
};

/// Reads one packed value after another. Past the end it reads nothing and is no longer ok().
class PackedReader : public PackedWalker<PackedReader> {
public:
    /// `bytes` must outlive the reader.
    explicit PackedReader(QByteArrayView bytes) : m_rest(bytes) {}

    bool ok() const { return m_ok; }
    qsizetype bytesLeft() const { return m_rest.size(); }

    /// The next `count` bytes; none when there are fewer.
    QByteArrayView take(qsizetype count)
    {
        m_ok = m_ok && count >= 0 && count <= m_rest.size();
        if (!m_ok)
            return {};
        const QByteArrayView taken = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return taken;
    }

    template <typename Number>
    void number(Number& value)
    {
        if (const QByteArrayView bytes = take(sizeof value); m_ok)
            value = qFromLittleEndian<Number>(bytes.data());
    }

    /// Bytes that the code page does not give back as the same bytes are kept as near as it can.
    template <int N>
    void text(FixedText<N>& field)
    {
        const QByteArrayView bytes = take(N);
        const CodePage& page = ansiCodePage();
        QString text = page.decode(bytes);
        if (std::ranges::any_of(bytes, [](char byte) { return byte < 0; }) && page.encode(text) != bytes) {
            const QByteArrayView before = bytes.first(std::ranges::find(bytes, '\0') - bytes.begin());
            CodePage::NearText near = page.decodeNear(before, before.size() == N);
            text = near.text;
            if (near.change != CodePage::NearText::Same)
                m_nearTexts.push_back({m_texts, std::move(near)});
        }
        field = text;
        ++m_texts;
    }

    /// A text that the data set keeps otherwise than the bytes held it.
    struct NearText {
        int text; // 0-based, among the texts read since the last takeNearTexts(), in packed order
        CodePage::NearText near;
    };

    /// The texts read since the last call that the data set keeps otherwise than the bytes held them.
    std::vector<NearText> takeNearTexts()
    {
        m_texts = 0;
        return std::exchange(m_nearTexts, {});
    }

private:
    QByteArrayView m_rest;
    bool m_ok = true;
    int m_texts = 0;
    std::vector<NearText> m_nearTexts;
};

/// The texts of records, in packed order.
class PackedTexts : public PackedWalker<PackedTexts> {
public:
    void number(const auto&) {}
    void text(const auto& field) { fields.push_back(&field); }

    std::vector<const void*> fields;
};

QByteArray pack(const auto& record)
{
    PackedWriter writer;
    writer(record);
    return writer.bytes();
}

} // namespace radio
