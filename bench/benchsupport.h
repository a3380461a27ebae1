// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Shows a top-level widget and returns once its window is exposed, so that repaint() paints.
inline bool ShowExposed(QWidget &window)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (waited.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    return true;
}

// Runs one step on the benchmark's manual clock; whatever surrounds it stays off the clock.
template <typename Step> double Timed(Step &&step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Accepts the next dialog on the first pass of its event loop, with no timer delay. The game's
// message is not modal in Qt's sense, so it is looked for among the windows.
class ModalAnswerer : public QObject
{
public:
    ModalAnswerer()
    {
        FTimer.setInterval(0);
        connect(&FTimer, &QTimer::timeout, this, [this] {
            if (QDialog *dialog = ShownDialog()) {
                FTimer.stop();
                ++Answered;
                dialog->accept();
            }
        });
    }
    // Arms the answer for a dialog that the caller is about to open.
    void Arm() { FTimer.start(); }
    int Answered = 0;

private:
    static QDialog *ShownDialog()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    QTimer FTimer;
};

// Delivers a left-button release at the widget's centre, the event that turns a card.
inline void SendRelease(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// What the event loop does between two inputs: delete what went and paint what changed.
inline void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
