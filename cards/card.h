// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardnames.h"
#include "cards/cardtypes.h"

#include <QWidget>

class QPainter;

// One playing card on its parent window, 71 x 96 times the table's scale, showing a face or a
// back.
// Writing Value, Suit, ShowDeck or DeckType paints the card before the write returns; showing,
// hiding and moving it repaint later, with the window. An invisible card paints nothing.
class TCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CardWidth = ::CardWidth;
    static constexpr int CardHeight = ::CardHeight;

    // A face-up ace of hearts with the Standard1 back. The owner deletes the card if nobody
    // else has by the time the owner goes.
    explicit TCard(QWidget *owner);

    TCardValue Value() const { return FValue; }
    // Clamps to 1..13.
    void SetValue(int value);
    TCardSuit Suit() const { return FSuit; }
    void SetSuit(TCardSuit suit);
    TDecks DeckType() const { return FDeckType; }
    void SetDeckType(TDecks deck);
    TFaces Faces() const { return FFaces; }
    void SetFaces(TFaces faces);
    // True while the card lies face down.
    bool ShowDeck() const { return FShowDeck; }
    void SetShowDeck(bool showDeck);
    // Kept for the card's user; never drawn.
    qint32 Rank() const { return FRank; }
    void SetRank(qint32 rank) { FRank = rank; }

    QString PictureName() const;

    // The card's size as the table's: 71 x 96 times the factor, rounded; 1 unless told.
    void SetTableScale(qreal factor);

    // Paints the card at once, or, inside a PaintBatch, with the window's next repaint.
    void Redraw();

    // While one exists, writes mark cards for the window's next repaint instead of painting at
    // once, so that work on many cards reaches the screen as one frame.
    class PaintBatch
    {
    public:
        PaintBatch() { ++FDepth; }
        ~PaintBatch() { --FDepth; }
        PaintBatch(const PaintBatch &) = delete;
        PaintBatch &operator=(const PaintBatch &) = delete;
        static bool Active() { return FDepth > 0; }

    private:
        static int FDepth;
    };

    // Does what a left-button release over the card does; for the keyboard and screen readers.
    void Press();

Q_SIGNALS:
    // After each drawing of the card.
    void OnPaint(TCard *card);
    // A mouse button was released over the card (or after a press that started on it).
    void OnMouseUp(TCard *card, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Paint();
    void AnnounceName();
    void DrawFocusRing(QPainter &painter);

    TCardValue FValue = 1;
    TCardSuit FSuit = TCardSuit::Hearts;
    TDecks FDeckType = TDecks::Standard1;
    TFaces FFaces = TFaces::Standard;
    bool FShowDeck = false;
    qint32 FRank = 0;
    qreal FTableScale = 1.0;
};
