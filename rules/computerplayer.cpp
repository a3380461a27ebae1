// SPDX-License-Identifier: MIT
#include "rules/computerplayer.h"

#include "platform/random.h"

namespace {
// The chance, in percent, that a card it remembers is gone from its memory at its next turn.
int ForgetPercent(TComputerLevel level)
{
    // Hard leaves the switch for the 0 below, which Forget takes as nothing to do.
    switch (level) {
    case TComputerLevel::Easy:
        return 50;
    case TComputerLevel::Normal:
        return 15;
    case TComputerLevel::Hard:
        break;
    }
    return 0;
}
} // namespace

void TComputerPlayer::See(const TMatchGame &game)
{
    // A new deal resizes the memory to its card count, so the loop below and the searches can
    // index it by slot.
    if (game.Deals() != FDeal) {
        FDeal = game.Deals();
        FMemory.assign(game.CardCount(), std::nullopt);
    }
    for (int slot = 0; slot < game.CardCount(); ++slot)
        if (game.Table()[slot].Place == TPlace::Up)
            FMemory[slot] = game.Table()[slot].Card;
}

bool TComputerPlayer::Remembers(int slot) const
{
    // The bounds check also answers for the time before the first deal is seen, when the memory is
    // empty.
    return slot >= 0 && slot < int(FMemory.size()) && FMemory[slot].has_value();
}

void TComputerPlayer::Forget()
{
    const int percent = ForgetPercent(FLevel);
    if (percent == 0)
        return;
    // Each remembered card is drawn for on its own. The draw counts from 0 to 99, so on normal the
    // 15 numbers 0 to 14 forget it.
    for (auto &card : FMemory)
        if (card && Platform::RandomInt(99) < percent)
            card.reset();
}

int TComputerPlayer::RememberedPartner(const TMatchGame &game, TCardIdentity card) const
{
    // Only face-down slots count, which keeps out the cards already turned this turn and those
    // gone from the table, though both may still be in memory.
    for (int slot = 0; slot < game.CardCount(); ++slot)
        if (game.Table()[slot].Place == TPlace::Down && FMemory[slot] &&
            TMatchGame::Match(*FMemory[slot], card, game.Settings().MatchType))
            return slot;
    return -1;
}

int TComputerPlayer::NextSlot(const TMatchGame &game)
{
    const std::vector<int> &selected = game.Selected();
    // Forgets only before a turn's first card, not between its cards. After a new deal the memory
    // is still the old one's, and See drops it whole.
    if (selected.empty() && game.Deals() == FDeal)
        Forget();
    See(game);
    const std::vector<TSlot> &table = game.Table();
    if (!selected.empty()) {
        // Every card of a set matches every other, so a partner of the first one completes it.
        if (const int partner = RememberedPartner(game, table[selected.front()].Card); partner >= 0)
            return partner;
    } else {
        // A set it remembers whole: a card with enough remembered partners.
        for (int slot = 0; slot < game.CardCount(); ++slot) {
            if (table[slot].Place != TPlace::Down || !FMemory[slot])
                continue;
            int partners = 0;
            for (int other = 0; other < game.CardCount(); ++other)
                if (other != slot && table[other].Place == TPlace::Down && FMemory[other] &&
                    TMatchGame::Match(*FMemory[other], *FMemory[slot], game.Settings().MatchType))
                    ++partners;
            // A pair needs one remembered partner, a triplet two. With only two of a triplet
            // known, the search goes on to an unseen card.
            if (partners >= game.Settings().CardsPerSet - 1)
                return slot;
        }
    }
    std::vector<int> unseen;
    std::vector<int> down;
    for (int slot = 0; slot < game.CardCount(); ++slot) {
        if (table[slot].Place != TPlace::Down)
            continue;
        down.push_back(slot);
        if (!FMemory[slot])
            unseen.push_back(slot);
    }
    // Unseen cards come first since they teach something new; when all that lie down are
    // remembered, one of those is drawn. With none left face down the answer is -1.
    const std::vector<int> &choice = unseen.empty() ? down : unseen;
    return choice.empty() ? -1 : choice[Platform::RandomInt(int(choice.size()) - 1)];
}
