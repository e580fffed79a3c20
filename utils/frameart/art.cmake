# The board's 26 border pieces (data/frames.dat names them).
set(_frame_svgs "")
foreach(name blank edge-right edge-bottom edge-left edge-top
             corner-top-left corner-top-right corner-bottom-right corner-bottom-left
             inner-down-right inner-down-left inner-up-left inner-up-right
             deco14 deco15 deco16 deco17 deco18 deco19 deco20 deco21 deco22 deco23 deco24 deco25)
  list(APPEND _frame_svgs gfx/frames/${name}.svg)
endforeach()
starlit_generated_art(frameart frames SVGS ${_frame_svgs})
