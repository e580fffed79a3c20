#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// 2D drawing over the platform renderer, with a drawing state in the game's
// terms: colour, alpha, blend mode, scale, rotation (degrees, clockwise),
// drawing origin, viewport and a virtual resolution that scales virtual units
// to pixels. Images carry animation frames of a cell size and a handle point.
namespace plat {

struct TTextureRef;  // the platform texture behind an image
struct TShadowCache;  // shadow pictures of an image, made when first drawn

enum TBlend { BLEND_ALPHA = 0, BLEND_LIGHT = 1, BLEND_SOLID = 2 };

// Load flags of images (accepted for the data's sake; images are always
// drawn smoothly and keep their transparency).
enum { IMAGE_MASKED = 1, IMAGE_FILTERED = 2, IMAGE_MIPMAPPED = 4 };

class TImage {
public:
    int width = 0;       // one frame
    int height = 0;
    int frames = 1;
    float handleX = 0;   // the point of a frame that lands on the drawing position
    float handleY = 0;
    std::string path;

    // Alpha (0-255) of a pixel of a frame, for shaped hit tests; 0 outside.
    int alphaAt(int x, int y, int frame = 0) const;

    std::shared_ptr<TTextureRef> tex;
    int texWidth = 0;    // the whole picture
    int texHeight = 0;
    int firstCell = 0;
    int cols = 1;
    bool opaque = false;  // no transparent pixel: drawn without blending where nothing shows through
    mutable std::shared_ptr<std::string> pixels;  // RGBA, loaded on the first alphaAt
    std::shared_ptr<const std::vector<uint32_t>> generated;  // a made picture's pixels (ARGB), for its shadows
    mutable std::shared_ptr<TShadowCache> shadows;
};
using PImage = std::shared_ptr<TImage>;

// ---- display ----------------------------------------------------------------
// Opens the window (first call) or changes its mode. `fullScreen` uses the
// desktop's own resolution. Returns false when no display could be opened.
bool openDisplay(int width, int height, bool fullScreen, const std::string& title);
bool displayOpen();
void closeDisplay();
void setWindowTitle(const std::string& title);
void setWindowIcon(const std::string& pngPath);
void desktopSize(int& w, int& h);
// Size of the drawing surface in pixels.
int displayWidth();
int displayHeight();
bool isFullScreen();
// Resizes the window (tests of the letterbox).
void setWindowSize(int w, int h);
// True once after the window changed size (the letterbox must be applied again).
bool takeDisplayResized();
// Name of the renderer in use ("software", "opengl", ...).
std::string rendererName();

// ---- drawing state ------------------------------------------------------------
void setVirtualResolution(float w, float h);
float virtualWidth();
float virtualHeight();
void setOrigin(float x, float y);
void getOrigin(float& x, float& y);
// Clips drawing to a rectangle in virtual units (origin not applied).
void setViewport(int x, int y, int w, int h);
void getViewport(int& x, int& y, int& w, int& h);
void setColor(int r, int g, int b);
void getColor(int& r, int& g, int& b);
void setAlpha(float a);
float getAlpha();
void setBlend(TBlend b);
TBlend getBlend();
void setScale(float sx, float sy);
void getScale(float& sx, float& sy);
void setRotation(float degrees);
float getRotation();
// Handle for rectangles and text: the point of the shape that lands on the position.
void setHandle(float x, float y);
void getHandle(float& x, float& y);
void setClsColor(int r, int g, int b);
// Resets colour white, alpha 1, alpha blend, scale 1, rotation 0, handle 0.
void resetDrawState();

// ---- images -----------------------------------------------------------------
PImage loadImage(const std::string& path, int flags = IMAGE_MASKED | IMAGE_FILTERED);
// An animation strip or grid: `count` cells of cellW x cellH from cell `first`,
// read left to right, top to bottom.
PImage loadAnimImage(const std::string& path, int cellW, int cellH, int first, int count,
                     int flags = IMAGE_MASKED | IMAGE_FILTERED);
// Reads only the picture's size, without making a texture.
bool imageFileSize(const std::string& path, int& w, int& h);
// A picture from RGBA pixels (w*h*4 bytes), for generated images.
PImage createImage(int w, int h, const uint32_t* rgba);
// A static layer drawn once: `draw` runs with the drawing calls going into a
// picture of w x h units (origin 0, no viewport, drawing state reset) instead
// of the screen. An `opaque` layer covers every pixel and draws without
// blending. Screens draw their unchanging parts so instead of every frame
// (see TLayerCache). A transparent layer keeps plain colours, so it shows
// over anything as its parts drawn there would. Null when the renderer
// cannot draw into pictures.
PImage renderToImage(int w, int h, const std::function<void()>& draw, bool opaque = false);
// Draws again into part (x, y, w, h) of an opaque layer made by
// renderToImage, as there: clipped to the part, in the layer's own units.
// False when the picture is no such layer (nothing drawn).
bool redrawImagePart(const PImage& img, int x, int y, int w, int h, const std::function<void()>& draw);
void setImageHandle(const PImage& img, float x, float y);
void midHandleImage(const PImage& img);

void drawImage(const PImage& img, float x, float y, int frame = 0);
// The frame stretched to w x h (before the drawing scale).
void drawImageRect(const PImage& img, float x, float y, float w, float h, int frame = 0);
// A part (sx, sy, sw, sh) of a frame drawn at (x, y) with size (w, h) and the
// part's own handle (hx, hy).
void drawSubImageRect(const PImage& img, float x, float y, float w, float h, float sx, float sy, float sw, float sh,
                      float hx = 0, float hy = 0, int frame = 0);

// The frame over its own black shadow: the shadow offset by (dx, dy), at
// `shadowAlpha` times the current alpha, and otherwise drawn like the frame
// (scale, rotation, blend). The first time, the picture's shadow is made once
// as a picture of its own, so it is a plain blend and never a tinted one; a
// frame drawn upright at scale 1, alpha 1 and white, with a whole-pixel offset,
// is a single picture of itself over its shadow.
void drawImageShadowed(const PImage& img, float x, float y, int frame, float dx, float dy, float shadowAlpha);

// ---- shapes -------------------------------------------------------------------
void drawRect(float x, float y, float w, float h);
void drawLine(float x1, float y1, float x2, float y2);
void drawOval(float x, float y, float w, float h);
// Filled triangles with per-vertex colours (x, y, r, g, b, a) in virtual units.
struct TVertex {
    float x, y;
    uint8_t r, g, b, a;
};
void drawTriangles(const TVertex* v, int count);

// ---- frame ----------------------------------------------------------------------
// Off: nothing reaches the display (pictures, shapes, text, clears, presents)
// while the game runs on as before, frame by frame - long headless runs that
// only read the trace. Pictures made with renderToImage are drawn all the same.
void setDrawingOff(bool off);
bool drawingOff();
// Clears the viewport with the clear colour.
void cls();
// Shows the frame. On real time it is paced to 60 frames per second (by the
// display's vertical sync while that really waits, otherwise by a wait of our
// own); on virtual time it moves the clock one frame on and does not wait.
void flip();
uint64_t framesPresented();
// Draws what the renderer has queued now (profiling charges each pass its own drawing).
void flushDrawing();
// When the last frame was shown, on the steady clock's own scale (monotonicMs).
double lastPresentMonotonicMs();

// Reads a rectangle of the frame in pixels, 0xAARRGGBB row by row (tests and tools).
std::vector<uint32_t> readPixels(int x, int y, int w, int h);
// Grabs a rectangle of the display in pixels into an image.
PImage grabPixels(int x, int y, int w, int h);
// Writes the rectangle (virtual units, origin applied) scaled to outW x outH as a PNG.
bool saveScreenshot(const std::string& path, float x, float y, float w, float h, int outW, int outH);

// Virtual units <-> window coordinates (used by input).
void windowToVirtual(float wx, float wy, float& vx, float& vy);
void virtualToWindow(float vx, float vy, float& wx, float& wy);

// Texture statistics for benchmarks and tests.
int liveTextures();

}  // namespace plat
