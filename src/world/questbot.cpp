#include "world/questbot.h"

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/display.h"
#include "app/ekran.h"
#include "app/script.h"
#include "app/trace.h"
#include "game/maingame.h"
#include "gui/gui.h"
#include "match3/levelmanager.h"
#include "match3/m3script.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "screens/mainmenu.h"
#include "util/strings.h"
#include "world/mapa.h"
#include "world/park.h"
#include "world/profilemanager.h"
#include "world/stageview.h"

bool questAtEnd(const TProfile& p) {
    if (!levelManager || levelManager->stages.empty()) return false;
    if (!p.QUEST_ParkDone() || !p.byloStory4) return false;
    for (const auto& s : levelManager->stages)
        if (s && !p.QUEST_PassedStage(s->id)) return false;
    return true;
}

namespace {

// Frames a screen is given to fade in before the bot acts, and between two
// of its actions (a click must land before the next one is chosen).
const int kSettleFrames = 30;
const int kActionGap = 8;
// A screen the bot cannot get past in this many frames is a hang; a level
// may take a modest player a long while (the board bot has its own guards).
const int kMaxFramesOnScreen = 60 * 60 * 5;
const int kMaxFramesInLevel = 60 * 60 * 60;
const int kMaxScreens = 100000;
const int kMaxCash = 1000000;
// The whole quest runs far past a script's usual frame limit; the bot's own
// limits (frames per screen, screens) catch a hang.
const long kQuestFrameLimit = 20000000;

// One frame of input the bot gives: the pointer (pressed, released or only
// moved) or a key.
struct TInput {
    float x = 0, y = 0;
    int button = 0;  // 1 press, -1 release, 0 move
    int key = 0;
};

struct TQuestBot {
    int maxScreens = 0, cashPerVisit = 0;
    bool modest = true;  // the board bot plays as a modest player
    std::string stopAt;  // a screen the bot leaves to the script
    int stopAfterBuys = 0;  // > 0: stop in the park once that many objects are bought and stand
    int screens = 0;
    std::string screen, lastTop;
    int onScreen = 0, gap = 0;
    std::deque<TInput> inputs;
    TBoardAutoplay play;
    bool playing = false;
    int levelsPlayed = 0, buys = 0;
    int visitStage = 0, visitLevel = 0, buysBeforeVisit = 0;  // the park visit under way

    void action(const std::string& what, const std::vector<std::pair<std::string, TTraceValue>>& more = {}) {
        std::vector<std::pair<std::string, TTraceValue>> f = {{"screen", screen}, {"do", what}};
        f.insert(f.end(), more.begin(), more.end());
        traceEvent("quest-action", f);
        gap = kActionGap;
    }
    void click(float x, float y) {
        inputs.push_back({x, y, 1, 0});
        inputs.push_back({x, y, -1, 0});
    }
    void key(int k) { inputs.push_back({0, 0, 0, k}); }
    bool clickItem(const std::string& name) {
        TGui* gui = TGui::current();
        float x = 0, y = 0;
        std::string why;
        if (!gui || !gui->itemCentre(name, x, y, why)) return false;
        click(x, y);
        action("click " + name);
        return true;
    }
    void inject(const TInput& in) {
        if (in.key) {
            plat::injectKey(in.key, true);
            plat::injectKey(in.key, false);
            return;
        }
        const float vx = in.x + letterbox.originX, vy = in.y + letterbox.originY;
        plat::injectMouseMove(vx, vy);
        if (in.button) plat::injectMouseButton(1, in.button > 0, vx, vy);
    }

