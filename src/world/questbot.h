#pragma once

class TProfile;

// The quest bot: the script step "autoquest N [CASH] [modest|best]" plays the
// quest from wherever it stands, as a patient player would, for up to N
// screens: on the menu it resumes (or starts a new quest), it hurries stories
// and dialogs along, plays each level with the board bot (a modest player
// unless "best" is asked for), answers the win, lose and award
// panels, buys the cheapest object it can pay for in the park and otherwise
// leaves to play, and says yes to new levels. Each screen and action goes to
// the trace ("quest-screen", "quest-action"); the step ends with "quest-end"
// once the quest is over and the player stands on the map, or with
// "quest-bot-stop" as the screen after the N-th opens (the script goes on
// from there: "autoquest 1" takes one natural action). Each visit to the park
// ends with "quest-park-left": what it bought, the cash kept, how far the park
// stands. "autoquest-to NAME [CASH] [modest|best]" plays on until the screen
// NAME opens; "autoquest-buy N [CASH]", in the park, buys N objects and stops
// once they stand and the park is at rest. CASH (tests only)
// is added to the player's cash on each visit to the park, so a small level
// set can pay for the whole park.
void registerQuestBotStep();

// The quest is over: the park is finished, its last story has been told and
// every stage's levels are won.
bool questAtEnd(const TProfile& p);
