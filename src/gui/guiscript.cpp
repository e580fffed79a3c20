/*
 * Registers the click-item test step: its first call presses the left button at the named item's
 * centre, and its next call releases it there.
 */
#include "gui/guiscript.h"

#include "app/display.h"
#include "app/script.h"
#include "app/trace.h"
#include "gui/gui.h"
#include "platform/input.h"

void registerGuiScriptSteps() {
    registerScriptStep("click-item", 1, 1, [](const TScriptStep& s, int calls) {
        // The statics carry the centre from the press call to the release call and are shared by
        // every use of the step.
        static float x = 0, y = 0;
        if (calls == 0) {
            TGui* gui = TGui::current();
            if (!gui) return TStepResult::fail("the current screen has no GUI");
            std::string why;
            if (!gui->itemCentre(s.args[0], x, y, why)) return TStepResult::fail(why);
            traceEvent("click-item", {{"item", s.args[0]},
                                      {"x", traceRaw(std::to_string(static_cast<int>(x)))},
                                      {"y", traceRaw(std::to_string(static_cast<int>(y)))}});
            // The centre is in game coordinates; adding the letterbox origin gives window
            // coordinates.
            const float vx = x + letterbox.originX, vy = y + letterbox.originY;
            plat::injectMouseMove(vx, vy);
            plat::injectMouseButton(1, true, vx, vy);
            return TStepResult::again();
        }
        plat::injectMouseButton(1, false, x + letterbox.originX, y + letterbox.originY);
        return TStepResult::wait(1);
    });
}
