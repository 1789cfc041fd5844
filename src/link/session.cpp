#include "link/session.h"

#include "model/radio_model.h"
#include "platform/language.h"
#include "platform/numbers.h"

namespace radio {
namespace {

constexpr TextId WrongModel = T(99107, "This radio is not the model that this program…");
constexpr TextId WrongVersion = T(99110, "This program does not support the radio's…");
constexpr TextId WrongBand = T(99111, "The radio is set to another band than this…");

/// Calls `move(address)` for each block until one fails, and shows each new percentage on `view`, if any.
bool forEachBlock(const BlockSet& blocks, TransferView* view, auto move)
{
    const int blocksInPass = blocks.count();
    int blocksDone = 0;
    int lastPercentShown = 0;
    if (view)
        view->showPercent(0);
    for (auto address = blocks.next(0); address; address = blocks.next(*address + BlockSize)) {
        const int percent = *roundTo<int>(100.0 * ++blocksDone / blocksInPass);
        if (view && std::exchange(lastPercentShown, percent) != percent)
            view->showPercent(percent);
        if (!move(*address))
            return false;
    }
    return true;
}

} // namespace

bool Session::connect(TransferKind kind, Workspace& workspace)
{
    if (!m_exchange.SendCommData(connectRequest()))
        return false;
    m_view.showPercent(0);
    const auto reply = m_exchange.SendCommData(identifyRequest());
    if (!reply)
        return false;
    m_identity = identityOf(*reply);
    return CheckRadioModel(kind, workspace) || fail(Stop::Refused);
}

bool Session::CheckRadioModel(TransferKind kind, Workspace& workspace)
{
    QList<TextId> objections;
    if (m_identity.ModelCode != OwnModelCode) {
        objections << WrongModel;
    } else {
        workspace.RadioVersion = m_identity.ModelVersion;
        if (m_identity.ModelVersion != OwnModelVersion)
            objections << WrongVersion;
    }
    if (kind == TransferKind::Write && m_identity.RadioBandIndex != workspace.data().BandIndex())
        objections << WrongBand;

    for (const TextId objection : objections)
        m_view.messenger().tell(GetLangText(objection), Messenger::Severity::Warning);
    return objections.isEmpty();
}

bool Session::unlock()
{
    const auto reply = m_exchange.SendCommData(blockReadRequest(memory::PasswordBlock.start));
    return reply && CheckPassWord(dataOf(*reply));
}

bool Session::CheckPassWord(const Block& passwordBlock)
{
    const QString wanted = passwordOf(passwordBlock);
    if (wanted.isEmpty() || wanted == m_password)
        return true;
    if (const std::optional<QString> typed = m_view.askPassword(m_password))
        m_password = RTrimToNull(*typed).toString();
    return wanted == m_password || fail(Stop::Refused);
}

bool Session::readBlocks(const BlockSet& blocks, MemoryImage& image, Progress progress)
{
    return forEachBlock(blocks, progress == Progress::Shown ? &m_view : nullptr, [&](Address address) {
        const auto reply = m_exchange.SendCommData(blockReadRequest(address));
        if (!reply)
            return false;
        const Block data = dataOf(*reply);
        image.write(address, data);
        return address != memory::PasswordBlock.start || CheckPassWord(data);
    });
}

bool Session::writeBlocks(const BlockSet& blocks, const MemoryImage& image)
{
    return forEachBlock(blocks, &m_view, [&](Address address) {
        return m_exchange.SendCommData(blockWriteRequest(address, image.block(address))).has_value();
    });
}

bool Session::fail(Stop reason)
{
    m_stop = reason;
    return false;
}

} // namespace radio
