// SPDX-License-Identifier: MIT
#include "platform/fonts.h"

#include <algorithm>
#include <QFont>
#include <QFontDatabase>
#include <qpa/qplatformfontdatabase.h>

namespace Platform {
void AliasMissingFamily(const QString &family, const QStringList &twins)
{
    if (QFontDatabase::hasFamily(family))
        return;
    // An installed twin registered as the family's alias matches at once.
    const auto twin = std::find_if(twins.begin(), twins.end(), &QFontDatabase::hasFamily);
    if (twin != twins.end())
        QPlatformFontDatabase::registerAliasToFontFamily(*twin, family);
    else
        QFont::insertSubstitutions(family, twins);
}
} // namespace Platform
