// SPDX-License-Identifier: GPL-3.0-or-later
#include "uwege2.h"

#include "ui_uwege2.h"

#include "geometry.h"
#include "latticepicture.h"
#include "randompath.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <random>

// The random paths' generator, seeded afresh for every window.
class RandomSource : public std::mt19937_64 {
public:
    RandomSource()
        : std::mt19937_64(std::random_device{}()) {}
};

// Every change the user makes ends in one refresh, PaintBox1Paint: it reads the family
// from the radio buttons, recounts through Button1Click (which also shows the count) and
// draws the whole lattice afresh. The drawing area's own paint requests run the same
// refresh, so the count and the picture can never disagree with the state. The figures of
// the crossing under the pointer, the random path and the keyboard's cursor follow in the
// same refresh; a change of size, family or blocks drops the random path.

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , random_(std::make_unique<RandomSource>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());

    // The form's font: Verdana at 13 pixels, DejaVu Sans where Verdana is not installed.
    QFont formFont(QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    formFont.setPixelSize(13);
    setFont(formFont);
    FitLabels();
    PlaceOnScreen();

    connect(ui->SpinEdit1, &SpinEdit::changed, this, &TForm1::SpinEdit1Change);
    connect(ui->SpinEdit2, &SpinEdit::changed, this, &TForm1::SpinEdit1Change);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    // A radio button counts as clicked when it becomes the checked one.
    for (QRadioButton *button : {ui->RadioButton1, ui->RadioButton2}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                randomPath_.clear();
                PaintBox1Paint();
            }
        });
    }
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    // A spinner that has the focus copies its own text instead.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &TForm1::CopyPicture);

    connect(ui->PaintBox1, &PaintBox::paint, this, &TForm1::PaintBox1Paint);
    connect(ui->PaintBox1, &PaintBox::mouseDown, this, &TForm1::PaintBox1MouseDown);
    connect(ui->PaintBox1, &PaintBox::mouseMove, this, [this](QPoint position) {
        pointer_ = position;
        keyboardDrives_ = false;
        ShowCrossingInfo();
    });
    connect(ui->PaintBox1, &PaintBox::mouseLeave, this, [this] {
        pointer_.reset();
        ShowCrossingInfo();
    });
    ui->PaintBox1->SetKeyHandler([this](QKeyEvent *event) { PaintBox1KeyDown(event); });
}

TForm1::~TForm1() {
    // The controls outlive this destructor: QWidget's deletes them afterwards and, for a
    // window still shown, hides it first, which can take the focus from a spinner and so
    // change its text. Nothing they raise then may reach the handlers of a window whose
    // own members are gone.
    for (QObject *control : findChildren<QObject *>()) {
        control->disconnect(this);
    }
}

void TForm1::showEvent(QShowEvent *event) {
    // Qt also sends (spontaneous) show events when the window is restored from being
    // minimised; only a real showing starts afresh.
    if (!event->spontaneous()) {
        FormShow();
        // The window system's frame is known only once the window is shown.
        QTimer::singleShot(0, this, &TForm1::PlaceOnScreen);
    }
    QWidget::showEvent(event);
}

void TForm1::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) {
        FitLabels();
    }
    QWidget::changeEvent(event);
}

void TForm1::PlaceOnScreen() {
    const QScreen *screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect client = geometry();
    const QRect frame = frameGeometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    if (isVisible() && available.contains(frame)) {
        return; // shown where it fits: the user may have moved it
    }
    const QSize framed = size().grownBy(margins);
    // Along each axis: centred where it fits, else from the available area's start.
    const auto start = [](int from, int length, int room) {
        return length <= room ? from + (room - length) / 2 : from;
    };
    const QPoint frameTopLeft(start(available.left(), framed.width(), available.width()),
                              start(available.top(), framed.height(), available.height()));
    setGeometry(QRect(frameTopLeft + QPoint(margins.left(), margins.top()), size()));
}

