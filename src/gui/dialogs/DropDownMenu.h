#pragma once
// The File and Help drop-downs under the main window's menu titles: a small borderless window
// that shows one of two panels of text entries over a picture. It never takes the focus from
// the main window, and it closes whenever the main window moves, is minimised or loses the
// focus, so it is never left floating away from the title it belongs to.
//
// The entry under the mouse, or the one Up and Down have moved to, lies on a light band in its
// usual colour, so it never looks like an unavailable entry, which is drawn light grey and does
// not react to the mouse or the keys. The entries' captions are set by ApplyLanguage through
// their object names, the design-time ones included, once the drop-down is made.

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
    static QColor HighlightBandColour() { return QColor(255, 224, 178); }

    // `mainWindow` places the drop-down and closes it when it moves; `commands` tells which
    // entries are available and runs them; `language` dims the language in use. The drop-down
    // is a window of its own, not a child of the main window.
    DropDownMenu(QWidget* mainWindow, const LanguageCode& language, CommandRunner& commands);
    ~DropDownMenu() override;

    // Opens (or switches to) the File drop-down for FileMenu, the Help drop-down for HelpMenu;
    // any other kind does nothing.
    void ShowDropDownMenu(int kind);
    void HideDropDownMenu();

    // A key pressed in the main window, which keeps the keyboard while the drop-down is open:
    // Escape closes it, Up and Down move the highlight over the available entries, round at
    // the ends, and Enter runs the highlighted entry. True when the key was the drop-down's;
    // every key is left to the main window while it is closed.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Entry {
        HotspotLabel* label;
        CommandId command;
        // Drawn dimmed although its command may run: the language in use.
        std::function<bool()> dimmed;
    };
    struct Panel {
        QWidget* widget = nullptr;
        ImageControl* picture = nullptr;
        std::vector<Entry> entries;
    };

    void BuildFilePanel();
    void BuildHelpPanel();
    Panel MakePanel(const char* name, const char* pictureName, const char16_t* picture);
    HotspotLabel* AddEntry(Panel& panel, const char* name, QRect place, CommandId command,
                           std::function<bool()> dimmed = nullptr);
    // Drawn as one that may be chosen: its command is available and it is not dimmed.
    bool IsOffered(const Entry& entry) const;
    HotspotLabel* AddSeparator(Panel& panel, const char* name, int top);

    // The entry at `index` of the shown panel highlighted if it is available, or none (-1).
    void Highlight(int index);
    // The next available entry of the shown panel from the highlight in `step`'s direction.
    int NextAvailable(int step) const;
    // Every entry of the shown panel at rest, dimmed or highlighted.
    void ColourEntries();
    void ShowPanel(Panel& shown, Panel& hidden);
    // A click on an entry, or Enter on the highlighted one: its command runs when it is
    // available; otherwise the drop-down stays open.
    void Choose(const Entry& entry);
    // Closes the drop-down and runs the command once the main window has repainted.
    void Run(CommandId command);

    bool PolishActive() const;

    QWidget* mainWindow_;
    const LanguageCode& language_;
    CommandRunner& commands_;
    Panel file_;
    Panel help_;
    Panel* shown_ = &file_;
    int highlighted_ = -1;
};
