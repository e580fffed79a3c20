#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "datafiles/rcmfile.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/turnedimage.h"

// The picture stories of the quest: one when a new quest begins, one after
// each of the park's milestones. A story is a run of parts; on each part
// pictures zoom, slide or swing in one after another and stay, like comic
// panels laid on a page, while subtitles fade in and out in a black band at
// the bottom. A part fades to black and the next fades in; a click hurries
// things along. Everything comes from "data/gameStory-<id>.dat".
//
// The controller calls story->loadStory(id) and then runs "STORY"
// (mainloop), which returns the story's own next screen.

// ---- the script as the file gives it (no pictures or fonts loaded) ----------
struct TStoryImageDef {
    std::string img;  // path, "#HERO#" still in it
    float x = 0, y = 0, vx = 0, vy = 0, rot = 0, scale1 = 1, scale2 = 1;
    int hx = 0, hy = 0, typ = 0, onTop = 0, moveAlong = 0, txtToRelease = 0, timeFrame = 1;
};
struct TStoryTxtDef {
    std::string fontPath;
    int fontSize = 28;
    int txtLine = 0;  // 1-based line of txt/storySpecTexts.txt
    int startTime = 0, lifeTime = 0;
};
struct TStoryPartDef {
    std::vector<TStoryImageDef> images;
    std::vector<TStoryTxtDef> texts;
};
struct TStoryScript {
    std::string atEnd = "MAPA";
    int music = 0;
    std::vector<TStoryPartDef> parts;
};

// Reads a story script. Every doubtful value is mended so the story can run
// (an unknown next screen becomes "MAPA", a motion of no time lasts 1 ms,
// counts are bounded, paths must stay in the game folder) and each mend is
// described in `problems` (naming the key) when it is given.
TStoryScript readStoryScript(TRCMFile& f, std::vector<std::string>* problems = nullptr);
// The screens a story may lead to.
bool storyTargetKnown(const std::string& name);
// A picture path for the hero: "#HERO#" becomes "Girl" (hero 0, and any
// hero not chosen yet) or "Boy" (hero 1).
std::string storyHeroPath(const std::string& path, int hero);
// A subtitle text split at "#ENTER#".
std::vector<std::string> storyLines(const std::string& text);

class TStoryPart;
class TStory;

// One picture of a part.
class TStoryImage {
public:
    TStoryPart* myPart = nullptr;
    plat::PImage img;
    int64_t time = 0;      // clock time at which it starts
    int timeFrame = 1;     // motion length, ms (never 0)
    float x = 0, y = 0;    // final position of the handle
    float vx = 0, vy = 0;  // slide vector, in picture widths and heights
    int typ = 0;           // 1 zoom, 2 slide, 4 swing in, 3 never drawn
    int hx = 0, hy = 0;
    float scale1 = 1, scale2 = 1;
    float rot = 0;
    int onTop = 0;
    int n = 0;
    float alpha = 0, scale = 0;
    float drawX = 0, drawY = 0;
    float scaleX = 1, scaleY = 1;
    int moveAlong = 0;
    int txtToRelease = 0;
    int64_t started = 0;   // when its motion began; 0 not yet
    float per = 0;
    plat::TTurnedImage turned;  // a tilted picture, tilted once

    void draw();
    // Shown now, opaque and whole, over the whole screen: nothing under it shows.
    bool coversScreen() const;
    void _update_Typ_1();
    void _update_Typ_2();
    void _update_Typ_4();
    int update();
    void Reset();
    float isAtEnd() const;
    float isAtBegin() const;
    void Go();
    void Finish();
    // The picture's size for its slide (a missing picture slides no distance).
    float width() const { return img ? static_cast<float>(img->width) : 0; }
    float height() const { return img ? static_cast<float>(img->height) : 0; }
};
using PStoryImage = std::shared_ptr<TStoryImage>;

// One subtitle of a part.
class TStoryTxt {
public:
    plat::PFont font;
    std::vector<std::string> txt;  // 1 or 2 lines are drawn
    int myNumber = 0;
    int time = 0;           // how long it stays, ms
    int64_t startTime = 0;  // offset in the file; a clock time once the part started
    int64_t endTime = 0;    // 0 until first shown
    float alpha = 0, dAlpha = 0;

    void draw();
};
using PStoryTxt = std::shared_ptr<TStoryTxt>;

class TStoryPart {
public:
    TStory* story = nullptr;
    int storyNumber = 0;
    int numer = 0;
    std::vector<PStoryImage> images;
    std::vector<PStoryTxt> texts;

    void _drawPaskiStory1();
    void draw();
    int update();
    void StartText(int k);
    void Reset();
    int GetNext();
};
using PStoryPart = std::shared_ptr<TStoryPart>;

class TStory : public TEkran {
public:
    std::vector<PStoryPart> storyParts;  // parts not yet shown
    PStoryPart actPart;
    int music = 0;
    float storyFade = 0, dStoryFade = 0;
    int storyId = 0;

    TStory() { id = "STORY"; }
    void setup() override {}
    // Builds the parts of story `id` for the hero `hero` (0 girl, 1 boy).
    void loadStory(int id, int hero);
    void loadStory(int id);  // for the current profile's hero
    // The same from a script already read (tests and tools).
    void loadScript(int id, const TStoryScript& script, int hero);
    void _drawStory();
    void _drawStoryFade();
    void _updateStory();
    void GetNextPart();
    void _prepareStory();
    void _prepareSelf();
    void prepare();
    std::string mainloop();
    void draw() override;
    void update() override;
};

extern TStory* story;
