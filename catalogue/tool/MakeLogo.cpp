// Writes the splash picture "logo.bmp" of the program folder: the software
// name of custom.dat on a plain ground, as a 24-bit bitmap file.
//
//   velt_logo <custom.dat> <output file>
#include <cstdio>
#include <string>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/IniFile.h"
#include "platform/Text.h"
#include "platform/gui/Application.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 160;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <custom.dat> <output file>\n", argv[0]);
        return 2;
    }
    const std::string name = platform::GbkToUtf8(platform::ReadIniString(argv[1], "option", "SoftWareName", "Vistrane"));
    platform::gui::EnsureApplication();
    QImage logo(kWidth, kHeight, QImage::Format_RGB888);
    logo.fill(QColor(0, 64, 128));
    {
        QPainter painter(&logo);
        painter.setPen(QColor(255, 255, 255));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(56);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(logo.rect(), Qt::AlignCenter, QString::fromStdString(name));
    }
    if (!logo.save(QString::fromLocal8Bit(argv[2]), "BMP")) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
