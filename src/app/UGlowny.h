#pragma once
// TFGlowny, the main window: a borderless 850 x 600 skinned window holding the board list
// and board editor views, the application state and the package in memory.

#include <QPoint>
#include <QWidget>

#include "app/AppState.h"
#include "model/PackageStore.h"

class HotspotLabel;
class ImageControl;
class QTimer;

inline constexpr const char* ApplicationTitle = "Brikko v - Edytor";

class TFGlowny : public QWidget {
    Q_OBJECT
public:
    explicit TFGlowny(QWidget* parent = nullptr);
    ~TFGlowny() override;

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

    void LListwaMouseDown();
    void LListwaMouseMove();
    void LListwaMouseUp();
    void LMinimeClick();
    void LCloseClick();
    void TTimerTimer();

    AppState state_;
    PackageStore store_;
    bool shownOnce_ = false;
    bool dragging_ = false;
    QPoint lastDragPoint_;

    // Children are owned by Qt's parent chain.
    QWidget* PTlo = nullptr;
    ImageControl* ImTlo = nullptr;
    HotspotLabel* LListwa = nullptr;
    HotspotLabel* LHelp = nullptr;
    HotspotLabel* LMinime = nullptr;
    HotspotLabel* LClose = nullptr;
    HotspotLabel* LMenuPlik = nullptr;
    HotspotLabel* LMenuPomoc = nullptr;
    QWidget* PEdycjaBrikka = nullptr;
    QWidget* PWyborBrikka = nullptr;
    QTimer* TTimer = nullptr;
};
