// The retained interface drawn over the scene, and the immediate GUI (the
// screen fade) over both.
#include "Pixels.h"
#include "platform/ui/UiTestScene.h"

#include "platform/gui/ImmediateGui.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using pf::Color;
using pf::Vector2;
// Draws canvases, texts and a GUI overlay into an offscreen picture and probes its pixels. SetUp
// makes a camera with a known background and a canvas as large as the picture, so one canvas unit
// is one pixel. A test adds its elements, runs engine.Frame and only then reads the picture, so a
// later change needs another frame before it can be seen. At converts canvas positions to screen
// points, and Ink counts the near-white pixels of a text.
constexpr float kFrame = 1.f / 45.f;
// Unlike the colour of any element drawn below, so a pixel of this colour shows that nothing
// covers the background there.
constexpr Color kSky{0.2f, 0.4f, 0.8f, 1.f};

struct InterfaceFixture : testing::Test {
    pf::Engine engine;
    // Declared after the engine it is built from, so it is also destroyed before it.
    std::unique_ptr<fe::FrontEnd> frontEnd = pixels::Offscreen(engine);
    pf::SceneObject* canvas = nullptr;

    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a
        // null canvas.
        ASSERT_TRUE(frontEnd) << "no offscreen GL context";
        auto& cam = engine.CreateObject("Camera").Add<pf::Camera>();
        cam.SetBackgroundColor(kSky);
        canvas = &uitest::MakeCanvas(engine, {540.f, 960.f});
    }
    pf::Image& Image(const char* name, pf::SceneObject& parent, Vector2 pos, Vector2 size, const Color& c) {
        auto& img = *uitest::MakeImage(engine, name, parent, pos, size).Get<pf::Image>();
        img.SetColor(c);
        return img;
    }
    // Leaves the text colour at its default, which must stay close to white for Ink to count the
    // glyphs.
    pf::Text& Label(const char* name, const char* text, Vector2 pos, Vector2 size) {
        auto& t = uitest::MakeRect(engine, name, *canvas, pos, size).Add<pf::Text>();
        t.SetText(text);
        t.SetFontSize(40);
        t.SetAlignment(pf::Text::Anchor::MiddleCenter);
        return t;
    }
    // Screen point of a canvas position (the canvas centre is the screen centre).
    static Vector2 At(Vector2 pos) { return {270.f + pos.x, 480.f + pos.y}; }
    // Pixels in a screen rectangle that are close to white.
    static int Ink(const pixels::Picture& p, Vector2 centre, Vector2 size) {
        int n = 0;
        for (float y = centre.y - size.y / 2; y < centre.y + size.y / 2; ++y)
            for (float x = centre.x - size.x / 2; x < centre.x + size.x / 2; ++x)
                if (pixels::Near(p.At(x, y), Color::White(), 60)) ++n;
        return n;
    }
};

