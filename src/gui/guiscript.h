#pragma once

// The GUI's steps of the test scripts: "click-item NAME" clicks the centre of
// the widget (or menu-bar title or command) NAME of the GUI on top of the
// running screen - the GUI updated last (TGui::current).
void registerGuiScriptSteps();
