#include "link/radio_link.h"

#include "link/aprs_download.h"
#include "link/block_map.h"
#include "platform/language.h"
#include "platform/serial_port.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QThread>

namespace radio {
namespace {

using enum Messenger::Severity;

constexpr TextId PortNotOpened = T(2002, "The communication port cannot be used.");
constexpr TextId RadioSilent = T(2003, "The radio does not answer. Check that it is…");
constexpr TextId ReadDone = T(2004, "Reading from the radio is complete.");
constexpr TextId WriteDone = T(2005, "Writing to the radio is complete.");
constexpr TextId ReadFailed = T(2006, "Reading from the radio failed. Your data is…");
constexpr TextId WriteFailed = T(2007, "Writing to the radio failed. If the write had…");
constexpr TextId InformationNotRead = T(2008, "The radio's factory information could not be…");

bool isWrite(TransferKind kind)
{
    return kind == TransferKind::Write || kind == TransferKind::WritePicture;
}

void tellResult(Messenger& messenger, TransferKind kind, bool ok)
{
    if (kind == TransferKind::ReadInformation) {
        if (!ok)
            messenger.tell(GetLangText(InformationNotRead), Error);
    } else if (ok) {
        messenger.tell(GetLangText(isWrite(kind) ? WriteDone : ReadDone), Information);
    } else {
        messenger.tell(GetLangText(isWrite(kind) ? WriteFailed : ReadFailed), Error);
    }
}

/// The radio needs a moment between its last reply and "END".
void pauseBeforeEnd()
{
    QThread::msleep(1);
}

bool SendEndCmd(Exchange& exchange)
{
    pauseBeforeEnd();
    return exchange.SendCommData(endRequest()).has_value();
}

} // namespace

struct RadioLink::Outcome {
    bool prepared = true;
    bool complete = false;
};

RadioLink::RadioLink(Workspace& workspace)
    : RadioLink(workspace, std::make_unique<SerialPort>(workspace.folder()))
{
}

RadioLink::RadioLink(Workspace& workspace, std::unique_ptr<Port> port)
    : m_workspace(workspace), m_port(std::move(port))
{
}

bool RadioLink::readConfiguration(TransferView& view)
{
    using enum Session::Progress;
    const CodecContext context = codecContext(view);
    MemoryImage image;
    int radioBandIndex = 0;
    const auto read = [&](Session& session) {
        radioBandIndex = session.identity().RadioBandIndex;
        return session.readBlocks(MarkCommBlocks(context.objects), image, Hidden) &&
               session.readBlocks(MarkFixedBlocks(image, context.objects), image, Shown) &&
               session.readBlocks(MarkRecordBlocks(image, context.objects), image, Shown);
    };
    return transfer(TransferKind::Read, view, read, [&] {
        const std::optional<DataSet> data =
            GetAllFromCommData(image, radioBandIndex, m_workspace.data(), context);
        if (data) {
            m_workspace.resetFileName();
            m_workspace.SetCurAllData(*data);
        }
        return data.has_value();
    });
}

bool RadioLink::writeConfiguration(TransferView& view)
{
    // Encoded before the radio is called, so that a value that it cannot store is named before anything is
    // sent. Encoding closes the gaps of some lists, which the radio stores packed: in a copy, which becomes
    // the live data once the radio has let the write go ahead, so that a refused write changes nothing.
    DataSet arranged = m_workspace.data();
    std::optional<MemoryImage> image;
    const auto encode = [&] {
        image = SetCommDataByAll(arranged, codecContext(view));
        return image.has_value();
    };
    bool adopted = false; // after Retry, the write goes ahead again with the same data
    const auto write = [&](Session& session) {
        if (!session.unlock())
            return false;
        if (!std::exchange(adopted, true)) {
            m_workspace.data() = arranged;
            m_workspace.notifyChanged();
        }
        return session.writeBlocks(image->marked(), *image);
    };
    return transfer(
        TransferKind::Write, view, write, [] { return true; }, encode);
}

bool RadioLink::readInformation(TransferView& view)
{
    BlockSet blocks;
    blocks.add(memory::InfoBlock);
    MemoryImage image;
    EMGData info = m_workspace.EMGData;
    const auto read = [&](Session& session) {
        info.Frequency = static_cast<std::int16_t>(session.identity().RadioBandIndex);
        return session.readBlocks(blocks, image, Session::Progress::Hidden);
    };
    return transferBlocks(TransferKind::ReadInformation, view, read, [&] {
        GetEmbeddedInfo(image, info);
        m_workspace.EMGData = info;
    });
}

bool RadioLink::transferBlocks(TransferKind kind, TransferView& view, const Steps& steps,
                               const std::function<void()>& takeResult)
{
    return transfer(
        kind, view, [&](Session& session) { return session.unlock() && steps(session); },
        [&] {
            if (takeResult)
                takeResult();
            return true;
        });
}

bool RadioLink::transfer(TransferKind kind, TransferView& view, const Steps& steps,
                         const std::function<bool()>& takeResult, const std::function<bool()>& prepare)
{
    if (isBusy())
        return false;
    const QScopedValueRollback running(m_commType, kind);
    if (!OpenComm(view.messenger()))
        return false;

    const Outcome outcome = converse(view, steps, prepare);
    if (!outcome.prepared)
        return false;
    const bool ok = outcome.complete && takeResult();
    tellResult(view.messenger(), kind, ok);
    return ok;
}

bool RadioLink::OpenComm(Messenger& messenger)
{
    const bool opened = m_port->open(m_workspace.settings().CommPort());
    m_workspace.settings().setCommHandle(m_port->handle());
    if (!opened)
        tellPortFault(messenger);
    return opened;
}

RadioLink::Outcome RadioLink::converse(TransferView& view, const Steps& steps,
                                       const std::function<bool()>& prepare)
{
    view.transferStarted(m_commType);
    const auto end = qScopeGuard([&] {
        view.transferEnded();
        CloseCommPort();
    });
    if (prepare && !prepare())
        return {.prepared = false};
    TransferLog log(m_workspace.folder());
    Exchange exchange(*m_port, &log);

    for (;;) {
        Session session(exchange, view, m_commPassword);
        if (session.connect(m_commType, m_workspace) && steps(session)) {
            SendEndCmd(exchange); // all has arrived, whether or not the radio answers this
            return {.complete = true};
        }
        if (session.stop() == Session::Stop::Refused || exchange.failure() == Exchange::Failure::PortClosed)
            return {};
        if (exchange.failure() == Exchange::Failure::PortFault) {
            // At once, so that the device gets its old name when it is plugged in again.
            CloseCommPort();
            tellPortFault(view.messenger());
            return {};
        }
        if (view.messenger().ask(GetLangText(RadioSilent), Messenger::Question::RetryCancel) !=
            Messenger::Answer::Retry)
            return {};
    }
}

bool RadioLink::downloadAprsReports(Messenger& messenger, const std::function<void(AprsReports)>& show)
{
    if (isBusy())
        return false;
    const QScopedValueRollback running(m_commType, TransferKind::Read);
    if (!m_port->open(m_workspace.settings().CommPort())) {
        messenger.tell(AprsMsgOpenFail(), Error);
        return false;
    }

    AprsDownload download(*m_port);
    const std::optional<RawAprsReports> reports = download.run();
    if (reports) {
        pauseBeforeEnd();
        TransferLog log(m_workspace.folder());
        Exchange(*m_port, &log).post(endRequest().frame);
    }
    const bool abandoned = !m_port->isOpen();
    CloseCommPort();
    if (abandoned)
        return false;
    if (!reports) {
        messenger.tell(download.failureMessage(), Error);
        return false;
    }
    show(BuildAprsList(*reports, aprsTextDecoder(m_workspace.settings().EditionText())));
    messenger.tell("Read Aprs Information Success!", Information);
    return true;
}

void RadioLink::CloseCommPort()
{
    m_port->close();
    m_workspace.settings().setCommHandle(0);
}

void RadioLink::tellPortFault(Messenger& messenger)
{
    messenger.tellFailure(GetLangText(PortNotOpened), m_port->errorString());
}

CodecContext RadioLink::codecContext(TransferView& view) const
{
    return {.objects = CommObjFlags,
            .privacyValue = m_workspace.settings().PrivacyValue(),
            .messenger = view.messenger(),
            .progress = &view};
}

} // namespace radio
