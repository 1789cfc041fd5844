#pragma once

#include "link/aprs_reports.h"
#include "link/session.h"

#include <functional>
#include <memory>

namespace radio {

/// The program's one link to the radio. Each transfer opens the chosen port, runs to its end within the call
/// while the event loop keeps turning, closes the port and tells the user how it went. It returns whether it
/// succeeded. While one runs, a call for another does nothing.
class RadioLink {
public:
    /// Over the serial port that the settings name.
    explicit RadioLink(Workspace& workspace);
    RadioLink(Workspace& workspace, std::unique_ptr<Port> port);

    /// What the next read or write covers.
    TransferObjects CommObjFlags;

    bool isBusy() const { return m_commType != TransferKind::None; }

    /// Replaces the workspace's data, and only when all of it was read and makes sense.
    bool readConfiguration(TransferView& view);
    bool writeConfiguration(TransferView& view);

    /// Fills the workspace's factory information. Success brings no message.
    bool readInformation(TransferView& view);

    /// What a transfer does once the radio is identified. After Retry it runs again from its start.
    using Steps = std::function<bool(Session&)>;

    /// Moves blocks of the caller's choice. `steps` runs after the password check, `takeResult` after the
    /// port is closed and before the message of success.
    bool transferBlocks(TransferKind kind, TransferView& view, const Steps& steps,
                        const std::function<void()>& takeResult = {});

    /// Fetches the APRS reports that the radio has received, and hands them to `show` before the message of
    /// success. CloseCommPort() ends a download without any message.
    bool downloadAprsReports(Messenger& messenger, const std::function<void(AprsReports)>& show);

    void CloseCommPort();

private:
    struct Outcome;

    /// `prepare` runs before the first frame; when it fails it has told why, and nothing is sent.
    bool transfer(TransferKind kind, TransferView& view, const Steps& steps,
                  const std::function<bool()>& takeResult, const std::function<bool()>& prepare = {});
    bool OpenComm(Messenger& messenger);
    Outcome converse(TransferView& view, const Steps& steps, const std::function<bool()>& prepare);
    void tellPortFault(Messenger& messenger);
    CodecContext codecContext(TransferView& view) const;

    Workspace& m_workspace;
    std::unique_ptr<Port> m_port;
    TransferKind m_commType = TransferKind::None;
    QString m_commPassword; // typed last; never saved or logged
};

} // namespace radio
