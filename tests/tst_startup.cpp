// SPDX-License-Identifier: MIT
// The window system chosen from the session's variables, before Qt makes its own choice.
#include "platform/startup.h"

#include <QTest>

// Turns five session variables into the window system list the game would ask Qt for. The data
// function names one situation per row with its five inputs and the expected list, and the test
// passes them to Platform::PreferredWindowSystem and compares the answer. An empty expected value
// means that no preference is stated.
class TstStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowSystemFollowsTheSession_data();
    void windowSystemFollowsTheSession();
};

void TstStartup::windowSystemFollowsTheSession_data()
{
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("chosen");
    // Qt tries the plugins of a semicolon-separated list from left to right, so Wayland remains as
    // the fallback when xcb cannot start.
    const QByteArray xcb = "xcb;wayland";
    QTest::newRow("GNOME on Wayland")
        << QByteArray() << QByteArray("wayland") << QByteArray("GNOME") << QByteArray("gnome")
        << QByteArray(":0") << xcb;
    QTest::newRow("Ubuntu's GNOME")
        << QByteArray() << QByteArray("wayland") << QByteArray("ubuntu:GNOME")
        << QByteArray("ubuntu") << QByteArray(":0") << xcb;
    QTest::newRow("GNOME Classic, named by its session only")
        << QByteArray() << QByteArray("wayland") << QByteArray() << QByteArray("gnome-classic")
        << QByteArray(":1") << xcb;
    QTest::newRow("the player asked for Wayland")
        << QByteArray("wayland") << QByteArray("wayland") << QByteArray("GNOME")
        << QByteArray("gnome") << QByteArray(":0") << QByteArray();
    // Same as the first row except for the empty display, which alone changes the answer to no
    // preference.
    QTest::newRow("no Xwayland") << QByteArray() << QByteArray("wayland") << QByteArray("GNOME")
                                 << QByteArray("gnome") << QByteArray() << QByteArray();
    QTest::newRow("KDE on Wayland")
        << QByteArray() << QByteArray("wayland") << QByteArray("KDE") << QByteArray("plasmawayland")
        << QByteArray(":0") << QByteArray();
    // "ubuntu:GNOME" counts and "NotGNOME" does not, so the name has to match a whole entry
    // between colons and not a part of one.
    QTest::newRow("a desktop that only contains the word")
        << QByteArray() << QByteArray("wayland") << QByteArray("NotGNOME") << QByteArray()
        << QByteArray(":0") << QByteArray();
    QTest::newRow("GNOME on X11") << QByteArray() << QByteArray("x11") << QByteArray("GNOME")
                                  << QByteArray("gnome") << QByteArray(":0") << QByteArray();
}

void TstStartup::windowSystemFollowsTheSession()
{
    QFETCH(QByteArray, forced);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, chosen);
    // The order inside the braces matters: all five are byte arrays, so two swapped ones would
    // still compile.
    QCOMPARE(Platform::PreferredWindowSystem({forced, type, current, session, display}), chosen);
}

QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
