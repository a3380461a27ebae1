// SPDX-License-Identifier: MIT
#include "platform/pause.h"

#include <QEventLoop>
#include <QTimer>

namespace Platform {
namespace {
void RealPause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

PauseFunction &Current()
{
    static PauseFunction pause = RealPause;
    return pause;
}
} // namespace

void Pause(int milliseconds)
{
    Current()(milliseconds);
}

PauseFunction SetPauseFunction(PauseFunction pause)
{
    PauseFunction previous = std::move(Current());
    Current() = pause ? std::move(pause) : PauseFunction{RealPause};
    return previous;
}
} // namespace Platform