TEST_F(InterfaceFixture, ImagesDrawOverTheSceneInCanvasOrderClippedByMasksAndFilled) {
    Image("Panel", *canvas, {0, 0}, {200, 100}, Color::Red());
    auto& top = uitest::MakeCanvas(engine, {540.f, 960.f}, 5, "Top");
    Image("Badge", top, {90, 0}, {40, 40}, Color::Yellow()); // a later canvas: over the panel
    // The mask spans x -200 to -100 while the row inside it spans -300 to 0. The probe at x = -30
    // is therefore on the row but outside the mask.
    auto& mask = uitest::MakeRect(engine, "Viewport", *canvas, {-150, -250}, {100, 100});
    mask.Add<pf::RectMask>();
    Image("Row", mask, {0, 0}, {300, 60}, Color::Green());
    // The bar spans x -100 to 100 and a half fill ends at 0, so the probes at -50 and 50 fall on
    // either side of the cut.
    auto& bar = Image("Bar", *canvas, {0, -380}, {200, 50}, Color::Blue());
    bar.SetType(pf::Image::Type::Filled);
    bar.SetFillMethod(pf::Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.5f);
    engine.Frame(kFrame);
    const pixels::Picture p = pixels::Read(*frontEnd);

    struct Probe {
        Vector2 pos;
        Color expected;
        const char* what;
    };
    for (const Probe& c :
         {Probe{{-50, 0}, Color::Red(), "panel"}, Probe{{0, 120}, kSky, "scene around it"},
          Probe{{90, 0}, Color::Yellow(), "higher canvas on top"},
          Probe{{-150, -250}, Color::Green(), "row inside its mask"},
          Probe{{-30, -250}, kSky, "row outside its mask"}, Probe{{-50, -380}, Color::Blue(), "filled half"},
          Probe{{50, -380}, kSky, "empty half"}}) {
        const Vector2 s = At(c.pos);
        EXPECT_TRUE(pixels::Near(p.At(s.x, s.y), c.expected))
            << c.what << ": " << pixels::Describe(p.At(s.x, s.y));
    }
}

TEST_F(InterfaceFixture, TextsDrawTheirGlyphsInsideTheirRectangles) {
    Label("Latin", "Pellimor", {0, 200}, {400, 60});
    Label("Korean", "한국어 시작", {0, 100}, {400, 60});
    Label("Thai", "เริ่มเกม", {0, 0}, {400, 60});
    engine.Frame(kFrame);
    const pixels::Picture p = pixels::Read(*frontEnd);
    for (float y : {200.f, 100.f, 0.f}) {
        const Vector2 centre = At({0, y});
        // The rectangle holds 400 * 60 = 24000 pixels, so 150 only asks for some glyphs and does
        // not depend on their exact shapes.
        EXPECT_GT(Ink(p, centre, {400, 60}), 150) << "no glyphs in the line at " << y;
        // The rows between the lines stay clear.
        EXPECT_EQ(Ink(p, {centre.x, centre.y + 45.f}, {400, 20}), 0) << "ink above the line at " << y;
    }
}

// Covers the screen in its GUI pass as the fade does.
class Overlay : public pf::Component {
public:
    Color color = Color::Black();
    void OnGui() override {
        auto& gui = GetEngine().Module<pf::ImmediateGui>();
        const Vector2 s = gui.ScreenSize();
        // The rectangle starts 10 pixels outside the screen and is 20 larger, so it overlaps all
        // four edges: on a 540 wide screen it runs from -10 to 550.
        gui.DrawTexture({-10.f, -10.f, s.x + 20.f, s.y + 20.f}, nullptr, color, -1000);
    }
};

TEST_F(InterfaceFixture, TheFadeCoversSceneAndInterface) {
    Image("Panel", *canvas, {0, 0}, {200, 100}, Color::Red());
    auto& fade = engine.CreateObject("Fade").Add<Overlay>();
    fade.color = {0.f, 0.f, 0.f, 0.5f};
    engine.Frame(kFrame);
    pixels::Picture p = pixels::Read(*frontEnd);
    // Half-transparent black halves what lies below it: red 1 becomes 0.5, and the background
    // (0.2, 0.4, 0.8) becomes (0.1, 0.2, 0.4).
    EXPECT_TRUE(pixels::Near(p.At(270, 480), {0.5f, 0.f, 0.f, 1.f})) << pixels::Describe(p.At(270, 480));
    EXPECT_TRUE(pixels::Near(p.At(10, 10), kSky * 0.5f)) << pixels::Describe(p.At(10, 10));

    fade.color = Color::Black();
    engine.Frame(kFrame);
    p = pixels::Read(*frontEnd);
    // One single colour means that the overlay misses no pixel, edges and corners included.
    EXPECT_EQ(pixels::DistinctColours(p), 1);
    EXPECT_TRUE(pixels::Near(p.At(270, 480), Color::Black()));
}

} // namespace
