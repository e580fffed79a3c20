/*
 * Draws one border cell's pieces at the cell centre with its scale and alpha, and writes their ids
 * in the quoted form a saved level uses.
 */
#include "match3/m3frame.h"

#include "match3/framedata.h"
#include "platform/graphics.h"

void TM3Frame::draw() const {
    if (lista.empty()) return;
    plat::setRotation(0);
    plat::setScale(s, s);
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setAlpha(a);
    for (const auto& piece : lista)
        if (piece) plat::drawImage(piece->gfx, static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)));
    // Scale and alpha are put back afterwards, so later drawing is not affected.
    plat::setScale(1, 1);
    plat::setAlpha(1);
}

std::string TM3Frame::getString() const {
    std::string s = "\"";
    bool first = true;
    for (const auto& piece : lista) {
        if (!piece) continue;
        // An empty list gives just the two quotes.
        if (!first) s += " ";
        s += std::to_string(piece->id);
        first = false;
    }
    return s + "\"";
}
