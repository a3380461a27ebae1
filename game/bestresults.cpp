// SPDX-License-Identifier: MIT
#include "game/bestresults.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Far more than any game takes, and small enough to rule out a garbled number.
constexpr int MaxGuesses = 100000;

const QString BestGroup = QStringLiteral("Best/");

// Ten pairs matched on values only give "Best/Pairs-ValuesOnly-10". KindFromKey parses the part
// after the prefix, so the two must change together.
QString KindKey(const TGameKind &kind)
{
    return BestGroup +
           (kind.CardsPerSet == 2 ? QStringLiteral("Pairs") : QStringLiteral("Triplets")) +
           (kind.ValuesOnly ? QStringLiteral("-ValuesOnly-") : QStringLiteral("-ValuesAndSuits-")) +
           QString::number(kind.Sets);
}

std::optional<TGameKind> KindFromKey(const QString &name)
{
    // The number has no leading zero, so each kind has a single spelling: "5" matches, "05" and
    // "0" do not.
    static const QRegularExpression form(
        QStringLiteral("^(Pairs|Triplets)-(ValuesAndSuits|ValuesOnly)-([1-9][0-9]?)$"));
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    TGameKind kind;
    kind.CardsPerSet = match.captured(1) == QStringLiteral("Pairs") ? 2 : 3;
    kind.ValuesOnly = match.captured(2) == QStringLiteral("ValuesOnly");
    kind.Sets = match.captured(3).toInt();
    // The pattern lets through anything up to 99; the real limit depends on the set size.
    if (kind.Sets > TGameKind::MaxSets(kind.CardsPerSet))
        return std::nullopt;
    return kind;
}

QString MatchText(bool valuesOnly)
{
    return valuesOnly ? QStringLiteral("values only") : QStringLiteral("values and suits");
}
} // namespace

QString TGameKind::Description() const
{
    const QString sets = CardsPerSet == 2
                             ? (Sets == 1 ? QStringLiteral("pair") : QStringLiteral("pairs"))
                             : (Sets == 1 ? QStringLiteral("triplet") : QStringLiteral("triplets"));
    // The second call fills the two markers still left, giving for example "3 pairs, values only".
    return QStringLiteral("%1 %2, %3").arg(Sets).arg(sets, MatchText(ValuesOnly));
}

bool TBestResults::Offer(const TGameKind &kind, const TBestResult &result)
{
    const auto it = FResults.find(kind);
    // A tie keeps the stored result and its date: against a best of 12, another 12 is refused and
    // 11 replaces it.
    if (it != FResults.end() && it->second.Guesses <= result.Guesses)
        return false;
    FResults[kind] = result;
    return true;
}

// All or nothing: one malformed entry under the prefix rejects the whole map, while keys outside
// the prefix are ignored. A map with no entries under it gives an empty set of results, not
// nullopt.
std::optional<TBestResults> TBestResults::FromStored(const QVariantMap &values)
{
    // A result arrives as two separate entries, so the halves are gathered by kind first and
    // checked together afterwards.
    std::map<TGameKind, std::pair<QVariant, QVariant>> found;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!it.key().startsWith(BestGroup))
            continue;
        // "Best/Pairs-ValuesOnly-10/Guesses" splits into "Pairs-ValuesOnly-10" and "Guesses". Any
        // other number of parts yields no kind, so parts[1] exists wherever it is read below.
        const QStringList parts = it.key().mid(BestGroup.size()).split(u'/');
        const std::optional<TGameKind> kind =
            parts.size() == 2 ? KindFromKey(parts[0]) : std::nullopt;
        if (!kind)
            return std::nullopt;
        if (parts[1] == QStringLiteral("Guesses"))
            found[*kind].first = it.value();
        else if (parts[1] == QStringLiteral("Date"))
            found[*kind].second = it.value();
        else
            return std::nullopt;
    }
    TBestResults best;
    for (const auto &[kind, stored] : found) {
        bool number = false;
        // Read through text, so a number stored as an integer or as a string is accepted alike. A
        // half that was never found is an invalid QVariant, whose empty text fails the number or
        // the date check.
        const int guesses = stored.first.toString().toInt(&number);
        const QDate date = QDate::fromString(stored.second.toString(), Qt::ISODate);
        // A game takes at least one guess per set.
        if (!number || guesses < kind.Sets || guesses > MaxGuesses || !date.isValid())
            return std::nullopt;
        best.FResults[kind] = {guesses, date};
    }
    return best;
}

// Gives the two entries of one result in the form FromStored reads back. The date is written in
// ISO form, independent of the user's locale.
QVariantMap TBestResults::Stored(const TGameKind &kind, const TBestResult &result)
{
    const QString key = KindKey(kind);
    return {{key + QStringLiteral("/Guesses"), result.Guesses},
            {key + QStringLiteral("/Date"), result.Date.toString(Qt::ISODate)}};
}

// The dialog is returned without being shown and deletes itself when closed, so the caller must
// not delete it again or use the pointer after that.
QDialog *TBestResults::MakeDialog(const QString &note, QWidget *parent) const
{
    auto *dialog = new QDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Best results"));
    auto *layout = new QVBoxLayout(dialog);
    auto *label = new QLabel(note, dialog);
    label->setWordWrap(true);
    layout->addWidget(label);

    auto *table = new QTableWidget(static_cast<int>(FResults.size()), 5, dialog);
    table->setObjectName(QStringLiteral("BestResultsTable"));
    table->setAccessibleName(QStringLiteral("Best results"));
    table->setHorizontalHeaderLabels({QStringLiteral("Cards per set"), QStringLiteral("Match type"),
                                      QStringLiteral("Number of sets"),
                                      QStringLiteral("Fewest guesses"), QStringLiteral("Date")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table for the Close button instead of stepping through the cells.
    table->setTabKeyNavigation(false);
    int row = 0;
    // Rows follow the map's ordering of kinds, and the cells must stay in the order of the header
    // labels above.
    for (const auto &[kind, result] : FResults) {
        const QString cells[] = {
            kind.CardsPerSet == 2 ? QStringLiteral("Pairs") : QStringLiteral("Triplets"),
            kind.ValuesOnly ? QStringLiteral("Values only") : QStringLiteral("Values and suits"),
            QString::number(kind.Sets), QString::number(result.Guesses),
            QLocale().toString(result.Date, QLocale::ShortFormat)};
        for (int column = 0; column < 5; ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    table->resizeColumnsToContents();
    // Measured after the columns are fitted, since the header's length is the sum of their widths.
    table->setMinimumWidth(table->horizontalHeader()->length() + 4);
    layout->addWidget(table);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button has the reject role, so it is rejected, not accepted, that fires. With
    // WA_DeleteOnClose set, reject also deletes the dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}
