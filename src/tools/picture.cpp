/*
 * Moves one of the two pictures between the radio's memory and a byte array, and makes an image of
 * such bytes for the preview. Reading and writing both go through a local memory image that covers
 * the picture's area, inside a transfer run by the link.
 */
#include "tools/picture.h"

#include <QtEndian>

namespace radio {
namespace {

Region areaOf(PictureKind kind)
{
    // The callers size their buffers by PictureByteCount, 160 * 128 * 2 = 40960, so both areas
    // must be exactly that large.
    static_assert(memory::BootPicture.size == PictureByteCount &&
                  memory::StandbyPicture.size == PictureByteCount);
    return kind == PictureKind::Boot ? memory::BootPicture : memory::StandbyPicture;
}

} // namespace

bool readPicture(RadioLink& link, TransferView& view, PictureKind kind,
                 const std::function<void(const QByteArray&)>& show)
{
    const Region area = areaOf(kind);
    BlockSet blocks;
    blocks.add(area);
    MemoryImage image;
    // Both callbacks use the locals by reference, so they must have run by the time transferBlocks
    // returns.
    return link.transferBlocks(
        TransferKind::ReadPicture, view,
        [&](Session& session) { return session.readBlocks(blocks, image, Session::Progress::Shown); },
        [&] {
            std::vector<std::uint8_t> bytes(area.size);
            image.read(area.start, bytes);
            show(QByteArrayView(bytes).toByteArray());
        });
}

bool writePicture(RadioLink& link, TransferView& view, PictureKind kind, const QByteArray& bytes)
{
    Q_ASSERT(bytes.size() == PictureByteCount);
    const Region area = areaOf(kind);
    MemoryImage image;
    image.write(area.start, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // The marked areas tell writeBlocks what to send; the image supplies the bytes.
    image.mark(area);
    return link.transferBlocks(TransferKind::WritePicture, view,
                               [&](Session& session) { return session.writeBlocks(image.marked(), image); });
}

QImage previewAsBigEndianRgb565(const QByteArray& bytes)
{
    Q_ASSERT(bytes.size() == PictureByteCount);
    QImage image(PictureSize, QImage::Format_RGB16);
    // The count is in pixels, 20480. One run fills the image because a row of 320 bytes is a
    // multiple of four, so QImage adds no padding between rows.
    qFromBigEndian<std::uint16_t>(bytes.constData(), PictureByteCount / 2, image.bits());
    return image;
}

} // namespace radio
