#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/audio.h"

// One sound effect of the catalogue.
class TSoundData {
public:
    std::string id;
    std::string url;
    plat::PSound snd;
    plat::PChannel chn[10];
    int64_t lastTime = -1000000;
};
using PSoundData = std::shared_ptr<TSoundData>;

// One music track of the catalogue.
class TMusicData {
public:
    std::string id;
    std::string url;
    plat::PSound snd;
    int levelMusic = 0;
    int loop = 0;
};
using PMusicData = std::shared_ptr<TMusicData>;

// Every effect and music track is played by name through this one object:
// effects at the effect volume, one music track at a time with a cross-fade.
class TGlobalSnd : public TEkran {
public:
    std::vector<PMusicData> musics;
    std::vector<PSoundData> sounds;
    std::vector<PMusicData> levelMusics;
    plat::PChannel newMusicCHN;
    plat::PChannel oldMusicCHN;
    plat::PChannel winMusicCHN;
    float winMusicVol = 0, dWinMusicVol = 0;
    PMusicData oldMusicData;
    PMusicData newMusicData;
    float newPer = 0;
    float oldPer = 0;
    float musicVol = 0;
    int ktoraMuzyczka = 0;
    int lastStage = 0;

    // The park's ambient channel, paused and resumed with the music on suspend.
    plat::PChannel* parkChannel = nullptr;
    // Called after each effect is loaded (the loading screen's progress bar).
    std::function<void()> onEffectLoaded;
    // The current profile's stage, for the level-music rotation.
    std::function<int()> currentStage;

    void setup() override;
    void _setupMusic();
    void _setupSounds();
    void _setupExactMusicByNR(int n);
    void click();
    void stopAllSounds();
    void resumeAllSounds();

    void playCreateBonus();
    void playCrossFireGuiPowerUp();
    void playPiorun();
    void playTileBreak();
    void playHammerBreak();
    void playChainBreak();
    void playDestroyChip();
    void playBOMB(int k);
    void playBuilding();
    void playCleaning();
    void playSzu();
    void playAddToChain();
    void playCROSSFIRE(int k);
    void playWINMusic();
    void playFireWork();
    void playBadMatch();
    void playChipMove();

    void playMySound(const std::string& name, float volume = 1);
    void playMySound(const PSoundData& s, float volume = 1);
    void playLevelMusic();
    void playMyMusic(const std::string& name);
    void playMyMusic(const PMusicData& track);
    int PlayingTrackIsThat(const PMusicData& track) const;
    void setSoundVol(float volume);
    void setMusicVol(float volume);
    PMusicData getMusicData(const std::string& name) const;
    PSoundData getSoundData(const std::string& name) const;
    int mustPlayNewMusic() const;
    void update() override;
};

extern TGlobalSnd* globalSnd;

// Every effect and music name the game asks for (the catalogue must hold each).
const std::vector<std::string>& requiredEffectNames();
const std::vector<std::string>& requiredMusicNames();
