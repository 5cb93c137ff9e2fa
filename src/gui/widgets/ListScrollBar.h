#pragma once
// The vertical scroll bar of the board list: Min, Max and Position in rows of the list, so one
// position is one row of 160 pixels. It is drawn in the skin's colours, without arrow buttons,
// and the mouse wheel moves it by one position per wheel step.

#include <QScrollBar>

class QWheelEvent;

class ListScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ListScrollBar(QWidget* parent, const QString& objectName, QRect geometry);

    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }

    // Moves by one position per wheel step (a step is 120 units of angle); smaller deltas, as
    // touchpads send them, add up until they make a step.
    void ScrollByWheel(int angle);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    int wheelRemainder_ = 0;
};
