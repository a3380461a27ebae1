// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

namespace Platform {
// Has the screen reader, if one listens, speak a short text for the window at once, as a
// notification; nothing shows on the screen.
void Announce(QWidget *window, const QString &text);

// The text announced last for the window, or none.
QString LastAnnouncement(const QWidget *window);
} // namespace Platform
