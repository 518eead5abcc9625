// SPDX-License-Identifier: GPL-3.0-or-later
#include "latticepicture.h"

#include "scenerenderer.h"

#include <QPainter>

namespace trassola::render {

QImage PaintScene(const scene::Scene &scene, QSize size, qreal devicePixelRatio) {
    if (devicePixelRatio != 1.0) {
        QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32);
        image.fill(LatticeColors::White);
        {
            QPainter painter(&image);
            render::Paint(scene, painter, render::DeviceStyle(scene, size, devicePixelRatio));
        }
        image.setDevicePixelRatio(devicePixelRatio);
        return image;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(LatticeColors::White);
    render::Raster(scene, image);
    return image;
}

QImage PaintLattice(const trassola::Lattice &lattice, QSize size, const LatticeOverlay &overlay,
                    qreal devicePixelRatio) {
    return PaintScene(scene::Build(lattice, overlay), size, devicePixelRatio);
}

} // namespace trassola::render
