/*
 * Keeps the list of player profiles and the current player, and runs the modal window where
 * players are created, renamed, deleted and chosen. At start-up loadProfiles reads the list file,
 * or rebuilds it from the profile folders when it is missing, and save writes the list together
 * with the current profile. While the window is open it edits _profilesList, which is a copy of
 * the list sharing the same profile objects; goOK writes it back to profiles and picks the current
 * player, while goCANCEL and Escape only fade out. A folder always comes from the name through
 * profileId, so a name that differs from a listed one only in letter case is refused.
 * onCurrentProfileChanged is called after loading, after a first player is created, and after OK.
 */
#include "world/profilemanager.h"

#include <algorithm>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "datafiles/fontcache.h"
#include "datafiles/rcmfile.h"
#include "datafiles/teksty.h"
#include "datafiles/txtfile.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/framestats.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "screens/entertext.h"
#include "screens/popup.h"
#include "util/strings.h"
#include "screens/modalframe.h"

// The one manager. It stays null until something assigns it.
TProfileManager* profileManager = nullptr;

namespace {
// Row layout of the list.
constexpr float kRowTop = 191, kRowHeight = 32, kRowX = 360, kRowW = 300, kNameX = 512;

// One word per stage picture, used for the file names stem_female.png and stem_male.png.
const char* const kStageWords[5] = {"oldTown", "castle", "asia", "museum", "city"};

// A null profile is never counted as listed.
bool listed(const std::vector<PProfile>& list, const PProfile& p) {
    return p && std::find(list.begin(), list.end(), p) != list.end();
}

// What the window shows after a step, for tests that compare it with the files.
void traceList(const char* step, const std::vector<PProfile>& shown, const PProfile& current) {
    // A comma goes before every name except the first, which follows the bare "[". The names are
    // JSON-escaped, so the trace reads ["Ann","Bob"].
    std::string names = "[";
    for (const auto& p : shown) names += (names.size() > 1 ? ",\"" : "\"") + jsonEscape(p->name) + "\"";
    traceEvent("profile-list", {{"step", step}, {"shown", traceRaw(names + "]")}, {"current", current ? current->name : ""}});
}

// The first profile name for a fresh installation comes from a text file: keep
// only what a typed name may hold, so the files and the folder stay sound.
std::string sanitisedPlayerName(const std::string& text) {
    // Only ASCII letters and digits are kept, cut to 15 characters. If nothing is left the result
    // is "Player", so "Player One!" gives "PlayerOne".
    std::string n;
    for (char c : trim(text))
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) n += c;
    if (n.size() > 15) n.resize(15);
    return n.empty() ? std::string("Player") : n;
}
}  // namespace

// ---- set-up -----------------------------------------------------------------------

void TProfileManager::setup() {
    PTxtFile t = loadLangText(dataRoot + "txt/profileManager.txt");
    txtTitle = textLine(t, 6);
    txtPlayer = sanitisedPlayerName(textLine(t, 7));
    txtNameTaken = textLine(t, 8);
    txtCannotSave = textLine(t, 9);
    img = loadImageChecked(dataRoot + "gfx/gui/profileManager/panel.png");
    titleImg = loadImageChecked(dataRoot + "gfx/gui/profileManager/title.png");
    Gui = loadGui(dataRoot + "gfx/gui/profileManager/profileManager.gui");
    ProfileFont = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 32);
    titleFont = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 32);
    for (int k = 0; k < 5; ++k) {
        const std::string stem = dataRoot + "gfx/characters/" + kStageWords[k];
        heroPicsFemale[k] = loadImageChecked(stem + "_female.png");
        heroPicsMale[k] = loadImageChecked(stem + "_male.png");
    }
    // Each hero picture's handle is put at the middle of its bottom edge.
    for (auto* pics : {heroPicsFemale, heroPicsMale})
        for (int k = 0; k < 5; ++k)
            if (pics[k]) plat::setImageHandle(pics[k], static_cast<float>(pics[k]->width / 2), pics[k]->height);
}

// ---- the list file --------------------------------------------------------------------

