#pragma once

#include "link/radio_link.h"

#include <QImage>

// The radio's two pictures. Their bytes pass between file and radio unchanged.

namespace radio {

enum class PictureKind { Boot, Standby };

inline constexpr QSize PictureSize{160, 128};
inline constexpr int PictureByteCount = PictureSize.width() * PictureSize.height() * 2;

/// `show` gets the bytes before the message of success.
bool readPicture(RadioLink& link, TransferView& view, PictureKind kind,
                 const std::function<void(const QByteArray&)>& show);
bool writePicture(RadioLink& link, TransferView& view, PictureKind kind, const QByteArray& bytes);

/// For the preview only. The order of pixels and bits is not known for certain; this takes the bytes as rows
/// of big-endian RGB565.
QImage previewAsBigEndianRgb565(const QByteArray& bytes);

} // namespace radio
