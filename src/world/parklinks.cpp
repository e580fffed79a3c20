#include "world/parklinks.h"

#include "game/tutorial.h"
#include "world/awards.h"
#include "world/comicdialog.h"
#include "world/mapa.h"
#include "world/park.h"

void linkParkExtras() {
    // Dialogs: started by id from the park's fade checks, self-starting ones
    // by the screen's id; while one runs it takes the park's clicks.
    parkHooks.startDialog = [](int id, TEkran*) {
        if (miniStory) miniStory->StartDialogById(id);
    };
    parkHooks.dialogActive = [] { return miniStory && miniStory->isActive(); };
    parkHooks.updateDialog = [](TEkran* screen) {
        if (miniStory) miniStory->update(screen ? screen->id : std::string());
    };
    parkHooks.drawDialog = [](TEkran* screen) {
        if (miniStory) miniStory->draw(screen);
    };
    parkHooks.closeDialog = [] {
        if (miniStory) miniStory->close();
    };
    // A dialog that ends by sending the player on leaves the park to play.
    if (miniStory) miniStory->onSpecEnd = [] {
        if (park) park->goPlay();
    };

    parkHooks.tutorialTipShown = [] { return tutorial && tutorial->actTip; };
    parkHooks.updateTutorial = tutorialUpdate;
    parkHooks.drawTutorial = tutorialDraw;
    parkHooks.killTutorial = [] {
        if (tutorial) tutorial->Kill();
    };
    // The tip that waits for a picked object reads it once its panel is fully open.
    tutorialLinks.pickedParkObject = [] {
        return park && park->pickedObj && park->pickedPer >= 1 ? park->pickedObj->id : 0;
    };
    tutorialLinks.dialogShowing = [] { return miniStory && miniStory->isActive(); };

    parkHooks.checkParkClearedAward = checkParkClearedAward;
    parkHooks.checkParkRebuiltAward = checkParkRebuiltAward;
    parkHooks.checkParkDoneAward = checkParkDoneAward;

    // The map's birds are the park's: one figure each, updated and drawn as the map draws them.
    if (mapa) mapa->birdFactory = [](float baseScale, int side, float speed, float y) -> TMapa::TBirdStep {
        if (!park) return [] {};
        PChar bird = park->CreateBirdChar(baseScale, static_cast<float>(side), speed, y);
        return [bird] {
            bird->update();
            bird->draw();
        };
    };
}
