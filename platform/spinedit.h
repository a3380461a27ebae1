// SPDX-License-Identifier: MIT
#pragma once

#include <QSpinBox>

// A spin box that takes any typed number: one above the maximum becomes the maximum at once,
// and an empty entry or one below the minimum counts as the minimum. Letters are refused.
class TSpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
};
