// SPDX-License-Identifier: MIT
#include "platform/statictext.h"

#include <QMouseEvent>

TStaticText::TStaticText(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void TStaticText::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off and released elsewhere is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click(this);
    QLabel::mouseReleaseEvent(event);
}
