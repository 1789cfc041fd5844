#include "model/enhanced_code.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTime>

namespace radio {

QString MakeEnhancedCodeText(std::int32_t code, int seconds)
{
    constexpr int ShownBytes = 15;
    // There are so few codes that, without a salt, a screenshot would give one away to whoever tries them
    // all.
    static const quint64 salt = QRandomGenerator::global()->generate64();
    const QByteArray input = QString("%1 %2 %3").arg(salt).arg(code).arg(seconds).toLatin1();
    const QByteArray digest = QCryptographicHash::hash(input, QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.first(ShownBytes).toHex().toUpper());
}

QString MakeEnhancedCodeText(std::int32_t code)
{
    return MakeEnhancedCodeText(code, QTime::currentTime().second());
}

} // namespace radio
