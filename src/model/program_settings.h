#pragma once

#include "model/list_records.h"
#include "platform/files.h"
#include "platform/program_folder.h"

#include <QString>

#include <tuple>

namespace radio {

/// Chosen by the first item of "CountryData.ini". The export editions offer CSV lists and the contact
/// database.
enum class Edition { Domestic, ExportEnglish, ExportTraditionalChinese };

/// The optional fields of a digital contact, in the order of ExtendedFlags.
enum class ContactField { City, CallSign, Prov, Country, Remarks };

/// The block in "Init.EXT": which optional contact fields the grid, the editor and the CSV lists carry.
struct ExtendedFlags {
    Bytes<5> TalkGroupColumns{}; // by ContactField
    std::uint8_t EditProtect = 0; // nothing reads it
    Bytes<94> Reserved{};

    bool shows(ContactField field) const { return TalkGroupColumns[static_cast<int>(field)] != 0; }
};

/// What the files of the program folder say. A missing or garbled file gives the defaults. A setter holds for
/// this run even when its file cannot be written.
class ProgramSettings {
public:
    explicit ProgramSettings(const ProgramFolder& folder);

    /// The first item of the edition file; empty without the file.
    const QString& EditionText() const { return m_editionText; }
    Edition edition() const { return m_edition; }
    bool IsDomesticEdition() const { return m_edition == Edition::Domestic; }

    bool IsFirstRun() const { return m_isFirstRun; }
    void endFirstRun();

    int CommPort() const { return m_commPort; }
    void setCommPort(int port);

    /// For this run only: the settings file keeps the port that was chosen last.
    void useNoPort() { m_commPort = 0; }

    /// Notes in the settings file whether a port is open; 0 says that none is.
    void setCommHandle(qint64 handle);

    /// Whether the records of a list may share a name. A first run starts with it off.
    bool SameName() const { return m_sameName; }
    WriteResult setSameName(bool allowed);

    /// The data file to open again at the next start; empty for none.
    const QString& LastFile() const { return m_lastFile; }
    void setLastFile(const QString& path);

    /// The value that the radio mixes into its enhanced privacy codes.
    std::uint16_t PrivacyValue() const { return m_privacyValue; }

    const ExtendedFlags& extendedFlags() const { return m_extendedFlags; }
    WriteResult SaveExtended(const ExtendedFlags& flags);

private:
    WriteResult write(const QString& key, const QString& value);

    /// For what the program notes by itself: a folder that cannot be written must not get in the user's way.
    void note(const QString& key, const QString& value) { std::ignore = write(key, value); }

    ProgramFolder m_folder;
    QString m_editionText;
    Edition m_edition;
    ExtendedFlags m_extendedFlags;
    bool m_isFirstRun = true;
    int m_commPort = 0;
    bool m_sameName = false;
    QString m_lastFile;
    std::uint16_t m_privacyValue = 0;
};

} // namespace radio
