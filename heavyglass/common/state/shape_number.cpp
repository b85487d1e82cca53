#include "heavyglass/common/state/shape_number.h"

namespace heavyglass::SharedVariables {

namespace {

int Sign(float v) { return (v > 0) - (v < 0); }

// Column of a sign pair: both > 0, first > 0 second < 0, first < 0 second > 0, both < 0.
int PairColumn(float first, float second) {
    if (first > 0) return second > 0 ? 0 : 1;
    return second > 0 ? 2 : 3;
}

// Two adjacent edges out of square.
int AdjacentPair(float B, float L, float R, float T) {
    static const int pairs[4][4] = {
        {20, 17, 19, 22},  // T and L
        {19, 21, 22, 17},  // T and R
        {17, 22, 21, 19},  // B and L
        {22, 19, 17, 21},  // B and R
    };
    if (T != 0 && L != 0) return pairs[0][PairColumn(T, L)];
    if (T != 0 && R != 0) return pairs[1][PairColumn(T, R)];
    if (B != 0 && L != 0) return pairs[2][PairColumn(B, L)];
    return pairs[3][PairColumn(B, R)];
}

// Three edges out of square: the signs of the other three, in the order
// of the edge names (B, L, R, T without the zero one), against shapes 33 to 36.
int Triple(float B, float L, float R, float T) {
    struct Row {
        int signs[4][3];
    };
    static const Row zeroB{{{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, -1}}};  // L R T
    static const Row zeroR{{{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {1, -1, -1}}};      // B L T
    static const Row zeroL{{{-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}, {1, 1, -1}}};  // B R T
    static const Row zeroT{{{1, 1, 1}, {-1, 1, 1}, {-1, 1, -1}, {1, -1, 1}}};      // B L R
    const Row* row;
    int s[3];
    if (B == 0) {
        row = &zeroB;
        s[0] = Sign(L), s[1] = Sign(R), s[2] = Sign(T);
    } else if (R == 0) {
        row = &zeroR;
        s[0] = Sign(B), s[1] = Sign(L), s[2] = Sign(T);
    } else if (L == 0) {
        row = &zeroL;
        s[0] = Sign(B), s[1] = Sign(R), s[2] = Sign(T);
    } else {
        row = &zeroT;
        s[0] = Sign(B), s[1] = Sign(L), s[2] = Sign(R);
    }
    for (int shape = 0; shape < 4; ++shape)
        if (row->signs[shape][0] == s[0] && row->signs[shape][1] == s[1] &&
            row->signs[shape][2] == s[2])
            return 33 + shape;
    return 99;
}

int Tapered(float B, float L, float R, float T, float TL, float TR) {
    if (B != 0 || T != 0) return (B != 0 && L == 0 && R != 0 && T == 0) ? 39 : 99;
    if (L > 0 && R == 0) return 1;
    if (L == 0 && R > 0) return 2;
    if (TL > 0 && TR > 0) {
        if (L < R) return 27;
        if (L > R) return 28;
        return 38;
    }
    if (L != 0 && R != 0) return 29;
    return 99;
}

}  // namespace

int ShapeNumber(float B, float L, float R, float T, float TL, float TR) {
    if (TL > 0 || TR > 0) return Tapered(B, L, R, T, TL, TR);
    const int out = (B != 0) + (L != 0) + (R != 0) + (T != 0);
    if (out == 0) return 0;
    if (out == 1) {
        if (T < 0 || B > 0 || L < 0 || R > 0) return 3;
        return 4;
    }
    if (B == 0 && T == 0) {
        if (L > 0 && R == -L) return 11;
        if (L > 0 && R < 0) return 12;
        if (R > 0 && L == -R) return 13;
        if (R > 0 && L < 0) return 14;
        return L == R ? 9 : 10;
    }
    if (L == 0 && R == 0) {
        if (T > 0 && B == -T) return 11;
        if (T > 0 && B < 0) return 12;
        if (B > 0 && T == -B) return 13;
        if (B > 0 && T < 0) return 14;
        return B == T ? 9 : 10;
    }
    if (out == 2) return AdjacentPair(B, L, R, T);
    if (out == 3) return Triple(B, L, R, T);
    return 99;
}

}  // namespace heavyglass::SharedVariables
