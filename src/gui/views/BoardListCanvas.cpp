#include "gui/views/BoardListCanvas.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "core/document/PackageDocument.h"
#include "core/text/ViewCaptions.h"
#include "gui/views/FittedCaption.h"
#include "gui/views/RuleMark.h"
#include "skin/PictureScale.h"
#include "skin/SkinFont.h"
#include "skin/SkinResources.h"

namespace G = list_geometry;

namespace {

const QColor CurrentNameColour(255, 0, 0);
const QColor NameColour(0, 0, 0);
const QColor NumberColour(128, 128, 128);
const QColor SeparatorColour(0, 0, 0);
const QColor PictureFrameColour(208, 208, 208);
const QColor SelectedCardColour(204, 228, 252);
const QColor DropMarkerColour(0, 84, 200);

constexpr int PictureSide = BoardSide * G::TileSide;
// The card of a selected board leaves a white pixel on the left and two on the right of its
// slot, so two selected neighbours stay apart.
constexpr int CardInsetLeft = 1;
constexpr int CardWidth = G::SlotWidth - 3;
constexpr int CardHeight = G::NameTop + G::NameBandHeight;
// The drop bar lies in the middle of the gap between two pictures.
constexpr int DropMarkerWidth = 3;
constexpr int DropMarkerBefore = 10;

}  // namespace

BoardListCanvas::BoardListCanvas(QWidget* parent, const PackageDocument& document, const LanguageCode& language, QRect geometry)
    : QWidget(parent), document_(document), language_(language)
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

void BoardListCanvas::ShowDropMarker(G::DropPlace place)
{
    if (markerShown_ && place == marker_)
        return;
    HideDropMarker();
    marker_ = place;
    markerShown_ = true;
    update(DropMarkerRect());
}

void BoardListCanvas::HideDropMarker()
{
    if (!markerShown_)
        return;
    update(DropMarkerRect());
    markerShown_ = false;
}

// The bar in front of a board lies where the bar after the board before it would; in front of
// the first board of a row, at the row's left edge.
QRect BoardListCanvas::DropMarkerRect() const
{
    const int column = G::Column(marker_.board) + (marker_.after ? 1 : 0);
    const int left = std::max(0, column * G::ColumnPitch - DropMarkerBefore);
    return {left, RowTop(G::Row(marker_.board)), DropMarkerWidth, CardHeight};
}

int BoardListCanvas::SlotAt(QPoint listPoint) const
{
    if (listPoint.y() < 0 || listPoint.x() < 0)
        return -1;
    const int column = (listPoint.x() - G::PictureLeft) / G::ColumnPitch;
    const int row = listPoint.y() / G::RowHeight;
    const int index = row * G::BoardsPerRow + column;
    const QPoint inSlot(listPoint.x() - column * G::ColumnPitch - G::PictureLeft, listPoint.y() % G::RowHeight);
    if (column >= G::BoardsPerRow || inSlot.x() < 0 || inSlot.y() >= G::SlotHeight || !document_.IsValidIndex(index))
        return -1;
    return index;
}

QString BoardListCanvas::NameLine(int index, qsizetype* numberLength) const
{
    const QString number = QString::fromStdU16String(GroupedNumber(index + 1LL, language_)) + u' ';
    *numberLength = number.size();
    return number + QString::fromStdU16String(DrawnName(document_.BoardAt(index).name));
}

// A name shortened in its slot shows whole while the pointer rests on the slot.
bool BoardListCanvas::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = SlotAt(QPoint(help->pos().x(), help->pos().y() + scrollOffset_));
    qsizetype numberLength = 0;
    const QString line = index < 0 ? QString() : NameLine(index, &numberLength);
    if (line.isEmpty() || QFontMetrics(nameFont_).horizontalAdvance(line) <= G::NameWidth) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const QRect slot(G::Column(index) * G::ColumnPitch + G::PictureLeft, RowTop(G::Row(index)), G::SlotWidth, G::SlotHeight);
    QToolTip::showText(help->globalPos(), line.mid(numberLength), this, slot);
    return true;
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
    if (markerShown_)
        painter.fillRect(DropMarkerRect(), DropMarkerColour);
}

