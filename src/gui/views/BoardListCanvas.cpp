#include "gui/views/BoardListCanvas.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "core/document/PackageDocument.h"
#include "core/text/ViewCaptions.h"
#include "gui/views/FittedCaption.h"
#include "skin/PictureScale.h"
#include "skin/SkinFont.h"
#include "skin/SkinResources.h"

namespace G = list_geometry;

namespace {

const QColor CurrentNameColour(255, 0, 0);
const QColor NameColour(0, 0, 0);
const QColor SeparatorColour(0, 0, 0);

}  // namespace

BoardListCanvas::BoardListCanvas(QWidget* parent, const PackageDocument& document, QRect geometry)
    : QWidget(parent), document_(document)
{
    setObjectName("ImLista");
    setGeometry(geometry);
    // Every paint covers its whole area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    tiles12_ = ReadResourceImage(u"but12").convertToFormat(QImage::Format_RGB32);
    nameFont_ = SkinFont();
}

void BoardListCanvas::SetScrollOffset(int pixels)
{
    if (pixels == scrollOffset_)
        return;
    scrollOffset_ = pixels;
    update();
}

void BoardListCanvas::UpdateSlot(int index)
{
    const int top = RowTop(G::Row(index));
    update(QRect(G::Column(index) * G::ColumnPitch + G::PictureLeft, top, G::SlotWidth, G::SlotHeight));
    UpdateName(index);
}

void BoardListCanvas::UpdateName(int index)
{
    // The whole width of the row: cheap, and it needs no knowledge of where the name lies.
    update(QRect(0, RowTop(G::Row(index)) + G::NameTop, width(), G::NameBandHeight));
}

void BoardListCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Tiles of another scale than the screen's (the twins on a 150 % screen) are resampled
    // smoothly rather than by dropping pixels.
    if (tiles12_.devicePixelRatio() != devicePixelRatio())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    const int boards = document_.BoardCount();
    if (boards == 0)
        return;
    const int firstRow = std::max(0, (area.top() + scrollOffset_) / G::RowHeight);
    const int lastRow = std::min(G::RowCount(boards) - 1, (area.bottom() + scrollOffset_) / G::RowHeight);
    painter.setFont(nameFont_);
    for (int row = firstRow; row <= lastRow; ++row)
        PaintRow(painter, event->region(), row, RowTop(row), boards, document_.CurrentIndex());
}

// One row as a full redraw leaves it: each board's slot cleared, its tiles and name drawn, the
// line drawn after the row's first board. A name is shortened to fit its slot, so no name
// reaches into a neighbour's slot or is left there as a fragment when that slot is redrawn.
void BoardListCanvas::PaintRow(QPainter& painter, const QRegion& area, int row, int top, int boards, int current) const
{
    const QFontMetrics metrics(nameFont_);
    for (int column = 0; column < G::BoardsPerRow; ++column) {
        const int index = row * G::BoardsPerRow + column;
        if (index >= boards)
            break;
        const int left = column * G::ColumnPitch;
        const QPoint origin(left + G::PictureLeft, top);
        painter.fillRect(QRect(origin, QSize(G::SlotWidth, G::SlotHeight)), Qt::white);
        const Board& board = document_.BoardAt(index);
        // A repaint of names only (a selection) leaves the pictures out.
        const bool pictureInArea = area.intersects(QRect(origin, QSize(BoardSide * G::TileSide, BoardSide * G::TileSide)));
        for (int x = 1; x <= BoardSide && pictureInArea; ++x)
            for (int y = 1; y <= BoardSide; ++y) {
                const CellCode code = board.Cell(x, y);
                if (code < FirstColour || code > LastColour)
                    continue;  // empty cells are not drawn
                painter.drawImage(origin + QPoint(G::TileSide * (x - 1), G::TileSide * (y - 1)), tiles12_,
                                  PicturePixels(tiles12_, QRect((code - 1) * G::TileSide, 0, G::TileSide, G::TileSide)));
            }
        const QString name = FitName(QString::fromStdU16String(DrawnName(board.name)), metrics, G::NameWidth);
        const int nameLeft = left + G::NameLeft + (G::ColumnPitch - metrics.horizontalAdvance(name)) / 2;
        painter.setPen(index == current ? CurrentNameColour : NameColour);
        painter.drawText(QPoint(nameLeft, top + G::NameTop + metrics.ascent()), name);
        if (column == 0)
            painter.fillRect(QRect(G::SeparatorLeft, top + G::SeparatorY, G::SeparatorRight - G::SeparatorLeft, 1),
                             SeparatorColour);
    }
}

void BoardListCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit pressed(QPoint(at.x(), at.y() + scrollOffset_), event->button());
}

void BoardListCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click selects as any press does; a double click of the
    // left button then opens the board under it.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        emit doubleClicked(QPoint(at.x(), at.y() + scrollOffset_));
    }
}

void BoardListCanvas::wheelEvent(QWheelEvent* event)
{
    emit wheeled(event->angleDelta().y());
    event->accept();
}
