// The committed Windows icon is the one the sun images make, and is what
// Windows wants of it: 32 and 16 pixels, 16 colours, transparent outside the
// sun.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "packaging/windows/sun_ico.h"
#include "packaging/windows/sun_images.h"

namespace {

std::string committed_icon;

unsigned at8(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes.at(at));
}
unsigned at16(const std::string& bytes, std::size_t at) {
    return at8(bytes, at) | at8(bytes, at + 1) << 8;
}
unsigned at32(const std::string& bytes, std::size_t at) {
    return at16(bytes, at) | at16(bytes, at + 2) << 16;
}

// A pixel of image `image` of the committed file, counted from the top left:
// its colour as 0xRRGGBB, or -1 where the mask makes it transparent.
long pixel(int image, int x, int y) {
    const std::string& ico = committed_icon;
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(image);
    const int side = static_cast<int>(at8(ico, entry));
    const std::size_t header = at32(ico, entry + 12);
    const std::size_t palette = header + 40;
    const std::size_t colours = palette + 16 * 4;
    const int colour_row = (side * 4 + 31) / 32 * 4, mask_row = (side + 31) / 32 * 4;
    const std::size_t mask = colours + static_cast<std::size_t>(colour_row * side);
    const int row = side - 1 - y;  // bottom-up
    if (at8(ico, mask + row * mask_row + x / 8) & (0x80 >> (x % 8))) {
        return -1;
    }
    const unsigned pair = at8(ico, colours + row * colour_row + x / 2);
    const unsigned index = x % 2 == 0 ? pair >> 4 : pair & 0xF;
    const std::size_t quad = palette + 4 * index;
    return static_cast<long>(at8(ico, quad + 2) << 16 | at8(ico, quad + 1) << 8 | at8(ico, quad));
}

TEST(WindowsIcon, CommittedFileIsTheOneTheImagesMake) {
    EXPECT_EQ(committed_icon, veldrim::icon::ico_file(veldrim::icon::kSunImages))
        << "run write_sun_ico packaging/windows/veldrim.ico after changing the images";
}

TEST(WindowsIcon, HoldsA32AndA16PixelImageOf16Colours) {
    const std::string& ico = committed_icon;
    ASSERT_GE(ico.size(), 6u + 2 * 16);
    EXPECT_EQ(at16(ico, 0), 0u);
    EXPECT_EQ(at16(ico, 2), 1u);  // an icon, not a cursor
    ASSERT_EQ(at16(ico, 4), 2u);
    const unsigned sides[] = {32, 16};
    for (int image = 0; image < 2; ++image) {
        SCOPED_TRACE(sides[image]);
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(image);
        EXPECT_EQ(at8(ico, entry), sides[image]);
        EXPECT_EQ(at8(ico, entry + 1), sides[image]);
        EXPECT_EQ(at8(ico, entry + 2), 16u);
        EXPECT_EQ(at16(ico, entry + 6), 4u);
        const std::size_t header = at32(ico, entry + 12);
        ASSERT_EQ(header + at32(ico, entry + 8), image == 0 ? at32(ico, 6 + 16 + 12) : ico.size());
        EXPECT_EQ(at32(ico, header), 40u);
        EXPECT_EQ(at32(ico, header + 4), sides[image]);
        EXPECT_EQ(at32(ico, header + 8), 2 * sides[image]);
        EXPECT_EQ(at16(ico, header + 14), 4u);
    }
}

struct Pixel {
    int image, x, y;
    long colour;
};

class WindowsIconPixels : public testing::TestWithParam<Pixel> {};

TEST_P(WindowsIconPixels, HasTheImagesColour) {
    const Pixel& p = GetParam();
    EXPECT_EQ(pixel(p.image, p.x, p.y), p.colour) << std::hex << "at " << p.x << "," << p.y;
}

// Read off the XPM files by eye: corners outside the sun, the black tip of the
// top ray, the yellow middle, a white rim pixel and olive shade.
INSTANTIATE_TEST_SUITE_P(Samples, WindowsIconPixels,
                         testing::Values(Pixel{0, 0, 0, -1}, Pixel{0, 31, 31, -1},
                                         Pixel{0, 15, 1, 0x000000}, Pixel{0, 15, 15, 0xFFFF00},
                                         Pixel{0, 15, 9, 0xFFFFFF}, Pixel{0, 20, 15, 0x808000},
                                         Pixel{1, 0, 0, -1}, Pixel{1, 7, 0, 0x000000},
                                         Pixel{1, 7, 1, 0xFFFF00}, Pixel{1, 15, 15, -1}));

}  // namespace

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: windows_icon_tests veldrim.ico\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    committed_icon.assign(std::istreambuf_iterator<char>(file), {});
    return RUN_ALL_TESTS();
}