void TForm1::FitLabels() {
    // Each fixed label may grow right and down up to its neighbours: the spinners at
    // x = 104, the panel's edge, "Zurücksetzen" at y = 280. A font whose text needs more
    // than that (wide line spacing) is set smaller for that label alone.
    struct Room {
        QLabel *label;
        QRect stored;
        int right;
        int bottom;
    };
    static const QRect Label2Stored(24, 28, 66, 16), Label3Stored(24, 60, 66, 16),
        Label4Stored(16, 104, 98, 16), Label7Stored(24, 200, 139, 64);
    constexpr int SmallestPixelSize = 9;
    for (const Room &room :
         {Room{ui->Label2, Label2Stored, 102, 50}, Room{ui->Label3, Label3Stored, 102, 82},
          Room{ui->Label4, Label4Stored, 182, 126}, Room{ui->Label7, Label7Stored, 182, 278}}) {
        QLabel *label = room.label;
        const QSize room_(room.right - room.stored.left(), room.bottom - room.stored.top());
        label->setFont(QFont()); // the form's font again
        QFont font = label->font();
        QSize needed;
        for (;;) {
            needed =
                QFontMetrics(font)
                    .boundingRect(QRect(QPoint(0, 0), room_),
                                  int(label->alignment()) | Qt::TextShowMnemonic, label->text())
                    .size();
            const int pixelSize =
                font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
            if ((needed.width() <= room_.width() && needed.height() <= room_.height()) ||
                pixelSize <= SmallestPixelSize) {
                break;
            }
            font.setPixelSize(pixelSize - 1);
        }
        if (font != label->font()) {
            label->setFont(font);
        }
        label->setGeometry(
            QRect(room.stored.topLeft(), room.stored.size().expandedTo(needed).boundedTo(room_)));
    }
}

void TForm1::FormShow() {
    lattice_.ResetCrossings();
    lattice_.SetSize(4, 4);
    randomPath_.clear();
    // Show the size that is in use, also when the window is shown again after a hide;
    // the first paint follows, so no refresh here.
    for (SpinEdit *spinner : {ui->SpinEdit1, ui->SpinEdit2}) {
        const QSignalBlocker quiet(spinner);
        spinner->setMaximum(trassola::MaxSize);
        spinner->setValue(4);
    }
}

void TForm1::SpinEdit1Change() {
    // A typed value outside 1..25 is clamped at once; the spinner itself sets it back
    // when it loses the focus.
    const int oldX = lattice_.SizeX();
    const int oldY = lattice_.SizeY();
    lattice_.SetSize(ui->SpinEdit1->value(), ui->SpinEdit2->value());
    if (lattice_.SizeX() != oldX || lattice_.SizeY() != oldY) {
        randomPath_.clear();
    }
    PaintBox1Paint();
}

void TForm1::Button2Click() {
    lattice_.ResetCrossings();
    randomPath_.clear();
    PaintBox1Paint();
}

void TForm1::PaintBox1Paint() {
    lattice_.SchroederMode = ui->RadioButton2->isChecked();
    // The ring appearing (by Tab or a key) hands the figures to the keyboard.
    const bool ring = ui->PaintBox1->FocusVisible();
    if (ring && !ringShown_) {
        keyboardDrives_ = true;
    }
    ringShown_ = ring;
    Button1Click();
    DrawLattice();
    ShowCrossingInfo();
    DescribeForAccessibility();
}

void TForm1::Button1Click() {
    lattice_.Count();
    ui->Label1->setText(QString::number(lattice_.GoalPaths()));
    ui->Label1->adjustSize();
}

void TForm1::DrawLattice() {
    LatticeOverlay overlay{randomPath_, std::nullopt};
    if (ui->PaintBox1->FocusVisible()) {
        overlay.cursor = CursorCrossing();
    }
    ui->PaintBox1->Draw(QPoint(0, 0), PaintLattice(lattice_, ui->PaintBox1->size(), overlay,
                                                   ui->PaintBox1->devicePixelRatioF()));
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint position) {
    pointer_ = position;
    keyboardDrives_ = false;
    // Every button and modifier toggles alike. A click that maps outside the table (in
    // the outer margins) is ignored; one inside the table but outside the grid flips that
    // hidden crossing, which shows once the grid grows over it.
    const std::optional<trassola::CrossingIndex> crossing = CrossingUnder(position);
    if (!crossing) {
        ShowCrossingInfo();
        return;
    }
    ToggleCrossing(*crossing);
}

void TForm1::ToggleCrossing(trassola::CrossingIndex crossing) {
    lattice_.ToggleCrossing(crossing.x, crossing.y);
    randomPath_.clear();
    // The keyboard goes on from the crossing last toggled.
    if (lattice_.InGrid(crossing.x, crossing.y)) {
        cursor_ = crossing;
    }
    PaintBox1Paint();
}

