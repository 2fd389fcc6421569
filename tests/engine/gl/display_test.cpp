/*
 * Checks FitViewport: 1600x800 narrows to 3:4, 300x1000 shortens to 3:7, both centred, and 540x960
 * is filled whole.
 */
#include "engine/gl/display.h"

#include <gtest/gtest.h>

namespace Pellmar::Engine {
namespace {

TEST(Display, PutsBarsBeyondTheTabletAndTallPhoneShapes) {
  EXPECT_EQ(FitViewport(540, 960), (PixelRect{0, 0, 540, 960}));
  EXPECT_EQ(FitViewport(1600, 800), (PixelRect{500, 0, 600, 800}));
  EXPECT_EQ(FitViewport(300, 1000), (PixelRect{0, 150, 300, 700}));
}

}  // namespace
}  // namespace Pellmar::Engine
