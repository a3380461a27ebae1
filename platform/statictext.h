// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A one-line label that reports a left click, like a link.
class TStaticText : public QLabel
{
    Q_OBJECT
public:
    TStaticText(const QString &text, QWidget *parent);

Q_SIGNALS:
    void Click(TStaticText *sender);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
