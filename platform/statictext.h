// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A one-line label that reports a left click, like a link. It takes the focus from Tab, shows
// it with a frame, and Enter or Space on it clicks; a screen reader has it as a link.
class TStaticText : public QLabel
{
    Q_OBJECT
public:
    TStaticText(const QString &text, QWidget *parent);

    // Does what a left click does; for the keyboard and screen readers.
    void Activate();

Q_SIGNALS:
    void Click(TStaticText *sender);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
