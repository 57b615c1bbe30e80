// Writes the Windows program icon from the sun images. The icon is committed
// as packaging/windows/veldrim.ico, because a cross build cannot run a tool
// it builds; the icon test fails when the committed file and the images part.
//
//   write_sun_ico OUT.ico
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "packaging/windows/sun_ico.h"
#include "packaging/windows/sun_images.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_sun_ico OUT.ico\n");
        return 2;
    }
    try {
        const std::string ico = veldrim::icon::ico_file(veldrim::icon::kSunImages);
        std::ofstream out(argv[1], std::ios::binary);
        if (!out.write(ico.data(), static_cast<std::streamsize>(ico.size())) || !out.flush()) {
            std::fprintf(stderr, "write_sun_ico: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "write_sun_ico: %s\n", error.what());
        return 1;
    }
    return 0;
}
