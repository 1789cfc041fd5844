/*
 * Plays 16-bit mono samples on the default output device and returns without waiting, or does
 * nothing when there is no device.
 */
#include "platform/audio/audio_module.h"

#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>

namespace radio {

namespace {

/// A sink calls itself idle when it has taken the last sample, which is before that has sounded.
constexpr std::chrono::seconds LongestLatency(2);

} // namespace

void radioPlaySamples(const std::int16_t* samples, qsizetype count, int sampleRate)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);

    auto* sink = new QAudioSink(device, format, qApp);
    // The buffer is a child of the sink, so one deletion frees both.
    auto* source = new QBuffer(sink);
    // This QByteArray constructor copies, so the caller's samples may go away after the call.
    source->setData(QByteArray(reinterpret_cast<const char*>(samples), count * format.bytesPerFrame()));
    source->open(QIODevice::ReadOnly);
    sink->start(source);

    // 4000 samples at 8000 Hz give 500 ms, so the sink is deleted after 2500 ms.
    const std::chrono::milliseconds length(count * 1000 / sampleRate);
    QTimer::singleShot(length + LongestLatency, sink, &QObject::deleteLater);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, sink, &QObject::deleteLater);
}

} // namespace radio
