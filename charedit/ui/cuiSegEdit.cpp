/*
 * Builds the user-character editor dialog: a paint box beside OK and Cancel buttons whose captions
 * come from the language store. The box reads the dialog's `font_` and `geometry_` directly. It
 * maps font points to pixels to draw, and pixels back to font points to find the segment a left
 * click lands on. The pattern is set into the font before the box exists, so the first paint
 * already shows it. Only OK sends anything to the copied opening cell: the font's current pattern
 * as decimal text.
 */
#include "charedit/ui/cuiSegEdit.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "base/Globals.h"
#include "charedit/EditorResult.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"

namespace {

constexpr const char* CaptionKey = "GI_AppInd_CharacterEditorCaption";
constexpr const char* ButtonsKey = "GI_AppInd_Button_OkCancel";

QString OverlayLine(const char* key, int line) { return FromCp1252(Globals::Lang().Line(key, line)); }

} // namespace

// The paint box: toggleable segments black when on, white when off, on the panel's colour so
// that the segments that are off still show where to click.
class cuiSegEdit::DrawingBox : public QWidget {
public:
    explicit DrawingBox(cuiSegEdit& editor) : QWidget(&editor), editor_(editor)
    {
        // The box never stretches; with the layout's SetFixedSize below, the dialog's size follows
        // from this square and the button column.
        setFixedSize(DrawingSize, DrawingSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The panel colour behind the segments lets the white, switched-off segments still stand
        // out as places to click.
        painter.fillRect(rect(), palette().color(QPalette::Window));
        for (const Segment& segment : editor_.font_.Segments()) {
            // Segments that cannot be toggled are not painted at all.
            if (!segment.toggleable)
                continue;
            const QColor color = segment.on ? Qt::black : Qt::white;
            // Pen and brush share the colour so the triangle's outline does not change its look.
            painter.setPen(color);
            painter.setBrush(color);
            for (const dataTriangle& triangle : segment.triangles) {
                QPolygon polygon;
                for (const SegmentPoint& p : triangle.points) {
                    const SegmentPoint at = editor_.geometry_.ToPixel(p);
                    polygon << QPoint(at.x, at.y);
                }
                painter.drawPolygon(polygon);
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        const QPoint at = event->position().toPoint();
        const SegmentPoint point = editor_.geometry_.ToFont(at.x(), at.y());
        // Repaints only when ToggleAt reports that it switched a segment, so clicks between
        // segments cost no paint.
        if (editor_.font_.ToggleAt(point.x, point.y))
            update();
    }

private:
    cuiSegEdit& editor_;
};

// Members are built in declaration order, so `geometry_` reads `font_` after the move and never
// the moved-from parameter.
cuiSegEdit::cuiSegEdit(QWidget* parent, const cmcCellCapsule& opening, Segchar font, std::uint16_t pattern)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      opening_(KeptOpening(opening)), font_(std::move(font)), geometry_(font_.Box())
{
    setWindowTitle(OverlayLine(CaptionKey, 0));
    setAttribute(Qt::WA_DeleteOnClose);
    // Set before the drawing box is created, so the first paint shows the cell's pattern rather
    // than the font's previous state.
    font_.SetPattern(pattern);

    drawing_ = new DrawingBox(*this);
    ok_ = new QPushButton(OverlayLine(ButtonsKey, 0), this);
    cancel_ = new QPushButton(OverlayLine(ButtonsKey, 1), this);
    // Makes Enter act as OK.
    ok_->setDefault(true);
    ok_->setFixedWidth(ButtonWidth);
    cancel_->setFixedWidth(ButtonWidth);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(ButtonGap);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Border, Border, Border, Border);
    layout->addWidget(drawing_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Deliver runs before accept, while the dialog still exists; Cancel, Esc or the title-bar
    // close go through reject and hand back nothing.
    connect(ok_, &QPushButton::clicked, this, [this] {
        Deliver();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void cuiSegEdit::Deliver()
{
    // The pattern goes out as decimal text: a pattern of 0x0105 is delivered as "261".
    DeliverEditorResult(opening_, std::to_string(font_.Pattern()));
}
