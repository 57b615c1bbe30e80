// Build-time tool: turns the compiled-in sun icon images into the files that
// desktops want, so the installed icons never drift from the window's icon.
//
//   xpm_to_png SIZE OUT.png   one image (16, 32, 48 or 64 px) as PNG
//   xpm_to_png ico OUT.ico    all images in one Windows icon file

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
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

// A Windows icon file is a directory of images; since Windows Vista each
// image may simply be a PNG stream.
QByteArray ico_of_all() {
    constexpr quint32 kHeaderBytes = 6;
    constexpr quint32 kEntryBytes = 16;
    std::array<QByteArray, kImages.size()> pngs;
    for (std::size_t i = 0; i < kImages.size(); ++i) {
        pngs[i] = png_of(kImages[i]);
        if (pngs[i].isEmpty()) {
            return {};
        }
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16{0} << quint16{1} << quint16(kImages.size());
    quint32 offset = kHeaderBytes + kEntryBytes * kImages.size();
    for (std::size_t i = 0; i < kImages.size(); ++i) {
        const auto side = quint8(kImages[i].size);
        const auto bytes = quint32(pngs[i].size());
        // width, height, palette size (0: none), reserved, planes, bits per pixel
        out << side << side << quint8{0} << quint8{0} << quint16{1} << quint16{32};
        out << bytes << offset;
        offset += bytes;
    }
    for (const QByteArray& png : pngs) {
        out.writeRawData(png.constData(), int(png.size()));
    }
    return ico;
}

QByteArray contents_for(std::string_view what) {
    if (what == "ico") {
        return ico_of_all();
    }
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
        std::fprintf(stderr,
                     "usage: xpm_to_png 16|32|48|64 OUT.png\n       xpm_to_png ico OUT.ico\n");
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
