// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlayout.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace trassola::ui {

FormLayout::FormLayout(QWidget *central, QWidget *panel, QWidget *area)
    : QObject(central)
    , central_(central)
    , panel_(panel)
    , area_(area)
    , scroll_(new QScrollArea(central)) {
    scroll_->setObjectName(QStringLiteral("PanelArea"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The panel draws on the window's white, as it did without the scroll area.
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setAutoFillBackground(false);
    scroll_->setWidget(panel_);
    scroll_->lower();
    // The lowest control: every widget of the panel that Tab reaches.
    int controls = 0;
    for (const QWidget *control : panel_->findChildren<QWidget *>()) {
        if ((control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            controls = std::max(controls, control->mapTo(panel_, QPoint(0, control->height())).y());
        }
    }
    // With the scroll bar, which shows at every height below the panel's.
    central_->setMinimumSize(PanelSize.width() + scroll_->verticalScrollBar()->sizeHint().width() +
                                 LeastAreaWidth,
                             controls + ControlsMargin);
    central_->installEventFilter(this);
    LayOut();
}

bool FormLayout::eventFilter(QObject *watched, QEvent *event) {
    if (watched == central_ && event->type() == QEvent::Resize) {
        LayOut();
    }
    return QObject::eventFilter(watched, event);
}

void FormLayout::LayOut() {
    const int height = central_->height();
    const bool scrolls = height < PanelSize.height();
    // The bar gets its own width beside the panel, so it covers no control. With a bar 16 wide, a
    // 784 × 500 window gives the scroll area 200 and the drawing area 584.
    const int bar = scrolls ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
    const int panelWidth = PanelSize.width() + bar;
    panel_->resize(PanelSize.width(), std::max(PanelSize.height(), height));
    scroll_->setGeometry(0, 0, panelWidth, height);
    area_->setGeometry(panelWidth, 0, std::max(0, central_->width() - panelWidth), height);
}

} // namespace trassola::ui
