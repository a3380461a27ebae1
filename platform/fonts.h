// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace Platform {
// Lets a font family the system may lack stand for the first installed of its metric twins,
// resolved once here rather than by a fallback search at every lookup.
void AliasMissingFamily(const QString &family, const QStringList &twins);
} // namespace Platform
