#pragma once

#include "model/text.h"

#include <QString>

namespace radio {

/// The radio that this program is for, as it names itself and as data files name it.
inline constexpr QStringView OwnModelCode = u"DE5VUR2";
inline constexpr QStringView OwnModelVersion = u"V100";

/// The name under which a model code is shown.
inline QString GetModelName(QStringView code)
{
    code = RTrimToNull(code);
    return code == OwnModelCode ? "DAD-O5ZOZ2" : code.toString();
}

/// "V100" as "V1.00".
inline QString GetVersionText(QStringView version)
{
    QString text = RTrimToNull(version).toString();
    return text.size() < 2 ? text : text.insert(text.size() - 2, u'.');
}

} // namespace radio
