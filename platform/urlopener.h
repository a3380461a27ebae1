// SPDX-License-Identifier: MIT
#pragma once

class QUrl;

namespace Platform {
// Hands the address to the desktop's default handler, usually the browser; the result is ignored.
void OpenUrl(const QUrl &url);
} // namespace Platform
