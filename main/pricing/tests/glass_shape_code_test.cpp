/*
 * Checks the function that turns six signed numbers of a lite into a shape code, using one table
 * of inputs and expected codes. Sign and size both count: 0, 1, -1, 0 gives 11, while 0, 1, -2, 0
 * gives 12. An outline that fits no rule gives 99.
 */
#include "main/pricing/glass_shape_code.h"

#include <gtest/gtest.h>

namespace hubara::SharedVariables {
namespace {

// The table fills this struct by position, so the order of the fields must stay that of the
// function's arguments, with the expected code last.
struct ShapeCase {
    double e1, e2, e3, e4, r1, r2;
    int16_t shape;
};

TEST(GlassShapeCode, ClassifiesOutlines) {
    const ShapeCase cases[] = {
        {0, 0, 0, 0, 0, 0, 0},  // a rectangle
        {1, 0, 0, 0, 0, 0, 3},  // one edge out
        {-1, 0, 0, 0, 0, 0, 4},    {0, 0, 0, -1, 0, 0, 3},
        {0, 0, -1, 0, 0, 0, 4},    {0, 1, -1, 0, 0, 0, 11},  // equal and opposite
        {0, 1, -2, 0, 0, 0, 12},   {0, 1, 1, 0, 0, 0, 9},  // equal: left to 9 and 10 after 11 to 14
        {0, 1, 2, 0, 0, 0, 10},    {-1, 0, 0, 1, 0, 0, 11},
        {-1, 0, 0, 2, 0, 0, 12},   {0, -1, 1, 0, 0, 0, 13},
        {1, 0, 0, -2, 0, 0, 14},   {1, 0, 0, 1, 0, 0, 9},
        {1, 0, 0, 2, 0, 0, 10},    {0, 0, -1, -1, 0, 0, 17},
        {1, 1, 0, 0, 0, 0, 17},    {0, 0, 1, 1, 0, 0, 19},
        {0, 1, 0, 1, 0, 0, 20},    {-1, 0, -1, 0, 0, 0, 21},
        {1, 0, 1, 0, 0, 0, 22},    {1, 1, 1, 0, 0, 0, 33},
        {-1, 1, 1, 0, 0, 0, 34},   {0, 1, -1, 1, 0, 0, 35},
        {1, -1, 1, 0, 0, 0, 36},   {-1, 0, 5, 1, 0, 0, 99},  // no row holds it
        {-1, -1, -1, 0, 0, 0, 99}, {0, 0, 1, 0, 4, 0, 2},    // notched lites
        {0, 1, 0, 0, 4, 0, 1},     {0, -1, 0, 0, 0, 4, 1},
        {0, 0, -1, 0, 4, 0, 2},    {0, -1, 1, 0, 4, 4, 27},
        {0, 1, -1, 0, 4, 4, 28},   {0, 0, 0, 0, 4, 4, 1},  // the first row that fits wins
        {0, 1, 1, 0, 4, 0, 29},    {1, 0, 1, 0, 4, 0, 39},
        {1, 0, 0, 0, 4, 0, 99},
    };
    for (const ShapeCase& c : cases) {
        // The inputs are printed because the rows have no names, and EXPECT lets the remaining
        // rows run after a mismatch.
        EXPECT_EQ(GetGlassShapeCode(c.e1, c.e2, c.e3, c.e4, c.r1, c.r2), c.shape)
            << c.e1 << "," << c.e2 << "," << c.e3 << "," << c.e4 << " rises " << c.r1 << ","
            << c.r2;
    }
}

}  // namespace
}  // namespace hubara::SharedVariables
