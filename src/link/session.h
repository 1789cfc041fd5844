#pragma once

#include "link/exchange.h"
#include "link/transfer_view.h"
#include "model/workspace.h"

namespace radio {

/// One conversation with a radio in programming mode. A step that returns false has ended it; stop() tells
/// why.
class Session {
public:
    enum class Stop {
        LinkFailed, // Exchange::failure() tells how
        Refused, // wrong model, version, band or password
    };

    enum class Progress { Hidden, Shown };

    /// `password` is the one typed last, and takes what the user types now.
    Session(Exchange& exchange, TransferView& view, QString& password)
        : m_exchange(exchange), m_view(view), m_password(password)
    {
    }

    /// Connects to the radio and tests that it is one for this kind of transfer and this data set.
    bool connect(TransferKind kind, Workspace& workspace);
    const RadioIdentity& identity() const { return m_identity; }

    /// Reads the password block and passes CheckPassWord(). Every transfer does so before its own frames;
    /// reading the password block with readBlocks() checks it as well.
    bool unlock();

    /// Both go through the blocks in ascending order.
    bool readBlocks(const BlockSet& blocks, MemoryImage& image, Progress progress);
    bool writeBlocks(const BlockSet& blocks, const MemoryImage& image);

    /// Returns false, for the step to pass on.
    bool fail(Stop reason);
    Stop stop() const { return m_stop; }

private:
    bool CheckRadioModel(TransferKind kind, Workspace& workspace);
    bool CheckPassWord(const Block& passwordBlock);

    Exchange& m_exchange;
    TransferView& m_view;
    QString& m_password;
    RadioIdentity m_identity;
    Stop m_stop = Stop::LinkFailed;
};

} // namespace radio
