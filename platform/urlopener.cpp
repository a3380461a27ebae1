// SPDX-License-Identifier: MIT
#include "platform/urlopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {
void OpenUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}
} // namespace Platform
