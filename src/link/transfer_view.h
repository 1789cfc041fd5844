#pragma once

#include "codec/codec.h"
#include "model/messenger.h"

#include <optional>

namespace radio {

enum class TransferKind {
    None = 0,
    Read = 1, // also the download of APRS reports
    Write = 2,
    ReadInformation = 3,
    ReadPicture = 7,
    WritePicture = 8,
};

/// The user's side of a transfer: its progress, its messages and its one question.
class TransferView : public EncodeProgress {
public:
    virtual Messenger& messenger() = 0;

    /// The port is open, and the first frame goes out next, after a write has encoded its data.
    virtual void transferStarted(TransferKind kind) = 0;

    /// Follows every transferStarted(), before the message that tells the result.
    virtual void transferEnded() = 0;

    /// The programming password, starting from the one typed last; nothing when the user cancels.
    virtual std::optional<QString> askPassword(const QString& lastTyped) = 0;
};

} // namespace radio
