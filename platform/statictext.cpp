// SPDX-License-Identifier: MIT
#include "platform/statictext.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Presents the label to accessibility tools as a link whose press action runs Activate, so it
// raises the same Click as the mouse and keyboard.
class StaticTextAccessible : public QAccessibleWidget
{
public:
    explicit StaticTextAccessible(TStaticText *text) : QAccessibleWidget(text, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        // Read from the label at each request, so the name follows a changed text.
        if (t == QAccessible::Name)
            return static_cast<TStaticText *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            static_cast<TStaticText *>(widget())->Activate();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

// The match on the class name is what makes the unchecked cast valid. Qt also offers the names of
// base classes, so a subclass gets this interface too.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TStaticText"))
        return new StaticTextAccessible(static_cast<TStaticText *>(object));
    return nullptr;
}
} // namespace

TStaticText::TStaticText(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // Runs for the first label only; the factory then serves every later one.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
    setCursor(Qt::PointingHandCursor);
    // By default QLabel guesses the format, and would render a text that looks like markup as rich
    // text.
    setTextFormat(Qt::PlainText);
    // A stop of the tab chain, like a link; a click does not move the focus.
    setFocusPolicy(Qt::TabFocus);
}

// Mouse, keyboard and accessibility tools all end here, the one place that emits Click.
void TStaticText::Activate()
{
    Q_EMIT Click(this);
}

void TStaticText::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off and released elsewhere is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Activate();
    QLabel::mouseReleaseEvent(event);
}

void TStaticText::keyPressEvent(QKeyEvent *event)
{
    // A key held down clicks once: its repeats are swallowed without a click. Other keys go on to
    // the base class.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            Activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TStaticText::paintEvent(QPaintEvent *event)
{
    // The label is painted first so that the frame lies on top of it.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // In the text's own colour, which stands out from the window as the text does.
    constexpr int FrameWidth = 2;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), FrameWidth, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    // The pen straddles its path, so the path is inset by half the pen's width to keep the stroke
    // inside the widget. On a 100 by 20 label it runs from (1, 1) to (99, 19) and covers the
    // outermost 2 pixels.
    painter.drawRect(QRectF(rect()).adjusted(FrameWidth / 2.0, FrameWidth / 2.0, -FrameWidth / 2.0,
                                             -FrameWidth / 2.0));
}