void TProfileManager::reportSave(bool ok, const std::string& what) {
    // A success re-arms the message box. Every failure is traced, but a run of failures shows the
    // box only once, until a save succeeds again.
    if (ok) {
        saveFailureShown = false;
        return;
    }
    traceEvent("save-failed", {{"what", what}});
    if (saveFailureShown) return;
    saveFailureShown = true;
    // The built-in English text is used when the language file lacks the line or returns
    // kBeyondText.
    const std::string text = txtCannotSave.empty() || txtCannotSave == kBeyondText
                                 ? std::string("Your progress could not be saved.")
                                 : txtCannotSave;
    plat::messageBox(text + "\n" + profilesFolder);
}

bool TProfileManager::save() {
    TRCMFile f;
    f.setFloat("Profiles::i", static_cast<double>(profiles.size()));
    // The current player is stored by folder ID, or as "NULL" when there is none.
    f.setString("Profiles::ActProfile", profile ? profile->getMyID() : "NULL");
    for (size_t n = 0; n < profiles.size(); ++n) {
        const std::string key = "Profiles::Profile" + std::to_string(n + 1);
        // Each entry holds the display name as value 0 and the folder ID as value 1.
        f.setString(key, profiles[n]->name, 0);
        f.setString(key, profiles[n]->getMyID(), 1);
    }
    // The folder is made before the list file is written.
    const bool listSaved = plat::createPrivateFolder(profilesFolder) && f.save(profilesFile) == 0;
    const bool profileSaved = profile ? profile->save() : true;
    // A failed list is reported as "profile list", even when the profile failed too.
    reportSave(listSaved && profileSaved, listSaved ? "profile" : "profile list");
    // Returns true if either the list or the current profile reached the disk. Failures are still
    // reported above, so a failed list with a saved profile returns true but shows the message
    // box.
    return listSaved || (profile && profileSaved);
}

void TProfileManager::removeStaleTemporaries() {
    // A run ended during a save leaves its temporary file beside the real one,
    // which is whole: the temporary is dropped.
    auto sweep = [](const std::string& dir) {
        for (const auto& n : plat::listFolder(dir)) {
            // Only files named like "profile.dat.tmp-…" qualify: a name that begins with ".tmp-"
            // has k 0 and is kept, and so is a temporary of any other base name or any folder.
            size_t k = n.find(".tmp-");
            if (k == std::string::npos || k == 0) continue;
            const std::string base = n.substr(0, k);
            if (base != "profiles.dat" && base != "profile.dat" && base != "questlevel.lvl") continue;
            if (plat::fileType(plat::joinPath(dir, n)) != plat::FILETYPE_FILE) continue;
            plat::deleteFile(plat::joinPath(dir, n));
            plat::debugLog("removed the unfinished save " + plat::joinPath(dir, n));
        }
    };
    sweep(profilesFolder);
    // The sweep also runs inside every subfolder that looks like a profile ID.
    for (const auto& n : plat::listFolder(profilesFolder))
        if (isProfileId(n) && plat::fileType(profilesFolder + n) == plat::FILETYPE_DIR) sweep(profilesFolder + n);
}

void TProfileManager::recoverListFromFolders() {
    std::vector<std::string> ids;
    for (const auto& n : plat::listFolder(profilesFolder))
        if (isProfileId(n) && plat::fileExists(profilesFolder + n + "/profile.dat")) ids.push_back(n);
    // The IDs are sorted so the rebuilt list, and the first player in it, come out in the same
    // order on every run.
    std::sort(ids.begin(), ids.end());
    for (const auto& id : ids) {
        PProfile p = loadProfile(profilesFolder + id + "/profile.dat");
        // A folder is adopted only when the name in its file maps back to that same folder. For
        // example, a folder "65-" that holds a profile named "b" is left alone.
        if (!isValidProfileName(p->name) || profileId(p->name) != id) {
            plat::debugLog("profiles: the folder " + id + " holds no profile of its own name; left alone");
            continue;
        }
        plat::debugLog("profiles: " + p->name + " recovered from its folder");
        profiles.push_back(p);
    }
    // The first recovered player becomes current. When nothing is recovered, there is no current
    // player.
    if (!profiles.empty()) profile = profiles.front();
}

