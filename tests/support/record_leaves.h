#pragma once

#include "datafile/changes.h"
#include "model/data_set.h"
#include "model/packed_form.h"

#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <typeinfo>
#include <vector>

// The leaves of records, each number and text in packed order, and the names by which a failure says which
// leaf it is.

namespace radio::test {

/// A number or a text of a record, and how to set it.
struct Leaf {
    const void* address;
    std::function<void()> fill; // makes it nonzero, so that the entry that holds it counts as in use
    std::function<void()> change; // then sets it to something else
    std::function<QString()> value; // as LeafValues gives it
};

/// The values of a record's leaves in packed order, texts as a reader takes them.
class LeafValues : public PackedWalker<LeafValues> {
public:
    void number(auto value) { values << shown(value); }
    void text(const auto& field) { values << field.text(); }

    static QString shown(auto number) { return QString::number(number, 'g', 17); }
    static QString shown(std::integral auto number) { return QString::number(number); }

    QStringList values;
};

/// The leaves of records in packed order.
class LeafList : public PackedWalker<LeafList> {
public:
    template <typename Number>
    void number(Number& value)
    {
        leaves.push_back({&value, [&value] { value = value != 0 ? value : 1; }, [&value] { value = 0; },
                          [&value] { return LeafValues::shown(value); }});
    }

    template <int N>
    void text(FixedText<N>& field)
    {
        // Digits, which the texts that hold codes and tones take as well as names.
        leaves.push_back({&field, [&field] { field = u"1"; }, [&field] { field = u"2"; },
                          [&field] { return field.text(); }});
    }

    std::vector<Leaf> leaves;
};

/// The addresses of the fields' leaves.
std::set<const void*> leafAddresses(auto&... fields)
{
    LeafList list;
    list(fields...);
    std::set<const void*> found;
    for (const Leaf& leaf : list.leaves)
        found.insert(leaf.address);
    return found;
}

/// Adds the leaves of the entries between the first and the last of each array of records, or of each array
/// longer than 16, which the codecs reach by the same code as those two.
template <typename Field>
void addInnerEntries(Field& field, std::set<const void*>& found, bool inner = false)
{
    if constexpr (std::is_arithmetic_v<Field> || requires { Field::capacity; }) {
        if (inner)
            found.insert(&field);
    } else if constexpr (requires { field.size(); }) {
        using Element = std::remove_cvref_t<decltype(field[0])>;
        const bool repeats = !std::is_arithmetic_v<Element> || std::ssize(field) > 16;
        for (int entry = 0; entry < std::ssize(field); ++entry)
            addInnerEntries(field[entry], found,
                            inner || (repeats && entry > 0 && entry < std::ssize(field) - 1));
    } else {
        const auto io = [&](auto&... members) { (addInnerEntries(members, found, inner), ...); };
        packedFields(io, field);
    }
}

/// The fields of a record type in packed order, as packedFields() lists them: {"ID", "Valid", "RX_Fre", ...}.
/// Fails, naming the record, when it finds no list for the type or one that does not name `fields` fields,
/// which a comment or a second call in the list would cause; then it gives none.
QStringList packedFieldNames(const std::type_info& record, qsizetype fields);

namespace detail {

template <typename Record>
void nameRecord(const QString& prefix, const Record& record, QStringList& names);

template <typename Field>
void nameField(const QString& name, const Field& field, QStringList& names)
{
    if constexpr (std::is_arithmetic_v<Field> || requires { Field::capacity; }) {
        names << name;
    } else if constexpr (requires { field.begin(); }) {
        int index = 0;
        for (const auto& element : field)
            nameField(QString("%1[%2]").arg(name).arg(index++), element, names);
    } else {
        nameRecord(name.isEmpty() ? name : name + u'.', field, names);
    }
}

template <typename Record>
void nameRecord(const QString& prefix, const Record& record, QStringList& names)
{
    if constexpr (OptionalSettingsRecord<Record>) {
        optionFields([&](const char* key, const auto& member) { nameField(prefix + key, member, names); },
                     record);
    } else {
        qsizetype count = 0;
        const auto counter = [&](const auto&... members) { count += sizeof...(members); };
        packedFields(counter, record);
        const QStringList fields = packedFieldNames(typeid(Record), count);
        int index = 0;
        const auto io = [&](const auto&... members) {
            const auto next = [&] {
                const QString name = index < fields.size() ? fields[index] : QString("field %1").arg(index);
                ++index;
                return prefix + name;
            };
            (nameField(next(), members, names), ...);
        };
        packedFields(io, record);
    }
}

} // namespace detail

/// The names of a record's leaves in packed order: "Name", "ScanList[3]", "ScanSet.Scn_Mode"; the optional
/// settings by their keys. `prefix` comes before each.
template <typename Record>
QStringList leafNames(const Record& record, const QString& prefix = {})
{
    QStringList names;
    detail::nameField(prefix, record, names);
    return names;
}

/// The leaves of the settings records that the change test compares, and the name of each by its address:
/// "OptionExData.TotPreEn".
struct SettingsLeaves {
    explicit SettingsLeaves(DataSet& data)
    {
        datafile::forEachComparedSettings(
            [&](const QString& record, auto& fields) {
                const std::size_t first = list.leaves.size();
                list(fields);
                const QStringList named = leafNames(fields, record);
                for (std::size_t leaf = first; leaf < list.leaves.size(); ++leaf)
                    names[list.leaves[leaf].address] = named.value(qsizetype(leaf - first));
            },
            data);
    }

    LeafList list;
    std::map<const void*, QString> names;
};

} // namespace radio::test
