/*
 * Sets up the star layer, the sound toggles and the play button, counts the visit, and then deals
 * with the rating if the game has a rate box.
 */
#include "game/title_screen.h"

#include "ads/rate_box_example.h"

namespace zoo {

void TitleScreen::enter() {
    game.stars.renew();
    game.stars.add(1);
    game.stars.hide();

    // The scene root listens, since the toggles outlive this screen.
    clip("snd_btn").setButtonMode(true);
    clip("mute_btn").setButtonMode(true);
    game.listen(clip("snd_btn"), Event::CLICK, &GameScene::sndHandler);
    game.listen(clip("mute_btn"), Event::CLICK, &GameScene::muteHandler);

    game.clickSndsound();
    game.listen(clip("playmc"), Event::CLICK, &GameScene::playGame);
    game.bgsoundChannel();
    // Raised before askForRating() reads it, so the rating button needs an earlier count as well.
    ++game.countPlay;
    if (game.rateBox)
        askForRating(*game.rateBox);
}

void TitleScreen::askForRating(RateBoxExample& rateBox) {
    // Read before the dialog, so the button below goes by the answer from before it opened.
    const bool rated = rateBox.didRateCurrentVersion();
    if (rateBox.areRatingConditionsMet() && !rated)
        rateBox.showRatingDialog();
    rateBox.incrementEventCounter();
    clip("rateus_btn").setVisible(game.countPlay > 1 && !rated);
}

} // namespace zoo
