#include "app/objects.h"

#include "app/control.h"
#include "app/screenpreview.h"
#include "app/startup.h"
#include "datafiles/teksty.h"
#include "game/gamescreens.h"
#include "gui/mouse.h"
#include "match3/levelmanager.h"
#include "options/globalsnd.h"
#include "options/loadingscreen.h"
#include "options/options.h"
#include "screens/credits.h"
#include "screens/mainmenu.h"
#include "screens/moregames.h"
#include "tools/branding.h"
#include "screens/entertext.h"
#include "screens/heropick.h"
#include "screens/modeselection.h"
#include "screens/popup.h"
#include "screens/questcontinue.h"
#include "world/comicdialog.h"
#include "world/mapa.h"
#include "world/park.h"
#include "world/parklinks.h"
#include "world/profilemanager.h"
#include "world/questworld.h"
#include "game/extraslinks.h"
#include "game/tutorial.h"
#include "world/awards.h"
#include "world/awardsscreen.h"
#include "world/stageview.h"
#include "world/story.h"

namespace {
// The map and the stage view over it. Opened alone they show the current
// player's quest: the map runs as the controller runs it; the stage view
// opens for the profile's stage over the map.
void createMapObjects() {
    mapa = new TMapa();
    stageView = new TStageView();
    screenRunners.mapa = [] { return mapa->mainloop(); };
    questScreens.thereIsNotPlayedLevel = [] { return mapa->thereIsNotPlayedLevel() != 0; };
    profileLinks.setShowLevels = [](int v) { stageView->showLevels = v; };
    profileLinks.stageMarkerParticles = stageMarkerParticles;
    registerScreenOpener("MAPA", [](TEkran*) {
        setCurrentScreenName("MAPA");
        return mapa->mainloop();
    });
    registerScreenOpener("STAGEVIEW", [](TEkran*) -> std::string {
        TProfile* p = profileManager->profile.get();
        if (!p) return "no player";
        mapa->prepare();
        mapa->fade = mapa->dFade = 0;
        // As after the player's latest win: a stage that has just earned its
        // additional levels opens with the unlock show.
        p->QUEST_UnlockedAdditional();
        PProfileStage rec = p->getProfileStageData(p->nrStageu);
        if (!rec) {
            // A stage the player has not reached: shown with nothing open,
            // without adding a record to the player's save.
            rec = std::make_shared<TProfileStage>();
            rec->id = p->nrStageu;
            rec->stage = levelManager->getStageData(p->nrStageu);
        }
        return std::to_string(stageView->mainLoop(rec));
    });
}
}  // namespace

void createGameObjects() {
    mainMenu = new TMainMenu();
    moreGames = new TMoreGames();
    credits = new TCredits();
    globalSnd = new TGlobalSnd();
    options = new TOptions();
    loadingScreen = new TLoadingScreen();
    mouse = new TMouse();
    levelManager = new TLevelManager();
    branding = new TBranding();
    globalSnd->currentStage = questStageNumber;
    screenRunners.mainMenu = [](int first) { return mainMenu->mainLoop(first); };
    screenRunners.moreGames = [] { return moreGames->mainLoop(); };
    registerScreenOpener("OPTIONS", [](TEkran* under) { return options->mainLoop(under); });
    registerScreenOpener("CREDITS", [](TEkran* under) {
        // The credits show over the options panel, as when opened from it.
        options->prepare(under);
        options->alpha = 1;
        options->fade = options->dFade;
        credits->mainLoop(options);
        return std::string();
    });
    registerScreenOpener("MOREGAMES", [](TEkran*) {
        TScreenScope scope("MORE-GAMES");
        return moreGames->mainLoop();
    });
    popUp = new TPopUp();
    questContinue = new TQuestContinue();
    enterText = new TEnterText();
    modeSelection = new TModeSelection();
    heroPick = new THeroPick();
    profileManager = new TProfileManager();
    static TProfileQuestWorld world;
    questWorld = &world;
    saveProfiles = [] { return profileManager->save(); };
    // The menu shows the current player's hero and name: it follows every change.
    profileManager->onCurrentProfileChanged = [] { mainMenu->_prepareProfileManagerButton(); };
    // A screen opened alone shows over the menu at rest, where the player meets it.
    setScreenPreviewBackdrop([]() -> TEkran* {
        mainMenu->prepare(0);
        mainMenu->fade = mainMenu->dFade = 0;
        return mainMenu;
    });
    registerScreenOpener("PROFILEMANAGER", [](TEkran* e) { return profileManager->mainLoop(e); });
    registerScreenOpener("POPUP", [](TEkran* e) { return std::to_string(askYesNo(popupText3, e)); });
    registerScreenOpener("QUESTCONTINUE", [](TEkran* e) { return questContinue->mainLoop(e); });
    registerScreenOpener("ENTERTEXT", [](TEkran* e) { return enterText->mainloop(e, "", popupText1, 0); });
    registerScreenOpener("MODESELECTION", [](TEkran* e) { return modeSelection->mainloop(e); });
    registerScreenOpener("HEROPICK", [](TEkran* e) { return std::to_string(heroPick->mainLoop(e)); });
    createGameScreens();
    awardsScreen = new TAwardsScreen();
    giveAward = new TGiveAward();
    tutorial = new TTutorial();
    linkGameExtras();
    screenRunners.awards = [] { return awardsScreen->mainloop(); };
    // A preview of the announcement (the first award, not given to anyone).
    registerScreenOpener("GIVEAWARD", [](TEkran* e) {
        if (PAward a = getAwardById(1, 0)) giveAward->mainLoop(a, e, 0);
        return std::string();
    });
    createMapObjects();
    park = new TPark();
    screenRunners.park = [] { return park->mainloop(); };
    registerScreenOpener("PARK", [](TEkran*) {
        TScreenScope scope("PARK");
        return park->mainloop();
    });
    miniStory = new TMiniStory();
    // Pending dialogs are kept by id; a new quest reads the catalogue again and makes every one pending.
    // Without a usable catalogue every stored id is kept, so a damaged file loses no player's dialogs.
    profileLinks.dialogKnown = [](int id) { return miniStory->dialogs.empty() || miniStory->getDialogByID(id); };
    profileLinks.allDialogs = [] { return miniStory->allIds(); };
    // COMICDIALOG shows the first dialog of the catalogue, COMICDIALOG-PICTURE the first with a picture.
    registerScreenOpener("COMICDIALOG", [](TEkran* e) {
        return miniStory->dialogs.empty() ? std::string("none") : showDialogAlone(miniStory->dialogs[0]->id, e);
    });
    registerScreenOpener("COMICDIALOG-PICTURE", [](TEkran* e) {
        for (const auto& d : miniStory->dialogs)
            for (const auto& t : d->script)
                if (t->img) return showDialogAlone(d->id, e);
        return std::string("none");
    });
    story = new TStory();
    screenRunners.story = [] { return story->mainloop(); };
    questScreens.loadStory = [](int n) { story->loadStory(n); };
    // STORY1..STORY4 show one story alone, for the current player's hero.
    for (int n = 1; n <= 4; ++n)
        registerScreenOpener("STORY" + std::to_string(n), [n](TEkran*) {
            TScreenScope scope("STORY");
            story->loadStory(n);
            return story->mainloop();
        });
    linkParkExtras();
}
