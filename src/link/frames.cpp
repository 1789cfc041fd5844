#include "link/frames.h"

#include "codec/image_text.h"
#include "model/text.h"

#include <QtEndian>

#include <numeric>

namespace radio {
namespace {

constexpr int ChecksumOffset = BlockFrameSize - 2;

// The identify reply.
constexpr int ModelOffset = 1;
constexpr int ModelSize = 7;
constexpr int BandOffset = 8;
constexpr int VersionOffset = 9;
constexpr int VersionSize = 4;
constexpr int IdentifyReplySize = 16;

bool isAsciiLetter(char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

/// Covers the address, the length and the data.
char GetCheckSum(QByteArrayView blockFrame)
{
    return static_cast<char>(std::accumulate(blockFrame.begin() + 1, blockFrame.begin() + ChecksumOffset, 0));
}

QByteArray blockHeader(char letter, Address address)
{
    QByteArray frame;
    frame.reserve(BlockFrameSize);
    frame += letter;
    appendNumber(frame, address);
    frame += static_cast<char>(BlockSize);
    return frame;
}

bool CheckCommAck(QByteArrayView, QByteArrayView reply)
{
    return reply.front() == Ack;
}

bool CheckModelInfoReply(QByteArrayView, QByteArrayView reply)
{
    return reply.front() == 'I' && reply.back() == Ack;
}

bool CheckReadReply(QByteArrayView frame, QByteArrayView reply)
{
    return reply.front() == 'W' && reply.sliced(1).startsWith(frame.sliced(1)) &&
           reply[ChecksumOffset] == GetCheckSum(reply) && reply.back() == Ack;
}

} // namespace

Request connectRequest()
{
    return {"PROGRAM", ConnectReplySize,
            [](QByteArrayView, QByteArrayView reply) { return CheckOnlineReply(reply); }};
}

Request identifyRequest()
{
    return {"\x02", IdentifyReplySize, CheckModelInfoReply};
}

Request blockReadRequest(Address address)
{
    return {blockHeader('R', address), BlockFrameSize, CheckReadReply};
}

Request blockWriteRequest(Address address, const Block& data)
{
    QByteArray frame = blockHeader('W', address);
    frame.append(QByteArrayView(data));
    frame += GetCheckSum(frame);
    frame += Ack;
    return {std::move(frame), 1, CheckCommAck};
}

Request endRequest()
{
    return {"END", 1, CheckCommAck};
}

bool CheckOnlineReply(QByteArrayView reply)
{
    return reply.size() == ConnectReplySize && isAsciiLetter(reply[0]) && isAsciiLetter(reply[1]) &&
           reply[2] == Ack;
}

RadioIdentity identityOf(QByteArrayView identifyReply)
{
    QByteArray version = identifyReply.sliced(VersionOffset, VersionSize).toByteArray();
    version.removeIf(codec::endsText);
    return {.ModelCode = ansiCodePage().decode(untilTextEnd(identifyReply.sliced(ModelOffset, ModelSize))),
            .ModelVersion = ansiCodePage().decode(version),
            .RadioBandIndex = static_cast<std::uint8_t>(identifyReply[BandOffset])};
}

Block dataOf(QByteArrayView blockFrame)
{
    Block data{};
    std::ranges::copy(blockFrame.sliced(BlockHeaderSize, BlockSize), data.begin());
    return data;
}

QString passwordOf(const Block& passwordBlock)
{
    using memory::PasswordBlock, memory::ProgrammingPassword;
    const QByteArrayView bytes =
        QByteArrayView(passwordBlock)
            .sliced(ProgrammingPassword.start - PasswordBlock.start, ProgrammingPassword.size);
    return RTrimToNull(ansiCodePage().decode(untilTextEnd(bytes))).toString();
}

void appendNumber(QByteArray& frame, std::uint32_t number)
{
    std::array<char, sizeof number> bytes{};
    qToBigEndian(number, bytes.data());
    frame.append(bytes.data(), bytes.size());
}

std::uint32_t numberAt(QByteArrayView frame, int offset)
{
    return qFromBigEndian<std::uint32_t>(frame.sliced(offset, sizeof(std::uint32_t)).data());
}

QByteArrayView untilTextEnd(QByteArrayView bytes)
{
    return {bytes.begin(), std::ranges::find_if(bytes, codec::endsText)};
}

} // namespace radio
