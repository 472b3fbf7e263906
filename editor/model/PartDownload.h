// The download record pieces the positioned parts share: the head of code,
// mode byte, children and the four geometry fields, and the operand
// references that follow each field in mode 0xFF.
#pragma once

#include <cstdint>
#include <span>

#include "editor/model/DownloadContext.h"
#include "editor/model/LinkRecord.h"

class CUnit;
namespace platform {
class ByteWriter;
}

// The bytes the links' operand references take in `mode` (none in mode 0).
int LinkRefsSize(uint8_t mode, std::span<const LinkRecord* const> links);
// The link's operand reference in the unit's mode 0xFF; nothing in mode 0.
void WriteLinkRef(const CUnit& unit, const LinkRecord& link, platform::ByteWriter& out, DownloadContext& ctx);
// Code, the unit's mode byte, the base record (members and attached units),
// then X, Y, height and width, each in the panel's coordinate width and
// followed by its link's reference.
void WritePositionedHead(CUnit& unit, uint8_t code, platform::ByteWriter& out, DownloadContext& ctx);
// The bytes of the four geometry fields (their references not counted).
int PositionedHeadFieldsSize(const DownloadContext& ctx);
