/*
 * Holds the live data set and a second copy that serves as the reference for detecting changes.
 * New data starts in InitAllData, which fills the live set with defaults and passes it to
 * SetCurAllData, which refreshes the copy and then signals the views. The default channel is kept
 * as a packed record at the start of its own file.
 */
#include "model/workspace.h"

#include "model/defaults.h"
#include "model/packed_form.h"
#include "model/radio_model.h"

#include <utility>

namespace radio {

Workspace::Workspace(const ProgramFolder& folder)
    : EMGData(InitEMGData(QDate::currentDate())), m_folder(folder), m_settings(folder)
{
    InitAllData();
}

void Workspace::GetCurAllData()
{
    // The head is set before copying, otherwise the two sets would differ at once.
    SetFileHead(m_data.Head.FileHead);
    m_fileCopy = m_data;
}

void Workspace::SetCurAllData(const DataSet& data)
{
    // InitAllData passes m_data itself, so this may be a self-assignment.
    m_data = data;
    GetCurAllData();
    emit dataReplaced();
    emit dataChanged();
}

void Workspace::InitAllData(std::optional<int> bandIndex)
{
    // The band comes first because the fallback default channel is built from it.
    m_data.Head.FileHead.Band = bandIndex.value_or(m_data.BandIndex());
    m_defaultChannel = LoadDefaultChannel();
    applyDefaults(m_data, m_defaultChannel);
    resetFileName();
    SetCurAllData(m_data);
    emit newDataSetStarted();
}

QString Workspace::templatePath() const
{
    return m_folder.file(QString("Init/%1_%2.rdt").arg(OwnModelCode).arg(m_data.BandIndex()));
}

void Workspace::setFileName(const QString& path)
{
    m_fileName = path;
    m_isNewFile = false;
    emit fileNameChanged();
}

void Workspace::resetFileName()
{
    m_fileName = "new.rdt";
    m_isNewFile = true;
    emit fileNameChanged();
}

QString Workspace::defaultChannelPath() const
{
    return m_folder.file("Default.ini");
}

CHData Workspace::LoadDefaultChannel() const
{
    const QByteArray content = readFile(defaultChannelPath()).value_or(QByteArray());
    PackedReader reader(content);
    CHData channel;
    reader(channel);
    return reader.ok() ? inNoScanList(channel) : BuildDefaultChannel(band());
}

WriteResult Workspace::SaveDefaultChannel(const CHData& channel)
{
    m_defaultChannel = inNoScanList(channel);
    // Whatever a longer file holds after the record is kept.
    const QByteArray record = pack(m_defaultChannel);
    // If the old file is no longer than the record, mid() yields nothing to append.
    const QByteArray old = readFile(defaultChannelPath()).value_or(QByteArray());
    return replaceFile(defaultChannelPath(), record + old.mid(record.size()));
}

void Workspace::setCurListRow(ListKind kind, int row)
{
    // Emitting only on a real change keeps a grid and an editor that follow each other from
    // looping.
    if (std::exchange(m_currentRows[static_cast<int>(kind)], row) != row)
        emit currentRowChanged(kind, row);
}

} // namespace radio
