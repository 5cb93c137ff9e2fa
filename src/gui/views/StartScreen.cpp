#include "gui/views/StartScreen.h"

#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>
#include <iterator>

#include "core/platform/Platform.h"
#include "core/text/ViewCaptions.h"
#include "gui/views/FittedCaption.h"
#include "gui/widgets/DateText.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "skin/LayoutRect.h"
#include "skin/SkinFont.h"
#include "skin/SkinResources.h"

namespace L = skin_layout;

namespace {

// The colours the start screen's picture is drawn in, for the part of its card drawn here.
const QColor BodyColour(0xe1, 0xe6, 0xec);
const QColor CardColour(0xfa, 0xfb, 0xfc);
const QColor CardBorderColour(0xc4, 0xcd, 0xd8);
const QColor LineColour(0xd5, 0xdc, 0xe4);
const QColor AccentColour(0xef, 0x93, 0x2c);
const QColor InkColour(0x26, 0x30, 0x3d);
const QColor MutedInkColour(0x6a, 0x75, 0x86);
// The light orange of the picture's accent, behind the highlighted entry.
const QColor HighlightColour(0xfc, 0xe9, 0xd2);
// An entry whose file is gone: still legible, but plainly not like the others.
const QColor GoneColour(0xb8, 0xc0, 0xcb);

// The card of the picture (in the picture), its corners and the accent bar along its left edge.
constexpr QRect PictureCard(135, 78, 530, 330);
constexpr int CardRadius = 10;
constexpr int AccentLeft = 1;
constexpr int AccentWidth = 4;
constexpr int AccentInset = 10;

// While entries are listed the picture moves up this far (above its card there is only the
// plain background) and the card goes on below the buttons in a panel of its own, down to
// CardBottomGap above the screen's bottom.
constexpr int RaisedBy = 56;
constexpr int PanelTop = L::StartButtons[2].y + L::StartButtons[2].h - RaisedBy + 10;
constexpr int CardBottomGap = 10;

// Inside the panel: the entries line up with the picture's separator line under its welcome.
constexpr int TextLeft = PictureCard.left() + 36;
constexpr int TextWidth = PictureCard.width() - 2 * 36;
constexpr int SeparatorTop = 4;
constexpr int HeadingTop = 9;
constexpr int HeadingHeight = 18;
constexpr int RowsTop = 30;
constexpr int RowHeight = 19;
constexpr int BandMargin = 8;  // the highlight reaches this far beyond the texts
constexpr int ColumnGap = 10;

constexpr int ListedEntries = static_cast<int>(MaxRecentPackages);
static_assert(RowsTop + ListedEntries * RowHeight <= L::ViewArea.h - PanelTop - CardBottomGap,
              "every entry must fit inside the card");

QRect RowRect(int index)
{
    return QRect(TextLeft - BandMargin, RowsTop + index * RowHeight, TextWidth + 2 * BandMargin, RowHeight);
}

QFont RowFont(bool bold = false)
{
    QFont font = SkinFont();
    font.setBold(bold);
    return font;
}

QString Utf8Path(const std::filesystem::path& path)
{
    // PathToUtf8 passes POSIX names through as they are; an invalid sequence shows as U+FFFD.
    return QDir::toNativeSeparators(QString::fromUtf8(platform::PathToUtf8(path)));
}

QString ScreenString(ScreenText text, const LanguageCode& language)
{
    const std::u16string_view view = ScreenTextOf(text, language);
    return QString::fromUtf16(view.data(), static_cast<qsizetype>(view.size()));
}

// The card as the picture draws it: a soft shadow, the fill and a one-pixel border.
void DrawCard(QPainter& painter, const QRect& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        painter.setBrush(QColor(30, 42, 60, 10 + 4 * (3 - i)));
        painter.drawRoundedRect(QRectF(box).adjusted(-i + 1, -i + 2, i - 1, i + 1), CardRadius + i, CardRadius + i);
    }
    painter.setBrush(CardColour);
    painter.setPen(QPen(CardBorderColour, 1));
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), CardRadius, CardRadius);
    painter.restore();
}

}  // namespace

// The lower part of the card, under the picture's: it draws what the screen tells it to and
// passes presses beside the entries on as presses on the picture.
class RecentPanel : public QWidget {
public:
    RecentPanel(StartScreen* screen, QRect geometry) : QWidget(screen), screen_(screen)
    {
        setObjectName("PRecent");
        setGeometry(geometry);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        screen_->PaintRecent(painter);
    }
    void mousePressEvent(QMouseEvent*) override { emit screen_->skinPressed(); }

private:
    StartScreen* screen_;
};

