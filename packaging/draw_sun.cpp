// Build-time tool: writes the sun icon beyond the window icon's images, the
// scalable one and the large sizes that software centres show.
//
//   draw_sun svg OUT.svg    the scalable icon
//   draw_sun SIZE OUT.png   the icon painted at SIZE x SIZE px

#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "packaging/sun_drawing.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_sun svg OUT.svg | draw_sun SIZE OUT.png\n");
        return 2;
    }
    const std::string what = argv[1];
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "draw_sun: cannot write %s\n", argv[2]);
        return 1;
    }
    bool written = false;
    if (what == "svg") {
        const std::string svg = veldrim::icon::sun_svg();
        written = file.write(svg.data(), qint64(svg.size())) == qint64(svg.size());
    } else {
        const int size = std::atoi(what.c_str());
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "draw_sun: no size %s\n", argv[1]);
            return 2;
        }
        written = veldrim::icon::sun_image(size).save(&file, "PNG");
    }
    if (!written || !file.commit()) {
        std::fprintf(stderr, "draw_sun: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
