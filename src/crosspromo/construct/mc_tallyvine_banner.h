// The carousel, banner version 2. It shows one game at a time, moves on every five seconds, and
// reports each game the first time that it comes round. Its pivot is the middle of its top edge.
#pragma once

#include "crosspromo/construct/frame1.h"

namespace zoo {

class McTallyvineBanner : public Clip {
public:
    static constexpr QSizeF referenceSize{290, 240};

    McTallyvineBanner(PromoHub& hub, PromoService& service);

    // Begins at the first game, with none reported yet.
    void start(QList<BannerGame> games, Tiles tiles);
    // Lets go of the games, and leaves its parent.
    void end();
    // Shows the present game again, without the flourish.
    void refresh() { showGame(0, false); }

private:
    void next() { turnByHand(+1); }
    void previous() { turnByHand(-1); }
    void turnByHand(int step);
    void tick();
    void showGame(int step, bool effect = true);

    PromoHub& hub_;
    PromoService& service_;
    QList<BannerGame> games_;
    Tiles tiles_;
    QList<Promoted> reported_;
    qsizetype index_ = 0;
    double time_ = 0; // both in seconds
    double pause_ = 0;
};

} // namespace zoo