void TProfileManager::loadProfiles() {
    profiles.clear();
    profile.reset();
    plat::createPrivateFolder(profilesFolder);
    // The sweep runs before any file is read.
    removeStaleTemporaries();
    PRCMFile f = loadRCMFile(profilesFile);
    if (!f->_grupa->getGroup("Profiles")) {
        // No list, or one that cannot be read: the players' folders are still
        // there, and the list is made again from them.
        if (plat::fileType(profilesFile) != plat::FILETYPE_NONE)
            plat::debugLog("profiles: " + profilesFile + " cannot be read; the list is made from the profile folders");
        recoverListFromFolders();
        // The rebuilt list is written at once.
        save();
        if (onCurrentProfileChanged) onCurrentProfileChanged();
        return;
    }
    // Upper-casing turns a stored "null" into "NULL".
    const std::string act = upper(f->getString("Profiles::ActProfile"));
    const int n = countedEntries(*f, "Profiles", "i", "Profile");
    for (int k = 1; k <= n; ++k) {
        const std::string key = "Profiles::Profile" + std::to_string(k);
        const std::string name = f->getString(key, 0), stored = f->getString(key, 1);
        // An entry whose name cannot be saved is dropped, and its folder is left on disk.
        if (!isValidProfileName(name)) {
            plat::debugLog("profiles: entry " + std::to_string(k) + " has no usable name; skipped");
            continue;
        }
        // The folder always comes from the name; a stored ID that is no ID at
        // all (a path, "..") is refused outright.
        if (!stored.empty() && !isProfileId(stored)) {
            plat::debugLog("profiles: entry " + std::to_string(k) + " names the folder \"" + stored +
                           "\", which is not a profile folder; refused");
            continue;
        }
        const std::string id = profileId(name);
        // A stored ID that is valid but disagrees with the name is only logged; the folder made
        // from the name is the one used.
        if (!stored.empty() && stored != id)
            plat::debugLog("profiles: entry " + std::to_string(k) + " stores the ID " + stored + " for " + name +
                           "; its folder is " + id);
        // A second entry that maps to an already listed folder is dropped, so two players never
        // share one save.
        auto twin = std::find_if(profiles.begin(), profiles.end(), [&](const PProfile& p) { return p->getMyID() == id; });
        if (twin != profiles.end()) {
            plat::debugLog("profiles: " + name + " shares its folder with " + (*twin)->name + "; listed once");
            continue;
        }
        PProfile p = loadProfile(profilesFolder + id + "/profile.dat");
        // The list's name overrides the one inside profile.dat.
        p->name = name;
        profiles.push_back(p);
        // The current player is matched on the stored ID, or, for an entry without one, on the ID
        // made from its name. If no entry matches, profile stays null.
        if (stored == act || (stored.empty() && id == act)) {
            plat::debugLog(" >> PROFILE LOADING << " + name);
            profile = p;
        }
        // Only a folder that already exists is passed through here; a missing one is made by the
        // profile's own save.
        if (plat::fileType(profilesFolder + id) == plat::FILETYPE_DIR) plat::createPrivateFolder(profilesFolder + id);
    }
    if (onCurrentProfileChanged) onCurrentProfileChanged();
}

void TProfileManager::createNewProfile(const std::string& name) {
    // An invalid name falls back to the text file's player name, and then to "Player".
    const std::string wanted = isValidProfileName(name) ? name : txtPlayer.empty() ? std::string("Player") : txtPlayer;
    // A first-player name that is taken already (a list without a current
    // player) picks that player instead of writing over their save.
    for (const auto& p : profiles)
        if (p->getMyID() == profileId(wanted)) {
            profile = p;
            save();
            if (onCurrentProfileChanged) onCurrentProfileChanged();
            return;
        }
    // The new player is listed, made current, and saved together with the list at once, so both
    // its folder and its list entry exist.
    auto p = std::make_shared<TProfile>();
    p->name = wanted;
    profiles.push_back(p);
    profile = p;
    save();
    traceList("first", profiles, profile);
    if (onCurrentProfileChanged) onCurrentProfileChanged();
}

// ---- name rules --------------------------------------------------------------------------

PProfile TProfileManager::idTakenBy(const std::string& name, const TProfile* self) const {
    // Both lists are searched: a player deleted in the window but not yet confirmed still holds
    // its folder, and a player added in the window holds its own. `self` is skipped, so a player
    // may be renamed to a case variant of its own name, such as "ann" to "Ann".
    const std::string id = profileId(name);
    for (const auto* list : {&_profilesList, &profiles})
        for (const auto& p : *list)
            if (p.get() != self && p->getMyID() == id) return p;
    return nullptr;
}

