// Fuzzes the comic-dialog catalogue and its showing: the input is a
// dialogs.dat; every dialog is made pending for a player, started by id
// (twice, and two at once) and clicked through, while the park's frames let
// self-starting ones begin. Each dialog is shown at most once, and the
// showing always ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "datafiles/rcmfile.h"
#include "datafiles/textcodec.h"
#include "gui/mouse.h"
#include "platform/log.h"
#include "world/comicdialog.h"
#include "world/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        plat::setLogFile("/dev/null");
        return true;
    }();
    (void)ready;
    TRCMFile f;
    f._txt = decodeText(std::string(reinterpret_cast<const char*>(data), size));
    if (f.checkTxt() == 1) f._grupa = f.readAll(f._txt, "MAINGROUP");
    auto defs = readDialogCatalogue(f);
    for (auto& d : defs)
        for (auto& t : d.talks) t.picture = 0;  // no files are read here
    TMiniStory m;
    TProfile p;
    m.currentProfile = [&p] { return &p; };
    m.setDialogs(defs, {"a line", "another"});
    p.miniStorys = m.allIds();
    p.nrStageu = size ? data[0] % 7 : 1;
    p.nrLevelu = size > 1 ? data[1] % 7 : 1;
    std::map<int, int> starts;
    PDialog last;
    auto frame = [&](bool click) {
        m.update(size % 2 ? "PARK" : "MAIN-GAME");
        if (m.actDialog) {
            if (m.actDialog != last) ++starts[m.actDialog->id];
            last = m.actDialog;
            for (auto& t : {m.actDialog->actTalk, m.actDialog->oldTalk})
                if (t) t->showPer = t->dShowPer;
            if (click) m.actDialog->GetNextTalk();
        } else {
            last.reset();
        }
    };
    for (size_t i = 0; i < m.dialogs.size(); ++i) {
        m.StartDialog(m.dialogs[i]);
        m.StartDialog(m.dialogs[(i * 7) % m.dialogs.size()]);
        for (int n = 0; n < 400 && m.isActive(); ++n) frame(n % 2 == 0);
        if (m.isActive()) __builtin_trap();
    }
    for (int n = 0; n < 200; ++n) frame(true);
    // Shown at most once each: an id used twice in the catalogue is still one dialog.
    for (const auto& [id, count] : starts)
        if (count > 1) __builtin_trap();
    return 0;
}
