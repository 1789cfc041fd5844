/*
 * Makes sure that "Setting.ini" has at least eight bytes, without changing bytes already there.
 */
#include "shell/view_setting.h"

#include <QFile>

namespace radio {

void keepViewSetting(const ProgramFolder& folder)
{
    constexpr qint64 RecordSize = 8;
    QFile file(folder.file("Setting.ini"));
    if (file.open(QIODevice::ReadWrite) && file.size() < RecordSize)
        file.resize(RecordSize);
}

} // namespace radio
