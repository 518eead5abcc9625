// SPDX-License-Identifier: GPL-3.0-or-later
#include "latticepicture.h"

#include "painterrenderer.h"
#include "rasterrenderer.h"

#include <QPainter>

namespace trassola::render {

void DrawScene(const scene::Scene &scene, QImage &image) {
    Q_ASSERT(image.format() == QImage::Format_RGB32);
    image.fill(LatticeColors::White);
    const qreal ratio = image.devicePixelRatio();
    if (ratio == 1.0) {
        render::Raster(scene, image);
        return;
    }
    // For a ratio of at least 1, size / ratio is within half a pixel of the logical size,
    // so it rounds back to it. The style places everything in device pixels: the painter
    // must not scale.
    const QSize logical = image.deviceIndependentSize().toSize();
    image.setDevicePixelRatio(1.0);
    {
        QPainter painter(&image);
        render::Paint(scene, painter, render::DeviceStyle(scene, logical, ratio));
    }
    image.setDevicePixelRatio(ratio);
}

QImage PaintScene(const scene::Scene &scene, QSize size, qreal devicePixelRatio) {
    QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    DrawScene(scene, image);
    return image;
}

QImage PaintLattice(const trassola::Lattice &lattice, QSize size, const LatticeOverlay &overlay,
                    qreal devicePixelRatio) {
    return PaintScene(scene::Build(lattice, overlay), size, devicePixelRatio);
}

} // namespace trassola::render