bool TProfileManager::renameProfile(const PProfile& p, const std::string& newName) {
    // The old name is kept so it can be restored if the save fails.
    const std::string old = p->name;
    p->name = newName;
    // The saved game goes to the new name's folder now, so the list file never
    // names a folder that holds nothing.
    if (!p->save()) {
        p->name = old;
        plat::debugLog("profiles: " + old + " could not be renamed to " + newName + " (its save could not be written)");
        reportSave(false, "rename");
        return false;
    }
    plat::debugLog("profiles: " + old + " renamed to " + newName);
    return true;
}

// The new player goes only into the window's list until OK. It is saved at once, so its folder
// exists, and it becomes the selected row.
PProfile TProfileManager::addNewProfile(const std::string& name) {
    auto p = std::make_shared<TProfile>();
    p->name = name;
    _profilesList.push_back(p);
    reportSave(p->save(), "new profile");
    // This re-finds the window's current player in the list by folder ID.
    getAktProfile();
    clicked = p;
    return p;
}

// ---- the window ---------------------------------------------------------------------------

void TProfileManager::getAktProfile() {
    // Matching is by folder ID, not by object. When several match, the last one wins, and with no
    // current player nothing is marked.
    _profile.reset();
    if (!profile) return;
    for (const auto& p : _profilesList)
        if (p->getMyID() == profile->getMyID()) _profile = p;
}

// The window's current player falls back to the first listed player, or to none.
void TProfileManager::findAktProfile() { _profile = _profilesList.empty() ? nullptr : _profilesList.front(); }

void TProfileManager::_prepareProfiles() {
    // This copies the pointers, not the profiles, so the window's list and the main list share
    // each object. A rename done in the window is therefore seen by both lists.
    _profilesList = profiles;
    getAktProfile();
}

// The window starts invisible and fades in (alpha 0, dAlpha 1). The current player is preselected,
// and the files are written once on opening.
void TProfileManager::_prepareSelf() {
    toExit = 0;
    alpha = 0;
    dAlpha = 1;
    startN = 0;
    fade = 0;
    dFade = 0.5f;
    clicked = _profile;
    over.reset();
    save();
    forgetInput();
}

void TProfileManager::prepare() {
    _prepareProfiles();
    _prepareSelf();
}

std::string TProfileManager::mainLoop(TEkran* caller) {
    TScreenScope scope("PROFILEMANAGER");
    ekran = caller;
    prepare();
    // The loop ends only once a fade-out (from OK, Cancel or Escape) has brought alpha down to 0.
    while (!toExit) {
        modalFrame(*this);
        _controlGUI();
        _controlKEYBOARD();
        if (dAlpha == 0 && alpha == 0) toExit = 1;
    }
    // The files are written again on the way out, and the window's state is dropped so the next
    // opening starts afresh.
    save();
    _profilesList.clear();
    clicked.reset();
    over.reset();
    return "";
}

void TProfileManager::update() {
    // Input is read first so that the hover and click checks below see this frame's state.
    frameInput();
    _updateBack();
    _updateProfiles();
    _updateGui();
    _updateFade();
    _updateAlpha();
}

void TProfileManager::_updateBack() {
    // The screen that opened the window keeps updating behind it.
    if (ekran) ekran->_updateFromOtherScreen();
}

void TProfileManager::_updateProfiles() {
    over.reset();
    // The visible rows are the smaller of kVisibleRows and the players left from startN on. Screen
    // row r shows player startN + r.
    const int rows = std::min<int>(kVisibleRows, static_cast<int>(_profilesList.size()) - startN);
    for (int r = 0; r < rows; ++r)
        if (mouse && mouse->inRect(kRowX, kRowTop + kRowHeight * r, kRowW, kRowHeight))
            over = _profilesList[static_cast<size_t>(startN + r)];
    // Clicks count only once the fade-in has finished (alpha 1).
    if (over && mouse && mouse->leftPressed && alpha == 1) clicked = over;
    if (!Gui) return;
    const int count = static_cast<int>(_profilesList.size());
    auto show = [&](const char* name, bool on) {
        if (PGuiObject w = Gui->getItem(name)) w->setState(on, on);
    };
    show("RENAME", clicked != nullptr);
    // Delete shows only with more than one player, so the window can never remove the last one.
    show("DELETE", clicked != nullptr && count > 1);
    show("NEW", count < kMostProfiles);
    show("UP", startN > 0);
    // Down shows while a player lies below the last visible row, using the same test as DOWN
    // itself.
    show("DOWN", count >= startN + kVisibleRows + 1);
}

