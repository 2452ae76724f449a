/*
 * Builds small scenes, renders them into bitmaps and compares single pixels with colours that can
 * be worked out by hand. The fixture is itself a Studio, so a test shares one engine, display and
 * set of files with its helpers: it adds nodes to the root group, may let time pass with run, then
 * captures a frame and samples it in points or in pixels. Pictures are encoded to PNG in memory
 * and come in as documents, so they pass through the real decoder. Further tests cover redrawing,
 * texture memory, input events, the opening window size and the picture assets.
 */
#include <SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "common/studio.h"
#include "platform/events.h"
#include "support/scopedenv.h"

namespace pookle {
namespace {

using testing::ElementsAre;
using Rgb = std::array<int, 3>;

// A channel may be off by 4 of 255, which leaves room for rounding in blending and filtering and
// for the two renderers to differ a little.
MATCHER_P(IsAbout, expected, testing::PrintToString(expected)) {
    return std::ranges::equal(arg, expected, [](int a, int b) { return std::abs(a - b) <= 4; });
}

// Takes pixels, not points, and drops the fourth channel. The position must lie inside the frame.
Rgb pixelOf(const Bitmap& frame, int x, int y) {
    const auto pixel = frame.row(y).subspan(static_cast<std::size_t>(x) * Bitmap::channels);
    return {pixel[0], pixel[1], pixel[2]};
}

// The file of a square picture with the given colour at each pixel.
std::string pngOf(int side, const std::function<Rgba(int x, int y)>& colorAt) {
    const Bitmap bitmap({side, side});
    for (int y = 0; y < side; ++y) {
        auto next = bitmap.row(y).begin();
        for (int x = 0; x < side; ++x) next = std::ranges::copy(colorAt(x, y), next).out;
    }
    // A stream over fixed memory cannot grow, so the encoded file has to fit into this buffer; the
    // unused rest is cut off below.
    std::string file(1'000'000, '\0');
    const Owned<SDL_RWops, SDL_RWclose> out(
        SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    // The 0 leaves the stream open, because its position is still needed to tell how long the file
    // became. The owner closes it afterwards.
    IMG_SavePNG_RW(bitmap.surface(), out.get(), 0);
    return file.substr(0, SDL_RWtell(out.get()));
}

std::string plainPng(Rgba color, int side = 30) {
    return pngOf(side, [color](int, int) { return color; });
}

// Two pixels a point, with a bar of 80 pixels on either side.
class DisplayTest : public testing::Test, public Studio {
protected:
    // At two pixels a point the content takes 640 of the 800 columns and all 960 rows, which
    // leaves the two bars of 80.
    DisplayTest() : Studio({800, 960}) {}

    // Names the file after the number of documents so far, so the first picture of a test is
    // "0.png" and a later one does not replace it. A file that the display refuses makes value()
    // throw, which fails the test.
    Handle<Image> addPicture(const std::string& file, Size size, Vec2 at = contentCentre) {
        const std::string name = fmt::format("{}.png", files.documents.size());
        files.documents[name] = file;
        return root.addImage(display.documentPicture(name).value(), size, at);
    }
    // The point {20, 20} is read at pixel (80 + 40, 40). Fractions of a pixel are cut off.
    static Rgb colorAt(const Bitmap& frame, Vec2 point) {
        return pixelOf(frame, 80 + static_cast<int>(2 * point.x), static_cast<int>(2 * point.y));
    }

    Group& root = engine.stage.root();
};

// SDL also reads its hints from environment variables of the same name. As the first base of
// RendererTest this is constructed before the Studio and destroyed after it, so the driver is
// already chosen when the display is made. Swapping the bases would test the default renderer
// twice.
struct ChosenRenderer : testing::WithParamInterface<const char*> {
    ScopedEnv driver{SDL_HINT_RENDER_DRIVER, GetParam()};
};
class RendererTest : public ChosenRenderer, public DisplayTest {};
INSTANTIATE_TEST_SUITE_P(Both, RendererTest, testing::Values("opengl", "software"));

TEST_P(RendererTest, ClipsTheContentBetweenBlackBars) {
    root.addRect(contentSize * 3, white, contentCentre);
    const Bitmap frame = capture();

    // Columns 79 and 720 are the bar pixels next to the content. The rectangle is three times as
    // large as the content and would cover them if it were not clipped.
    for (const int x : {0, 79, 720, 799}) EXPECT_THAT(pixelOf(frame, x, 480), IsAbout(Rgb{}));
    EXPECT_THAT(pixelOf(frame, 80, 0), IsAbout(Rgb{255, 255, 255}));
    EXPECT_THAT(pixelOf(frame, 719, 959), IsAbout(Rgb{255, 255, 255}));
}

TEST_P(RendererTest, BlendsPicturesWithTintAndAlpha) {
    root.addRect(contentSize, Color::grey(0.5F), contentCentre);
    const std::string halfClear = plainPng({255, 255, 255, 128});
    addPicture(halfClear, {10, 10}, {20, 20})->tint = {1, 0, 0};
    addPicture(halfClear, {10, 10}, {40, 20})->alpha = 0.5F;
    const auto added = addPicture(halfClear, {10, 10}, {60, 20});
    added->tint = {0.5F, 0, 0};
    added->blend = Blend::add;
    const Bitmap frame = capture();

    // The ground is 128 and the picture covers half of it: red is 255 / 2 + 128 / 2 = 191, while
    // green and blue keep only the 64 of the ground.
    EXPECT_THAT(colorAt(frame, {20, 20}), IsAbout(Rgb{191, 64, 64}));
    // An alpha of 0.5 on a half clear picture covers a quarter: 255 / 4 + 128 * 3 / 4 = 160.
    EXPECT_THAT(colorAt(frame, {40, 20}), IsAbout(Rgb{160, 160, 160}));
    // Adding leaves the ground whole and puts 255 * 0.5 * 0.5 = 64 on its red.
    EXPECT_THAT(colorAt(frame, {60, 20}), IsAbout(Rgb{192, 128, 128}));
}

TEST_P(RendererTest, DrawsShapesWithCornersStrokesAndGradients) {
    const auto shape = root.addRect({100, 100}, {1, 0, 0}, {100, 100});
    shape->gradient = Gradient{{0, 0, 1}};
    shape->cornerRadius = 20;
    shape->strokeWidth = 4;
    root.addLines({{{200, 200}, {300, 300}, 6, yellow}});
    const Bitmap frame = capture();

    // The rectangle reaches from 50 to 150, so y = 75 is a quarter of the way from red to blue.
    EXPECT_THAT(colorAt(frame, {100, 75}), IsAbout(Rgb{191, 0, 64}));
    // One point outside the edge, where only the stroke can be.
    EXPECT_THAT(colorAt(frame, {49, 100}), IsAbout(Rgb{255, 255, 255}));
    // The corner's circle has its centre at {70, 70}. This point is 25.5 away from it, beyond the
    // radius of 20 and the stroke of 4.
    EXPECT_THAT(colorAt(frame, {52, 52}), IsAbout(Rgb{}));
    // This point is 2 / sqrt(2) = 1.4 from the middle of the line, within its half width of 3. The
    // next one is 4.2 away and stays black.
    EXPECT_THAT(colorAt(frame, {252, 250}), IsAbout(Rgb{255, 255, 0}));
    EXPECT_THAT(colorAt(frame, {256, 250}), IsAbout(Rgb{}));
}

TEST_F(DisplayTest, ScreenBlendingLightensWithoutBurningOut) {
    root.addRect(contentSize, Color::grey(0.5F), contentCentre);
    addPicture(plainPng({128, 0, 255, 255}), {10, 10})->blend = Blend::screen;

    // Screen gives 1 - (1 - a)(1 - b): half on half makes three quarters, 192, nothing leaves the
    // ground at 128, and full stays at 255 instead of overflowing.
    EXPECT_THAT(colorAt(capture(), contentCentre), IsAbout(Rgb{192, 128, 255}));
}

TEST_F(DisplayTest, TransparentPixelsLeaveNoDarkFringe) {
    root.addRect(contentSize, white, contentCentre);
    // The clear pixels are black underneath. Turning and enlarging the picture mixes neighbours,
    // and the black would show as grey on the white ground unless colours are weighted by their
    // alpha.
    const auto stripes = [](int x, int) { return x % 6 < 3 ? Rgba{255, 255, 255, 255} : Rgba{}; };
    addPicture(pngOf(90, stripes), {70, 70})->rotation = 30;
    const Bitmap frame = capture();

    // The turned picture crosses this row from about x = 319 to 481, so the scan also passes over
    // both outer edges.
    for (int x = 300; x < 500; ++x)
        ASSERT_THAT(pixelOf(frame, x, 480), IsAbout(Rgb{255, 255, 255}));
}

TEST_F(DisplayTest, AFinePatternShownSmallIsAnEvenGrey) {
    const auto image = addPicture(
        pngOf(300, [](int x, int y) { return toRgba((x + y) % 2 == 0 ? white : black); }),
        {33, 33});
    // 300 pixels shrink to 66 and then to about 46 on the screen. Each screen pixel has to average
    // several squares of the pattern; picking single ones would give black and white.
    for (const float scale : {1.0F, 0.7F}) {
        image->setScale(scale);
        const Bitmap frame = capture();
        for (int x = 385; x < 415; ++x)
            ASSERT_THAT(pixelOf(frame, x, 480), IsAbout(Rgb{128, 128, 128}));
    }
}

TEST_F(DisplayTest, AFrameOfASheetShowsNothingOfItsNeighbour) {
    const auto halves = [](int x, int) { return toRgba(x < 30 ? black : white); };
    const auto whole = addPicture(pngOf(60, halves), {});
    root.addSprite({whole->picture, 2, {100, 100}}, contentCentre)->play(200ms);
    // Half of the 200 ms is over, so the second frame, the white one, is showing.
    run(100ms);

    // The sprite is 100 wide around x = 160, so 110 is its outermost column, where filtering
    // across the frame's border would let in black from the first frame.
    EXPECT_THAT(colorAt(capture(), {110, 240}), IsAbout(Rgb{255, 255, 255}));
}

TEST_F(DisplayTest, ATextFillsTheBoxThatWasMeasuredForIt) {
    for (const char* font : {"Funky Pookle", "Rockwell", "Gill Sans MT Condensed", "Unknown"}) {
        const auto text = root.addText("Hello 1,234 wonderful", {font, 21}, contentCentre);
        const Bitmap frame = capture();
        std::optional<Rect> ink;
        for (int y = 420; y < 540; ++y) {
            for (int x = 80; x < 720; ++x) {
                const Vec2 at{static_cast<float>(x - 80) / 2, static_cast<float>(y) / 2};
                const Rect dot{at.x, at.y, at.x + 0.5F, at.y + 0.5F};
                // Joins the half point squares of all bright pixels into the rectangle that the
                // text really covers.
                if (pixelOf(frame, x, y)[0] > 128) ink = ink.value_or(dot).united(dot);
            }
        }
        const Rect box = text->contentBounds();
        // Without ink the lines below would read an empty optional.
        ASSERT_TRUE(ink) << font;
        // The box is expected to leave about one point free on the left and on the right.
        EXPECT_NEAR(ink->left, box.left + 1, 1.5) << font;
        EXPECT_NEAR(ink->right, box.right - 1, 1.5) << font;
        EXPECT_NEAR(ink->centre().y, box.centre().y, 3) << font;
        // The next font needs an empty stage, or its ink would be joined with this one.
        text.remove();
    }
}

TEST_F(DisplayTest, AFrameInWhichNothingChangedIsNotDrawn) {
    const auto clock = root.addText("00:01", {}, contentCentre);
    EXPECT_TRUE(display.show(engine));
    // Time alone is no reason to draw: five seconds pass, but nothing visible changes.
    run(5s);
    EXPECT_FALSE(display.show(engine));

    clock->setText("00:02");
    EXPECT_TRUE(display.show(engine));
    display.invalidate();
    EXPECT_TRUE(display.show(engine));
}

TEST_F(DisplayTest, TextureMemoryStaysBoundedWhateverPassesThrough) {
    const auto small = addPicture(plainPng({0, 255, 0, 255}, 300), {}, {100, 100});
    const auto large = addPicture(plainPng({255, 0, 0, 255}, 900), {200, 200}, {200, 350});
    const auto label = root.addText("", {}, {160, 10});
    display.show(engine);
    large.remove();
    // Taken before another frame is composed, as the level to compare the later ones with.
    const std::size_t atFirst = display.textureBytes();

    for (int i = 0; i < 100; ++i) {
        // A new size and a new text in each round, so that textures made for earlier ones would
        // pile up if they were kept.
        small->size = Size{50, 50}.grown(static_cast<float>(i));
        label->setText(fmt::format("{:b<{}}", i, i % 30));
        run(1s);
        display.compose(engine);
        ASSERT_LT(display.textureBytes(), atFirst + 1'000'000);
    }
    small->size = {5, 5};
    run(2s);
    EXPECT_THAT(colorAt(capture(), {100, 100}), IsAbout(Rgb{0, 255, 0}));
    EXPECT_LT(display.textureBytes(), atFirst);
}

TEST_F(DisplayTest, ADocumentIsReadAnewAndMustBeASensiblePicture) {
    addPicture(plainPng({255, 0, 0, 255}), {10, 10});
    display.show(engine);
    // Replaces the file under the name the first picture was given and keeps a copy to damage
    // below.
    const std::string blue = files.documents["0.png"] = plainPng({0, 0, 255, 255});
    root.addImage(display.documentPicture("0.png").value(), {10, 10}, contentCentre);
    EXPECT_THAT(colorAt(capture(), contentCentre), IsAbout(Rgb{0, 0, 255}));

    using namespace std::string_literals;
    // The suffix s keeps the zero bytes inside the literal; a plain C string would end at the
    // first of them.
    const std::string hugeJpeg = "\xff\xd8\xff\xc0\0\x11\x08\xf0\0\xf0\0\x03"s;
    const std::string hugePng = std::string(blue).replace(16, 8, "\0\0\xf0\0\0\0\xf0\0"s);
    for (const auto& file :
         {""s, "<svg></svg>"s, blue.substr(0, 20), blue.substr(0, 50), hugePng, hugeJpeg}) {
        files.documents["0.png"] = file;
        EXPECT_FALSE(display.documentPicture("0.png"));
    }
    EXPECT_FALSE(pictureSize(hugePng) || pictureSize(hugeJpeg));
    EXPECT_FALSE(display.documentPicture("absent.png"));
}

TEST_F(DisplayTest, AMissingPictureIsReportedOnceAndDrawnAsNothing) {
    // Two nodes ask for the same picture, yet its name is expected once in the list.
    for (int i = 0; i < 2; ++i) root.addImage("skins/absent.png", contentSize, contentCentre);

    EXPECT_EQ(display.compose(engine), DrawList());
    EXPECT_THAT(display.faultyPictures(), ElementsAre("skins/absent.png"));
}

TEST_F(DisplayTest, MouseFingerAndKeysArriveInTheGamesTerms) {
    std::vector<std::pair<TouchPhase, Vec2>> touches;
    root.addRect(contentSize, white, contentCentre)->onTouch = [&](const TouchEvent& event) {
        touches.emplace_back(event.phase, event.position);
        return true;
    };
    int backs = 0;
    const Hold keys = engine.input.onBackKey([&] { ++backs; });

    // The bare motion, the right button and the space key must leave no trace. The left press at
    // (200, 240) becomes {(200 - 80) / 2, 240 / 2} = {60, 120}. A finger comes in fractions of the
    // window: 0.75 is pixel (600, 720), hence {260, 360}.
    for (const SDL_Event& event : std::initializer_list<SDL_Event>{
             {.motion = {.type = SDL_MOUSEMOTION, .x = 400, .y = 480}},
             {.button =
                  {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 400, .y = 480}},
             {.button =
                  {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 240}},
             {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 400, .y = 480}},
             {.tfinger = {.type = SDL_FINGERUP, .x = 0.75F, .y = 0.75F}},
             {.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}},
             {.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_SPACE}}}}) {
        deliverInput(event, display, engine.input);
    }

    EXPECT_THAT(touches, ElementsAre(std::pair(TouchPhase::began, Vec2{60, 120}),
                                     std::pair(TouchPhase::moved, contentCentre),
                                     std::pair(TouchPhase::ended, Vec2{260, 360})));
    EXPECT_EQ(backs, 1);
}

TEST(WindowTest, OpensAsLargeAsFitsUpToTwoPixelsAPoint) {
    EXPECT_EQ(openingSize({1920, 1080}), (PixelSize{640, 960}));
    // The sides stay in the ratio 2 to 3 in whole pixels: 728 / 3 gives 242, hence 484 by 726.
    EXPECT_EQ(openingSize({1366, 728}), (PixelSize{484, 726}));
    // Here the width is the limit: 480 / 2 = 240, and 3 * 240 = 720.
    EXPECT_EQ(openingSize({480, 1000}), (PixelSize{480, 720}));
}

TEST(PicturesTest, EveryPictureAmongTheAssetsDecodes) {
    const HeadlessFiles files;
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(POOKLE_SOURCE_ASSETS)) {
        if (entry.path().extension() != ".png" && entry.path().extension() != ".jpg") continue;
        const std::string name = entry.path().lexically_relative(POOKLE_SOURCE_ASSETS);
        const std::string file = files.read(Directory::resources, name).value();
        const auto bitmap = decodePicture(file);
        EXPECT_TRUE(bitmap && bitmap->size() == pictureSize(file)) << name;
        ++count;
    }
    // A folder without pictures would otherwise pass unnoticed.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace pookle
