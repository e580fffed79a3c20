#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/layercache.h"
#include "world/profile.h"

// The players of this installation. Owns the current profile (`profile`,
// read by every screen), the list of all profiles and their list file, and
// the hero pictures of each stage that the main menu shows.
//
// It is also the modal window, opened from the main menu over the caller's
// picture, that lists the players and lets one be created, renamed, deleted
// and chosen. The window works on a copy of the list: "OK" commits it,
// "CANCEL" and Escape drop it.
class TProfileManager : public TEkran {
public:
    std::shared_ptr<TProfile> profile;  // the current player; none before the first exists
    std::vector<std::shared_ptr<TProfile>> profiles;
    std::string txtPlayer;  // name of the first, automatically made profile
    plat::PImage img;       // the window's panel
    plat::TPanelPicture panel;  // draws it with an unblended middle
    plat::PImage titleImg;  // the title plate
    std::shared_ptr<TProfile> _profile;  // the profile marked current inside the window
    std::vector<std::shared_ptr<TProfile>> _profilesList;  // the working copy of the list
    int toExit = 0;
    std::string txtTitle;
    std::string txtNameTaken;   // the chosen name belongs to another player
    std::string txtCannotSave;  // the player's progress could not be written
    int startN = 0;             // first listed row
    plat::PFont ProfileFont, titleFont;
    std::shared_ptr<TProfile> clicked;  // the selected row
    std::shared_ptr<TProfile> over;     // the row under the pointer

    // Hero pictures per stage (entry k for stage k + 1), handled at the
    // middle of their bottom edge, and their horizontal offsets.
    plat::PImage heroPicsFemale[5], heroPicsMale[5];
    int heroPicAdXFemale[5] = {7, -18, -13, -30, -35};
    int heroPicAdXMale[5] = {-5, -24, -45, -48, -25};

    // The main menu's hook: the current profile (or its hero) changed.
    std::function<void()> onCurrentProfileChanged;

    static constexpr int kVisibleRows = 11;
    static constexpr int kMostProfiles = 8;  // the most the window lets the player make

    void setup() override;
    // The first profile, made current and saved: named `name` when it is a
    // name a player could type, else `txtPlayer`. A name whose folder a
    // listed player has already picks that player instead.
    void createNewProfile(const std::string& name = "");
    // Writes the list file and then the current profile. False when nothing
    // could be written; the player is told once until a save succeeds again.
    bool save();
    // Reads the list file and every profile it names, and picks the current one.
    void loadProfiles();

    std::string mainLoop(TEkran* caller);
    void draw() override;
    void update() override;

    void _drawBack();
    void _drawProfileName(const TProfile& p, float x, float y, int r, int g, int b);
    void _drawProfiles();
    void _updateBack();
    void _updateProfiles();
    void _prepareProfiles();
    void _prepareSelf();
    void prepare();
    void _controlGUI();
    void _controlKEYBOARD();
    void DOWN();
    void UP();
    void goNEW();
    void goRENAME();
    void goDELETE();
    // Takes the selected profile off the working list (its files stay on disk).
    void deleteClicked();
    void goOK();
    void goCANCEL();
    void getAktProfile();
    void findAktProfile();

    // ---- name rules (shared by the window and the tests) ----
    // The profile (other than `self`) in the working or the committed list
    // whose ID `name` would take, or none.
    std::shared_ptr<TProfile> idTakenBy(const std::string& name, const TProfile* self) const;
    // Renames a profile and moves its saved game to the new name's folder at
    // once; the old name comes back when the move cannot be written.
    bool renameProfile(const std::shared_ptr<TProfile>& p, const std::string& newName);
    // A new profile of that name, saved at once and added to the working list.
    std::shared_ptr<TProfile> addNewProfile(const std::string& name);

    // A save's outcome: a failure is told to the player once, until a save
    // succeeds again (and always goes to the log and the trace).
    void reportSave(bool ok, const std::string& what);

private:
    bool saveFailureShown = false;
    // Asks for a name (`start` first) until it is free or the entry is cancelled ("//").
    std::string askFreeName(const std::string& start, int hideCancel, const TProfile* self);
    void recoverListFromFolders();
    void removeStaleTemporaries();
};

extern TProfileManager* profileManager;
