// SPDX-License-Identifier: MIT
#include "game/bestresultsdialog.h"

#include "rules/bestresults.h"
#include "rules/gametexts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Puts the kept best results into words twice, as a table in a dialog and as one spoken sentence.
// Both functions take their column titles from this list, so the sentence names the columns just
// as the table shows them. The dialog fills its cells by position in the list, so a title added,
// dropped or moved here needs the same change to the cells.
QStringList Headers()
{
    return {GameTexts::CardsPerSetTitle(), GameTexts::MatchTypeTitle(),
            QCoreApplication::translate("BestResultsDialog", "Number of sets"),
            QCoreApplication::translate("BestResultsDialog", "Fewest guesses"),
            QCoreApplication::translate("BestResultsDialog", "Date")};
}
} // namespace

QString BestResultsSummary(const TBestResults &best, const QString &note)
{
    const auto rows = best.Results().size();
    const int count = static_cast<int>(rows);
    // One row has its own text because, with no translation loaded, %n only puts in the number and
    // would give "1 rows". No results takes the other branch and gives "0 rows".
    const QString summary =
        count == 1
            ? QCoreApplication::translate("BestResultsDialog",
                                          "Best results, 1 row. %1 Columns: %2")
            : QCoreApplication::translate("BestResultsDialog",
                                          "Best results, %n rows. %1 Columns: %2", nullptr, count);
    // Both arguments go in at one pass, so a "%2" inside the note stays as it is.
    return summary.arg(note, Headers().join(QStringLiteral(", ")));
}

QDialog *MakeBestResultsDialog(const TBestResults &best, const QString &note, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setWindowTitle(QCoreApplication::translate("BestResultsDialog", "Best results"));
    auto *layout = new QVBoxLayout(dialog);
    auto *label = new QLabel(note, dialog);
    label->setWordWrap(true);
    layout->addWidget(label);

    const QStringList headers = Headers();
    // The row count is set before the loop, since an item set beyond it would not be shown. With
    // no results the table has its headers alone.
    auto *table = new QTableWidget(static_cast<int>(best.Results().size()),
                                   static_cast<int>(headers.size()), dialog);
    table->setObjectName(QStringLiteral("BestResultsTable"));
    table->setAccessibleName(QCoreApplication::translate("BestResultsDialog", "Best results"));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table for the Close button instead of going from cell to cell.
    table->setTabKeyNavigation(false);
    int row = 0;
    // Rows come in the map's key order, not by date or guesses.
    for (const auto &[kind, result] : best.Results()) {
        const QStringList cells = {GameTexts::CardsPerSetName(kind.CardsPerSet),
                                   GameTexts::MatchTypeName(kind.MatchType),
                                   QString::number(kind.Sets), QString::number(result.Guesses),
                                   QLocale().toString(result.Date, QLocale::ShortFormat)};
        for (int column = 0; column < cells.size(); ++column) {
            // The table owns the item once it is set. For 10 sets the third cell shows "10" and
            // reads as "Number of sets 10".
            auto *item = new QTableWidgetItem(cells[column]);
            // A reader says a row's cells without their headers as it enters the row.
            item->setData(Qt::AccessibleTextRole,
                          QCoreApplication::translate("BestResultsDialog", "%1 %2",
                                                      "a column's header, then its cell")
                              .arg(headers[column], cells[column]));
            table->setItem(row, column, item);
        }
        ++row;
    }
    table->resizeColumnsToContents();
    // Must follow the resizing, as the header's length is the sum of the column widths: five
    // columns of 80 give 404.
    table->setMinimumWidth(table->horizontalHeader()->length() + 4);
    layout->addWidget(table);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // Close has the reject role, so it emits rejected and never accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}