StartScreen::StartScreen(QWidget* parent, const LanguageCode& language) : QWidget(parent), language_(language)
{
    setObjectName("PStart");
    setGeometry(ToQRect(L::ViewArea));
    // The arrows and Enter reach the screen only while it has the keyboard; it takes it when
    // it shows with entries, and a click on it gives it back.
    setFocusPolicy(Qt::ClickFocus);
    picture_ = new ImageControl(this, "ImStart", QRect(QPoint(0, 0), size()));
    connect(picture_, &ImageControl::pressed, this, &StartScreen::skinPressed);
    const struct {
        const char* name;
        void (StartScreen::*signal)();
    } buttons[] = {
        {"LStartNowyZestaw", &StartScreen::newPackageClicked},
        {"LStartOpenZestaw", &StartScreen::openPackageClicked},
        {"LStartPomoc", &StartScreen::helpClicked},
    };
    for (size_t i = 0; i < std::size(buttons); ++i) {
        buttons_[i] = new HotspotLabel(this, buttons[i].name, ToQRect(L::StartButtons[i]));
        connect(buttons_[i], &HotspotLabel::clicked, this, buttons[i].signal);
    }
    recentPanel_ = new RecentPanel(this, QRect(0, PanelTop, width(), height() - PanelTop));
    recentPanel_->hide();
    for (int index = 0; index < ListedEntries; ++index) {
        auto* label = new HotspotLabel(recentPanel_, QString("LOstatni%1").arg(index + 1), RowRect(index));
        connect(label, &HotspotLabel::moved, this, [this, index] { Highlight(index); });
        connect(label, &HotspotLabel::clicked, this, [this, index] { Choose(index); });
        label->hide();
        recentLabels_.push_back(label);
    }
    RefreshLanguage();
}

void StartScreen::RefreshLanguage()
{
    picture_->SetPicture(LoadLayoutImage(UsesPolishTexts(language_) ? u"startpol" : u"startang"));
    ComposeRows();
}

void StartScreen::ShowRecent(const std::vector<RecentEntry>& entries)
{
    entries_.assign(entries.begin(), entries.begin() + std::min(entries.size(), MaxRecentPackages));
    highlighted_ = -1;
    LayOut();
    ComposeRows();
    if (isVisible() && !entries_.empty())
        setFocus(Qt::OtherFocusReason);
}

void StartScreen::ComposeRows()
{
    rows_.clear();
    for (const RecentEntry& entry : entries_) {
        RecentRow row;
        row.path = entry.path;
        row.name = QString::fromStdU16String(DrawnName(entry.packageName));
        row.file = Utf8Path(entry.path.filename());
        row.folder = Utf8Path(entry.path.parent_path());
        row.date = DateText(entry.time, language_);
        row.missing = RecentFileMissing(entry.path);
        rows_.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < recentLabels_.size() && i < rows_.size(); ++i) {
        const RecentRow& row = rows_[i];
        const QString path = Utf8Path(row.path);
        recentLabels_[i]->setToolTip(row.missing ? path + "\n" + ScreenString(ScreenText::RecentFileGone, language_) : path);
        recentLabels_[i]->setAccessibleName(row.name + ", " + row.file + ", " + row.folder + ", " + row.date);
    }
    recentPanel_->update();
}

void StartScreen::LayOut()
{
    const bool listed = !entries_.empty();
    const int shift = listed ? -RaisedBy : 0;
    picture_->move(0, shift);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->move(ToQRect(L::StartButtons[i]).topLeft() + QPoint(0, shift));
    recentPanel_->setVisible(listed);
    // The hotspots are made once and only shown or hidden: one may be the sender of the click
    // that led here.
    for (std::size_t i = 0; i < recentLabels_.size(); ++i)
        recentLabels_[i]->setVisible(i < entries_.size());
}

void StartScreen::Highlight(int index)
{
    const int count = static_cast<int>(rows_.size());
    const int highlighted = index >= 0 && index < count ? index : -1;
    if (highlighted == highlighted_)
        return;
    highlighted_ = highlighted;
    recentPanel_->update();
}

void StartScreen::Choose(int index)
{
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return;
    // A copy: the receiver may hand the screen a new list, which replaces this entry.
    const std::filesystem::path path = entries_[static_cast<std::size_t>(index)].path;
    emit recentPackageChosen(path);
}

