// Scripts of the probe units that read the records of the editor's parts
// whose runtime classes are not in yet, field by field as the editor writes
// them: the panel read and write, the number display and the text drawn as
// a picture.
#pragma once

#include <initializer_list>
#include <vector>

#include "common/records/RecordCodes.h"
#include "runtime/ProbeUnits.h"

// Each field followed by its operand (read only in a linked record).
inline std::vector<ProbeField> LinkedFields(std::initializer_list<ProbeField> fields)
{
    std::vector<ProbeField> script;
    for (ProbeField f : fields)
        script.insert(script.end(), {f, ProbeField::Operand});
    return script;
}

// The text part's head: x, y, height, width and the two alignments.
inline std::vector<ProbeField> TextHead()
{
    return LinkedFields({ProbeField::Coord, ProbeField::Coord, ProbeField::Coord, ProbeField::Coord, ProbeField::U8,
                         ProbeField::U8});
}

inline void RegisterEditorScripts(RunUnitRegistry& registry)
{
    using namespace records::DownloadCode;
    RegisterScripted(registry, ReadPanel, {ProbeField::PanelAddress});
    RegisterScripted(registry, WritePanel,
                     {ProbeField::PanelAddress, ProbeField::Count16, ProbeField::Operand, ProbeField::Counted});
    // The number display: the head, the colours, then its body (reserved,
    // value, kind, length, decimals, leading zeros, font index).
    std::vector<ProbeField> number = TextHead();
    const std::vector<ProbeField> colours = LinkedFields({ProbeField::Color, ProbeField::U8, ProbeField::Color});
    number.insert(number.end(), colours.begin(), colours.end());
    number.insert(number.end(), {ProbeField::U8, ProbeField::Operand, ProbeField::U8, ProbeField::U8,
                                 ProbeField::Operand, ProbeField::U8, ProbeField::Operand, ProbeField::U8,
                                 ProbeField::Operand, ProbeField::U16});
    RegisterScripted(registry, TextNumber, number);
    // The text with an effect: the head without colours, the picture index.
    std::vector<ProbeField> picture = TextHead();
    picture.push_back(ProbeField::U16);
    RegisterScripted(registry, TextPicture, picture);
}
