/*
 * Classifies an outline by walking an ordered table of sign patterns and returning the shape
 * number of the first row that fits. GetGlassShapeCode picks the table by whether a rise is above
 * 0. FirstFit then tests a row in two stages, the four edge signs through SignFits and after that,
 * through AlsoFits, the relations between values that signs cannot express. Nothing is kept
 * between calls, so the result depends on the six arguments alone.
 */
#include "main/pricing/glass_shape_code.h"

#include <array>
#include <span>

namespace hubara::SharedVariables {
namespace {

// Sign tests of one edge: '0' square, '+' above 0, '-' below 0, 'n' not 0,
// '*' not tested.
bool SignFits(char test, double v) {
    switch (test) {
        case '0':
            // The comparison is exact, with no tolerance: an edge of 0.001 counts as '+', not as
            // square.
            return v == 0;
        case '+':
            return v > 0;
        case '-':
            return v < 0;
        case 'n':
            return v != 0;
        default:
            // Besides '*', an unknown test character lands here and fits every value.
            return true;
    }
}

// Further conditions on the edge values themselves.
enum class Also {
    None,
    Rise1,
    Rise2,
    Edge2BelowEdge3BothRises,
    Edge2AboveEdge3BothRises,
    Edge2IsEdge3BothRises,
    Edge2OpposesEdge3,  // same size, opposite sign
    Edge4OpposesEdge1,
    Edge2NotOpposesEdge3,
    Edge4NotOpposesEdge1,
    Edge2IsEdge3,
    Edge1IsEdge4,
    Edge2IsNotEdge3,
    Edge1IsNotEdge4,
};

// FirstFit reads edges[0] to edges[3], so the text needs four characters. The row "0+*0" with
// Edge2OpposesEdge3 wants edges 1 and 4 square, edge 2 positive and edge 3 its exact negative.
struct Row {
    const char* edges;  // four sign tests, edge 1 to edge 4
    Also also;
    int16_t shape;
};

// Indexes start at 0, so e[1] is edge 2. Conditions on rises can hold only for rows of kWithRise,
// because the other table is used when neither rise is above 0.
bool AlsoFits(Also a, const std::array<double, 4>& e, double r1, double r2) {
    const bool both = r1 > 0 && r2 > 0;
    switch (a) {
        case Also::None:
            return true;
        case Also::Rise1:
            return r1 > 0;
        case Also::Rise2:
            return r2 > 0;
        case Also::Edge2BelowEdge3BothRises:
            return both && e[1] < e[2];
        case Also::Edge2AboveEdge3BothRises:
            return both && e[1] > e[2];
        case Also::Edge2IsEdge3BothRises:
            return both && e[1] == e[2];
        case Also::Edge2OpposesEdge3:
            return e[1] == -e[2];
        case Also::Edge4OpposesEdge1:
            return e[3] == -e[0];
        case Also::Edge2NotOpposesEdge3:
            return e[1] != -e[2];
        case Also::Edge4NotOpposesEdge1:
            return e[3] != -e[0];
        case Also::Edge2IsEdge3:
            return e[1] == e[2];
        case Also::Edge1IsEdge4:
            return e[0] == e[3];
        case Also::Edge2IsNotEdge3:
            return e[1] != e[2];
        case Also::Edge1IsNotEdge4:
            return e[0] != e[3];
    }
    // Reached only by a value outside the enumeration. As the switch has no default, a compiler
    // can warn about an enumerator without a case.
    return false;
}

// Lites with a rise (a notch).
constexpr Row kWithRise[] = {
    {"0+00", Also::None, 1},
    {"00+0", Also::None, 2},
    {"0*00", Also::Rise2, 1},
    {"00*0", Also::Rise1, 2},
    {"0**0", Also::Edge2BelowEdge3BothRises, 27},
    {"0**0", Also::Edge2AboveEdge3BothRises, 28},
    {"0**0", Also::Edge2IsEdge3BothRises, 38},
    {"0nn0", Also::None, 29},
    {"n0n0", Also::None, 39},
};

// Lites without a rise. The order matters: the rows of 9 and 10 only catch
// what the rows of 11 to 14 leave.
constexpr Row kWithoutRise[] = {
    {"0000", Also::None, 0},
    {"000-", Also::None, 3},
    {"+000", Also::None, 3},
    {"0-00", Also::None, 3},
    {"00+0", Also::None, 3},
    {"000+", Also::None, 4},
    {"-000", Also::None, 4},
    {"0+00", Also::None, 4},
    {"00-0", Also::None, 4},
    {"0+*0", Also::Edge2OpposesEdge3, 11},
    {"*00+", Also::Edge4OpposesEdge1, 11},
    {"0+-0", Also::Edge2NotOpposesEdge3, 12},
    {"-00+", Also::Edge4NotOpposesEdge1, 12},
    {"0*+0", Also::Edge2OpposesEdge3, 13},
    {"+00*", Also::Edge4OpposesEdge1, 13},
    {"0-+0", Also::Edge2NotOpposesEdge3, 14},
    {"+00-", Also::Edge4NotOpposesEdge1, 14},
    {"0**0", Also::Edge2IsEdge3, 9},
    {"*00*", Also::Edge1IsEdge4, 9},
    {"0**0", Also::Edge2IsNotEdge3, 10},
    {"*00*", Also::Edge1IsNotEdge4, 10},
    {"00--", Also::None, 17},
    {"0-0+", Also::None, 17},
    {"-0+0", Also::None, 17},
    {"++00", Also::None, 17},
    {"00++", Also::None, 19},
    {"0+0-", Also::None, 19},
    {"+0-0", Also::None, 19},
    {"--00", Also::None, 19},
    {"0+0+", Also::None, 20},
    {"00-+", Also::None, 21},
    {"-0-0", Also::None, 21},
    {"-+00", Also::None, 21},
    {"0-0-", Also::None, 22},
    {"00+-", Also::None, 22},
    {"+-00", Also::None, 22},
    {"+0+0", Also::None, 22},
    {"0---", Also::None, 33},
    {"+-0+", Also::None, 33},
    {"-0+-", Also::None, 33},
    {"+++0", Also::None, 33},
    {"0--+", Also::None, 34},
    {"++0+", Also::None, 34},
    {"-0--", Also::None, 34},
    {"-++0", Also::None, 34},
    {"0+-+", Also::None, 35},
    {"-+0+", Also::None, 35},
    {"-0-+", Also::None, 35},
    {"-+-0", Also::None, 35},
    {"0-+-", Also::None, 36},
    {"+-0-", Also::None, 36},
    {"+0+-", Also::None, 36},
    {"+-+0", Also::None, 36},
};

// Edges 0, 0.25, 0.25, 0 without a rise pass by the rows of 11 to 14, which want opposite signs,
// and stop at "0**0" with Edge2IsEdge3, shape 9. With 0.5 as edge 3 the next "0**0" row gives 10.
int16_t FirstFit(std::span<const Row> rows, const std::array<double, 4>& e, double r1, double r2) {
    for (const Row& row : rows) {
        bool fits = true;
        for (size_t i = 0; i < 4 && fits; ++i) fits = SignFits(row.edges[i], e[i]);
        if (fits && AlsoFits(row.also, e, r1, r2)) return row.shape;
    }
    // Each row of both tables has at least one '0', so a lite with all four edges out of square
    // ends here.
    return 99;
}

}  // namespace

int16_t GetGlassShapeCode(double edge1, double edge2, double edge3, double edge4, double rise1,
                          double rise2) {
    const std::array<double, 4> e{edge1, edge2, edge3, edge4};
    // One positive rise is enough, and the other table is not tried afterwards: edge 4 alone at
    // 0.25 is shape 4 without a rise but 99 with one.
    if (rise1 > 0 || rise2 > 0) return FirstFit(kWithRise, e, rise1, rise2);
    return FirstFit(kWithoutRise, e, rise1, rise2);
}

}  // namespace hubara::SharedVariables
