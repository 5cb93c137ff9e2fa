#include "gui/dialogs/MessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cstddef>

#include "gui/widgets/CursorDrag.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "skin/LayoutRect.h"
#include "skin/SkinFont.h"
#include "skin/SkinResources.h"

namespace {

constexpr QSize BoxSize(350, 150);
// The box grows by at most this many pixels (ten lines of its text); a longer detail is cut.
constexpr int MaxGrowth = 170;
// The picture's rows from here down (the button band) move down as the box grows; the row
// above is repeated into the gap.
constexpr int GrowthRow = 104;

// Each word wider than `width` shortened in its middle; words are what the label wraps at.
QString FitWords(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words)
        if (metrics.horizontalAdvance(word) > width)
            word = metrics.elidedText(word, Qt::ElideMiddle, width);
    return words.join(QLatin1Char(' '));
}

// The box's picture `extra` pixels taller: the rows above GrowthRow, the row above it
// repeated, then the rest, in the picture's own pixels.
QImage GrownPicture(const QImage& picture, int extra)
{
    if (extra <= 0)
        return picture;
    const qreal scale = picture.devicePixelRatio();
    const int split = qRound(GrowthRow * scale);
    const int added = qRound(extra * scale);
    QImage source = picture;
    source.setDevicePixelRatio(1);  // drawn pixel for pixel
    QImage grown(source.width(), source.height() + added, source.format());
    {
        QPainter painter(&grown);
        painter.drawImage(QPoint(0, 0), source, QRect(0, 0, source.width(), split));
        for (int y = 0; y < added; ++y)
            painter.drawImage(QPoint(0, split + y), source, QRect(0, split - 1, source.width(), 1));
        painter.drawImage(QPoint(0, split + added), source, QRect(0, split, source.width(), source.height() - split));
    }
    grown.setDevicePixelRatio(scale);
    return grown;
}

struct ButtonDescription {
    const char* panelName;
    const char* imageName;
    skin_layout::Rect place;
    const char16_t* polishPicture;
    const char16_t* englishPicture;
    // The letter that answers with this button while it is shown.
    Qt::Key polishKey;
    Qt::Key englishKey;
    MessageBoxAnswer answer;
};

// In the order of MessageBoxButton. In English C is both Cancel and Close; only one of the two
// is ever shown, so the letter answers whichever the box offers.
const ButtonDescription Buttons[4] = {
    {"PButTak", "ImButTak", skin_layout::BoxYes, u"buttak", u"butyes", Qt::Key_T, Qt::Key_Y, MessageBoxAnswer::Yes},
    {"PButNie", "ImButNie", skin_layout::BoxNo, u"butnie", u"butno", Qt::Key_N, Qt::Key_N, MessageBoxAnswer::No},
    {"PButAnuluj", "ImButAnuluj", skin_layout::BoxCancel, u"butanuluj", u"butcancel", Qt::Key_A, Qt::Key_C,
     MessageBoxAnswer::Cancel},
    {"pButZamknij", "ImButZamknij", skin_layout::BoxClose, u"butzamknij", u"butclose", Qt::Key_Z, Qt::Key_C,
     MessageBoxAnswer::Close},
};

// The place of a button in Buttons and in the box's arrays of panels and pictures.
std::size_t Slot(MessageBoxButton button)
{
    switch (button) {
    case MessageBoxButton::Yes: return 0;
    case MessageBoxButton::No: return 1;
    case MessageBoxButton::Cancel: return 2;
    case MessageBoxButton::Close: break;
    }
    return 3;
}

const ButtonDescription& Describe(MessageBoxButton button)
{
    return Buttons[Slot(button)];
}

constexpr MessageBoxButton AllButtons[4] = {MessageBoxButton::Yes, MessageBoxButton::No, MessageBoxButton::Cancel,
                                            MessageBoxButton::Close};

}  // namespace

MessageBox::MessageBox(const LanguageCode& language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), language_(language)
{
    setObjectName("TFWarning");
    setModal(true);
    setFixedSize(BoxSize);

    namespace L = skin_layout;
    background_ = new ImageControl(this, "ImWarning", QRect(QPoint(0, 0), BoxSize));

    text_ = new QLabel(this);
    text_->setObjectName("LTekstWarning");
    text_->setGeometry(ToQRect(L::BoxText));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setFont(SkinFont(12));
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, QColor(68, 68, 68));
    text_->setPalette(palette);

    // The drag strip runs on under the left part of the close mark, so the mark is made after
    // it and lies above it: a click anywhere on the drawn mark closes the box.
    auto* dragStrip = new HotspotLabel(this, "LListwa", ToQRect(L::BoxDragStrip), false);
    auto* closeMark = new HotspotLabel(this, "LClose", ToQRect(L::BoxCloseMark));

    iconPanel_ = new QWidget(this);
    iconPanel_->setObjectName("PIkona");
    iconPanel_->setGeometry(ToQRect(L::BoxIcon));
    icon_ = new ImageControl(iconPanel_, "ImIkona", QRect(QPoint(0, 0), ToQRect(L::BoxIcon).size()));

    for (MessageBoxButton button : AllButtons) {
        const ButtonDescription& d = Describe(button);
        const std::size_t i = Slot(button);
        buttonPanels_[i] = new QWidget(this);
        buttonPanels_[i]->setObjectName(d.panelName);
        buttonPanels_[i]->setGeometry(ToQRect(d.place));
        buttonPanels_[i]->setCursor(Qt::PointingHandCursor);
        buttonImages_[i] = new ImageControl(buttonPanels_[i], d.imageName, QRect(QPoint(0, 0), ToQRect(d.place).size()));
        buttonImages_[i]->setCursor(Qt::PointingHandCursor);
        connect(buttonImages_[i], &ImageControl::clicked, this, [this, answer = d.answer] { Answer(answer); });
    }

    connect(closeMark, &HotspotLabel::clicked, this, &MessageBox::Dismiss);
    connect(dragStrip, &HotspotLabel::pressed, this, [this] { drag_.Start(); });
    connect(dragStrip, &HotspotLabel::moved, this, [this] { drag_.Follow(*this); });
    connect(dragStrip, &HotspotLabel::released, this, [this] { drag_.End(); });
}

