#pragma once
// Value types of the engine: design-unit positions and sizes, colours, rectangles and the
// texture coordinates of a quad's four corners.

namespace Zem {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    Vector2() = default;
    Vector2(float x_, float y_) : x(x_), y(y_) {}

    Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(const Vector2& o) const { return {x * o.x, y * o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    static const Vector2 ZERO;
    static const Vector2 UNIT_X;
    static const Vector2 UNIT_Y;
    static const Vector2 NEGATIVE_UNIT_X;
    static const Vector2 NEGATIVE_UNIT_Y;
    static const Vector2 UNIT_SCALE;
};

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    Color() = default;
    Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Edges in design units; the position of a rectangle is its bottom-left corner.
struct Rectangle {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    Rectangle() = default;
    Rectangle(float l, float r, float t, float b) : left(l), right(r), top(t), bottom(b) {}
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    Vector2 position() const { return {left, bottom}; }
    Vector2 size() const { return {width(), height()}; }
    Vector2 center() const { return {(left + right) * 0.5f, (top + bottom) * 0.5f}; }
};

// Texture coordinates (u, v) of the corners top-left, top-right, bottom-left, bottom-right
// as seen on screen; v = 0 is the image's top row.
struct RectTexCoordInfo {
    float tlU = 0, tlV = 0, trU = 1, trV = 0, blU = 0, blV = 1, brU = 1, brV = 1;
    RectTexCoordInfo() = default;
    RectTexCoordInfo(float a, float b, float c, float d, float e, float f, float g, float h)
        : tlU(a), tlV(b), trU(c), trV(d), blU(e), blV(f), brU(g), brV(h) {}
    static const RectTexCoordInfo One;
};

}  // namespace Zem
