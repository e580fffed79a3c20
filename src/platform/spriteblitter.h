#pragma once
// While on, blended pictures are drawn by our own blitter on the software
// renderer (many small scaled, tinted, turned copies: particles); other
// renderers and pictures drawn into layers go the renderer's way as always.
namespace plat {
void setSpriteBlitter(bool on);
bool spriteBlitter();
}  // namespace plat
