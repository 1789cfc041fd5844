/*
 * Plays the radio's end of the link in memory. receive() gathers bytes into whole frames, take()
 * logs each and applies an injected fault, and answer() replies according to the mode that earlier
 * frames set. Block frames work on the same sparse pages as peek() and poke(). A frame that breaks
 * the protocol gets no reply and is recorded as a violation.
 */
#include "support/simulated_radio.h"

#include <QtEndian>

namespace radio::test {
namespace {

constexpr char Ack = 0x06;
constexpr char Erased = '\xFF';
constexpr std::uint32_t FlashSize = 0x8000000;
constexpr std::uint32_t PasswordAddress = 0x2FA0028;
constexpr std::uint32_t FactoryArea = 0x2FA0000;

/// The first byte tells how long a frame is; 0 for a byte that starts none.
int frameLength(char first)
{
    // "PROGRAM", "kaprs" and "END" are as long as their text. A read is a letter, four address
    // bytes and a size, 6 in all; a write adds 16 data bytes, a checksum and Ack, 24 in all.
    static const QHash<char, int> lengths{{'P', 7}, {'\2', 1}, {'R', 6}, {'W', 24}, {'E', 3},
                                          {'k', 5}, {'X', 6},  {'V', 6}, {'M', 10}};
    return lengths.value(first);
}

std::uint32_t numberAt(const QByteArray& frame, int offset)
{
    return qFromBigEndian<std::uint32_t>(frame.constData() + offset);
}

char sum(QByteArrayView bytes)
{
    // Only the low eight bits are kept: F0 and 20 add up to 10.
    unsigned total = 0;
    for (const char byte : bytes)
        total += static_cast<unsigned char>(byte);
    return static_cast<char>(total);
}

QByteArray padded(const QByteArray& bytes, int size)
{
    // Cuts longer bytes as well, so the fields of a reply keep their fixed places.
    return bytes.leftJustified(size, '\0', true);
}

} // namespace

QByteArray SimulatedRadio::peek(std::uint32_t address, int size) const
{
    const std::scoped_lock lock(m_mutex);
    QByteArray bytes;
    while (bytes.size() < size) {
        const auto at = static_cast<std::uint32_t>(address + bytes.size());
        // Stops at the end of the page; the loop goes on in the next one.
        const qsizetype count = std::min<qsizetype>(size - bytes.size(), PageSize - at % PageSize);
        const auto page = m_pages.find(at / PageSize);
        // A page that was never written reads as erased, without being created.
        bytes += page == m_pages.end() ? QByteArray(count, Erased) : page->sliced(at % PageSize, count);
    }
    return bytes;
}

void SimulatedRadio::poke(std::uint32_t address, QByteArrayView bytes)
{
    const std::scoped_lock lock(m_mutex);
    while (!bytes.isEmpty()) {
        // The lookup creates a missing page empty. It must be filled before the copy, so that the
        // bytes around the written ones read as erased.
        QByteArray& page = m_pages[address / PageSize];
        if (page.isEmpty())
            page.fill(Erased, PageSize);
        const qsizetype count = std::min<qsizetype>(bytes.size(), PageSize - address % PageSize);
        std::copy_n(bytes.data(), count, page.data() + address % PageSize);
        address += count;
        bytes = bytes.sliced(count);
    }
}

void SimulatedRadio::setPassword(const QByteArray& password)
{
    poke(PasswordAddress, password.leftJustified(4, Erased, true));
}

void SimulatedRadio::inject(Fault fault, const QByteArray& frameStart, int times, int skipped)
{
    const std::scoped_lock lock(m_mutex);
    // An empty frameStart matches every frame. With skipped 2 and times 1, two matching frames
    // pass and the third is struck.
    m_injections.append({fault, frameStart, times, skipped});
}

void SimulatedRadio::clearFaults()
{
    const std::scoped_lock lock(m_mutex);
    m_injections.clear();
    // Otherwise a reply held back by an earlier fault would still go out ahead of the next one.
    m_lateReply.clear();
}

QList<QByteArray> SimulatedRadio::frames(const QByteArray& frameStart) const
{
    const std::scoped_lock lock(m_mutex);
    QList<QByteArray> frames = m_frames;
    frames.removeIf([&](const QByteArray& frame) { return !frame.startsWith(frameStart); });
    return frames;
}

void SimulatedRadio::forgetFrames()
{
    const std::scoped_lock lock(m_mutex);
    m_frames.clear();
}

QStringList SimulatedRadio::violations() const
{
    const std::scoped_lock lock(m_mutex);
    return m_violations;
}

bool SimulatedRadio::isUnplugged() const
{
    const std::scoped_lock lock(m_mutex);
    return m_unplugged;
}

void SimulatedRadio::plugIn()
{
    const std::scoped_lock lock(m_mutex);
    m_unplugged = false;
    // The session is lost with the cable, so the next must open anew. Input that arrived while
    // unplugged is dropped too; pages, logged frames and injections stay.
    m_mode = Mode::Idle;
    m_input.clear();
}

QList<SimulatedRadio::Burst> SimulatedRadio::receive(QByteArrayView bytes)
{
    // Held for the whole call, while block frames take it again through peek() and poke(): the
    // mutex must be recursive.
    const std::scoped_lock lock(m_mutex);
    QList<Burst> bursts;
    m_input.append(bytes);
    while (!m_input.isEmpty() && !m_unplugged) {
        const int length = frameLength(m_input.front());
        if (length == 0) {
            // After an unknown first byte there is no telling where the next frame starts, so the
            // whole buffer goes.
            refuse(std::exchange(m_input, {}), "no frame");
        } else if (m_input.size() < length) {
            // The rest of the frame may come with a later call; until then its start stays in
            // m_input.
            break;
        } else {
            take(m_input.first(length), bursts);
            m_input.remove(0, length);
        }
    }
    return bursts;
}

void SimulatedRadio::take(const QByteArray& frame, QList<Burst>& bursts)
{
    // Logged before any fault applies, so frames() also shows those that were dropped.
    m_frames << frame;
    // Marks a burst that follows another one for the same frame, here the reply held back from an
    // earlier frame.
    const bool behind = !m_lateReply.isEmpty();
    if (behind)
        bursts.append({std::exchange(m_lateReply, {})});

    const Injection* injection = strike(frame);
    if (!injection) {
        bursts.append({answer(frame), behind});
        return;
    }
    switch (injection->fault) {
    // answer() is not called, so the frame changes neither memory nor mode. A damaged, late or
    // split reply belongs to a frame that was carried out.
    case Fault::Dropped:
        break;
    case Fault::Damaged:
        // Only a block carries a checksum; of the other replies, only the closing byte is fixed.
        if (QByteArray reply = answer(frame); !reply.isEmpty()) {
            // The data of a block fills bytes 6 to 21, so changing byte 20 makes the sum in byte
            // 22 wrong. In other replies the closing 06 becomes 16.
            reply[reply.front() == 'W' ? 20 : reply.size() - 1] ^= 0x10;
            bursts.append({reply, behind});
        }
        break;
    case Fault::Late:
        m_lateReply = answer(frame);
        break;
    case Fault::Split: {
        const QByteArray reply = answer(frame);
        // A block reply of 24 bytes splits into 10 and 14.
        const qsizetype head = reply.size() * 5 / 12;
        bursts.append({reply.first(head), behind});
        bursts.append({reply.sliced(head), true});
        break;
    }
    case Fault::Unplugged:
        m_unplugged = true;
        break;
    }
}

const SimulatedRadio::Injection* SimulatedRadio::strike(const QByteArray& frame)
{
    const Injection* struck = nullptr;
    for (Injection& injection : m_injections) {
        if (injection.times == 0 || !frame.startsWith(injection.frameStart))
            continue;
        // Counts down even when another injection has already struck this frame. Of several that
        // are due, the first injected wins and the others keep their times.
        if (injection.skipped > 0) {
            --injection.skipped;
        } else if (!struck) {
            injection.times -= injection.times != Always;
            struck = &injection;
        }
    }
    return struck;
}

QByteArray SimulatedRadio::answer(const QByteArray& frame)
{
    if (frame == "PROGRAM") {
        m_mode = Mode::Connected;
        return QByteArray("OK") + Ack;
    }
    if (frame == "kaprs") {
        m_mode = Mode::Aprs;
        return QByteArray("r\1") + Ack;
    }
    if (frame == "END") {
        m_mode = Mode::Idle;
        return {1, Ack};
    }
    // Valid only after "PROGRAM", and may be repeated; block frames are refused until it has come.
    if (frame == "\2" && (m_mode == Mode::Connected || m_mode == Mode::Identified)) {
        m_mode = Mode::Identified;
        return 'I' + padded(model, 7) + static_cast<char>(band) + padded(version, 6) + Ack;
    }
    if (m_mode == Mode::Identified && QByteArray("RW").contains(frame.front()))
        return answerBlockFrame(frame);
    if (m_mode == Mode::Aprs && QByteArray("XVM").contains(frame.front()))
        return answerAprsFrame(frame);
    return refuse(frame, "out of turn");
}

QByteArray SimulatedRadio::answerBlockFrame(const QByteArray& frame)
{
    const std::uint32_t address = numberAt(frame, 1);
    if (address % 16 != 0 || address >= FlashSize || frame[5] != 16)
        return refuse(frame, "no block");
    if (frame.front() == 'R') {
        // The sum covers address, size and data, but not the leading letter. Writes are checked by
        // the same rule below.
        const QByteArray body = frame.sliced(1) + peek(address, 16);
        return 'W' + body + sum(body) + Ack;
    }
    if (frame[22] != sum(QByteArrayView(frame).sliced(1, 21)) || frame[23] != Ack)
        return refuse(frame, "wrong checksum or end");
    // Covers the 256 bytes from 2FA0000, the password among them. Tests set these through poke(),
    // which has no such check.
    if (address / 256 == FactoryArea / 256)
        return refuse(frame, "write into the factory information");
    poke(address, QByteArrayView(frame).sliced(6, 16));
    return {1, Ack};
}

QByteArray SimulatedRadio::answerAprsFrame(const QByteArray& frame)
{
    // The top bit of the number picks the list: 80000001 is the second digital report, 00000001
    // the second analog one.
    constexpr std::uint32_t DigitalList = 0x80000000;
    const std::uint32_t list = numberAt(frame, 1) & DigitalList;
    const std::uint32_t index = numberAt(frame, 1) & ~DigitalList;
    const QList<AprsReport>& reports = list ? digitalReports : analogReports;

    if (frame.front() == 'X') {
        if (index != 0 || frame.back() != Ack)
            return refuse(frame, "no count request");
        QByteArray count(4, '\0');
        // The count carries the list's bit back: two digital reports give 80000002.
        qToBigEndian(list | static_cast<std::uint32_t>(reports.size()), count.data());
        return 'X' + count + Ack;
    }
    if (index >= reports.size())
        return refuse(frame, "no such report");
    if (frame.front() == 'V') {
        if (frame.back() != Ack)
            return refuse(frame, "wrong end");
        return frame.first(5) + padded(reports[index].data, 32) + Ack;
    }
    const std::uint32_t offset = numberAt(frame, 5);
    // A block is fetched in eight pieces of 32 bytes, at offsets 0 to 224. Padding it to 256 below
    // keeps the last piece in range for short blocks.
    if (offset % 32 != 0 || offset >= 256 || frame.back() != 32)
        return refuse(frame, "no such piece");
    const QByteArray body = frame.sliced(1) + padded(reports[index].block, 256).sliced(offset, 32);
    return 'M' + body + sum(body) + Ack;
}

QByteArray SimulatedRadio::refuse(const QByteArray& frame, const char* why)
{
    // The empty result stands for silence, as the radio sends no refusal; a test finds the reason
    // in violations().
    m_violations << QString("%1: %2").arg(why, frame.toHex(' '));
    return {};
}

} // namespace radio::test
