// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTranslator>

// A translator that puts every text it is asked for in brackets, and the check that finds what
// it never saw: a letter outside every bracket is a text the program did not mark for
// translation.
class TBracketTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        return u'\u27e6' + QString::fromUtf8(sourceText) + u'\u27e7';
    }
    bool isEmpty() const override { return false; }
};

// The letters of a text that lie outside every bracket, or nothing.
inline QString UnmarkedLetters(const QString &text)
{
    QString bare;
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'\u27e6')
            ++depth;
        else if (c == u'\u27e7')
            --depth;
        else if (depth == 0 && c.isLetter())
            bare += c;
    }
    return bare;
}
