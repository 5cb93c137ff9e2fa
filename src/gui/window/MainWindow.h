#pragma once
// The main window: a borderless 850 x 600 skinned window holding the board list and board
// editor views, the application state and the package in memory.

#include <QPoint>
#include <QWidget>
#include <filesystem>

#include "core/model/PackageStore.h"
#include "core/settings/RandomSource.h"
#include "gui/window/AppState.h"

class FileDialogSetup;
class HotspotLabel;
class ImageControl;
class QTimer;

inline constexpr const char* ApplicationTitle = "Brikko v - Edytor";

// The per-user folder the settings file lives below ($XDG_CONFIG_HOME or ~/.config).
std::filesystem::path DefaultConfigFolder();

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `configFolder` is where the settings file is read at start-up and written at exit.
    explicit MainWindow(std::filesystem::path configFolder = DefaultConfigFolder(), QWidget* parent = nullptr);
    // Writes the settings.
    ~MainWindow() override;

    AppState& state() { return state_; }
    const AppState& state() const { return state_; }
    PackageStore& store() { return store_; }
    const PackageStore& store() const { return store_; }
    bool isDragging() const { return dragging_; }

    // Ends the program without a question; the flags are cleared first.
    void QuitProgram();

    // Puts the texts of state().language on every window (a code other than "pl" or "ang"
    // changes nothing), then rewrites the package and board captions.
    void ApplyLanguage();
    // The package caption in both views and the editor's board caption, in the current language.
    void RefreshCaptions();

    // Shows the save indicator of the view on screen; both are hidden again 500 ms later.
    void ShowSaveIndicator();

    const FileDialogSetup& openDialogSetup() const { return *openDialog_; }
    const FileDialogSetup& saveDialogSetup() const { return *saveDialog_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildChrome();
    void BuildEnglishMenuTitles();
    void BuildViews();
    void FormShow();

    void StartDrag();
    void ContinueDrag();
    void EndDrag();
    void HideSaveIndicators();

    std::filesystem::path configFolder_;
    AppState state_;
    PackageStore store_;
    RandomSource random_;
    bool shownOnce_ = false;
    bool dragging_ = false;
    QPoint lastDragPoint_;

    // Children are owned by Qt's parent chain; each widget's objectName is its layout name.
    QWidget* backgroundPanel_ = nullptr;
    ImageControl* backgroundImage_ = nullptr;
    HotspotLabel* titleStrip_ = nullptr;
    HotspotLabel* helpMark_ = nullptr;
    HotspotLabel* minimiseMark_ = nullptr;
    HotspotLabel* closeMark_ = nullptr;
    HotspotLabel* fileMenuTitle_ = nullptr;
    HotspotLabel* helpMenuTitle_ = nullptr;
    QWidget* englishMenuPanel_ = nullptr;
    HotspotLabel* englishFileMenuTitle_ = nullptr;
    HotspotLabel* englishHelpMenuTitle_ = nullptr;
    QWidget* boardEditorPanel_ = nullptr;
    QWidget* boardListPanel_ = nullptr;
    FileDialogSetup* openDialog_ = nullptr;
    FileDialogSetup* saveDialog_ = nullptr;
    QTimer* saveIndicatorTimer_ = nullptr;
};