    TStepResult frame();
    TStepResult onGame();
    void leftPark();
    void onPark(TProfile& p);
    void onStageView();
};

TProfile* player() { return profileManager ? profileManager->profile.get() : nullptr; }

// Nothing in the park moves on its own: no fade, panel, dialog or button in flight.
bool parkAtRest() {
    if (!park || park->fade != 0 || park->dFade != 0 || park->pickedPer != 0) return false;
    if (parkHooks.dialogActive && parkHooks.dialogActive()) return false;
    for (const auto& o : park->standingObjects())
        if (o->alpha != o->dAlpha) return false;
    for (const auto& b : park->activeButtons)
        if (b->p != b->dp || plat::millisecs() < b->time) return false;
    return true;
}

bool settled(const TEkran* e) { return !e || (e->fade == 0 && e->dFade == 0); }

// What a visit to the park came to: what it bought, the cash it kept, how far
// the park stands (the economy's figures are read from this).
void TQuestBot::leftPark() {
    const TProfile* p = player();
    if (!p) return;
    traceEvent("quest-park-left", {{"stage", traceRaw(std::to_string(visitStage))},
                                   {"level", traceRaw(std::to_string(visitLevel))},
                                   {"bought", traceRaw(std::to_string(buys - buysBeforeVisit))},
                                   {"cash", traceRaw(std::to_string(p->allCash))},
                                   {"phase", traceRaw(std::to_string(p->parkEtap))},
                                   {"cleared", traceRaw(p->QUEST_ParkCleared() ? "1" : "0")},
                                   {"rebuilt", traceRaw(p->QUEST_ParkRebuild() ? "1" : "0")},
                                   {"done", traceRaw(p->QUEST_ParkDone() ? "1" : "0")}});
}

TStepResult TQuestBot::onGame() {
    if (!mainGame || mainGame->state != "NORMAL" || mainGame->fade != 0) return TStepResult::again();
    if (!playing) {
        play.modest = modest;
        play.start(kMaxAutoplayMoves);
        play.mustTake = false;  // a tutorial tip may hold a move back; the next one goes through
        playing = true;
        ++levelsPlayed;
        action("play level", {{"stage", traceRaw(std::to_string(player() ? player()->nrStageu : 0))},
                              {"level", traceRaw(std::to_string(player() ? player()->nrLevelu : 0))},
                              {"cash", traceRaw(std::to_string(player() ? player()->allCash : 0))}});
        gap = 0;
    }
    if (play.goalsMet()) return TStepResult::again();
    TStepResult r = play.frame();
    if (r.kind == TStepResult::Fail) return r;
    if (r.kind == TStepResult::Next && !play.goalsMet())
        return TStepResult::fail("the level is not won after " + std::to_string(play.made) + " moves");
    return TStepResult::again();
}

void TQuestBot::onStageView() {
    if (!stageView) return;
    // The unlock show ends by itself and asks; otherwise its button leaves.
    if (stageView->showLevels || stageView->alpha != 1 || stageView->dAlpha != 1) return;
    const float x = float(stageView->butX), y = float(stageView->butY);
    inputs.push_back({x, y, 0, 0});
    click(x, y);
    action("close the stage view");
}

void TQuestBot::onPark(TProfile& p) {
    TPark& k = *park;
    if (!settled(&k)) return;
    // Whatever modal the park shows (a comic dialog, a tip) takes the click first.
    if (parkHooks.dialogActive && parkHooks.dialogActive()) {
        click(512, 400);
        action("turn the dialog's page");
        return;
    }
    // An open buy panel: pay.
    if (k.pickedObj && k.pickedButton && k.pickedPer == 1 && k.dPickedPer == 1 && k.buyImg) {
        const float x = std::floor(k.panelikX + 110 * k.pickedPer) + k.buyImg->width / 2.f;
        const float y = float(k.panelikY + 5) + k.buyImg->height / 2.f;
        click(x, y);
        ++buys;
        action("buy", {{"id", traceRaw(std::to_string(k.pickedObj->id))},
                       {"price", traceRaw(std::to_string(k.pickedObj->cena))},
                       {"cash", traceRaw(std::to_string(p.allCash))}});
        return;
    }
    if (k.pickedPer != k.dPickedPer) return;  // the panel is on its way
    if (stopAfterBuys > 0 && buys >= stopAfterBuys) return;  // enough bought: wait for the park to rest
    // The cheapest offer that has flown in and can be paid for; the choice
    // to leave waits until every offer of the phase is in.
    if (k.activeButtons.empty() && p.parkEtap < kParkPhases) return;
    const bool tip = parkHooks.tutorialTipShown && parkHooks.tutorialTipShown();
    PParkButton best;
    bool arriving = false;
    for (const auto& b : k.activeButtons) {
        if (b->p != b->dp || plat::millisecs() < b->time) {
            arriving = true;
            continue;
        }
        if (b->used || b->bought || !b->po || !b->img || b->po->cena > p.allCash || b->dp != 1) continue;
        if (tip && b != k.activeButtons.front()) continue;  // a tip lets only its object be picked
        if (!best || b->po->cena < best->po->cena) best = b;
    }
    if (best) {
        click(std::floor(best->x) + best->img->width / 2.f, std::floor(best->y) + best->img->height / 2.f);
        action("pick", {{"id", traceRaw(std::to_string(best->po->id))}});
        return;
    }
    if (arriving || !k.CanMoveOn()) return;
    // Nothing to pay for: go and earn some, or, with the quest over, to the map.
    clickItem(questAtEnd(p) ? "MAP" : "PLAY");
}

TStepResult TQuestBot::frame() {
    const std::string now = upper(currentScreenName());
    if (now != screen) {
        screen = now;
        onScreen = 0;
        gap = kSettleFrames;
        inputs.clear();
        playing = false;
        if (!stopAt.empty() && equalsNoCase(screen, stopAt)) {
            traceEvent("quest-bot-stop", {{"screens", traceRaw(std::to_string(screens))}, {"next", screen}});
            return TStepResult::next();
        }
        // N screens played: the next one is left to the script, untouched.
        if (++screens > maxScreens) {
            traceEvent("quest-bot-stop", {{"screens", traceRaw(std::to_string(maxScreens))}, {"next", screen}});
            return TStepResult::next();
        }
        traceEvent("quest-screen", {{"name", screen}, {"n", traceRaw(std::to_string(screens))}});
        // A visit to the park, not a panel over it closing.
        const bool topLevel = screen == "MAIN-MENU" || screen == "MAIN-GAME" || screen == "PARK" ||
                              screen == "STORY" || screen == "MAPA";
        const bool parkVisit = screen == "PARK" && lastTop != "PARK";
        if (topLevel && lastTop == "PARK" && screen != "PARK") leftPark();
        if (topLevel) lastTop = screen;
        if (parkVisit)
            if (const TProfile* p = player()) {
                visitStage = p->nrStageu;
                visitLevel = p->nrLevelu;
                buysBeforeVisit = buys;
            }
        if (parkVisit && cashPerVisit > 0)
            if (TProfile* p = player()) {
                p->allCash += cashPerVisit;
                traceEvent("quest-cash", {{"added", traceRaw(std::to_string(cashPerVisit))},
                                          {"cash", traceRaw(std::to_string(p->allCash))}});
            }
    }
    if (++onScreen > (screen == "MAIN-GAME" ? kMaxFramesInLevel : kMaxFramesOnScreen))
        return TStepResult::fail("the quest bot is stuck on " + screen + " (" + std::to_string(onScreen) + " frames)");
    TProfile* p = player();
    if (screen == "MAPA" && p && questAtEnd(*p) && settled(mapa)) {
        traceEvent("quest-end", {{"screens", traceRaw(std::to_string(screens))},
                                 {"levels", traceRaw(std::to_string(levelsPlayed))},
                                 {"buys", traceRaw(std::to_string(buys))},
                                 {"cash", traceRaw(std::to_string(p->allCash))},
                                 {"score", traceRaw(std::to_string(p->score))}});
        return TStepResult::next();
    }
    if (stopAfterBuys > 0) {
        if (screen != "PARK" && screen != "GIVEAWARD")
            return TStepResult::fail("the park closed after " + std::to_string(buys) + " of " +
                                     std::to_string(stopAfterBuys) + " purchases");
        if (screen == "PARK" && buys >= stopAfterBuys && inputs.empty() && parkAtRest()) {
            traceEvent("quest-bot-stop", {{"buys", traceRaw(std::to_string(buys))}, {"next", screen}});
            return TStepResult::next();
        }
    }
    if (!inputs.empty()) {
        inject(inputs.front());
        inputs.pop_front();
        return TStepResult::again();
    }
    if (screen == "MAIN-GAME") return onGame();
    if (gap > 0) {
        --gap;
        return TStepResult::again();
    }
    if (screen == "MAIN-MENU") {
        if (settled(mainMenu)) clickItem("PLAY");
    } else if (screen == "QUESTCONTINUE") {
        clickItem("resume");
    } else if (screen == "MODESELECTION") {
        clickItem("relaxed");
    } else if (screen == "HEROPICK") {
        clickItem("her");
    } else if (screen == "ENTERTEXT" || screen == "POPUP" || screen == "WINSCREEN" || screen == "GIVEAWARD" ||
               screen == "LOSESCREEN") {
        // Yes, OK, go on, play again: Return answers each of them.
        key(plat::key::RETURN);
        action("Return");
    } else if (screen == "STORY" || screen == "COMICDIALOG") {
        click(512, 400);
        action("click on");
    } else if (screen == "MAPA") {
        if (settled(mapa)) clickItem("play");
    } else if (screen == "STAGEVIEW") {
        onStageView();
    } else if (screen == "PARK") {
        if (park && p) onPark(*p);
    } else if (screen == "OPTIONS" || screen == "PROFILEMANAGER" || screen == "AWARDS" || screen == "MORE-GAMES") {
        key(plat::key::ESCAPE);
        action("Escape");
    }
    return TStepResult::again();
}

}  // namespace

