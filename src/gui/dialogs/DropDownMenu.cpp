#include "gui/dialogs/DropDownMenu.h"

#include <QApplication>
#include <QEvent>
#include <cstddef>
#include <utility>

#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "skin/LayoutRect.h"
#include "skin/SkinFont.h"
#include "skin/SkinResources.h"

namespace {

namespace L = skin_layout;

// Where each drop-down opens relative to the main window: under its title in the skin.
constexpr QPoint FileMenuOffset(42, 54);
constexpr QPoint HelpMenuOffset(106, 54);

QRect EntryPlace(int top)
{
    return {L::MenuEntryLeft, top, L::MenuEntryWidth, L::MenuEntryHeight};
}

QRect LanguagePlace(int top)
{
    return {L::MenuLanguageLeft, top, L::MenuLanguageWidth, L::MenuEntryHeight};
}

}  // namespace

DropDownMenu::DropDownMenu(QWidget* mainWindow, const LanguageCode& language, CommandRunner& commands)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      mainWindow_(mainWindow),
      language_(language),
      commands_(commands)
{
    setObjectName("TFMenu");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(ToQRect(L::MenuPanel).size());
    setFont(SkinFont());

    BuildFilePanel();
    BuildHelpPanel();
    help_.widget->hide();

    mainWindow_->installEventFilter(this);
}

DropDownMenu::~DropDownMenu() = default;

void DropDownMenu::BuildFilePanel()
{
    file_ = MakePanel("PMenuPlik", "ImmenuPlik", u"menuplik");
    const auto& tops = L::MenuPlikEntryTops;
    AddEntry(file_, "LNowyZestaw", EntryPlace(tops[0]), CommandId::NewPackage);
    AddEntry(file_, "LOpenZestaw", EntryPlace(tops[1]), CommandId::OpenPackage);
    // Without a package there is nothing to save: a click is ignored and the drop-down stays.
    AddEntry(file_, "LZapiszZestaw", EntryPlace(tops[2]), CommandId::SavePackage);
    AddEntry(file_, "LZapiszJako", EntryPlace(tops[3]), CommandId::SavePackageAs);
    AddEntry(file_, "LZamknij", EntryPlace(tops[4]), CommandId::QuitProgram);
    AddSeparator(file_, "LKreska", L::MenuPlikSeparatorTop);
}

void DropDownMenu::BuildHelpPanel()
{
    help_ = MakePanel("PMenuPomoc", "ImMenuPomoc", u"menupomoc");
    const auto& tops = L::MenuPomocEntryTops;
    AddEntry(help_, "LPomoc", EntryPlace(tops[0]), CommandId::OpenHelp);
    AddSeparator(help_, "Label2", L::MenuPomocSeparatorTops[0]);
    AddEntry(help_, "LStrona", EntryPlace(tops[1]), CommandId::OpenHomePage);
    AddEntry(help_, "LAbout", EntryPlace(tops[2]), CommandId::ShowAbout);
    AddSeparator(help_, "Label1", L::MenuPomocSeparatorTops[1]);
    // A heading: no hover, no click, and no hand cursor.
    new HotspotLabel(help_.widget, "LLangNapis", EntryPlace(L::MenuPomocHeadingTop), false);
    // The language in use is shown dimmed, but clicking it still applies it again.
    auto* polish = AddEntry(help_, "LPolski", LanguagePlace(L::MenuLanguageTops[0]), CommandId::UsePolish,
                            [this] { return PolishActive(); });
    auto* english = AddEntry(help_, "Langielski", LanguagePlace(L::MenuLanguageTops[1]), CommandId::UseEnglish,
                             [this] { return !PolishActive(); });
    // These two read the same in both languages; the caption table leaves them alone.
    polish->SetCaption("polski");
    english->SetCaption("english");
}

DropDownMenu::Panel DropDownMenu::MakePanel(const char* name, const char* pictureName, const char16_t* picture)
{
    Panel panel;
    panel.widget = new QWidget(this);
    panel.widget->setObjectName(name);
    panel.widget->setGeometry(ToQRect(L::MenuPanel));
    panel.picture = new ImageControl(panel.widget, pictureName, ToQRect(L::MenuPanel));
    panel.picture->SetPicture(LoadLayoutImage(picture));
    // Over the picture every entry rests; a click there only closes the drop-down.
    connect(panel.picture, &ImageControl::moved, this, [this] { Highlight(-1); });
    connect(panel.picture, &ImageControl::clicked, this, &DropDownMenu::HideDropDownMenu);
    return panel;
}

