#pragma once
// The main window: a borderless 850 x 600 skinned window holding the board list
// and board editor views, the application state and the package in memory.

#include <QPoint>
#include <QWidget>

#include "gui/window/AppState.h"
#include "core/model/PackageStore.h"

class HotspotLabel;
class ImageControl;
class QTimer;

inline constexpr const char* ApplicationTitle = "Brikko v - Edytor";

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return state_; }
    const AppState& state() const { return state_; }
    PackageStore& store() { return store_; }
    const PackageStore& store() const { return store_; }
    bool isDragging() const { return dragging_; }

    // Ends the program without a question; the flags are cleared first.
    void QuitProgram();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildChrome();
    void BuildViews();
    void FormShow();

    void StartDrag();
    void ContinueDrag();
    void EndDrag();
    void SaveIndicatorTimerElapsed();

    AppState state_;
    PackageStore store_;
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
    QWidget* boardEditorPanel_ = nullptr;
    QWidget* boardListPanel_ = nullptr;
    QTimer* saveIndicatorTimer_ = nullptr;
};