// One row as a full redraw leaves it: each board's slot cleared (to its card when several are selected), its
// picture and name line drawn, the line drawn after the row's first board. The name line is
// shortened to fit its slot, so no name reaches into a neighbour's slot or is left there as a
// fragment when that slot is redrawn.
void BoardListCanvas::PaintRow(QPainter& painter, const QRegion& area, int row, int top, int boards, int current) const
{
    const QFontMetrics metrics(nameFont_);
    const bool severalSelected = document_.SelectedCount() > 1;
    for (int column = 0; column < G::BoardsPerRow; ++column) {
        const int index = row * G::BoardsPerRow + column;
        if (index >= boards)
            break;
        const int left = column * G::ColumnPitch;
        const QPoint origin(left + G::PictureLeft, top);
        painter.fillRect(QRect(origin, QSize(G::SlotWidth, G::SlotHeight)), Qt::white);
        // A board selected alone shows as ever, by its red name; several lie on cards.
        if (severalSelected && document_.IsSelected(index))
            painter.fillRect(QRect(origin + QPoint(CardInsetLeft, 0), QSize(CardWidth, CardHeight)), SelectedCardColour);
        // A repaint of names only (a selection) leaves the pictures out.
        if (area.intersects(QRect(origin, QSize(PictureSide, PictureSide))))
            PaintPicture(painter, document_.BoardAt(index), origin, document_.BreaksRules(index));

        qsizetype numberLength = 0;
        const QString line = FitName(NameLine(index, &numberLength), metrics, G::NameWidth);
        const QString number = line.left(numberLength);
        QPoint at(left + G::NameLeft + (G::ColumnPitch - metrics.horizontalAdvance(line)) / 2,
                  top + G::NameTop + metrics.ascent());
        painter.setPen(NumberColour);
        painter.drawText(at, number);
        at.rx() += metrics.horizontalAdvance(number);
        painter.setPen(index == current ? CurrentNameColour : NameColour);
        painter.drawText(at, line.mid(numberLength));
        if (column == 0)
            painter.fillRect(QRect(G::SeparatorLeft, top + G::SeparatorY, G::SeparatorRight - G::SeparatorLeft, 1),
                             SeparatorColour);
    }
}

// White with a light frame under the tiles, so an empty board still shows as a picture; the
// tiles of the edge cells cover the frame.
void BoardListCanvas::PaintPicture(QPainter& painter, const Board& board, QPoint origin, bool breaksRules) const
{
    const QRect picture(origin, QSize(PictureSide, PictureSide));
    painter.fillRect(picture, Qt::white);
    painter.fillRect(QRect(picture.topLeft(), QSize(PictureSide, 1)), PictureFrameColour);
    painter.fillRect(QRect(picture.bottomLeft(), QSize(PictureSide, 1)), PictureFrameColour);
    painter.fillRect(QRect(picture.topLeft(), QSize(1, PictureSide)), PictureFrameColour);
    painter.fillRect(QRect(picture.topRight(), QSize(1, PictureSide)), PictureFrameColour);
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y) {
            const CellCode code = board.Cell(x, y);
            if (code < FirstColour || code > LastColour)
                continue;  // empty cells are not drawn
            painter.drawImage(origin + QPoint(G::TileSide * (x - 1), G::TileSide * (y - 1)), tiles12_,
                              PicturePixels(tiles12_, QRect((code - 1) * G::TileSide, 0, G::TileSide, G::TileSide)));
        }
    if (breaksRules)
        PaintRuleMark(painter, QPointF(picture.right() - RuleMarkSide, picture.top() + 1), RuleMarkSide);
}

void BoardListCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit pressed(QPoint(at.x(), at.y() + scrollOffset_), event->button(), event->modifiers());
}

void BoardListCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit moved(QPoint(at.x(), at.y() + scrollOffset_));
}

void BoardListCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit released(QPoint(at.x(), at.y() + scrollOffset_), event->button());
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
