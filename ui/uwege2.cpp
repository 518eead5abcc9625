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

    if (const QScreen *screen = this->screen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    }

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
    // A press also tells where the pointer is (a touch has no moves before it); this runs
    // before the handler, whose refresh then shows the new figures.
    connect(ui->PaintBox1, &PaintBox::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint position) {
                hovered_ = CrossingUnder(position);
            });
    connect(ui->PaintBox1, &PaintBox::mouseDown, this, &TForm1::PaintBox1MouseDown);
    connect(ui->PaintBox1, &PaintBox::mouseMove, this, [this](QPoint position) {
        hovered_ = CrossingUnder(position);
        ShowCrossingInfo();
    });
    connect(ui->PaintBox1, &PaintBox::mouseLeave, this, [this] {
        hovered_.reset();
        ShowCrossingInfo();
    });
    connect(ui->PaintBox1, &PaintBox::keyDown, this, &TForm1::PaintBox1KeyDown);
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
    }
    QWidget::showEvent(event);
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
    Button1Click();
    DrawLattice();
    ShowCrossingInfo();
}

void TForm1::Button1Click() {
    lattice_.Count();
    ui->Label1->setText(QString::number(lattice_.GoalPaths()));
    ui->Label1->adjustSize();
}

void TForm1::DrawLattice() {
    LatticeOverlay overlay{randomPath_, std::nullopt};
    if (ui->PaintBox1->hasFocus()) {
        overlay.cursor = CursorCrossing();
    }
    ui->PaintBox1->Draw(QPoint(0, 0), PaintLattice(lattice_, ui->PaintBox1->size(), overlay));
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint position) {
    // Every button and modifier toggles alike. A click that maps outside the table (in
    // the outer margins) is ignored; one inside the table but outside the grid flips that
    // hidden crossing, which shows once the grid grows over it.
    const std::optional<trassola::CrossingIndex> crossing = CrossingUnder(position);
    if (!crossing) {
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
    return {std::clamp(cursor_.x, 0, lattice_.SizeX()), std::clamp(cursor_.y, 0, lattice_.SizeY())};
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
        ToggleCrossing(CursorCrossing());
        return;
    default:
        return;
    }
    event->accept();
    cursor_ = moved;
    cursor_ = CursorCrossing(); // never beyond the grid's edge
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
    QGuiApplication::clipboard()->setImage(ui->PaintBox1->Surface());
}

std::optional<trassola::CrossingIndex> TForm1::CrossingUnder(QPoint position) const {
    const QSize area = ui->PaintBox1->size();
    const trassola::Geometry geometry(area.width(), area.height(), lattice_.SizeX(),
                                      lattice_.SizeY());
    return geometry.CrossingAt(position.x(), position.y());
}

void TForm1::ShowCrossingInfo() {
    QString info;
    if (hovered_ && lattice_.InGrid(hovered_->x, hovered_->y) &&
        !(lattice_.SchroederMode && hovered_->x < hovered_->y)) {
        const int x = hovered_->x;
        const int y = hovered_->y;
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