HotspotLabel* DropDownMenu::AddEntry(Panel& panel, const char* name, QRect place, CommandId command, std::function<bool()> dimmed)
{
    auto* label = new HotspotLabel(panel.widget, name, place);
    const int index = static_cast<int>(panel.entries.size());
    panel.entries.push_back({label, command, std::move(dimmed)});
    // Only the panel shown can be under the mouse, so the index is one of its entries.
    connect(label, &HotspotLabel::moved, this, [this, index] { Highlight(index); });
    const bool isFile = &panel == &file_;
    connect(label, &HotspotLabel::clicked, this,
            [this, index, isFile] { Choose((isFile ? file_ : help_).entries[static_cast<std::size_t>(index)]); });
    return label;
}

HotspotLabel* DropDownMenu::AddSeparator(Panel& panel, const char* name, int top)
{
    auto* separator =
        new HotspotLabel(panel.widget, name, {L::MenuEntryLeft, top, L::MenuEntryWidth, L::MenuSeparatorHeight}, false);
    separator->SetCaption(QString(20, QLatin1Char('_')));
    connect(separator, &HotspotLabel::clicked, this, &DropDownMenu::HideDropDownMenu);
    return separator;
}

void DropDownMenu::Highlight(int index)
{
    const bool valid = index >= 0 && index < static_cast<int>(shown_->entries.size());
    highlighted_ = valid && IsOffered(shown_->entries[static_cast<std::size_t>(index)]) ? index : -1;
    ColourEntries();
}

int DropDownMenu::NextAvailable(int step) const
{
    const int count = static_cast<int>(shown_->entries.size());
    // From no highlight, Down starts at the first entry and Up at the last.
    int index = highlighted_ >= 0 ? highlighted_ : (step > 0 ? count - 1 : 0);
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (IsOffered(shown_->entries[static_cast<std::size_t>(index)]))
            return index;
    }
    return -1;
}

void DropDownMenu::ColourEntries()
{
    for (std::size_t i = 0; i < shown_->entries.size(); ++i) {
        const Entry& entry = shown_->entries[i];
        const bool available = IsOffered(entry);
        const bool highlighted = available && static_cast<int>(i) == highlighted_;
        entry.label->SetTextColour(available ? HotspotLabel::CommandTextColour() : MenuDimmedColour());
        entry.label->SetBandColour(highlighted ? HighlightBandColour() : QColor());
    }
}

void DropDownMenu::ShowDropDownMenu(int kind)
{
    if (kind == FileMenu) {
        move(mainWindow_->pos() + FileMenuOffset);
        ShowPanel(file_, help_);
    } else if (kind == HelpMenu) {
        move(mainWindow_->pos() + HelpMenuOffset);
        ShowPanel(help_, file_);
    }
}

// Colours are worked out at every opening, so a package opened or a language switched since
// the last one shows at once.
void DropDownMenu::ShowPanel(Panel& shown, Panel& hidden)
{
    shown.widget->move(0, 0);
    hidden.widget->hide();
    shown.widget->show();
    shown_ = &shown;
    Highlight(-1);
    show();
}

bool DropDownMenu::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag only says where the key lies.
    const Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!isVisible() || modifiers.testAnyFlags(held))
        return false;
    switch (key) {
    case Qt::Key_Escape: HideDropDownMenu(); return true;
    case Qt::Key_Down: Highlight(NextAvailable(1)); return true;
    case Qt::Key_Up: Highlight(NextAvailable(-1)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (highlighted_ >= 0)
            Choose(shown_->entries[static_cast<std::size_t>(highlighted_)]);
        return true;
    default: return false;
    }
}

bool DropDownMenu::IsOffered(const Entry& entry) const
{
    return commands_.IsAvailable(entry.command) && !(entry.dimmed && entry.dimmed());
}

void DropDownMenu::Choose(const Entry& entry)
{
    if (commands_.IsAvailable(entry.command))
        Run(entry.command);
}

void DropDownMenu::HideDropDownMenu()
{
    if (isVisible())
        hide();
}

void DropDownMenu::Run(CommandId command)
{
    HideDropDownMenu();
    // Queued, so that the main window repaints where the drop-down was before a question or
    // a dialog of the command opens over it.
    QMetaObject::invokeMethod(
        this, [this, command] { commands_.Run(command); }, Qt::QueuedConnection);
}

bool DropDownMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mainWindow_ && isVisible()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::WindowStateChange: HideDropDownMenu(); break;
        case QEvent::WindowDeactivate:
            // A platform that activates the drop-down itself despite its flags must not
            // close it the moment it opens.
            if (QApplication::activeWindow() != this)
                HideDropDownMenu();
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The main window keeps the keyboard while the drop-down is open (its shortcuts still work). A
// platform that activates the drop-down anyway has the activation handed straight back.
void DropDownMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && mainWindow_->isVisible())
        mainWindow_->activateWindow();
}

bool DropDownMenu::PolishActive() const
{
    return UsesPolishTexts(language_);
}
