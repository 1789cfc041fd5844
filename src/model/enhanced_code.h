#pragma once

#include <QString>

#include <cstdint>

namespace radio {

/// What windows show in place of an enhanced privacy code: 30 hexadecimal digits that change with `seconds`,
/// those of the current time. Nothing reads the text back.
QString MakeEnhancedCodeText(std::int32_t code, int seconds);
QString MakeEnhancedCodeText(std::int32_t code);

} // namespace radio
