// Renders an icon's SVG drawing when building, so that every picture of the
// icon comes from that one drawing:
//   icon_render png SVG SIZE FILE     a SIZE x SIZE PNG image
//   icon_render cpp SVG FILE SIZE...  a C++ source with the images' ARGB
//                                     pixels for Korvelin's window icon,
//                                     which has no Qt to read images with
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

QImage Render(QSvgRenderer& drawing, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

bool WriteWindowIconSource(QSvgRenderer& drawing, const QString& file,
                           const std::vector<int>& sizes) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QTextStream text(&out);
    text << "// Made by icon_render from the icon's SVG drawing when building.\n"
            "#include \"korvelin/sdl/window_icon.hpp\"\n\nnamespace korvelin {\n\nnamespace {\n\n";
    for (const int size : sizes) {
        const QImage image = Render(drawing, size);
        text << "constexpr std::uint32_t Pixels" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            text << "\n   ";
            for (int x = 0; x < size; ++x) {
                text << " 0x" << QString::number(image.pixel(x, y), 16).rightJustified(8, u'0')
                     << ',';
            }
        }
        text << "\n};\n\n";
    }
    text << "constexpr IconImage Images[] = {";
    for (const int size : sizes) {
        text << '{' << size << ", Pixels" << size << "}, ";
    }
    text << "};\n\n}  // namespace\n\nconst std::span<const IconImage> WindowIconImages = "
            "Images;\n\n"
            "}  // namespace korvelin\n";
    return text.status() == QTextStream::Ok;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: icon_render png SVG SIZE FILE | icon_render cpp SVG FILE SIZE...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        return Usage();
    }
    const std::string_view mode = argv[1];
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[2]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "icon_render: %s is not an SVG drawing\n", argv[2]);
        return 1;
    }
    if (mode == "png" && argc == 5) {
        return Render(drawing, QString::fromLocal8Bit(argv[3]).toInt())
                       .save(QString::fromLocal8Bit(argv[4]), "PNG")
                   ? 0
                   : 1;
    }
    if (mode == "cpp") {
        std::vector<int> sizes;
        for (int i = 4; i < argc; ++i) {
            sizes.push_back(QString::fromLocal8Bit(argv[i]).toInt());
        }
        return WriteWindowIconSource(drawing, QString::fromLocal8Bit(argv[3]), sizes) ? 0 : 1;
    }
    return Usage();
}
