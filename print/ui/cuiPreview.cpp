/*
 * The preview window: a toolbar with Print, Setting, page buttons and a page box, a scroll area
 * holding a PageView, and a status bar with the page number. Begin resets the page table and sizes
 * bitmap and window; Run takes the page count from pages_, shows the first page and runs the
 * dialog modally, returning true only when Print was clicked. ShowPage redraws the single bitmap
 * for each page through the source. Keys of every child pass through eventFilter to HandleKey, and
 * the Setting dialog has the source paginate again at a new font size.
 */
#include "print/ui/cuiPreview.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/ScreenFit.h"
#include "platform/ui/Screens.h"
#include "print/ui/PageView.h"
#include "print/ui/PreviewSetting.h"

namespace {

constexpr int ToolbarHeight = 25;
constexpr int TextButtonWidth = 70;
constexpr int PageBoxWidth = 30;
constexpr int PageBoxDigits = 3;
constexpr int ToolbarIndent = 4;
constexpr int StatusPageWidth = 80;
const QColor PageAreaColor(85, 85, 85);

// Pictures of the program's image list.
constexpr int TopPageImage = 13;
constexpr int PreviousPageImage = 14;
constexpr int NextPageImage = 15;
constexpr int LastPageImage = 16;
constexpr int ZoomImage = 17;

// Not auto-default, so Return does not press one of these when it has the focus.
QPushButton* TextButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(TextButtonWidth);
    button->setAutoDefault(false);
    button->setFlat(true);
    return button;
}

} // namespace

