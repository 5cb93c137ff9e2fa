// The save indicator: ten tiles circling a tick, 25 frames of 60 ms that loop seamlessly.
// The background is transparent, so the page shows through; edges are blended with the card
// colour the indicator lies on.

#include <QtMath>

#include "SkinGroups.h"
#include "Tiles.h"

using namespace style;
namespace L = skin_layout;

namespace {

constexpr int Width = 60;
constexpr int Height = 45;

void DrawFrame(QPainter& painter, int frame)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(Width / 2.0, Height / 2.0);
    const qreal turn = 2 * M_PI * frame / L::SaveIndicatorFrames;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = turn + 2 * M_PI * i / 10 - M_PI / 2;
        // The tile at the head of the circle is largest; the others shrink behind it.
        const qreal behind = std::fmod(10 - i, 10) / 10.0;
        const qreal side = 7.5 - 3.5 * behind;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * 16.5;
        DrawRoundTile(painter, QRectF(at.x() - side / 2, at.y() - side / 2, side, side), i + 1);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2f, 0x9c, 0x98));
    painter.drawEllipse(centre, 8.5, 8.5);
    QPen tick(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(tick);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({centre + QPointF(-4, 0.5), centre + QPointF(-1.2, 3.3), centre + QPointF(4.2, -2.8)}));
}

QImage RenderFrame(int frame, int scale)
{
    // Coverage from a transparent drawing, colours from the same drawing on the card.
    QImage coverage = NewTransparentCanvas(Width, Height, scale);
    QImage onCard = NewTransparentCanvas(Width, Height, scale);
    onCard.fill(Card);
    {
        QPainter painter(&coverage);
        DrawFrame(painter, frame);
    }
    {
        QPainter painter(&onCard);
        DrawFrame(painter, frame);
    }
    for (int y = 0; y < onCard.height(); ++y)
        for (int x = 0; x < onCard.width(); ++x)
            if (qAlpha(coverage.pixel(x, y)) < 24)
                onCard.setPixel(x, y, qRgba(0, 0, 0, 0));
    return onCard;
}

}  // namespace

void WriteSaveIndicator(const SkinWriter& out)
{
    QList<QImage> frames;
    for (int frame = 0; frame < L::SaveIndicatorFrames; ++frame)
        frames.append(RenderFrame(frame, out.Scale()));
    out.AnimatedGif(QStringLiteral("skin/layout/zapis.gif"), frames, L::SaveIndicatorFrameMs);
}
