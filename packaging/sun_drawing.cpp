#include "packaging/sun_drawing.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <vector>

namespace veldrim::icon {
namespace {

// The colours of the window icon's images.
enum class Colour { Black, White, Yellow, Olive };

const char* hex(Colour colour) {
    switch (colour) {
        case Colour::Black:
            return "#000000";
        case Colour::White:
            return "#FFFFFF";
        case Colour::Yellow:
            return "#FFFF00";
        case Colour::Olive:
            return "#808000";
    }
    return "";
}

// A ray: its direction in degrees clockwise from straight up, the distance
// of its tip from the centre, and the colours of its two halves as seen
// from the centre, left and right. Light falls from the upper left.
struct Ray {
    double direction;
    double length;
    Colour left;
    Colour right;
};

constexpr std::array<Ray, 8> kRays{{
    {0, 31, Colour::Yellow, Colour::Olive},
    {45, 30, Colour::Yellow, Colour::Olive},
    {90, 31, Colour::Olive, Colour::Olive},
    {135, 30, Colour::Olive, Colour::Olive},
    {180, 31, Colour::Olive, Colour::Olive},
    {225, 30, Colour::Olive, Colour::Yellow},
    {270, 31, Colour::Olive, Colour::Yellow},
    {315, 30, Colour::Olive, Colour::Yellow},
}};

// A ray widens by this much on each side per unit from its tip.
constexpr double kRaySpread = 0.375;

// The black outlines' width: the images' lines, one pixel across but
// stepped along a slant, seen from afar.
constexpr double kOutline = 1.5;

constexpr double kCentre = 32;
// The disc: its outline, the white rim inside it out to 14, and its face,
// shaded to the lower right where the lit circle does not reach.
constexpr double kDiscRadius = 14 + kOutline / 2;
constexpr double kFaceRadius = 12;
constexpr double kLitCentre = 29.5;
constexpr double kLitRadius = 11;

struct Point {
    double x;
    double y;
};

// What is drawn, back to front: polygons (filled, or outlined in black) and
// circles (filled, optionally outlined, optionally only within the face).
struct Shape {
    std::vector<Point> corners;  // empty for a circle
    Point centre{};
    double radius = 0;
    std::optional<Colour> fill;
    bool outlined = false;
    bool within_face = false;
};

std::vector<Shape> sun_shapes() {
    std::vector<Shape> shapes;
    for (const Ray& ray : kRays) {
        const double angle = ray.direction * std::numbers::pi / 180;
        const Point along{std::sin(angle), -std::cos(angle)};
        const Point across{std::cos(angle), std::sin(angle)};  // to the right
        const Point tip{kCentre + ray.length * along.x, kCentre + ray.length * along.y};
        const Point centre{kCentre, kCentre};
        const double half_width = ray.length * kRaySpread;
        const Point left{kCentre - half_width * across.x, kCentre - half_width * across.y};
        const Point right{kCentre + half_width * across.x, kCentre + half_width * across.y};
        // The whole ray in the right half's colour, then the left half over
        // it, so that no seam shows between the two.
        shapes.push_back({{tip, left, right}, {}, 0, ray.right});
        if (ray.left != ray.right) {
            shapes.push_back({{tip, left, centre}, {}, 0, ray.left});
        }
        shapes.push_back({{tip, left, right}, {}, 0, std::nullopt, true});
    }
    shapes.push_back({{}, {kCentre, kCentre}, kDiscRadius, Colour::White, true});
    shapes.push_back({{}, {kCentre, kCentre}, kFaceRadius, Colour::Olive});
    shapes.push_back({{}, {kLitCentre, kLitCentre}, kLitRadius, Colour::Yellow, false, true});
    return shapes;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string shown = text;
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.') {
        shown.pop_back();
    }
    return shown == "-0" ? "0" : shown;
}

}  // namespace

std::string sun_svg() {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
        "viewBox=\"0 0 64 64\">\n"
        "  <defs>\n"
        "    <clipPath id=\"face\"><circle cx=\"" +
        number(kCentre) + "\" cy=\"" + number(kCentre) + "\" r=\"" + number(kFaceRadius) +
        "\"/></clipPath>\n"
        "  </defs>\n";
    for (const Shape& shape : sun_shapes()) {
        std::string paint = " fill=\"" + std::string(shape.fill ? hex(*shape.fill) : "none") + "\"";
        if (shape.outlined) {
            paint += " stroke=\"" + std::string(hex(Colour::Black)) + "\" stroke-width=\"" +
                     number(kOutline) + "\" stroke-linejoin=\"round\"";
        }
        if (shape.within_face) {
            paint += " clip-path=\"url(#face)\"";
        }
        if (shape.corners.empty()) {
            svg += "  <circle cx=\"" + number(shape.centre.x) + "\" cy=\"" +
                   number(shape.centre.y) + "\" r=\"" + number(shape.radius) + "\"" + paint +
                   "/>\n";
        } else {
            std::string points;
            for (const Point& corner : shape.corners) {
                points += (points.empty() ? "" : " ") + number(corner.x) + "," + number(corner.y);
            }
            svg += "  <polygon points=\"" + points + "\"" + paint + "/>\n";
        }
    }
    return svg + "</svg>\n";
}

QImage sun_image(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    QPainterPath face;
    face.addEllipse(QPointF(kCentre, kCentre), kFaceRadius, kFaceRadius);
    for (const Shape& shape : sun_shapes()) {
        painter.setBrush(shape.fill ? QBrush(QColor(hex(*shape.fill))) : QBrush(Qt::NoBrush));
        painter.setPen(shape.outlined ? QPen(QColor(hex(Colour::Black)), kOutline, Qt::SolidLine,
                                             Qt::RoundCap, Qt::RoundJoin)
                                      : QPen(Qt::NoPen));
        painter.setClipPath(face);
        painter.setClipping(shape.within_face);
        if (shape.corners.empty()) {
            painter.drawEllipse(QPointF(shape.centre.x, shape.centre.y), shape.radius,
                                shape.radius);
        } else {
            QPolygonF polygon;
            for (const Point& corner : shape.corners) {
                polygon << QPointF(corner.x, corner.y);
            }
            painter.drawPolygon(polygon);
        }
    }
    return image;
}

}  // namespace veldrim::icon
