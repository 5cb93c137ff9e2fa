#pragma once
// The right end of the board list's caption line: where the current board stands in the package
// ("12 / 100 000") and, while some boards break the colour rules, the rule mark and how many do.
// It is as wide as what it shows, so the package caption beside it gets the rest of the line.

#include <QString>
#include <QWidget>

class ListStatusCaption : public QWidget {
    Q_OBJECT
public:
    ListStatusCaption(QWidget* parent, const QString& objectName);

    // `ruleBreaking` empty: no board breaks the rules, and neither the mark nor a count shows.
    void SetTexts(const QString& position, const QString& ruleBreaking);
    QString Position() const { return position_; }
    QString RuleBreaking() const { return ruleBreaking_; }
    // The pixels the texts and the mark take in the widget's font.
    int ContentWidth() const;
    // Where the mark is drawn; empty while it is not.
    QRect MarkRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString position_;
    QString ruleBreaking_;
};
