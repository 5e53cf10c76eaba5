/*
 * Draws pictures and text through the painter and compares the pixels read back from the screen,
 * or, for wrapping and cutting, just the measured sizes. The pixel tests first draw the scene's
 * frame and then run their strokes on top, so the strokes land on a known background. Painter
 * rectangles count y from the bottom, while pixels are read from the top. The measuring tests need
 * no game or screen and use a painter of their own.
 */
#include "platform/render/painter.h"

#include "platform/gui/widgets.h"
#include "platform/render/bounds.h"
#include "platform/render/drawing_test.h"

namespace vetla {
namespace {

class Painted : public DrawingTest {
 protected:
  static constexpr Rect screen{0, 0, side, side};

  Pixels paint(const std::function<void(Painter&)>& strokes) {
    pilot().draw();
    graphics().draw(strokes);
    return graphics().readScreen();
  }

  /// Around all that is bright, from the top left.
  static Bounds inkOf(const Pixels& pixels) {
    // Stays empty if no pixel is bright. Only red is looked at, which is enough for white text on
    // black.
    Bounds ink;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        if (pixels.at(x, y).r > 0.5f) ink.include(Vec3(x, y, 0));
    return ink;
  }
};

TEST_F(Painted, ShapesAreLayeredClippedAndRounded) {
  const Pixels pixels = paint([](Painter& painter) {
    painter.drawPicture({}, screen, {.color = blue, .cornerRadius = 30});
    // Limits what follows to the lower half, since y runs upwards here: the red reaches pixel row
    // 75 but not row 3.
    painter.setClip(Rect{0, 0, side, 50});
    painter.drawPicture({}, screen, {.color = {1, 0, 0, 0.5f}});
  });
  // The corner's circle is centred at (30, 30), which is 38 away from (3, 3), so this pixel lies
  // outside the rounding.
  EXPECT_THAT(pixels.at(3, 3), Looks(black));
  EXPECT_THAT(pixels.at(50, 3), Looks(blue));
  EXPECT_THAT(pixels.at(50, 75), Looks(Color{0.5f, 0, 0.5f}));
}

TEST_F(Painted, APictureCanBeTurnedCutAndReplaced) {
  // The colours go row by row from the top left: red and green above, blue and white below.
  const Picture picture = pictureOf(2, {red, green, blue, white});
  const auto topLeft = [&](PictureStyle style) {
    return paint([&](Painter& painter) { painter.drawPicture(picture, screen, style); }).at(5, 5);
  };
  EXPECT_THAT(topLeft({}), Looks(red));
  // Green moves from the top right to the top left, so positive degrees turn anticlockwise.
  EXPECT_THAT(topLeft({.degrees = 90}), Looks(green));
  // Parts count from the bottom left as well, so this one lies wholly within blue.
  EXPECT_THAT(topLeft({.part = {0, 0, 0.25f, 0.25f}}), Looks(blue));
  // Changes the picture in place, even to another size; whoever holds it must see the new pixels
  // at the next drawing.
  picture->replace(pictureOf(1, {white})->pixels());
  EXPECT_THAT(topLeft({}), Looks(white));
}

TEST_F(Painted, AGreyOrWhitePictureComesOutAsItWasGivenOverWhatLiesBelow) {
  // The driver keeps these in fewer channels; each must still read back as its own colour and cover.
  const struct {
    const char* what;
    Color given;
  } cases[] = {
      {"white, half covering", {1, 1, 1, 0.5f}},
      {"grey, a quarter covering", {0.6f, 0.6f, 0.6f, 0.25f}},
      {"grey, opaque", {0.3f, 0.3f, 0.3f, 1}},
      {"coloured, half covering", {0.8f, 0.4f, 0.2f, 0.5f}},
  };
  for (const auto& [what, given] : cases) {
    const Picture picture = pictureOf(1, {given});
    const Pixels pixels = paint([&](Painter& painter) {
      painter.drawPicture({}, screen, {.color = blue});
      painter.drawPicture(picture, screen, {});
    });
    // Half covering white over blue gives (0.5, 0.5, 1), for example.
    const Vec3 expected = glm::mix(Vec3(0, 0, 1), Vec3(given.r, given.g, given.b), given.a);
    EXPECT_THAT(pixels.at(50, 50), Looks(Color{expected.r, expected.g, expected.b})) << what;
  }
}

TEST_F(Painted, APictureDecodedAheadIsShownAsItWouldBeWithout) {
  // Decoded for the screen at full size; then drawn so, drawn small enough to need mipmaps, or changed first.
  constexpr int width = 16;
  std::vector<Color> colours, others;
  for (int i = 0; i < width * width; ++i) {
    colours.push_back({float(i % width) / width, float(i / width) / width, i % 3 == 0 ? 1.0f : 0.0f});
    others.push_back({1, 0, float(i % 5) / 5});
  }
  const struct {
    const char* what;
    Rect where;
    bool replaced;
  } cases[] = {
      {"as it was expected", screen, false},
      {"a quarter as large", {10, 10, width / 4, width / 4}, false},
      {"changed before it is shown", screen, true},
  };
  for (const auto& [what, where, replaced] : cases) {
    const auto shown = [&](const Picture& picture) {
      // Happens after the picture has been announced, so whatever was decoded from the old pixels
      // must not be shown.
      if (replaced) picture->replace(pictureOf(width, others)->pixels());
      return paint([&](Painter& painter) { painter.drawPicture(picture, where, {}); }).rgba;
    };
    // Uses a picture of its own, because the one under test must not have been drawn before it is
    // announced.
    const std::vector<std::uint8_t> unexpected = shown(pictureOf(width, colours));
    const Picture picture = pictureOf(width, colours);
    graphics().expect(picture);
    // Compares every byte, since decoding ahead may not change the result at all.
    EXPECT_EQ(shown(picture), unexpected) << what;
  }
}

TEST_F(Painted, ADamagedPictureIsDrawnPlainAndLoggedOnceWithTheLineThatNamesIt) {
  const ScratchFolder copy;
  damageMiddle(copy.copyOfGameWithOwn("assets/pictures/overlays/blood_hit.png"));
  // Has to be set before the scene is built, so that the picture comes from the damaged copy.
  host.root = copy.path();
  build(R"(objects:
  - {name: Screen, Canvas: {}, RawImage: {texture: overlays/blood_hit}}
)");
  EXPECT_THAT(seen(), Looks(grey(0.5f)));
  // Reads the pixels a second time: they must still agree with the stated size, and the log must
  // not gain another line.
  const Pixels again = get<RawImage>("Screen").texture->pixels();
  EXPECT_EQ(Vec2(again.width, again.height), get<RawImage>("Screen").texture->size());
  EXPECT_EQ(timesLogged("blood_hit.png"), 1);
  EXPECT_TRUE(logged("test.yaml:2: "));
}

TEST_F(Painted, TextIsAlignedAndCentredInItsHeight) {
  const auto ink = [&](Align align) {
    return inkOf(paint([&](Painter& painter) { painter.drawText("HH", screen, {Font::sans, 30, white, align}); }));
  };
  EXPECT_NEAR_POINT(ink(Align::center).center(), Vec3(50, 50, 0), 3);
  EXPECT_LT(ink(Align::left).min.x, 5);
  EXPECT_GT(ink(Align::right).max.x, 95);
}

TEST_F(Painted, TextSurvivesItsSheetFillingUp) {
  const auto write = [](Painter& painter) { painter.drawText("Ö", screen, {.size = 60}); };
  const Pixels alone = paint(write);
  const Pixels crowded = paint([&](Painter& painter) {
    write(painter);
    // Asks for 16 large letters in three sizes within the same drawing, after the small text has
    // been written. They start at x = 500, off the screen, so they may fill the sheet but not
    // alter a visible pixel.
    for (const float size : {300, 350, 400})
      painter.drawText("ABCDEFGHIJKLMNOP", {500, 0, 0, 0}, {.size = size, .align = Align::left});
  });
  // Two blank screens would be equal too, so there must be some ink for the comparison to mean
  // anything.
  ASSERT_FALSE(inkOf(alone).empty());
  EXPECT_EQ(crowded.rgba, alone.rgba);
  EXPECT_EQ(paint(write).rgba, alone.rgba);
}

TEST(Text, WrapsBetweenWordsAndCutsOneThatIsTooLong) {
  Painter painter;
  const TextStyle style;
  const Vec2 word = painter.measureText("dörr", 1000, style);
  EXPECT_EQ(painter.measureText("dörr dörr", word.x + 1, style), Vec2(word.x, 2 * word.y));
  EXPECT_EQ(painter.measureText("dörr\ndörr", 1000, style), Vec2(word.x, 2 * word.y));
  // A word with no space in it is broken wherever the width runs out, here into three lines.
  EXPECT_EQ(painter.measureText("dörrdörrdörr", word.x, style), Vec2(word.x, 3 * word.y));
  // An incomplete UTF-8 sequence is measured as a question mark.
  EXPECT_EQ(painter.measureText("\xC3", 1000, style), painter.measureText("?", 1000, style));
}

TEST(Text, CutToAHeightKeepsTheLinesThatFitAndEndsTheLastInAnEllipsis) {
  Painter painter;
  const Vec2 word = painter.measureText("dörr", 0, {}), dots = painter.measureText("\u2026", 0, {});
  // Two and a half lines high leaves room for two whole ones.
  const TextStyle twoLines{.maxHeight = 2.5f * word.y};
  EXPECT_EQ(painter.measureText("dörr dörr", word.x + 1, twoLines), Vec2(word.x, 2 * word.y));
  // The third word doesn't fit, so the second line becomes the word followed by the ellipsis, and
  // the width has just enough room for both.
  const Vec2 cut = painter.measureText("dörr dörr dörr", word.x + dots.x + 1, twoLines);
  EXPECT_NEAR(cut.x, word.x + dots.x, 0.01f);
  EXPECT_EQ(cut.y, 2 * word.y);
  // Less than one line high still keeps one line, and the ellipsis has to fit within the width of
  // the word.
  const Vec2 squeezed = painter.measureText("dörr dörr", word.x, {.maxHeight = 1});
  EXPECT_LE(squeezed.x, word.x + 0.5f);  // The half pixel that wrapping allows for rounding.
  EXPECT_EQ(squeezed.y, word.y);
}

}  // namespace
}  // namespace vetla
