// SPDX-License-Identifier: MIT
#include "platform/spinedit.h"

#include <algorithm>
#include <QLineEdit>

namespace {
bool AllDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

TSpinEdit::TSpinEdit(QWidget *parent) : QSpinBox(parent)
{
    setLocale(QLocale::c());
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::CheckSetText);
}

void TSpinEdit::CheckSetText(const QString &text)
{
    // Typed text has passed the validator already; text set whole has not, and would stay on
    // view beside a value it does not show.
    QString input = text;
    int pos = lineEdit()->cursorPosition();
    if (validate(input, pos) == QValidator::Invalid)
        lineEdit()->setText(textFromValue(value()));
}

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
