/*
 * Recovers the field names of packed records by parsing the source text of packed_fields.h. The
 * demangled name of a record's type picks its list, which is handed out only if it is as long as
 * the caller's own count of fields.
 */
#include "support/record_leaves.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <cxxabi.h>

#include <memory>

namespace radio::test {
namespace {

/// "CHData" of radio::CHData.
QString typeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. On failure it gives null,
    // and the mangled name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const QString full = status == 0 ? QString::fromLatin1(name.get()) : QString::fromLatin1(type.name());
    return full.section("::", -1);
}

/// The field lists of packed_fields.h by record type.
QHash<QString, QStringList> readFieldLists()
{
    QFile file(QStringLiteral(RADIO_SOURCE_FOLDER "/src/model/packed_fields.h"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString source = QString::fromUtf8(file.readAll());
    // From "RecordOf<CHData> auto& r) { io(r.ID, r.Valid); }" these take "CHData", then "ID" and
    // "Valid". The list ends at the first semicolon.
    static const QRegularExpression layout(R"(RecordOf<(\w+)> auto& r\)\s*\{\s*io\(([^;]*)\);)");
    static const QRegularExpression member(R"(\br\.(\w+))");
    QHash<QString, QStringList> lists;
    for (const QRegularExpressionMatch& match : layout.globalMatch(source)) {
        QStringList& fields = lists[match.captured(1)];
        for (const QRegularExpressionMatch& field : member.globalMatch(match.capturedView(2)))
            fields << field.captured(1);
    }
    return lists;
}

} // namespace

QStringList packedFieldNames(const std::type_info& record, qsizetype fields)
{
    // Parsed once, at the first call. If the header could not be opened, the map stays empty and
    // every lookup fails below.
    static const QHash<QString, QStringList> lists = readFieldLists();
    const QString name = typeName(record);
    const auto found = lists.find(name);
    if (found == lists.end()) {
        ADD_FAILURE() << "packed_fields.h has no field list for " << qPrintable(name);
        return {};
    }
    if (found->size() != fields) {
        ADD_FAILURE() << "packed_fields.h names " << found->size() << " fields of " << qPrintable(name)
                      << ", which has " << fields;
        return {};
    }
    return *found;
}

} // namespace radio::test
