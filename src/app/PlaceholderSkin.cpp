#include "app/PlaceholderSkin.h"

#include <QPainter>

QImage PlaceholderMainSkin()
{
    QImage image(850, 600, QImage::Format_RGB32);
    image.fill(QColor(0xE9, 0xEE, 0xF3));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Title strip under LListwa, with the three marks under LHelp, LMinime and LClose.
    p.fillRect(QRect(0, 0, 850, 24), QColor(0x2F, 0x4B, 0x6E));
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(14, 2, 600, 19), Qt::AlignVCenter | Qt::AlignLeft, "Brikko v - Edytor");
    p.setPen(QPen(Qt::white, 2));
    p.drawText(QRect(764, 3, 18, 17), Qt::AlignCenter, "?");
    // A short dash for minimise, then two crossing lines making the close mark, all within their
    // 18 x 17 hotspots.
    p.drawLine(800, 15, 810, 15);
    p.drawLine(822, 6, 832, 16);
    p.drawLine(832, 6, 822, 16);

    // Menu titles under LMenuPlik and LMenuPomoc.
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(0x1E, 0x2A, 0x38));
    p.drawText(QRect(41, 32, 49, 16), Qt::AlignCenter, "Plik");
    p.drawText(QRect(103, 34, 49, 16), Qt::AlignCenter, "Pomoc");
    p.setPen(QColor(0xB8, 0xC4, 0xD0));
    p.drawLine(20, 54, 830, 54);
    return image;
}