// A file may have come or gone while a package was open.
void StartScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown again after a package was closed, not merely restored after minimising.
    if (!event->spontaneous())
        highlighted_ = -1;
    ComposeRows();
    if (!entries_.empty())
        setFocus(Qt::OtherFocusReason);
}

// The keyboard goes back to the window, so that no key meant for the list or the editor,
// which show instead, comes here.
void StartScreen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (hasFocus())
        clearFocus();
}

void StartScreen::keyPressEvent(QKeyEvent* event)
{
    // Every key is used up here, also those the list does not take: the window's key filter has
    // already run the command of this key, and a key passed on to the window would meet the
    // filter again and run it once more.
    event->accept();
    // The keypad flag only says where the key lies.
    const Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const int count = static_cast<int>(rows_.size());
    if (!isVisible() || count == 0 || event->modifiers().testAnyFlags(held))
        return;
    switch (event->key()) {
    // From no highlight, Down starts at the first entry and Up at the last.
    case Qt::Key_Down: Highlight(highlighted_ < 0 ? 0 : (highlighted_ + 1) % count); break;
    case Qt::Key_Up: Highlight(highlighted_ < 0 ? count - 1 : (highlighted_ + count - 1) % count); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: Choose(highlighted_); break;
    default: break;
    }
}

void StartScreen::PaintRecent(QPainter& painter) const
{
    const QRect panel = recentPanel_->rect();
    painter.fillRect(panel, BodyColour);
    // The card's top lies above the panel, under the picture's card, so only its sides and
    // lower corners show.
    const int cardBottom = panel.height() - CardBottomGap;
    const QRect card(PictureCard.left(), -4 * CardRadius, PictureCard.width(), cardBottom + 4 * CardRadius);
    DrawCard(painter, card);
    painter.fillRect(QRect(card.left() + AccentLeft, card.top(), AccentWidth, card.height() - AccentInset), AccentColour);
    painter.fillRect(QRect(TextLeft, SeparatorTop, TextWidth, 1), LineColour);
    painter.fillRect(QRect(TextLeft, SeparatorTop + 1, TextWidth, 1), Qt::white);

    QFont heading = SkinFont(12);
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(InkColour);
    painter.drawText(QRect(TextLeft, HeadingTop, TextWidth, HeadingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     ScreenString(ScreenText::RecentPackages, language_));

    // The date on the right, as wide as the widest; the name, the file and the folder share
    // the rest, the folder most, as it is the longest. Each is shortened to its column: the
    // name at its end as in the list, the file and folder in the middle, so that the suffix
    // and the last folder stay in sight.
    const QFont nameFont = RowFont(true);
    const QFont textFont = RowFont();
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics textMetrics(textFont);
    int dateWidth = 0;
    for (const RecentRow& row : rows_)
        dateWidth = std::max(dateWidth, textMetrics.horizontalAdvance(row.date));
    const int shared = TextWidth - dateWidth - 3 * ColumnGap;
    const int nameWidth = shared * 32 / 100;
    const int fileWidth = shared * 26 / 100;
    const int folderWidth = shared - nameWidth - fileWidth;
    const int fileLeft = TextLeft + nameWidth + ColumnGap;
    const int folderLeft = fileLeft + fileWidth + ColumnGap;

    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const RecentRow& row = rows_[i];
        const QRect band = RowRect(static_cast<int>(i));
        if (static_cast<int>(i) == highlighted_) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(HighlightColour);
            painter.drawRoundedRect(QRectF(band).adjusted(0, 1, 0, -1), 4, 4);
            painter.restore();
        }
        const auto cell = [&band](int left, int width) { return QRect(left, band.top(), width, band.height()); };
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        painter.setFont(nameFont);
        painter.setPen(row.missing ? GoneColour : InkColour);
        painter.drawText(cell(TextLeft, nameWidth), flags, FitName(row.name, nameMetrics, nameWidth));
        painter.setFont(textFont);
        painter.drawText(cell(fileLeft, fileWidth), flags, textMetrics.elidedText(row.file, Qt::ElideMiddle, fileWidth));
        painter.setPen(row.missing ? GoneColour : MutedInkColour);
        painter.drawText(cell(folderLeft, folderWidth), flags, textMetrics.elidedText(row.folder, Qt::ElideMiddle, folderWidth));
        painter.drawText(cell(TextLeft + TextWidth - dateWidth, dateWidth), Qt::AlignRight | Qt::AlignVCenter, row.date);
    }
}
