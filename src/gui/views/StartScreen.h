#pragma once
// What the main window shows while no package is open: a picture in the interface language
// over the view area, whose three buttons (named as the menu names their commands) start a new
// package, open one or open the help. Only the window decides when it shows; it never shows
// behind a dialog opened over an open package.
//
// Below the buttons it lists the packages last opened or saved, newest first: each package's
// name, its file, its folder and when it was last opened or saved. While there are any, the
// picture moves up and its card reaches down to hold them. A click on an entry, or Enter on
// the entry that Up and Down (or the mouse) have highlighted, chooses it; a file that is gone
// is drawn dimmed but may still be chosen, so that the window can say so and drop it.

#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <vector>

#include "core/settings/RecentPackages.h"
#include "core/text/Texts.h"

class HotspotLabel;
class ImageControl;
class QPainter;

class StartScreen : public QWidget {
    Q_OBJECT
public:
    // `language` is read at every RefreshLanguage().
    StartScreen(QWidget* parent, const LanguageCode& language);

    // Shows the picture of the language now set, and the entries' dates in its form.
    void RefreshLanguage();

    // The packages to list, newest first; beyond MaxRecentPackages they are left out. Whether
    // each file is there is looked up now and again whenever the screen shows.
    void ShowRecent(const std::vector<RecentEntry>& entries);

    // What an entry shows: its texts as drawn (before shortening) and whether it is dimmed.
    struct RecentRow {
        std::filesystem::path path;
        QString name;
        QString file;
        QString folder;
        QString date;
        bool missing = false;
    };
    const std::vector<RecentRow>& RecentRows() const { return rows_; }
    // The entry highlighted by the mouse or the arrows, -1 for none.
    int HighlightedRecent() const { return highlighted_; }

signals:
    void newPackageClicked();
    void openPackageClicked();
    void helpClicked();
    // A press on the picture outside the buttons and the entries.
    void skinPressed();
    // An entry clicked, or Enter on the highlighted one: the path as the list holds it.
    void recentPackageChosen(const std::filesystem::path& path);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Up and Down move the highlight over the entries, round at the ends, Enter chooses it;
    // every other key, and these with a modifier, do nothing here (their commands have run).
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class RecentPanel;

    // The rows' texts anew from the entries, the language and the files now there.
    void ComposeRows();
    // The picture, the buttons and the panel where the entries need them, and one hotspot
    // for each entry.
    void LayOut();
    void Highlight(int index);
    void Choose(int index);
    void PaintRecent(QPainter& painter) const;

    const LanguageCode& language_;
    ImageControl* picture_ = nullptr;
    std::array<HotspotLabel*, 3> buttons_{};
    QWidget* recentPanel_ = nullptr;
    std::vector<HotspotLabel*> recentLabels_;
    std::vector<RecentEntry> entries_;
    std::vector<RecentRow> rows_;
    int highlighted_ = -1;
};