void TProfileManager::_controlGUI() {
    // At most one button is handled per frame, and none during a fade.
    if (!Gui || alpha < 1) return;
    if (Gui->clickedItem("NEW")) goNEW();
    else if (Gui->clickedItem("RENAME")) goRENAME();
    else if (Gui->clickedItem("DELETE")) goDELETE();
    else if (Gui->clickedItem("OK")) goOK();
    else if (Gui->clickedItem("CANCEL")) goCANCEL();
    else if (Gui->clickedItem("UP")) UP();
    else if (Gui->clickedItem("DOWN")) DOWN();
}

void TProfileManager::_controlKEYBOARD() {
    // Escape fades out like Cancel, without the trace and with dFade unchanged.
    if (plat::keyHit(plat::key::ESCAPE)) dAlpha = 0;
}

void TProfileManager::UP() { startN = std::max(0, startN - 1); }

void TProfileManager::DOWN() {
    // Scrolls only while a player lies below the visible rows.
    if (static_cast<int>(_profilesList.size()) >= startN + kVisibleRows + 1) ++startN;
}

std::string TProfileManager::askFreeName(const std::string& start, int hideCancel, const TProfile* self) {
    std::string name = start;
    for (;;) {
        // "//" is the cancel result: no text editor, a cancelled editor or an empty name all give
        // it.
        if (!enterText) return "//";
        std::string typed = enterText->mainloop(this, name, popupText1, hideCancel);
        if (typed == "//" || typed.empty()) return "//";
        if (!idTakenBy(typed, self)) return typed;
        // Names that differ only in letter case share a folder: the other
        // player's save must never be written over.
        plat::debugLog("profiles: the name " + typed + " is taken");
        traceEvent("name-taken", {{"name", typed}});
        if (popUp) popUp->mainLoop(txtNameTaken, this, 0);
        // The editor opens again holding the rejected name, so the player can change it instead of
        // retyping it.
        name = typed;
    }
}

void TProfileManager::goNEW() {
    std::string name = askFreeName("", 0, nullptr);
    // The list is written even after a cancel, the same as after an addition.
    if (name != "//") addNewProfile(name);
    save();
    traceList("new", _profilesList, profile);
}

void TProfileManager::goRENAME() {
    if (!clicked) return;
    // The target is held in its own pointer so the profile stays fixed while the dialogs run.
    PProfile target = clicked;
    std::string name = askFreeName(target->name, 1, target.get());
    // A rename to the unchanged name is skipped, so no needless save is done.
    if (name != "//" && name != target->name) renameProfile(target, name);
    save();
    traceList("rename", _profilesList, profile);
}

void TProfileManager::goDELETE() {
    // The last remaining player cannot be deleted.
    if (!clicked || _profilesList.size() <= 1) return;
    if (askYesNo(popupText3, this) == 1) deleteClicked();
}

void TProfileManager::deleteClicked() {
    if (!clicked) return;
    // The player leaves only the window's list; its folder is not removed here.
    std::erase(_profilesList, clicked);
    // If the window's current player is deleted, the first remaining one takes its place.
    if (clicked == _profile) findAktProfile();
    clicked.reset();
    // startN is pulled back so the last page stays full. With 5 players left and, say, 4 visible
    // rows, startN can be at most 1.
    startN = std::clamp(startN, 0, std::max(0, static_cast<int>(_profilesList.size()) - kVisibleRows));
    traceList("delete", _profilesList, profile);
}

void TProfileManager::goOK() {
    // The window's list, including additions and deletions, becomes the real one.
    profiles = _profilesList;
    if (clicked) {
        _profile = clicked;
        profile = clicked;
    }
    // If nothing was clicked and there is no current player, the window's first player is chosen.
    if (!profile) findAktProfile();
    // The current player is always one of the listed ones: a deleted current
    // player hands over to the window's current one, else to the first.
    if (!listed(profiles, profile)) profile = listed(profiles, _profile) ? _profile : (profiles.empty() ? nullptr : profiles.front());
    save();
    dAlpha = 0;
    // dFade 0 stops the dim from rising further while the window fades out.
    dFade = 0;
    traceList("ok", profiles, profile);
    if (onCurrentProfileChanged) onCurrentProfileChanged();
}

