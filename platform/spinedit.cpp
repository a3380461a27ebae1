// SPDX-License-Identifier: MIT
#include "platform/spinedit.h"

#include <algorithm>

namespace {
bool AllDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

QValidator::State TSpinEdit::validate(QString &input, int &pos) const
{
    const QString text = input.trimmed();
    if (!AllDigits(text))
        return QValidator::Invalid;
    bool fits = false;
    const int number = text.toInt(&fits);
    if (!text.isEmpty() && (!fits || number > maximum())) {
        input = QString::number(maximum());
        pos = static_cast<int>(input.size());
    }
    return QValidator::Acceptable;
}

int TSpinEdit::valueFromText(const QString &text) const
{
    bool fits = false;
    const int number = text.trimmed().toInt(&fits);
    if (!fits)
        return text.trimmed().isEmpty() ? minimum() : maximum();
    return std::clamp(number, minimum(), maximum());
}
