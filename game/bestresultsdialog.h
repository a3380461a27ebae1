// SPDX-License-Identifier: MIT
#pragma once

class QDialog;
class QString;
class QWidget;
class TBestResults;

// A dialog with the best results as a table, rows by kind, and a note above it saying what is
// shown. It deletes itself once closed.
QDialog *MakeBestResultsDialog(const TBestResults &best, const QString &note, QWidget *parent);
