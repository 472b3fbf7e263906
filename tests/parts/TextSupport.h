// Helpers shared by the text part tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/DownloadContext.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitServices.h"
#include "editor/parts/UnitText.h"
#include "support/PanelVar.h"
#include "support/RecordBytes.h"
#include "platform/Bytes.h"

using Bytes = ByteVec;

inline Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The unit record of a part of class 32804 with every base field at its
// default: 114 bytes.
inline Bytes DefaultTextBaseRecord()
{
    return DefaultBaseRecord(CUnitText::kClassType);
}

// The 60 bytes of a font: height, weight, the flag bytes and the face.
inline Bytes FontBytes(int32_t height, int32_t width, int32_t weight, uint8_t pitch, const std::string& face)
{
    Bytes faceBytes(32, 0);
    std::copy(face.begin(), face.end(), faceBytes.begin());
    return Concat({Le32(uint32_t(height)), Le32(uint32_t(width)), Le32(0), Le32(0), Le32(uint32_t(weight)),
                   {0, 0, 0, 0, 0, 0, 0, pitch}, faceBytes});
}

// The 68 bytes of a new text effect: word 7 = 1, word 16 = 0.5.
inline Bytes DefaultStyleBytes()
{
    return Concat({Bytes(28, 0), Le32(1), Bytes(32, 0), {0x00, 0x00, 0x00, 0x3F}});
}

inline std::unique_ptr<CUnitText> ReadText(const Bytes& bytes, std::string* error = nullptr)
{
    size_t pos = 0;
    std::unique_ptr<CUnit> unit = BytesToUnit(bytes, pos, error);
    if (!unit || pos != bytes.size() || !dynamic_cast<CUnitText*>(unit.get()))
        return nullptr;
    return std::unique_ptr<CUnitText>(static_cast<CUnitText*>(unit.release()));
}

using TestVar = PanelVar;

inline const Bytes kTestVarRecord = {0xEE, 0x00, 0x00, 0x00, 0x00};
