// SPDX-License-Identifier: MIT
#pragma once

class QDialog;
class QString;
class QWidget;
class TBestResults;

// A dialog with the best results as a table, rows by kind, and a note above it saying what is
// shown. It deletes itself once closed.
QDialog *MakeBestResultsDialog(const TBestResults &best, const QString &note, QWidget *parent);
// What a screen reader says as the dialog opens: its title, how many rows, the note and the
// column headers, which it does not read with the first row.
QString BestResultsSummary(const TBestResults &best, const QString &note);
