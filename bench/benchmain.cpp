// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <QApplication>

namespace {
QtMessageHandler QtHandler = nullptr;

// The offscreen platform warns about size hints on every dialog; the rest gets through.
void DropSizeHintWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")))
        QtHandler(type, context, text);
}
} // namespace

// Widgets need an application object before the first benchmark builds a window.
int main(int argc, char **argv)
{
    // Offscreen unless the caller picked a platform: no window system to wait on or to share.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QtHandler = qInstallMessageHandler(DropSizeHintWarning);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
