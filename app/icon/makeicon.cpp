// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program icon: an orange, shaded stellated octahedron (two interpenetrating
// tetrahedra) on a transparent background.
//
//     makeicon OUTDIR
//
// writes into OUTDIR:
// - trassola.png: 64 × 64 pixels with a 256-colour palette (entry 0 transparent, 1..255 a
//   ramp of orange shades), a pixel opaque when at least half its samples hit;
// - trassola.ico: that PNG as the one image of a Windows icon;
// - trassola-N.png for N = 16, 32, 48, 128, 256: 32-bit with alpha from the coverage;
// - trassola.svg: the same view as vector polygons, the 24 outer triangles of the solid.
//
// The raster images are orthographic ray casts with 4 × 4 samples a pixel: each sample
// takes the nearest of the eight faces and a Lambert shade.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Vec {
    double x, y, z;
    Vec operator-(const Vec &o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec operator+(const Vec &o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec operator*(double s) const { return {x * s, y * s, z * s}; }
    double dot(const Vec &o) const { return x * o.x + y * o.y + z * o.z; }
    Vec cross(const Vec &o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    Vec unit() const { return *this * (1.0 / std::sqrt(dot(*this))); }
};

struct Face {
    Vec a, b, c, normal;
};

Vec Rotate(Vec v, double yaw, double pitch) {
    const Vec r{v.x * std::cos(yaw) + v.z * std::sin(yaw), v.y,
                -v.x * std::sin(yaw) + v.z * std::cos(yaw)};
    return {r.x, r.y * std::cos(pitch) - r.z * std::sin(pitch),
            r.y * std::sin(pitch) + r.z * std::cos(pitch)};
}

std::vector<Face> StellaOctangula() {
    // The two tetrahedra inscribed in the cube (±1, ±1, ±1): even and odd sign parity.
    const std::array<Vec, 4> even{{{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}};
    std::vector<Face> faces;
    for (const double sign : {1.0, -1.0}) {
        for (int skip = 0; skip < 4; ++skip) {
            std::vector<Vec> corners;
            for (int i = 0; i < 4; ++i) {
                if (i != skip) {
                    corners.push_back(Rotate(even[static_cast<std::size_t>(i)] * sign, 0.45, 0.5));
                }
            }
            Face f{corners[0], corners[1], corners[2], {}};
            f.normal = (f.b - f.a).cross(f.c - f.a).unit();
            const Vec centre = (f.a + f.b + f.c) * (1.0 / 3.0);
            if (f.normal.dot(centre) < 0) {
                f.normal = f.normal * -1.0;
            }
            faces.push_back(f);
        }
    }
    return faces;
}

// The depth and the face hit by the ray through (u, v) towards -z, nearest first.
std::optional<double> Shade(const std::vector<Face> &faces, double u, double v) {
    const Vec light = Vec{-0.5, 0.7, 0.8}.unit();
    std::optional<double> best;
    double nearest = -1e9;
    for (const Face &f : faces) {
        // Barycentric coordinates of (u, v) in the face's projection onto the screen.
        const double d = (f.b.y - f.c.y) * (f.a.x - f.c.x) + (f.c.x - f.b.x) * (f.a.y - f.c.y);
        const double l1 = ((f.b.y - f.c.y) * (u - f.c.x) + (f.c.x - f.b.x) * (v - f.c.y)) / d;
        const double l2 = ((f.c.y - f.a.y) * (u - f.c.x) + (f.a.x - f.c.x) * (v - f.c.y)) / d;
        const double l3 = 1.0 - l1 - l2;
        if (l1 < 0 || l2 < 0 || l3 < 0) {
            continue;
        }
        const double z = l1 * f.a.z + l2 * f.b.z + l3 * f.c.z;
        if (z > nearest) {
            nearest = z;
            best = 0.22 + 0.78 * std::max(0.0, f.normal.dot(light));
        }
    }
    return best;
}

constexpr int Samples = 4;
constexpr double Extent = 1.95; // half the visible width in model units

QList<QRgb> OrangeRamp() {
    QList<QRgb> palette{qRgba(0, 0, 0, 0)};
    for (int i = 1; i < 256; ++i) {
        const double s = (i - 1) / 254.0;
        // Dark burnt orange through orange to a pale highlight.
        palette.append(qRgb(static_cast<int>(90 + 165 * std::min(1.0, s * 1.25)),
                            static_cast<int>(30 + 170 * s), static_cast<int>(5 + 60 * s * s)));
    }
    return palette;
}

qsizetype RampIndex(double shade) {
    return 1 + static_cast<qsizetype>(std::lround(shade * 254));
}

// indexed: the 64-pixel palette image, where a pixel is opaque or transparent; otherwise
// 32-bit with the samples' coverage as alpha.
QImage Render(int size, bool indexed) {
    const QList<QRgb> ramp = OrangeRamp();
    QImage icon(size, size, indexed ? QImage::Format_Indexed8 : QImage::Format_ARGB32);
    if (indexed) {
        icon.setColorTable(ramp);
    }
    const std::vector<Face> faces = StellaOctangula();
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            int hits = 0;
            double shade = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const double u = ((px + (sx + 0.5) / Samples) / size * 2 - 1) * Extent;
                    const double v = (1 - (py + (sy + 0.5) / Samples) / size * 2) * Extent;
                    if (const auto s = Shade(faces, u, v)) {
                        ++hits;
                        shade += *s;
                    }
                }
            }
            if (indexed) {
                const qsizetype index = 2 * hits < Samples * Samples ? 0 : RampIndex(shade / hits);
                icon.setPixel(px, py, static_cast<uint>(index));
            } else {
                const QRgb colour = hits == 0 ? 0 : ramp[RampIndex(shade / hits)];
                icon.setPixel(px, py,
                              qRgba(qRed(colour), qGreen(colour), qBlue(colour),
                                    hits * 255 / (Samples * Samples)));
            }
        }
    }
    return icon;
}

