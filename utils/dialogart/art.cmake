# The dialog screens' panels and buttons and the players' window, written as
# SVG by dialogart and converted like any other art.
starlit_generated_art(dialogart dialogart SVGS
  gfx/gui/profileManager/panel.svg gfx/gui/profileManager/title.svg
  gfx/gui/profileManager/up.svg gfx/gui/profileManager/down.svg
  gfx/gui/popup/panel.svg gfx/gui/popup/panel2.svg
  gfx/gui/resume/panel.svg
  gfx/gui/enterText/panel.svg gfx/gui/enterText/ok.svg
  gfx/gui/modeSelection/panel.svg gfx/gui/modeSelection/timed.svg gfx/gui/modeSelection/relaxed.svg
  gfx/gui/heroPick/back.svg)
