#include "common/records/RecordForm.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace records {

int RecordForm::CoordBytesOf(int coordBits)
{
    switch (coordBits) {
    case 8: return 1;
    case 16: return 2;
    case 32: return 4;
    default: return 0;
    }
}

RecordForm RecordForm::Of(int coordBits, int colorBits, bool redInLowBits, int pictureDataType)
{
    return RecordForm{CoordBytesOf(coordBits), colorBits, redInLowBits, pictureDataType};
}

int RecordForm::ColorBytes() const
{
    if (colorBits <= 8)
        return 1;
    if (colorBits == 16)
        return 2;
    if (colorBits == 24)
        return 3;
    return 0;
}

bool IsRedLowPanel(std::string_view panelName)
{
    std::string upper(panelName);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find("QD10") != std::string::npos;
}

} // namespace records