void TProfileManager::goCANCEL() {
    // The window's list is dropped. Renames stay, because the objects are shared, and profiles
    // added in the window have already been saved to their folders but are left out of the list.
    dAlpha = 0;
    dFade = 0;
    traceList("cancel", profiles, profile);
}

// ---- drawing --------------------------------------------------------------------------------

void TProfileManager::draw() {
    // The screen behind is drawn first, then the dim, the panel, the buttons and the names, with
    // the pointer last on top.
    if (ekran) ekran->draw();
    plat::resetDrawState();
    plat::profiledPass("profiles dim", [&] { _drawFade(); });
    plat::profiledPass("profiles panel", [&] { _drawBack(); });
    plat::profiledPass("profiles gui", [&] { _drawGui(); });
    plat::profiledPass("profiles list", [&] { _drawProfiles(); });
    _drawMouse();
}

void TProfileManager::_drawBack() {
    plat::resetDrawState();
    plat::setAlpha(alpha);
    panel.draw(img, 290, 140);
    if (titleImg) plat::drawImage(titleImg, 310, 85);
    if (!titleFont) return;
    // The title is centred on x 512. Its shadow is drawn 2 pixels right and down, in black at half
    // alpha.
    const float w = static_cast<float>(plat::textWidth(titleFont, txtTitle) / 2);
    plat::setColor(0, 0, 0);
    plat::setAlpha(0.5f * alpha);
    plat::drawText(titleFont, txtTitle, 514 - w, 100);
    plat::setColor(247, 222, 113);
    plat::setAlpha(alpha);
    plat::drawText(titleFont, txtTitle, 512 - w, 98);
    plat::resetDrawState();
}

void TProfileManager::_drawProfileName(const TProfile& p, float x, float y, int r, int g, int b) {
    if (!ProfileFont) return;
    // The name is centred on x. Four black copies offset diagonally by one pixel form an outline
    // under the coloured text.
    const float left = x - static_cast<float>(plat::textWidth(ProfileFont, p.name) / 2);
    plat::setColor(0, 0, 0);
    for (int dx : {-1, 1})
        for (int dy : {-1, 1}) plat::drawText(ProfileFont, p.name, left + dx, y + dy);
    plat::setColor(r, g, b);
    plat::drawText(ProfileFont, p.name, left, y);
}

void TProfileManager::_drawProfiles() {
    plat::resetDrawState();
    const int rows = std::min<int>(kVisibleRows, static_cast<int>(_profilesList.size()) - startN);
    for (int r = 0; r < rows; ++r) {
        const PProfile& p = _profilesList[static_cast<size_t>(startN + r)];
        const float y = kRowTop + kRowHeight * r;
        // The hovered row also gets a faint white box behind its name.
        if (p == over) {
            plat::setColor(255, 255, 255);
            plat::setAlpha(0.25f * alpha);
            plat::drawRect(357, y + 3, 315, 32);
        }
        plat::setAlpha(alpha);
        // Colours by state: the window's current player first, then hover and selection.
        const bool sel = p == clicked, hov = p == over;
        // The window's current player keeps its colour whatever the hover: dark green when it is
        // also selected, yellow otherwise. Other rows use bright green when hovered and selected,
        // white when hovered, green when selected, and gold otherwise.
        if (p == _profile) {
            if (sel) _drawProfileName(*p, kNameX, y, 0, 200, 0);
            else _drawProfileName(*p, kNameX, y, 255, 255, 0);
        } else if (hov && sel) {
            _drawProfileName(*p, kNameX, y, 0, 255, 0);
        } else if (hov) {
            _drawProfileName(*p, kNameX, y, 255, 255, 255);
        } else if (sel) {
            _drawProfileName(*p, kNameX, y, 0, 220, 0);
        } else {
            _drawProfileName(*p, kNameX, y, 247, 222, 113);
        }
    }
    plat::resetDrawState();
}
