#pragma once
// The File and Help drop-downs under the main window's menu titles: a small borderless window
// that shows one of two panels of text entries over a picture. It never takes the focus from
// the main window, and it closes whenever the main window moves, is minimised or loses the
// focus, so it is never left floating away from the title it belongs to.
//
// Entries grey under the mouse; an entry that is unavailable is drawn light grey and does not
// react to the mouse. The entries' captions are set by ApplyLanguage through their object names,
// the design-time ones included, once the drop-down is made.

#include <QColor>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/text/Texts.h"
#include "gui/commands/CommandId.h"

class HotspotLabel;
class ImageControl;

class DropDownMenu : public QWidget {
    Q_OBJECT
public:
    static constexpr int FileMenu = 1;
    static constexpr int HelpMenu = 2;
    static QColor MenuDimmedColour() { return QColor(210, 210, 210); }

    // `mainWindow` places the drop-down and closes it when it moves; `commands` tells which
    // entries are available and runs them; `language` dims the language in use. The drop-down
    // is a window of its own, not a child of the main window.
    DropDownMenu(QWidget* mainWindow, const LanguageCode& language, CommandRunner& commands);
    ~DropDownMenu() override;

    // Opens (or switches to) the File drop-down for FileMenu, the Help drop-down for HelpMenu;
    // any other kind does nothing.
    void ShowDropDownMenu(int kind);
    void HideDropDownMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Entry {
        HotspotLabel* label;
        std::function<bool()> available;
    };
    struct Panel {
        QWidget* widget = nullptr;
        ImageControl* picture = nullptr;
        std::vector<Entry> entries;
    };

    void BuildFilePanel();
    void BuildHelpPanel();
    Panel MakePanel(const char* name, const char* pictureName, const char16_t* picture);
    HotspotLabel* AddEntry(Panel& panel, const char* name, QRect place, std::function<bool()> available);
    HotspotLabel* AddSeparator(Panel& panel, const char* name, int top);

    // Every entry of the panel at rest, except `hovered`, which greys if it is available.
    void ColourEntries(Panel& panel, const HotspotLabel* hovered);
    void ShowPanel(Panel& shown, Panel& hidden);
    // Closes the drop-down and runs the command once the main window has repainted.
    void Run(CommandId command);

    bool PolishActive() const;

    QWidget* mainWindow_;
    const LanguageCode& language_;
    CommandRunner& commands_;
    Panel file_;
    Panel help_;
};
