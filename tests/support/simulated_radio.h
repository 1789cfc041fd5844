#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <mutex>

namespace radio::test {

/// The radio's side of the protocol. It shares no code with the program's side, so that a mistake there
/// cannot cancel itself out. PtyCable and InstantCable connect it to the program.
///
/// Its operations may be called while a cable's thread serves it; set the public members between transfers.
class SimulatedRadio {
public:
    /// A received APRS report. Both parts are filled up with zeros, to 32 and to 256 bytes.
    struct AprsReport {
        QByteArray data;
        QByteArray block;
    };

    enum class Fault {
        Dropped, // the frame never arrives
        Damaged, // one bit of the reply is wrong
        Late, // the reply comes only after the next frame has arrived
        Split, // the reply comes in two parts with a pause between them
        Unplugged, // the device disappears in place of the reply
    };

    /// Bytes on their way to the program. A delayed burst comes after a pause.
    struct Burst {
        QByteArray bytes;
        bool delayed = false;
    };

    static constexpr int Always = -1;

    QByteArray model = "DE5VUR2";
    QByteArray version = "V100";
    std::uint8_t band = 0;
    QList<AprsReport> analogReports;
    QList<AprsReport> digitalReports;

    /// The flash reads FFh until it is written.
    QByteArray peek(std::uint32_t address, int size) const;
    void poke(std::uint32_t address, QByteArrayView bytes);
    void setPassword(const QByteArray& password);

    /// The fault strikes the next `times` frames that begin with `frameStart`, after `skipped` such frames.
    void inject(Fault fault, const QByteArray& frameStart, int times = 1, int skipped = 0);
    void clearFaults();

    /// Every frame that was sent to the radio, or those that begin with `frameStart`.
    QList<QByteArray> frames(const QByteArray& frameStart = {}) const;
    void forgetFrames();

    /// What the program did against the protocol. Such frames get no reply.
    QStringList violations() const;

    /// For cables: takes bytes from the program and gives the answer.
    QList<Burst> receive(QByteArrayView bytes);
    bool isUnplugged() const;
    void plugIn();

private:
    enum class Mode { Idle, Connected, Identified, Aprs };

    struct Injection {
        Fault fault;
        QByteArray frameStart;
        int times;
        int skipped;
    };

    void take(const QByteArray& frame, QList<Burst>& bursts);
    const Injection* strike(const QByteArray& frame);
    QByteArray answer(const QByteArray& frame);
    QByteArray answerBlockFrame(const QByteArray& frame);
    QByteArray answerAprsFrame(const QByteArray& frame);
    QByteArray refuse(const QByteArray& frame, const char* why);

    static constexpr std::uint32_t PageSize = 4096;

    mutable std::recursive_mutex m_mutex;
    QHash<std::uint32_t, QByteArray> m_pages;
    Mode m_mode = Mode::Idle;
    bool m_unplugged = false;
    QByteArray m_input;
    QByteArray m_lateReply;
    QList<Injection> m_injections;
    QList<QByteArray> m_frames;
    QStringList m_violations;
};

} // namespace radio::test
