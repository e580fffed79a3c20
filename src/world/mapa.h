#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/layercache.h"
#include "platform/turnedimage.h"

class TProfile;
class TProfileStage;

// The quest's hub: the town with its five stages, the park in the middle,
// cars on their routes, clouds, a pulsing rainbow and a three-star marker per
// reached stage. The controller runs `mainloop` for "MAPA" and gets back
// "MAIN-GAME" or "PARK"; clicking a stage opens the stage view over it.

// The clickable area of one stage: a polygon in screen coordinates.
class TStagePosition {
public:
    std::vector<int> polyX, polyY;
    // Reads "poly::i" corners "poly::point1".. from a grouped-entry file.
    // A count beyond the points the file holds is cut to them; false (and
    // no corners) when fewer than three remain. Problems go to `problems`
    // with the file's name.
    bool loadFromFile(const std::string& path, std::vector<std::string>* problems = nullptr);
    bool loadFromText(const std::string& text, const std::string& name, std::vector<std::string>* problems = nullptr);
};

// Even-odd rule in integers: 1 when (x, y) lies inside the polygon. Only the
// corners both lists hold count, so a short list never reads past its end.
int pointInPolygon(int x, int y, const std::vector<int>& xs, const std::vector<int>& ys);

// One segment of a car route: a quadratic curve the car runs along, the
// pictures it shows on the way and its scale (smaller far off).
class TCarRoutePart {
public:
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx = 0, my = 0;  // control point
    float speed = 0;       // share of the segment per nominal frame
    float startScale = 1, endScale = 1;
    std::vector<int> frames;
    int id = 0;  // position in the route, from 1
};
using PCarRoutePart = std::shared_ptr<TCarRoutePart>;

class TRoute {
public:
    int id = 0;
    std::vector<PCarRoutePart> parts;
    // A car consumes its own copy of the list; the segments are shared.
    std::shared_ptr<TRoute> Copy() const { return std::make_shared<TRoute>(*this); }
};
using PRoute = std::shared_ptr<TRoute>;

class TMapa;

class TCar {
public:
    int typ = 0;  // model 0..6
    int dir = 0;  // picture 0..13
    float x = 0, y = 0, scale = 1, per = 0;
    PCarRoutePart actPart;
    PRoute actRoute;
    int bylo = 0;  // reached the end of the segment once
    TMapa* map = nullptr;

    void Randomize();
    void draw();
    void update();
    void getNextRoute();
};
using PCar = std::shared_ptr<TCar>;

class TMapCloud {
public:
    float x = 0, y = 0, ax = 0;  // for clouds 0 and 1, x is the angle on their arc
    int n = 0;
    plat::TTurnedImage turned;  // clouds 0 and 1 turn slowly along their arc
    void drawRotated(const plat::PImage& img);
    void draw(const plat::PImage& img);
};
using PMapCloud = std::shared_ptr<TMapCloud>;
PMapCloud createMapCloud(int n, float x, float y);

class TMapa : public TEkran {
public:
    // ---- pictures ----
    plat::PImage back, podklad, roofs, tecza, star;
    plat::PImage parkNormal[2], parkOver[2];
    std::vector<plat::PImage> cloudImages;  // 5
    std::vector<plat::PImage> carImages;    // model * 14 + picture
    plat::PFont starFont;
    plat::TLayerCache backLayer;  // the town and the button stands

    // ---- the scene ----
    std::vector<PMapCloud> myClouds;
    std::vector<PCar> carsList;
    std::vector<PRoute> routes;
    TStagePosition stagePosition[5];
    int64_t nextCar = 0;
    int isParkOver = 0;
    float rainbowA = 0, dRainbowA = 1;
    // The rainbow faded to its pulse's steps, each made once: a large
    // picture drawn at part opacity takes the renderer's slow way.
    static constexpr int kRainbowSteps = 16;
    plat::PImage rainbowAt[kRainbowSteps + 1], rainbowGlowAt[kRainbowSteps + 1];
    int showFire = 0;
    std::shared_ptr<TProfileStage> overStage;
    int64_t nextPart = 0;
    int _xx[10] = {}, _yy[10] = {};
    int byloStageView = 0;
    int lastRoute = 0;
    std::string wynik;
    // The four birds are the park's own bird figures: the park life sets the
    // factory (base scale, side, speed, height); a bird is a step that
    // updates and draws it. Without a factory the sky has no birds.
    using TBirdStep = std::function<void()>;
    std::function<TBirdStep(float baseScale, int side, float speed, float y)> birdFactory;
    std::vector<TBirdStep> birds;

    void setup() override;
    void setupCarsRoutes();
    PCarRoutePart CreateRoutePart(int id, float x1, float y1, float x2, float y2, float mx, float my, float speed,
                                  std::vector<int> frames, float startScale, float endScale);

    void _drawBack();
    void _drawStages();
    void _drawBirds();
    void _drawClouds();
    void _drawPark();
    void _drawCars();
    void _drawRoofs();
    void _drawRainbow();
    void draw() override;

    int stageOver(int index) const;
    void _updateStages();
    void _updatePark();
    void _updateFire();
    void update() override;
    void pickStage(const std::shared_ptr<TProfileStage>& record);

    void _prepareCars();
    void prepare();
    std::string mainloop();

    // The controller's "is there a level short of three stars" is the quest
    // world's (questworld.h), on the profile alone.
    int thereIsNotPlayedLevel() const { return 0; }
    int FindUnplayedLevel(int flag);
    int FindLessStarLevel(int flag);
    void goPlay();
    void goPlayWithoutAdditional();
    void goPark();

    PCar addNewCar();
    PRoute GetRandomRoute();
    PCar CreateCar(int typ, const PRoute& route);
    void removeCar(const TCar* car);
    plat::PImage carImage(int typ, int dir) const;

private:
    // The parts of the roofs picture that hold anything, found once: most of
    // it is clear, and blending clear pixels every frame costs for nothing.
    struct TPart {
        int x, y, w, h;
    };
    std::vector<TPart> roofParts;
    void _findRoofParts();
    void _goPlay(int flag);
    // The park reacts once the first stage has a won level.
    bool parkOpen() const;
};

extern TMapa* mapa;

// The stage polygon files, in stage order.
extern const char* const kStagePolygonFiles[5];

// Stage markers (the profile's stage records drawn on the map). The map
// draws them; the record's own update calls the particle step.
void drawStageMarker(const TProfileStage& st, const plat::PImage& star, const plat::PFont& font);
void stageMarkerParticles(TProfileStage& st);
// The share of each of the three stars filled for a star ratio; a ratio
// outside 0..1 (more stars than the count of levels allows) is held in it.
void markerFill(float starPer, float fill[3]);
