/*
 * Asks for a board number. A validator lets only up to nine digits, with blanks around them, into
 * the field. Each showing clears the field and shows the range 1 to boardCount beside it. OK
 * parses the trimmed text and accepts only a number within that range; otherwise it warns and
 * stays open.
 */
#include "gui/dialogs/GoToBoardDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "gui/widgets/HotspotLabel.h"
#include "skin/LayoutRect.h"
#include "skin/SkinFont.h"

namespace {

// Nine digits at most: any such number fits an int, so a long one is refused as out of the
// range, not misread. Blanks around it are harmless, as when a number is pasted.
const QRegularExpression NumberPattern(QStringLiteral("\\s*[0-9]{0,9}\\s*"));

QString RangeText(int boardCount)
{
    // The range as shown beside the field and in the warning: 12 boards gives "1 – 12", with an en
    // dash.
    return QStringLiteral("1 \u2013 %1").arg(boardCount);
}

}  // namespace

GoToBoardDialog::GoToBoardDialog(QWidget* mainWindow, const LanguageCode& language, MessageBox& messageBox)
    : SkinnedDialog(mainWindow, "TFPrzejdzDoPlanszy", "ImPrzejdzDoPlanszy", QSize(385, 145), QPoint(235, 150)),
      language_(language),
      messageBox_(messageBox)
{
    namespace L = skin_layout;
    number_ = AddField("ENumerPlanszy", L::GoToBoardField);
    number_->setValidator(new QRegularExpressionValidator(NumberPattern, number_));
    range_ = new QLabel(this);
    range_->setObjectName("LZakres");
    range_->setGeometry(ToQRect(L::GoToBoardRange));
    range_->setFont(SkinFont());
    range_->setStyleSheet("color: #26303d; background: transparent;");
    range_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* ok = new HotspotLabel(this, "LOk", ToQRect(L::GoToBoardOk));
    auto* cancel = new HotspotLabel(this, "LCancel", ToQRect(L::GoToBoardCancel));
    connect(ok, &HotspotLabel::clicked, this, &GoToBoardDialog::Ok);
    connect(cancel, &HotspotLabel::clicked, this, &GoToBoardDialog::reject);
}

std::optional<int> GoToBoardDialog::ShowGoToBoardDialog(int boardCount)
{
    entered_.reset();
    // Kept for Ok, which checks against the count of this showing.
    boardCount_ = boardCount;
    range_->setText(RangeText(boardCount));
    number_->clear();
    number_->setFocus();
    ShowAtPlace(UsesPolishTexts(language_) ? u"przejdzpol" : u"przejdzang");
    return entered_;
}

void GoToBoardDialog::Ok()
{
    bool isNumber = false;
    // Trimmed because the pattern lets blanks through; an empty field fails toInt, so isNumber
    // stays false.
    const int number = number_->text().trimmed().toInt(&isNumber);
    // With 12 boards, "0", "13" and an empty field all warn, while " 7 " gives 7.
    if (!isNumber || number < 1 || number > boardCount_) {
        WarnAboutField(messageBox_, language_, Message::NoSuchBoardNumber, RangeText(boardCount_));
        return;
    }
    entered_ = number;
    accept();
}

void GoToBoardDialog::reject()
{
    entered_.reset();
    SkinnedDialog::reject();
}
