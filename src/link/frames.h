#pragma once

#include "codec/memory_image.h"

#include <QByteArray>
#include <QString>

// The frames of the programming exchange. docs/protocol.md describes them.

namespace radio {

inline constexpr char Ack = 0x06;
inline constexpr int ConnectReplySize = 3;

/// A block frame: 'W', the address, the length, the data, a checksum and 06h. A block read is the same header
/// with 'R'.
inline constexpr int BlockHeaderSize = 6;
inline constexpr int BlockFrameSize = BlockHeaderSize + BlockSize + 2;

/// A frame and the reply that it asks for.
struct Request {
    QByteArray frame;
    int replyLength = 0;
    /// Sees only replies of that length.
    bool (*accepts)(QByteArrayView frame, QByteArrayView reply) = nullptr;
};

/// What a radio says about itself.
struct RadioIdentity {
    QString ModelCode;
    QString ModelVersion;
    int RadioBandIndex = 0;
};

Request connectRequest();
Request identifyRequest();
Request blockReadRequest(Address address);
Request blockWriteRequest(Address address, const Block& data);
Request endRequest();

/// Two letters and 06h.
bool CheckOnlineReply(QByteArrayView reply);

RadioIdentity identityOf(QByteArrayView identifyReply);
Block dataOf(QByteArrayView blockFrame);

/// The programming password in the block that holds it; empty when the radio has none.
QString passwordOf(const Block& passwordBlock);

/// Numbers in frames are four bytes, most significant first.
void appendNumber(QByteArray& frame, std::uint32_t number);
std::uint32_t numberAt(QByteArrayView frame, int offset);

/// The bytes before the first 00h or FFh.
QByteArrayView untilTextEnd(QByteArrayView bytes);

} // namespace radio
