/*
 * Turns several XPM images into the bytes of one Windows icon file. All images are parsed first
 * and their colours gathered into one shared palette; only then is each encoded, because its
 * pixels are stored as indices into the finished palette. The directory at the front states each
 * body's size and offset, so the encoded bodies are held back until the directory is complete.
 * Input that fails a check throws before any output is built.
 */
#include "packaging/windows/sun_ico.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace veldrim::icon {

namespace {

constexpr std::size_t kPaletteSize = 16;
constexpr std::uint32_t kBlack = 0x000000;

struct Image {
    int side = 0;
    // Each pixel's colour as 0xRRGGBB, or none where it is transparent.
    std::vector<std::optional<std::uint32_t>> pixels;
};

// The array carries no length, so the header's counts decide how much is read: 1 + colours +
// height strings, which the caller's array must hold. Pixels are stored row by row from the top,
// the order icon_image indexes them in.
Image parse_xpm(const char* const* xpm) {
    std::istringstream header(xpm[0]);
    int width = 0, height = 0, colours = 0, per_pixel = 0;
    header >> width >> height >> colours >> per_pixel;
    // The directory entry keeps the side in a single byte, hence the limit of 255.
    if (!header || width != height || width <= 0 || width > 255 || per_pixel != 1) {
        throw std::invalid_argument("icon images must be square XPM, one character a pixel");
    }
    std::map<char, std::optional<std::uint32_t>> key;
    for (int i = 1; i <= colours; ++i) {
        const std::string line = xpm[i];
        const std::string value = line.size() > 4 ? line.substr(4) : std::string();
        // The key is taken by position, not by splitting at spaces, because a space may itself be
        // a key.
        if (line.compare(1, 3, " c ") != 0) {
            throw std::invalid_argument("XPM colour lines must read \"X c VALUE\"");
        }
        if (value == "None") {
            key[line[0]] = std::nullopt;
        } else if (value.size() == 7 && value[0] == '#') {
            key[line[0]] = static_cast<std::uint32_t>(std::stoul(value.substr(1), nullptr, 16));
        } else {
            throw std::invalid_argument("XPM colours must be None or #RRGGBB");
        }
    }
    Image image{width, {}};
    for (int row = 0; row < height; ++row) {
        const std::string line = xpm[1 + colours + row];
        if (static_cast<int>(line.size()) != width) {
            throw std::invalid_argument("an XPM row is not as wide as the image");
        }
        for (char c : line) {
            const auto found = key.find(c);
            if (found == key.end()) {
                throw std::invalid_argument("an XPM pixel uses an undefined colour");
            }
            image.pixels.push_back(found->second);
        }
    }
    return image;
}

// Icon files are little-endian; shifting gives that order on any host, so 0x1234 is written as 34
// 12.
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Rows of a bitmap are padded to whole 32-bit words.
int row_bytes(int side, int bits_per_pixel) { return (side * bits_per_pixel + 31) / 32 * 4; }

// One image as an icon resource: the bitmap header (twice the height, for the
// colour bitmap and the mask), the palette, the colours and the mask, both
// bottom-up.
std::string icon_image(const Image& image, const std::vector<std::uint32_t>& palette) {
    const int side = image.side;
    // At 16 pixels a colour row takes 8 bytes and a mask row 2, padded to 4.
    const int colour_row = row_bytes(side, 4);
    const int mask_row = row_bytes(side, 1);
    std::string out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(side));
    put32(out, static_cast<std::uint32_t>(2 * side));
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>((colour_row + mask_row) * side));
    put32(out, 0);
    put32(out, 0);
    put32(out, kPaletteSize);
    put32(out, 0);
    // Entries go out as blue, green, red and a zero byte, and there must be exactly the 16 the
    // header announces.
    for (std::uint32_t rgb : palette) {
        out.push_back(static_cast<char>(rgb & 0xFF));
        out.push_back(static_cast<char>((rgb >> 8) & 0xFF));
        out.push_back(static_cast<char>(rgb >> 16));
        out.push_back(0);
    }
    std::string colours, mask;
    for (int row = side - 1; row >= 0; --row) {
        std::string colour_line(colour_row, '\0'), mask_line(mask_row, '\0');
        for (int x = 0; x < side; ++x) {
            const auto& pixel = image.pixels[row * side + x];
            // A transparent pixel is black under a set mask bit, so that it
            // leaves the screen as it is.
            const auto index = static_cast<unsigned char>(
                std::find(palette.begin(), palette.end(), pixel.value_or(kBlack)) -
                palette.begin());
            // Two pixels share a byte, the left one in the high half: x = 5 with index 3 sets the
            // low half of byte 2. The index fits four bits because ico_file has put every image
            // colour into the palette.
            colour_line[x / 2] |= static_cast<char>(x % 2 == 0 ? index << 4 : index);
            if (!pixel) {
                mask_line[x / 8] |= static_cast<char>(0x80 >> (x % 8));
            }
        }
        colours += colour_line;
        mask += mask_line;
    }
    return out + colours + mask;
}

}  // namespace

std::string ico_file(std::span<const char* const* const> xpms) {
    std::vector<Image> images;
    // Black first: transparent pixels use it.
    std::vector<std::uint32_t> palette{kBlack};
    for (const char* const* xpm : xpms) {
        images.push_back(parse_xpm(xpm));
        for (const auto& pixel : images.back().pixels) {
            if (pixel && std::find(palette.begin(), palette.end(), *pixel) == palette.end()) {
                palette.push_back(*pixel);
            }
        }
    }
    // This must come before the resize, which would silently cut off surplus colours. Black counts
    // even when no image uses it.
    if (palette.size() > kPaletteSize) {
        throw std::invalid_argument("the icon images hold more than 16 colours");
    }
    palette.resize(kPaletteSize, kBlack);

    constexpr std::uint32_t kHeaderBytes = 6, kEntryBytes = 16;
    std::string out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(images.size()));
    std::vector<std::string> bodies;
    // Bodies start right after the directory: for images of 32 and 16 pixels the first is at 6 + 2
    // * 16 = 38 and, being 744 bytes long, puts the second at 782.
    std::uint32_t offset = kHeaderBytes + kEntryBytes * static_cast<std::uint32_t>(images.size());
    for (const Image& image : images) {
        bodies.push_back(icon_image(image, palette));
        out.push_back(static_cast<char>(image.side));
        out.push_back(static_cast<char>(image.side));
        out.push_back(static_cast<char>(kPaletteSize));
        out.push_back(0);
        put16(out, 1);
        put16(out, 4);
        put32(out, static_cast<std::uint32_t>(bodies.back().size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bodies.back().size());
    }
    for (const std::string& body : bodies) {
        out += body;
    }
    return out;
}

}  // namespace veldrim::icon