trassola::CrossingIndex TForm1::CursorCrossing() const {
    const int x = std::clamp(cursor_.x, 0, lattice_.SizeX());
    int y = std::clamp(cursor_.y, 0, lattice_.SizeY());
    // In Schröder mode only crossings on or below the diagonal are drawn.
    if (lattice_.SchroederMode) {
        y = std::min(y, x);
    }
    return {x, y};
}

void TForm1::PaintBox1KeyDown(QKeyEvent *event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return;
    }
    trassola::CrossingIndex moved = CursorCrossing();
    switch (event->key()) {
    case Qt::Key_Left:
        --moved.x;
        break;
    case Qt::Key_Right:
        ++moved.x;
        break;
    case Qt::Key_Up:
        ++moved.y;
        break;
    case Qt::Key_Down:
        --moved.y;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        keyboardDrives_ = true;
        ToggleCrossing(CursorCrossing());
        return;
    default:
        return;
    }
    event->accept();
    keyboardDrives_ = true;
    // A step off the grid, or above the diagonal in Schröder mode, stays where it is.
    if (lattice_.InGrid(moved.x, moved.y) && !(lattice_.SchroederMode && moved.x < moved.y)) {
        cursor_ = moved;
    }
    cursor_ = CursorCrossing();
    PaintBox1Paint();
}

void TForm1::Button3Click() {
    // The count is current: every change has refreshed.
    if (lattice_.GoalPaths() == 0) {
        return;
    }
    randomPath_ = trassola::RandomPath(lattice_, *random_);
    PaintBox1Paint();
}

void TForm1::CopyPicture() {
    QGuiApplication::clipboard()->setImage(
        PaintLattice(lattice_, ui->PaintBox1->size(), LatticeOverlay{randomPath_, std::nullopt}));
}

std::optional<trassola::CrossingIndex> TForm1::CrossingUnder(QPoint position) const {
    const QSize area = ui->PaintBox1->size();
    const trassola::Geometry geometry(area.width(), area.height(), lattice_.SizeX(),
                                      lattice_.SizeY());
    return geometry.CrossingAt(position.x(), position.y());
}

void TForm1::ShowCrossingInfo() {
    std::optional<trassola::CrossingIndex> shown;
    if (keyboardDrives_ && ui->PaintBox1->FocusVisible()) {
        shown = CursorCrossing();
    } else if (pointer_) {
        shown = CrossingUnder(*pointer_);
    }
    QString info;
    if (shown && lattice_.InGrid(shown->x, shown->y) &&
        !(lattice_.SchroederMode && shown->x < shown->y)) {
        const int x = shown->x;
        const int y = shown->y;
        lattice_.CountToGoal();
        info = QStringLiteral("Kreuzung (%1, %2)\n").arg(x).arg(y);
        if (!lattice_.At(x, y).Open && !(x == 0 && y == 0)) {
            info += QStringLiteral("gesperrt\nFreigeben: +%1 Wege").arg(lattice_.GainIfFreed(x, y));
        } else {
            const qint64 through = lattice_.PathsThrough(x, y);
            const qint64 total = lattice_.GoalPaths();
            info += QStringLiteral("Wege bis hierher: %1\nWege hindurch: %2 von %3")
                        .arg(lattice_.At(x, y).Paths)
                        .arg(through)
                        .arg(total);
            if (total > 0) {
                const QString share = QString::number(
                    100.0 * static_cast<double>(through) / static_cast<double>(total), 'f', 1);
                info += QStringLiteral(" (%1 %)").arg(QString(share).replace(u'.', u','));
            }
        }
    }
    ui->Label5->setText(info);
}

void TForm1::DescribeForAccessibility() {
    ui->Label1->setAccessibleName(tr("Mögliche Wege: %1").arg(lattice_.GoalPaths()));
    const trassola::CrossingIndex ring = CursorCrossing();
    ui->PaintBox1->setAccessibleDescription(
        tr("%1 × %2 Quadrate, %3; Auswahl (%4, %5)%6")
            .arg(lattice_.SizeX())
            .arg(lattice_.SizeY())
            .arg(lattice_.SchroederMode ? tr("Schröder-Wege") : tr("Delannoy-Wege"))
            .arg(ring.x)
            .arg(ring.y)
            .arg(lattice_.At(ring.x, ring.y).Open ? QString() : tr(", gesperrt")));
}
