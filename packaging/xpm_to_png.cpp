// Build-time tool: turns the compiled-in sun icon images into the files that
// desktops want, so the installed icons never drift from the window's icon.
//
//   xpm_to_png SIZE OUT.png   one image (16, 32, 48 or 64 px) as PNG

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "ui/icons/sun-16.xpm"
#include "ui/icons/sun-32.xpm"
#include "ui/icons/sun-48.xpm"
#include "ui/icons/sun-64.xpm"

namespace {

struct IconImage {
    int size;
    const char* const* xpm;
};

constexpr std::array<IconImage, 4> kImages{{
    {16, sun_16_xpm},
    {32, sun_32_xpm},
    {48, sun_48_xpm},
    {64, sun_64_xpm},
}};

// An empty array means "failed"; the reason has been printed.
QByteArray png_of(const IconImage& image) {
    const QImage decoded(image.xpm);
    if (decoded.isNull() || decoded.width() != image.size || decoded.height() != image.size) {
        std::fprintf(stderr, "xpm_to_png: the %d px image does not decode to %d x %d\n", image.size,
                     image.size, image.size);
        return {};
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!decoded.save(&buffer, "PNG")) {
        std::fprintf(stderr, "xpm_to_png: cannot encode the %d px image as PNG\n", image.size);
        return {};
    }
    return png;
}

QByteArray contents_for(std::string_view what) {
    for (const IconImage& image : kImages) {
        if (what == std::to_string(image.size)) {
            return png_of(image);
        }
    }
    std::fprintf(stderr, "xpm_to_png: no %.*s image; sizes are 16, 32, 48 and 64\n",
                 int(what.size()), what.data());
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: xpm_to_png 16|32|48|64 OUT.png\n");
        return 2;
    }
    const QByteArray contents = contents_for(argv[1]);
    if (contents.isEmpty()) {
        return 1;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit()) {
        std::fprintf(stderr, "xpm_to_png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
