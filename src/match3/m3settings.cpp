/*
 * Reads the board settings from an RCM file into a new record: the cell size from the two values
 * of settings::size, the move speeds, and the bonus match size for each match type.
 */
#include "match3/m3settings.h"

#include "datafiles/rcmfile.h"

PM3Settings readM3Settings(const std::string& path) {
    auto s = std::make_shared<TM3Settings>();
    PRCMFile f = loadRCMFile(path);
    s->sizeX = f->getFloat("settings::size", 0);
    s->sizeY = f->getFloat("settings::size", 1);
    s->xSpeed = f->getFloat("settings::xSpeed", 0);
    s->ySpeed = f->getFloat("settings::ySpeed", 0);
    s->swap_bonusMatch = f->getInt("settings::swap_bonusMatch", 0);
    s->chain_bonusMatch = f->getInt("settings::chain_bonusMatch", 0);
    s->group_bonusMatch = f->getInt("settings::group_bonusMatch", 0);
    return s;
}
