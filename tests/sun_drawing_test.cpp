// The sun drawn from shapes is the sun of the window icon's images: painted
// at 64 px and at the large sizes it installs, each pixel takes the colour of
// the 64 px image's pixel under it but at the edges of shapes, where the
// painting blends; and its SVG file is well-formed, on the same grid.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QXmlStreamReader>

#include <array>
#include <map>
#include <string>

#include "packaging/sun_drawing.h"
#include "ui/icons/sun-64.xpm"

namespace {

// The colours of the images, and none where a pixel is mostly transparent.
enum class Kind { None, Black, White, Yellow, Olive };

Kind kind_of(QRgb pixel) {
    if (qAlpha(pixel) < 128) {
        return Kind::None;
    }
    struct Named {
        Kind kind;
        int red, green, blue;
    };
    constexpr std::array<Named, 4> kColours{{
        {Kind::Black, 0, 0, 0},
        {Kind::White, 255, 255, 255},
        {Kind::Yellow, 255, 255, 0},
        {Kind::Olive, 128, 128, 0},
    }};
    Kind nearest = Kind::None;
    int best = 1 << 30;
    for (const Named& colour : kColours) {
        const int red = qRed(pixel) - colour.red, green = qGreen(pixel) - colour.green,
                  blue = qBlue(pixel) - colour.blue;
        const int distance = red * red + green * green + blue * blue;
        if (distance < best) {
            best = distance;
            nearest = colour.kind;
        }
    }
    return nearest;
}

class SunDrawing : public testing::TestWithParam<int> {};

TEST_P(SunDrawing, TakesTheColoursOfTheWindowIconsImage) {
    const int size = GetParam();
    const QImage image = veldrim::icon::sun_image(size).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.width(), size);
    ASSERT_EQ(image.height(), size);
    const QImage pixels(sun_64_xpm);
    ASSERT_EQ(pixels.width(), 64);
    const QImage image_64 = pixels.convertToFormat(QImage::Format_ARGB32);

    // Per colour of the image: its pixels, and those of the drawing that
    // take the same colour.
    std::map<Kind, std::array<int, 2>> counts;
    int same = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Kind expected = kind_of(image_64.pixel(x * 64 / size, y * 64 / size));
            const bool agrees = kind_of(image.pixel(x, y)) == expected;
            ++counts[expected][0];
            counts[expected][1] += agrees;
            same += agrees;
        }
    }
    EXPECT_GE(same, size * size * 92 / 100) << same << " of " << size * size;
    for (const auto& [kind, count] : counts) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_GE(count[1], count[0] * 80 / 100) << count[1] << " of " << count[0];
    }
    // Outside the sun it is clear.
    for (const auto& [x, y] :
         {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
        EXPECT_EQ(qAlpha(image.pixel(x, y)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SunDrawing, testing::Values(64, 128, 256),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "px";
                         });

TEST(SunSvg, IsWellFormedOnTheImagesGrid) {
    const std::string svg = veldrim::icon::sun_svg();
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), u"svg");
    EXPECT_EQ(reader.attributes().value("viewBox"), u"0 0 64 64");
    int shapes = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            (reader.name() == u"polygon" || reader.name() == u"circle")) {
            ++shapes;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // Eight rays of a fill, perhaps a second, and an outline; the disc's
    // three circles and the face's outline that limits the lit part.
    EXPECT_GE(shapes, 8 * 2 + 4);
}

}  // namespace
