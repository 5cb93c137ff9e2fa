#include "gui/dialogs/DropDownMenu.h"

#include <QApplication>
#include <QEvent>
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
    const auto always = [] { return true; };
    const auto whilePackageShown = [this] { return commands_.IsAvailable(CommandId::SavePackage); };
    const auto& tops = L::MenuPlikEntryTops;
    auto* newPackage = AddEntry(file_, "LNowyZestaw", EntryPlace(tops[0]), always);
    auto* openPackage = AddEntry(file_, "LOpenZestaw", EntryPlace(tops[1]), always);
    auto* savePackage = AddEntry(file_, "LZapiszZestaw", EntryPlace(tops[2]), whilePackageShown);
    auto* saveAs = AddEntry(file_, "LZapiszJako", EntryPlace(tops[3]), whilePackageShown);
    auto* quit = AddEntry(file_, "LZamknij", EntryPlace(tops[4]), always);
    AddSeparator(file_, "LKreska", L::MenuPlikSeparatorTop);

    connect(newPackage, &HotspotLabel::clicked, this, [this] { Run(CommandId::NewPackage); });
    connect(openPackage, &HotspotLabel::clicked, this, [this] { Run(CommandId::OpenPackage); });
    // Without a package there is nothing to save: the click is ignored and the drop-down stays.
    for (auto [entry, command] : {std::pair{savePackage, CommandId::SavePackage}, std::pair{saveAs, CommandId::SavePackageAs}})
        connect(entry, &HotspotLabel::clicked, this, [this, command] {
            if (commands_.IsAvailable(command))
                Run(command);
        });
    connect(quit, &HotspotLabel::clicked, this, [this] { Run(CommandId::QuitProgram); });
}

void DropDownMenu::BuildHelpPanel()
{
    help_ = MakePanel("PMenuPomoc", "ImMenuPomoc", u"menupomoc");
    const auto always = [] { return true; };
    const auto& tops = L::MenuPomocEntryTops;
    auto* openHelp = AddEntry(help_, "LPomoc", EntryPlace(tops[0]), always);
    AddSeparator(help_, "Label2", L::MenuPomocSeparatorTops[0]);
    auto* homePage = AddEntry(help_, "LStrona", EntryPlace(tops[1]), always);
    auto* about = AddEntry(help_, "LAbout", EntryPlace(tops[2]), always);
    AddSeparator(help_, "Label1", L::MenuPomocSeparatorTops[1]);
    // A heading: no hover, no click, and no hand cursor.
    new HotspotLabel(help_.widget, "LLangNapis", EntryPlace(L::MenuPomocHeadingTop), false);
    // The language in use is shown dimmed, but clicking it still applies it again.
    auto* polish = AddEntry(help_, "LPolski", LanguagePlace(L::MenuLanguageTops[0]), [this] { return !PolishActive(); });
    auto* english = AddEntry(help_, "Langielski", LanguagePlace(L::MenuLanguageTops[1]), [this] { return PolishActive(); });
    // These two read the same in both languages; the caption table leaves them alone.
    polish->SetCaption("polski");
    english->SetCaption("english");

    const std::pair<HotspotLabel*, CommandId> entries[] = {
        {openHelp, CommandId::OpenHelp}, {homePage, CommandId::OpenHomePage}, {about, CommandId::ShowAbout},
        {polish, CommandId::UsePolish},  {english, CommandId::UseEnglish},
    };
    for (auto [entry, command] : entries)
        connect(entry, &HotspotLabel::clicked, this, [this, command = command] { Run(command); });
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
    connect(panel.picture, &ImageControl::moved, this,
            [this, widget = panel.widget] { ColourEntries(widget == file_.widget ? file_ : help_, nullptr); });
    connect(panel.picture, &ImageControl::clicked, this, &DropDownMenu::HideDropDownMenu);
    return panel;
}

HotspotLabel* DropDownMenu::AddEntry(Panel& panel, const char* name, QRect place, std::function<bool()> available)
{
    auto* label = new HotspotLabel(panel.widget, name, place);
    panel.entries.push_back({label, std::move(available)});
    const bool isFile = &panel == &file_;
    connect(label, &HotspotLabel::moved, this, [this, label, isFile] { ColourEntries(isFile ? file_ : help_, label); });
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

void DropDownMenu::ColourEntries(Panel& panel, const HotspotLabel* hovered)
{
    for (const Entry& entry : panel.entries) {
        const bool available = entry.available();
        const QColor colour = !available ? MenuDimmedColour()
            : entry.label == hovered     ? HotspotLabel::CommandHoverColour()
                                         : HotspotLabel::CommandTextColour();
        entry.label->SetTextColour(colour);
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
    ColourEntries(shown, nullptr);
    show();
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