cuiPreview::cuiPreview(QWidget* owner, const QString& caption, const QList<QIcon>* images, PreviewSource& source,
                       cmcGTex& store)
    : QDialog(owner), source_(source), store_(store)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolbarPanel_ = new QWidget(this);
    auto* toolbar = new QToolBar(toolbarPanel_);
    auto* panelLayout = new QHBoxLayout(toolbarPanel_);
    panelLayout->setContentsMargins(ToolbarIndent, 0, 0, 0);
    panelLayout->addWidget(toolbar);
    print_ = TextButton(QStringLiteral("&Print"), "print", toolbar);
    setting_ = TextButton(QStringLiteral("&Setting"), "setting", toolbar);
    toolbar->addWidget(print_);
    toolbar->addSeparator();
    toolbar->addWidget(setting_);
    toolbar->addSeparator();
    top_ = AddToolButton(*toolbar, images, TopPageImage, QStringLiteral("Top Page"), "topPage");
    previous_ = AddToolButton(*toolbar, images, PreviousPageImage, QStringLiteral("Previous Page"), "previousPage");
    pageBox_ = new QLineEdit(QStringLiteral("1"), toolbar);
    pageBox_->setObjectName(QStringLiteral("pageBox"));
    pageBox_->setFixedWidth(PageBoxWidth);
    pageBox_->setMaxLength(PageBoxDigits);
    toolbar->addWidget(pageBox_);
    pageCount_ = new QLabel(QStringLiteral(" / 1"), toolbar);
    pageCount_->setObjectName(QStringLiteral("pageCount"));
    pageCount_->setTextFormat(Qt::PlainText);
    toolbar->addWidget(pageCount_);
    next_ = AddToolButton(*toolbar, images, NextPageImage, QStringLiteral("Next Page"), "nextPage");
    lastButton_ = AddToolButton(*toolbar, images, LastPageImage, QStringLiteral("Last Page"), "lastPage");
    toolbar->addSeparator();
    zoom_ = AddToolButton(*toolbar, images, ZoomImage, QStringLiteral("Zoom"), "zoom");
    zoom_->setCheckable(true);
    // The panel is at least ToolbarHeight tall, taller if the toolbar needs it.
    toolbarPanel_->setFixedHeight(std::max(ToolbarHeight, toolbar->sizeHint().height()));
    layout->addWidget(toolbarPanel_);

    area_ = new QScrollArea(this);
    area_->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = area_->palette();
    palette.setColor(QPalette::Window, PageAreaColor);
    area_->setPalette(palette);
    area_->viewport()->setPalette(palette);
    area_->viewport()->setAutoFillBackground(true);
    // Centred, so a zoomed page smaller than the viewport sits in the middle of the grey area.
    area_->setAlignment(Qt::AlignCenter);
    view_ = new PageView;
    area_->setWidget(view_);
    // Resizable at first: the view follows the viewport and fits the page into it until zoom is
    // switched on.
    area_->setWidgetResizable(true);
    layout->addWidget(area_, 1);

    auto* statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    status_ = new QLabel(QStringLiteral(" 1 / 1"), statusBar);
    status_->setObjectName(QStringLiteral("pageStatus"));
    status_->setFixedWidth(StatusPageWidth);
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar->addWidget(status_);
    auto* second = new QLabel(statusBar);
    second->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar->addWidget(second, 1);
    layout->addWidget(statusBar);

    setTabOrder(pageBox_, print_);
    setTabOrder(print_, setting_);
    connect(print_, &QPushButton::clicked, this, [this] {
        // Set before accept so Run can tell Print from any other way the dialog was accepted.
        printChosen_ = true;
        accept();
    });
    connect(setting_, &QPushButton::clicked, this, [this] { OpenSetting(); });
    connect(top_, &QToolButton::clicked, this, [this] { ShowPage(0); });
    connect(previous_, &QToolButton::clicked, this, [this] { ShowPage(current_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { ShowPage(current_ + 1); });
    connect(lastButton_, &QToolButton::clicked, this, [this] { ShowPage(last_); });
    connect(zoom_, &QToolButton::toggled, this, [this](bool on) { SetZoom(on); });
    // Keys go through the window first, whichever part has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

QToolButton* cuiPreview::AddToolButton(QToolBar& toolbar, const QList<QIcon>* images, int image, const QString& hint,
                                       const char* name)
{
    auto* button = new QToolButton(&toolbar);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    // A button whose picture is missing shows its name instead.
    button->setText(hint);
    // Pictures are taken by index; with no list, or an index past its end, the button keeps its
    // text only.
    if (images && image < images->size())
        button->setIcon((*images)[image]);
    button->setAutoRaise(true);
    toolbar.addWidget(button);
    return button;
}

void cuiPreview::Begin(PreviewSize bitmap, int counted)
{
    pages_.Begin(counted);
    current_ = 0;
    // Each side is at least one pixel, so an empty size still gives a usable image.
    bitmap_ = QImage(std::max(bitmap.width, 1), std::max(bitmap.height, 1), QImage::Format_RGB32);
    view_->SetImage(bitmap_);
    // The window is sized to the work area nearest the owner's position, or to the primary one
    // when there is no owner.
    const ScreenRect work = parentWidget() ? WorkAreaNearest(parentWidget()->x(), parentWidget()->y())
                                           : PrimaryWorkArea();
    // The heights of toolbar and status bar are passed so PreviewWindowSize can allow for them
    // around the bitmap.
    const int bars = toolbarPanel_->height() + findChild<QStatusBar*>()->sizeHint().height();
    const PreviewSize window = PreviewWindowSize(bitmap, bars, {work.Width(), work.Height()});
    resize(window.width, window.height);
}

bool cuiPreview::Run()
{
    last_ = pages_.Size() - 1;
    ShowPage(0);
    // The window is placed relative to the primary work area, then pulled back inside it by
    // KeepInsideWorkArea.
    const ScreenRect work = PrimaryWorkArea();
    const PreviewSize offset = PreviewWindowOffset({width(), height()}, {work.Width(), work.Height()});
    move(work.left + offset.width, work.top + offset.height);
    KeepInsideWorkArea(*this);
    // Cleared before exec so a Print from an earlier run does not count.
    printChosen_ = false;
    pageBox_->setFocus();
    return exec() == QDialog::Accepted && printChosen_;
}

void cuiPreview::ShowPage(int page)
{
    // The requested page may lie outside the pages (PageUp on the first, a typed number);
    // ClampPage bounds it by last_.
    current_ = ClampPage(page, last_);
    // The one bitmap is reused: cleared to white and given a one-pixel black border before the
    // source draws the page on it.
    bitmap_.fill(Qt::white);
    {
        QPainter painter(&bitmap_);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, bitmap_.width() - 1, bitmap_.height() - 1);
    }
    if (current_ < pages_.Size())
        source_.RenderPage(bitmap_, pages_.At(current_));
    // Passed again so the view takes the new contents and repaints.
    view_->SetImage(bitmap_);

    const bool first = current_ == 0;
    const bool last = current_ >= last_;
    top_->setEnabled(!first);
    previous_->setEnabled(!first);
    next_->setEnabled(!last);
    lastButton_->setEnabled(!last);
    const int count = pages_.Size();
    pageBox_->setText(QString::number(current_ + 1));
    // The cursor goes after the number so typed digits follow it.
    pageBox_->setCursorPosition(static_cast<int>(pageBox_->text().size()));
    pageCount_->setText(QStringLiteral(" / %1").arg(count));
    status_->setText(QStringLiteral(" %1 / %2").arg(current_ + 1).arg(count));
}

void cuiPreview::SetZoom(bool actualSize)
{
    // Zoomed, the scroll area stops resizing the view and the view fixes itself to the image size,
    // so scroll bars can appear; unzoomed, the view is resized to the viewport at once.
    area_->setWidgetResizable(!actualSize);
    view_->SetActualSize(actualSize);
    if (!actualSize)
        view_->resize(area_->viewport()->size());
}

void cuiPreview::Scroll(Qt::Orientation orientation, int direction)
{
    QScrollBar* bar = orientation == Qt::Vertical ? area_->verticalScrollBar() : area_->horizontalScrollBar();
    // Moves one single step in the given direction, as a click on a scroll bar arrow does.
    bar->triggerAction(direction < 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
}

bool cuiPreview::HandleKey(const QKeyEvent& event)
{
    // Arrow keys scroll only when zoomed; unzoomed, Up and Down turn pages while Left and Right go
    // on to the focused widget.
    const bool zoomed = zoom_->isChecked();
    switch (event.key()) {
    case Qt::Key_PageUp:
        ShowPage(current_ - 1);
        return true;
    case Qt::Key_PageDown:
        ShowPage(current_ + 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int direction = event.key() == Qt::Key_Up ? -1 : 1;
        if (zoomed)
            Scroll(Qt::Vertical, direction);
        else
            ShowPage(current_ + direction);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!zoomed)
            return false;
        Scroll(Qt::Horizontal, event.key() == Qt::Key_Left ? -1 : 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // TypedPage reads the trimmed text against last_, and ShowPage bounds the result again.
        ShowPage(TypedPage(pageBox_->text().trimmed().toStdString(), last_));
        return true;
    case Qt::Key_Tab:
    // Tab keys go on to Qt, so focus still moves between the page box and the buttons.
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    // A single Latin-1 character is consumed here unless PageBoxTakes accepts it, so only those
    // characters reach the page box or any other focused child; keys with no such text go on.
    const QString text = event.text();
    if (text.size() != 1 || text[0].unicode() > 0xFF)
        return false;
    return !PageBoxTakes(static_cast<char>(text[0].unicode()));
}

bool cuiPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the key before the child it was sent to sees it.
    if (event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void cuiPreview::keyPressEvent(QKeyEvent* event)
{
    // Keys sent to the dialog itself get the same handling; unhandled ones get QDialog's default,
    // such as Escape closing the window.
    if (!HandleKey(*event))
        QDialog::keyPressEvent(event);
}

void cuiPreview::OpenSetting()
{
    // Offers the source's current print font size; on OK the source paginates again into pages_ at
    // the chosen size and the preview returns to the first page.
    PreviewSetting setting(this, store_, source_.PrintFontSize());
    if (setting.exec() == QDialog::Accepted) {
        source_.Repaginate(setting.FontSize(), pages_);
        last_ = pages_.Size() - 1;
        ShowPage(0);
    }
    // Focus returns to the page box after OK and after Cancel.
    pageBox_->setFocus();
}
