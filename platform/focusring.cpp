// SPDX-License-Identifier: MIT
#include "platform/focusring.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace Platform {
namespace {
// Draws a focus ring on the parent of a control by filtering the events of both. A focus change of
// the control asks the parent to repaint the ring's area, and the parent's next paint event draws
// the ring if the control still has the focus. The control must already have a parent widget when
// RingFocus is called.
constexpr int RingWidth = 2;

class FocusRing : public QObject
{
public:
    FocusRing(QWidget *control, int margin) : QObject(control), FControl(control), FMargin(margin)
    {
        control->installEventFilter(this);
        control->parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWidget *parent = FControl->parentWidget();
        if (watched == FControl &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            parent->update(Ring());
        else if (watched == parent && event->type() == QEvent::Paint && FControl->hasFocus())
            Paint(parent);
        // Passing the event on lets the parent's own painting follow.
        return false;
    }

private:
    QRect Ring() const
    {
        return FControl->geometry().adjusted(-FMargin, -FMargin, FMargin, FMargin);
    }
    // On the parent's own pixels, before its own painting, which draws nothing there.
    void Paint(QWidget *parent) const
    {
        QPainter painter(parent);
        painter.setPen(QPen(FControl->palette().color(QPalette::Highlight), RingWidth,
                            Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The pen straddles its path, so the path is inset by half its width: a 26 px ring gets a
        // 24 px path, and the stroke stays inside the area that update() repaints.
        painter.drawRect(QRectF(Ring()).adjusted(RingWidth / 2.0, RingWidth / 2.0, -RingWidth / 2.0,
                                                 -RingWidth / 2.0));
    }

    QPointer<QWidget> FControl;
    int FMargin;
};
} // namespace

void RingFocus(QWidget *control, int margin)
{
    // Owned by the control, which deletes it.
    new FocusRing(control, margin);
}
} // namespace Platform