MessageBox::~MessageBox() = default;

MessageBoxAnswer MessageBox::ShowMessageBox(MessageBoxKind kind, MessageIcon icon, const QString& text, const QString& detail)
{
    for (MessageBoxButton button : AllButtons)
        LoadButtonPicture(button, button == MessageBoxButton::Yes);
    highlighted_ = MessageBoxButton::Close;
    const bool closeOnly = kind == MessageBoxKind::CloseOnly;
    if (closeOnly)
        LoadButtonPicture(MessageBoxButton::Close, true);
    else
        highlighted_ = MessageBoxButton::Yes;
    for (MessageBoxButton button : AllButtons)
        buttonPanels_[Slot(button)]->setVisible(closeOnly == (button == MessageBoxButton::Close));

    // Messages break their lines with a lone carriage return; a leading one leaves an empty
    // first line, which moves a one-line message down towards the middle of the box.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int lineWidth = ToQRect(skin_layout::BoxText).width() - 4;
    if (!detail.isEmpty())
        shown += QLatin1Char('\n') + FitWords(detail, text_->fontMetrics(), lineWidth);
    text_->setText(shown);
    text_->setToolTip(detail);
    GrowBy(std::clamp(text_->heightForWidth(ToQRect(skin_layout::BoxText).width()) - skin_layout::BoxText.h, 0, MaxGrowth));

    switch (icon) {
    case MessageIcon::Information: icon_->SetPicture(ReadResourceImage(u"ikoinfo")); break;
    case MessageIcon::Question: icon_->SetPicture(ReadResourceImage(u"ikopytanie")); break;
    case MessageIcon::Warning: icon_->SetPicture(ReadResourceImage(u"ikouwaga")); break;
    case MessageIcon::Error: icon_->SetPicture(ReadResourceImage(u"ikoblad")); break;
    }

    answer_ = MessageBoxAnswer::Cancel;
    drag_.End();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
    return answer_;
}

void MessageBox::GrowBy(int extra)
{
    namespace L = skin_layout;
    setFixedSize(BoxSize + QSize(0, extra));
    background_->setGeometry(QRect(QPoint(0, 0), size()));
    background_->SetPicture(GrownPicture(ReadResourceImage(u"oknowarning"), extra));
    text_->setGeometry(ToQRect(L::BoxText).adjusted(0, 0, 0, extra));
    for (MessageBoxButton button : AllButtons)
        buttonPanels_[Slot(button)]->move(ToQRect(Describe(button).place).topLeft() + QPoint(0, extra));
}

void MessageBox::LoadButtonPicture(MessageBoxButton button, bool highlighted)
{
    const ButtonDescription& d = Describe(button);
    QString name = QString::fromUtf16(UsesPolishTexts(language_) ? d.polishPicture : d.englishPicture);
    if (highlighted)
        name += QLatin1String("akt");
    buttonImages_[Slot(button)]->SetPicture(ReadResourceImage(name));
}

bool MessageBox::IsShown(MessageBoxButton button) const
{
    return !buttonPanels_[Slot(button)]->isHidden();
}

void MessageBox::MoveHighlight(MessageBoxButton to)
{
    LoadButtonPicture(highlighted_, false);
    highlighted_ = to;
    LoadButtonPicture(highlighted_, true);
}

void MessageBox::Next()
{
    switch (highlighted_) {
    case MessageBoxButton::Yes: MoveHighlight(MessageBoxButton::No); break;
    case MessageBoxButton::No: MoveHighlight(MessageBoxButton::Cancel); break;
    case MessageBoxButton::Cancel: MoveHighlight(MessageBoxButton::Yes); break;
    case MessageBoxButton::Close: break;
    }
}

void MessageBox::Previous()
{
    switch (highlighted_) {
    case MessageBoxButton::Yes: MoveHighlight(MessageBoxButton::Cancel); break;
    case MessageBoxButton::Cancel: MoveHighlight(MessageBoxButton::No); break;
    case MessageBoxButton::No: MoveHighlight(MessageBoxButton::Yes); break;
    case MessageBoxButton::Close: break;
    }
}

// Every key stops here: none reaches a child or the dialog's own Escape and Enter handling.
void MessageBox::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    const int key = event->key();
    const bool polish = UsesPolishTexts(language_);
    for (MessageBoxButton button : AllButtons) {
        const ButtonDescription& d = Describe(button);
        if (IsShown(button) && key == (polish ? d.polishKey : d.englishKey)) {
            Answer(d.answer);
            return;
        }
    }
    switch (key) {
    // Escape is the safe way out, as the close mark is: it never answers Yes.
    case Qt::Key_Escape: Dismiss(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: Answer(Describe(highlighted_).answer); break;
    case Qt::Key_Left: Previous(); break;
    case Qt::Key_Right: Next(); break;
    default: break;
    }
}

void MessageBox::Answer(MessageBoxAnswer answer)
{
    answer_ = answer;
    accept();
}

// Cancel in a question, Close in a message: nothing is decided for the user.
void MessageBox::Dismiss()
{
    if (IsShown(MessageBoxButton::Cancel))
        Answer(MessageBoxAnswer::Cancel);
    else if (IsShown(MessageBoxButton::Close))
        Answer(MessageBoxAnswer::Close);
}
