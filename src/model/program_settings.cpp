/*
 * Reads the edition, the contact-field block and the user's settings from three files of the
 * program folder, once, when ProgramSettings is constructed. From then on the getters answer from
 * memory alone. Each setter that has a field changes it first and writes its file second, so the
 * two differ only when the write fails.
 */
#include "model/program_settings.h"

#include "model/packed_form.h"
#include "platform/numbers.h"
#include "platform/profile_file.h"
#include "platform/quoted_items.h"

namespace radio {
namespace {

constexpr auto EditionFile = "CountryData.ini";
constexpr auto ExtendedFile = "Init.EXT";
constexpr auto SettingsFile = "language/mysetup.ini";
constexpr QStringView Section = u"language";

QString Load_CountryData(const ProgramFolder& folder)
{
    const QByteArray content = readFile(folder.file(EditionFile), 4096).value_or(QByteArray());
    const QString item = decodeTextFile(ItemReader(content).next().value_or(QByteArrayView()));
    return RTrimToNull(item).toString();
}

// The match is exact and case-sensitive; any other text, and the empty one of a missing file,
// gives Domestic.
Edition editionOf(QStringView text)
{
    if (text == u"Soft_English")
        return Edition::ExportEnglish;
    if (text == u"Dero_VUdeza")
        return Edition::ExportTraditionalChinese;
    return Edition::Domestic;
}

// Reader and writer both pass through this one field list, so the stored order cannot drift apart
// between loading and saving.
void extendedFields(auto& io, RecordOf<ExtendedFlags> auto& flags)
{
    io(flags.TalkGroupColumns, flags.EditProtect, flags.Reserved);
}

ExtendedFlags LoadExtended(const ProgramFolder& folder)
{
    const QByteArray content =
        readFile(folder.file(ExtendedFile), sizeof(ExtendedFlags)).value_or(QByteArray());
    PackedReader reader(content);
    ExtendedFlags flags;
    extendedFields(reader, flags);
    // A block that fails to unpack is dropped whole, so half-filled flags never get out.
    return reader.ok() ? flags : ExtendedFlags{};
}

/// Decimal, or hexadecimal after "0x".
std::uint16_t toWord(const QString& text)
{
    // "0x1F" gives 31. Text that is no hexadecimal number, or exceeds 16 bits, gives 0.
    if (text.startsWith("0x", Qt::CaseInsensitive))
        return text.toUShort(nullptr, 16);
    return toWhole<std::uint16_t>(text).value_or(0);
}

} // namespace

// m_edition is derived from m_editionText, so the latter must stay declared ahead of it in the
// class.
ProgramSettings::ProgramSettings(const ProgramFolder& folder)
    : m_folder(folder), m_editionText(Load_CountryData(folder)), m_edition(editionOf(m_editionText)),
      m_extendedFlags(LoadExtended(folder))
{
    const ProfileFile file(folder.file(SettingsFile));
    const auto text = [&](QStringView key) { return file.value(Section, key).value_or(QString()); };
    const auto number = [&](QStringView key) { return toWhole<std::int16_t>(text(key)).value_or(0); };

    const QString firstRun = text(u"IsFirstRun");
    // "False" in any case is tested as text before the number is tried. The "0" that endFirstRun()
    // writes reads back as no first run.
    m_isFirstRun = firstRun.compare("False", Qt::CaseInsensitive) != 0 && toNumber(firstRun) != 0.0;
    m_commPort = number(u"comPort");
    // Needs m_isFirstRun to be set already: a first run ignores a stored SameName.
    m_sameName = !m_isFirstRun && number(u"SameName") != 0;
    m_lastFile = text(u"LastFile");
    m_privacyValue = toWord(text(u"PrivacyValue"));
}

void ProgramSettings::endFirstRun()
{
    m_isFirstRun = false;
    note("IsFirstRun", "0");
}

void ProgramSettings::setCommPort(int port)
{
    m_commPort = port;
    note("comPort", QString::number(port));
}

// Keeps no copy in memory, and the constructor does not read the key back.
void ProgramSettings::setCommHandle(qint64 handle)
{
    note("CommHandle", QString::number(handle));
}

// Hands the write result back, where the setters that go through note() drop it.
WriteResult ProgramSettings::setSameName(bool allowed)
{
    m_sameName = allowed;
    return write("SameName", allowed ? "1" : "0");
}

void ProgramSettings::setLastFile(const QString& path)
{
    m_lastFile = path;
    note("LastFile", path);
}

WriteResult ProgramSettings::SaveExtended(const ExtendedFlags& flags)
{
    m_extendedFlags = flags;
    PackedWriter writer;
    extendedFields(writer, flags);
    return replaceFile(m_folder.file(ExtendedFile), writer.bytes());
}

WriteResult ProgramSettings::write(const QString& key, const QString& value)
{
    return ProfileFile::write(m_folder.file(SettingsFile), Section.toString(), key, value);
}

} // namespace radio
