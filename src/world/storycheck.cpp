/*
 * Checks the data behind the picture stories and the comic dialogs through a TDataCheck collector.
 * Each check registers the text file, fonts and images it needs, reads the scripts or the
 * catalogue, and reports parse problems and doubtful values by a key. Keys are built from 1-based
 * indices, such as "story::part2::text1::txt". checkLine is shared by both checks and reports any
 * text-line number outside 1 to the line count.
 */
#include "world/storycheck.h"

#include <set>

#include "app/checkdata.h"
#include "datafiles/txtfile.h"
#include "util/strings.h"
#include "world/comicdialog.h"
#include "world/story.h"

namespace {
// A text line a data file names must be in the text file; `where` is the key.
void checkLine(TDataCheck& c, const std::string& file, const std::string& where, const PTxtFile& txt, int line,
               const std::string& textFile) {
    // A missing text file counts as zero lines, so every line number it is given is reported.
    const int lines = txt ? txt->lines() : 0;
    if (line < 1 || line > lines)
        c.problem(file, where + " names line " + std::to_string(line) + " of " + textFile + ", which has " +
                            std::to_string(lines) + " lines");
}
}  // namespace

void checkStoryData(TDataCheck& c) {
    const std::string texts = "txt/storySpecTexts.txt";
    c.text(texts, "stories");
    PTxtFile lines = loadLangText(texts);
    // There are four story scripts, gameStory-1.dat to gameStory-4.dat.
    for (int id = 1; id <= 4; ++id) {
        const std::string file = "data/gameStory-" + std::to_string(id) + ".dat";
        const std::string usedBy = "story " + std::to_string(id);
        PRCMFile f = c.dataFile(file, usedBy);
        // When the data file can't be had, that story is skipped and the next id is tried.
        if (!f) continue;
        std::vector<std::string> problems;
        const TStoryScript s = readStoryScript(*f, &problems);
        for (const auto& p : problems) c.problem(file, p, usedBy);
        if (s.parts.empty()) c.problem(file, "has no parts", usedBy);
        for (size_t i = 0; i < s.parts.size(); ++i) {
            const std::string P = "story::part" + std::to_string(i + 1);
            // Empty image names are skipped; each other image is checked once for hero 0 and once
            // for hero 1.
            for (const auto& im : s.parts[i].images)
                if (!im.img.empty())
                    for (int hero : {0, 1}) c.image(storyHeroPath(im.img, hero), usedBy);
            for (size_t j = 0; j < s.parts[i].texts.size(); ++j) {
                const TStoryTxtDef& t = s.parts[i].texts[j];
                const std::string T = P + "::text" + std::to_string(j + 1);
                c.font(t.fontPath, t.fontSize, usedBy);
                checkLine(c, file, T + "::txt", lines, t.txtLine, texts);
                // A line that splits into more than two pieces is reported as never shown.
                if (storyLines(textLine(lines, t.txtLine)).size() > 2)
                    c.problem(texts, "line " + std::to_string(t.txtLine) + " holds more than one #ENTER#: never shown",
                              usedBy);
            }
        }
    }
}

void checkComicDialogData(TDataCheck& c) {
    const std::string file = "data/dialogs.dat", texts = "txt/dialogs.txt", usedBy = "comic dialogs";
    c.text(texts, usedBy);
    // The same font is checked at three sizes.
    for (int size : {32, 26, 20}) c.font("gfx/fonts/Magic.ttf", size, usedBy);
    c.image("gfx/comic/comic.png", usedBy);
    c.image("gfx/comic/witch.png", usedBy);
    // Five places times two sexes gives ten comic images.
    for (const char* place : {"oldTown", "castle", "asia", "museum", "city"})
        for (const char* sex : {"_female", "_male"}) c.image(std::string("gfx/comic/") + place + sex + ".png", usedBy);
    PRCMFile f = c.dataFile(file, usedBy);
    if (!f) return;
    std::vector<std::string> problems;
    const auto defs = readDialogCatalogue(*f, &problems);
    for (const auto& p : problems) c.problem(file, p, usedBy);
    PTxtFile lines = loadLangText(texts);
    std::set<int> ids;
    for (size_t i = 0; i < defs.size(); ++i) {
        const std::string D = "dialogs::dialog" + std::to_string(i + 1);
        // The insert fails for a repeated id, so only the first dialog with that id stays in the
        // set.
        if (!ids.insert(defs[i].id).second)
            c.problem(file, D + "::id " + std::to_string(defs[i].id) + " is used twice: only the first is shown", usedBy);
        for (size_t j = 0; j < defs[i].talks.size(); ++j) {
            const TTalkDef& t = defs[i].talks[j];
            checkLine(c, file, D + "::text" + std::to_string(j + 1), lines, t.line, texts);
            // A picture value of 0 means no picture, and picture n names image n-1, so picture 1
            // checks image0.png.
            if (t.picture) c.image("gfx/comic/image" + std::to_string(t.picture - 1) + ".png", usedBy);
        }
    }
    // The park starts these when its phases and objects are finished.
    for (int id = 2; id <= 14; ++id)
        if (!ids.count(id)) c.problem(file, "has no dialog " + std::to_string(id) + ", which the park starts", usedBy);
}
