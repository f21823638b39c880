#pragma once
// The RAR 1.5-2.x block format as the data archive uses it: every block starts with
// HEAD_CRC (2), HEAD_TYPE (1), HEAD_FLAGS (2), HEAD_SIZE (2); a block whose flags hold kRarLongBlock
// carries ADD_SIZE (4) more bytes after its header. HEAD_CRC is the low 16 bits of the CRC-32 of the
// header from HEAD_TYPE on.
#include <cstdint>

namespace vantor::rar {

constexpr unsigned char kSignature[7] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};

constexpr uint8_t kMarkBlock = 0x72;
constexpr uint8_t kMainHeader = 0x73;
constexpr uint8_t kFileHeader = 0x74;
constexpr uint8_t kEndOfArchive = 0x7B;

constexpr uint16_t kRarLongBlock = 0x8000;
constexpr uint16_t kRarSkipIfUnknown = 0x4000;
constexpr uint16_t kFileDirectory = 0x00E0;  // the dictionary-size bits all set mark a directory
constexpr uint16_t kFileLargeSizes = 0x0100;  // 64-bit sizes follow the attributes
constexpr uint16_t kFileUnicodeName = 0x0200;

constexpr uint16_t kBlockHeaderSize = 7;
constexpr uint16_t kMainHeaderSize = 13;
constexpr uint16_t kFileHeaderFixedSize = 32;  // before the name

constexpr uint8_t kHostWin32 = 2;
constexpr uint8_t kVersion20 = 20;
constexpr uint8_t kMethodStore = 0x30;
constexpr uint32_t kAttributeDirectory = 0x10;
constexpr uint32_t kAttributeArchive = 0x20;
// 2000-01-01 00:00:00 as a DOS date and time: members carry it so that builds are reproducible.
constexpr uint32_t kFixedDosTime = ((2000u - 1980u) << 25) | (1u << 21) | (1u << 16);

}  // namespace vantor::rar
