#pragma once

#include "codec/codec.h"

// A read fetches only what is in use, in three passes. Each pass learns from the one before what to fetch.

namespace radio {

/// The first pass: the password block and the headers of the chosen contact lists.
BlockSet MarkCommBlocks(TransferObjects objects);

/// The second pass: the settings, and the bitmaps and indexes of the lists.
BlockSet MarkFixedBlocks(const MemoryImage& image, TransferObjects objects);

/// The last pass: the records that are in use.
BlockSet MarkRecordBlocks(const MemoryImage& image, TransferObjects objects);

} // namespace radio