// The outer surface as polygons: each face of a tetrahedron shows its three corner
// triangles (a corner and the midpoints of its two edges); the middle triangle lies
// inside the other tetrahedron. Faces turned away are left out, the rest painted far to
// near.
QByteArray Svg() {
    constexpr double Size = 256;
    const Vec light = Vec{-0.5, 0.7, 0.8}.unit();
    const QList<QRgb> ramp = OrangeRamp();
    struct Triangle {
        std::array<Vec, 3> corners;
        double depth;
        QRgb colour;
    };
    std::vector<Triangle> triangles;
    for (const Face &f : StellaOctangula()) {
        if (f.normal.z <= 0) {
            continue;
        }
        const QRgb colour = ramp[RampIndex(0.22 + 0.78 * std::max(0.0, f.normal.dot(light)))];
        const std::array<Vec, 3> v{f.a, f.b, f.c};
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec &corner = v[i];
            const Vec m1 = (corner + v[(i + 1) % 3]) * 0.5;
            const Vec m2 = (corner + v[(i + 2) % 3]) * 0.5;
            triangles.push_back({{corner, m1, m2}, (corner.z + m1.z + m2.z) / 3, colour});
        }
    }
    std::sort(triangles.begin(), triangles.end(),
              [](const Triangle &a, const Triangle &b) { return a.depth < b.depth; });
    QByteArray svg =
        QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 256 256\">\n"
                          "<title>Trassola</title>\n");
    for (const Triangle &t : triangles) {
        QByteArray points;
        for (const Vec &c : t.corners) {
            const double x = (c.x / Extent + 1) / 2 * Size;
            const double y = (1 - c.y / Extent) / 2 * Size;
            points += QByteArray::number(x, 'f', 2) + ',' + QByteArray::number(y, 'f', 2) + ' ';
        }
        const QByteArray fill = QColor(t.colour).name().toLatin1();
        svg += "<polygon points=\"" + points.trimmed() + "\" fill=\"" + fill + "\" stroke=\"" +
               fill + "\" stroke-width=\"0.5\" stroke-linejoin=\"round\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

bool Write(const QString &path, const QByteArray &data) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// An .ico holding the PNG as its one image, as Windows Vista and later read it.
QByteArray Ico(const QByteArray &png, int size) {
    QByteArray ico;
    const auto u16 = [&ico](int v) { ico.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    const auto u32 = [&](qint64 v) {
        u16(int(v & 0xffff));
        u16(int((v >> 16) & 0xffff));
    };
    u16(0); // reserved
    u16(1); // type: icon
    u16(1); // one image
    ico.append(char(size)).append(char(size)).append(char(0)).append(char(0));
    u16(1);          // colour planes
    u16(8);          // bits per pixel
    u32(png.size()); // image size
    u32(6 + 16);     // offset of the image
    ico.append(png);
    return ico;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicon OUTDIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QString png64 = dir.filePath(QStringLiteral("trassola.png"));
    if (!Render(64, true).save(png64, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(png64));
        return 1;
    }
    QFile png(png64);
    if (!png.open(QIODevice::ReadOnly) ||
        !Write(dir.filePath(QStringLiteral("trassola.ico")), Ico(png.readAll(), 64))) {
        return 1;
    }
    for (const int size : {16, 32, 48, 128, 256}) {
        const QString path = dir.filePath(QStringLiteral("trassola-%1.png").arg(size));
        if (!Render(size, false).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return Write(dir.filePath(QStringLiteral("trassola.svg")), Svg()) ? 0 : 1;
}
