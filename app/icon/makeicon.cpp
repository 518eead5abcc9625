// Draws the program icon: an orange, shaded stellated octahedron (two interpenetrating
// tetrahedra) on a transparent background, 64 × 64 pixels with a 256-colour palette.
//
//     makeicon OUT.png OUT.ico
//
// Orthographic ray casting with 4 × 4 samples a pixel: each sample takes the nearest of
// the eight faces and a Lambert shade; a pixel is opaque when at least half its samples
// hit. Palette entry 0 is transparent, 1..255 a ramp of orange shades.

#include <QFile>
#include <QImage>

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

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: makeicon OUT.png OUT.ico\n");
        return 2;
    }
    constexpr int Size = 64;
    constexpr int Samples = 4;
    constexpr double Extent = 1.95; // half the visible width in model units

    QImage icon(Size, Size, QImage::Format_Indexed8);
    QList<QRgb> palette{qRgba(0, 0, 0, 0)};
    for (int i = 1; i < 256; ++i) {
        const double s = (i - 1) / 254.0;
        // Dark burnt orange through orange to a pale highlight.
        palette.append(qRgb(static_cast<int>(90 + 165 * std::min(1.0, s * 1.25)),
                            static_cast<int>(30 + 170 * s), static_cast<int>(5 + 60 * s * s)));
    }
    icon.setColorTable(palette);

    const std::vector<Face> faces = StellaOctangula();
    for (int py = 0; py < Size; ++py) {
        for (int px = 0; px < Size; ++px) {
            int hits = 0;
            double shade = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const double u = ((px + (sx + 0.5) / Samples) / Size * 2 - 1) * Extent;
                    const double v = (1 - (py + (sy + 0.5) / Samples) / Size * 2) * Extent;
                    if (const auto s = Shade(faces, u, v)) {
                        ++hits;
                        shade += *s;
                    }
                }
            }
            const int index = 2 * hits < Samples * Samples
                                  ? 0
                                  : 1 + static_cast<int>(std::lround(shade / hits * 254));
            icon.setPixel(px, py, static_cast<uint>(index));
        }
    }
    if (!icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }

    // An .ico holding the PNG as its one image, as Windows Vista and later read it.
    QFile png(QString::fromLocal8Bit(argv[1]));
    png.open(QIODevice::ReadOnly);
    const QByteArray data = png.readAll();
    QByteArray ico;
    const auto u16 = [&ico](int v) { ico.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    const auto u32 = [&](qint64 v) {
        u16(int(v & 0xffff));
        u16(int((v >> 16) & 0xffff));
    };
    u16(0); // reserved
    u16(1); // type: icon
    u16(1); // one image
    ico.append(char(Size)).append(char(Size)).append(char(0)).append(char(0));
    u16(1);           // colour planes
    u16(8);           // bits per pixel
    u32(data.size()); // image size
    u32(6 + 16);      // offset of the image
    ico.append(data);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(ico) != ico.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
