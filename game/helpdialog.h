// SPDX-License-Identifier: MIT
#pragma once

class QDialog;
class QWidget;

// The help: the rules in full and the keys, a paragraph each, in a read-only text that a screen
// reader reads paragraph by paragraph; Escape closes it. It deletes itself once closed.
QDialog *MakeHelpDialog(QWidget *parent);
// The version, the licence and the home page. It deletes itself once closed.
QDialog *MakeAboutBox(QWidget *parent);
