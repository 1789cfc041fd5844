#pragma once

#include "model/bands.h"
#include "model/data_set.h"
#include "model/factory_info.h"
#include "model/list_kind.h"
#include "model/program_settings.h"

#include <QObject>
#include <QString>

#include <optional>

namespace radio {

/// What the user is working on: the live data set, the copy that tells whether it changed, its file name and
/// the program's settings. Windows get it passed in, and hear from it what to repaint.
class Workspace : public QObject {
    Q_OBJECT

public:
    /// Reads the settings of the program folder and starts with a new data set of the first band.
    explicit Workspace(const ProgramFolder& folder);

    const ProgramFolder& folder() const { return m_folder; }
    ProgramSettings& settings() { return m_settings; }
    const ProgramSettings& settings() const { return m_settings; }

    /// The live data. Whoever changes it calls notifyChanged() afterwards.
    DataSet& data() { return m_data; }
    const DataSet& data() const { return m_data; }

    /// Tells the views that records changed. A change in one list often shows in others, through references,
    /// and repainting costs only what is on the screen, so no rows are named.
    void notifyChanged() { emit dataChanged(); }

    /// The data as it was last created, loaded, saved or read from the radio.
    const DataSet& FileCopy() const { return m_fileCopy; }

    /// Writes both: names this model in the live data's file head (SetFileHead), then copies the live data
    /// over the file copy.
    void GetCurAllData();

    /// Makes a loaded or read data set both the live one and the file copy.
    void SetCurAllData(const DataSet& data);

    /// Starts a new data set named "new.rdt", in the current band unless another is given. A template is a
    /// data file, so the caller loads it afterwards.
    void InitAllData(std::optional<int> bandIndex = std::nullopt);

    /// Where the template of new data sets for the current band would lie.
    QString templatePath() const;

    BandLimits band() const { return bandLimits(m_data.BandIndex()); }

    const QString& CurFileName() const { return m_fileName; }

    /// True while the data has no file of its own, so that saving must ask for one.
    bool IsNewFile() const { return m_isNewFile; }

    void setFileName(const QString& path);
    void resetFileName();

    /// What new channels start from: the content of "Default.ini", read again for every new data set.
    const CHData& DefaultChannel() const { return m_defaultChannel; }

    /// The channel holds for this data set even when the file cannot be written.
    WriteResult SaveDefaultChannel(const CHData& channel);
    QString defaultChannelPath() const;

    /// The current 0-based table row of a list. The grid and an open editor move it together.
    int CurListRow(ListKind kind) const { return m_currentRows[static_cast<int>(kind)]; }
    void setCurListRow(ListKind kind, int row);

    /// What the last accepted radio said about itself.
    QString RadioVersion = "V102";
    radio::EMGData EMGData;

signals:
    /// Records of the live data changed, or all of it was replaced.
    void dataChanged();
    /// The live data is another data set now. dataChanged() follows.
    void dataReplaced();
    void newDataSetStarted();
    void fileNameChanged();
    void currentRowChanged(radio::ListKind kind, int row);

private:
    CHData LoadDefaultChannel() const;

    ProgramFolder m_folder;
    ProgramSettings m_settings;
    DataSet m_data;
    DataSet m_fileCopy;
    CHData m_defaultChannel;
    QString m_fileName;
    bool m_isNewFile = true;
    std::array<int, ListKindCount> m_currentRows{};
};

} // namespace radio
