// SPDX-License-Identifier: MIT
#pragma once

#include <QSpinBox>

// A spin box that takes any typed number: one above the maximum becomes the maximum at once,
// and an empty entry or one below the minimum counts as the minimum. Letters are refused, and
// so is text set whole (by an accessibility tool) that typing could not have given. Numbers are
// written and read with Latin digits, as the game's other texts are, whatever the locale.
class TSpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget *parent = nullptr);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;

private:
    void CheckSetText(const QString &text);
};