void registerQuestBotStep() {
    static std::unique_ptr<TQuestBot> bot;
    auto start = [](const TScriptStep& s, int screens, const std::string& stopAt) -> TStepResult {
        int cash = 0;
        if (s.args.size() > 1 && !scriptInt(s.args[1], 0, kMaxCash, cash))
            return badNumber("cash per park visit", s.args[1], 0, kMaxCash);
        const std::string skill = s.args.size() > 2 ? lower(s.args[2]) : "modest";
        if (skill != "modest" && skill != "best")
            return TStepResult::fail("the skill is \"modest\" or \"best\", not \"" + s.args[2] + "\"");
        bot = std::make_unique<TQuestBot>();
        bot->maxScreens = screens;
        bot->cashPerVisit = cash;
        bot->modest = skill == "modest";
        bot->stopAt = upper(stopAt);
        setScriptFrameLimit(kQuestFrameLimit);
        traceEvent("quest-bot", {{"screens", traceRaw(std::to_string(screens))},
                                 {"to", stopAt},
                                 {"cash", traceRaw(std::to_string(cash))},
                                 {"skill", skill}});
        return TStepResult::again();
    };
    registerScriptStep("autoquest", 1, 3, [start](const TScriptStep& s, int calls) {
        if (calls == 0) {
            int n = 0;
            if (!scriptInt(s.args[0], 1, kMaxScreens, n)) return badNumber("screen count", s.args[0], 1, kMaxScreens);
            if (TStepResult r = start(s, n, ""); r.kind == TStepResult::Fail) return r;
        }
        return bot->frame();
    });
    // In the park: the bot buys N objects and stops once they stand.
    registerScriptStep("autoquest-buy", 1, 2, [start](const TScriptStep& s, int calls) {
        if (calls == 0) {
            if (!equalsNoCase(currentScreenName(), "PARK")) return TStepResult::fail("autoquest-buy: not in the park");
            int n = 0;
            if (!scriptInt(s.args[0], 1, kParkPhases * 4, n))
                return badNumber("purchase count", s.args[0], 1, kParkPhases * 4);
            if (TStepResult r = start(s, kMaxScreens, ""); r.kind == TStepResult::Fail) return r;
            bot->stopAfterBuys = n;
        }
        return bot->frame();
    });
    // The same until the screen NAME opens (the quest's end also ends it).
    registerScriptStep("autoquest-to", 1, 3, [start](const TScriptStep& s, int calls) {
        if (calls == 0)
            if (TStepResult r = start(s, kMaxScreens, s.args[0]); r.kind == TStepResult::Fail) return r;
        TStepResult r = bot->frame();
        if (r.kind == TStepResult::Next && !equalsNoCase(currentScreenName(), s.args[0]))
            return TStepResult::fail("the quest ended before " + s.args[0] + " opened");
        return r;
    });
}
