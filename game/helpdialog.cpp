// SPDX-License-Identifier: MIT
#include "game/helpdialog.h"

#include "buildsettings.h"
#include "rules/gametexts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

// Builds the help and about windows and hands them back unshown, so the caller decides how to show
// them. Each belongs to its parent and deletes itself on closing, so a caller that keeps a pointer
// needs one that clears itself, such as QPointer.
QDialog *MakeHelpDialog(QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("HelpDialog"));
    dialog->setWindowTitle(QCoreApplication::translate("HelpDialog", "Matchora help"));
    auto *layout = new QVBoxLayout(dialog);
    auto *text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("HelpText"));
    text->setAccessibleName(QCoreApplication::translate("HelpDialog", "Help"));
    QString html;
    // Escaping keeps characters such as < and & in the texts as they are written; only the
    // paragraph tags are markup.
    for (const QString &paragraph : GameTexts::HelpParagraphs())
        html += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
    text->setHtml(html);
    // A caret that the arrows move, so that a reader can go paragraph by paragraph.
    text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text->setMinimumSize(520, 420);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // A Close button has the reject role, so its click arrives as rejected.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // With the focus on the text, the arrows move the caret at once.
    text->setFocus();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

QDialog *MakeAboutBox(QWidget *parent)
{
    const QString home = QString::fromUtf8(BuildSettings::HomeUrl);
    // Passing both strings to one arg call fills %1 and %2 together, so a percent mark within the
    // version is not taken for a placeholder.
    auto *box = new QMessageBox(
        QMessageBox::NoIcon, QCoreApplication::translate("HelpDialog", "About Matchora"),
        QCoreApplication::translate(
            "HelpDialog",
            "Matchora %1\nA memory card game.\nFree software under the MIT licence.\n%2")
            .arg(QString::fromUtf8(BuildSettings::Version), home),
        QMessageBox::Close, parent);
    box->setObjectName(QStringLiteral("AboutBox"));
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setFont(parent->font());
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}
