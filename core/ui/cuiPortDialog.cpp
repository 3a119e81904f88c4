#include "core/ui/cuiPortDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QScrollBar>

#include "base/Globals.h"
#include "cells/ui/CellQtLook.h"
#include "core/CloneDialogRules.h"
#include "core/PortRowText.h"
#include "overlay/cmcGTex.h"
#include "platform/ComPortList.h"
#include "platform/ui/Cp1252.h"

namespace {

const CloneDialogFrame::Keys DialogKeys{"GI_AppInd_Opt_ComSel_Caption", "GI_AppInd_Opt_ComSel_Notice",
                                  "GI_AppInd_Opt_ComSel_Buttons", "GI_AppInd_Opt_ComSel_SizeOfButtons"};
constexpr char EditSample[] = "255WWWW";
// The list box is as wide as a long port name.
constexpr char ListSample[] = "1: USB-to-Serial Comm. Port (/dev/ttyUSB0)WW";
constexpr char ListPadding[] = "WW";
constexpr int ButtonsBelow = 4;
// The list of the ports present shows this many lines, as wide as a port with a long state.
constexpr int VisibleRows = 6;
constexpr char RowSample[] = "33: USB-to-Serial Comm. Port (/dev/ttyUSB0) [usb-Vendor_USB_Serial-if00-port0]";
constexpr char RowStateSeparator[] = "  \u2013  ";

// A drop-down list read again from the system every time it opens; a typed text stays.
class PortCombo : public QComboBox {
public:
    PortCombo(bool editable, cuiPortDialog::PortList ports) : ports_(std::move(ports))
    {
        setEditable(editable);
        Refill();
    }

    void showPopup() override
    {
        Refill();
        WidenList();
        QComboBox::showPopup();
    }

private:
    void Refill()
    {
        const QString typed = currentText();
        clear();
        for (const std::string& port : ports_())
            addItem(FromCp1252(port));
        if (isEditable())
            setEditText(typed);
        else if (const int kept = findText(typed); kept >= 0)
            setCurrentIndex(kept);
    }

    // A list part wide enough for the longest name.
    void WidenList()
    {
        int widest = 0;
        for (int index = 0; index < count(); ++index)
            widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(index)));
        widest += fontMetrics().horizontalAdvance(ListPadding);
        if (count() > maxVisibleItems())
            widest += view()->verticalScrollBar()->sizeHint().width();
        if (widest > width())
            view()->setMinimumWidth(widest);
    }

    cuiPortDialog::PortList ports_;
};

} // namespace

cuiPortDialog::cuiPortDialog(QWidget* owner, Kind kind, int current, PortList ports, RowList rows)
    : CloneDialogFrame(owner, DialogKeys), kind_(kind), ports_(std::move(ports)), rows_(std::move(rows))
{
    AddInput(MakeRowList());
    input_ = MakeInput(kind, current);
    PlainInput(input_);
    AddInput(input_);
    Finish(ButtonsBelow);
    // The input keeps the first focus, as before the list existed; Tab leads on to the list.
    setTabOrder(input_, rowList_);
    input_->setFocus();
    RefreshRows();
}

std::vector<PortRow> cuiPortDialog::SystemRows()
{
    return ListComPortRows(false);
}

QWidget* cuiPortDialog::MakeRowList()
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    rowList_ = new QListWidget;
    rowList_->setObjectName("portRows");
    rowList_->setMinimumWidth(TextWidth(RowSample));
    rowList_->setFixedHeight(rowList_->fontMetrics().height() * VisibleRows + 2 * rowList_->frameWidth());
    connect(rowList_, &QListWidget::itemClicked, this, &cuiPortDialog::ChooseRow);
    // A double click or Enter on a line takes its port (some styles report a double click as both).
    const auto take = [this](QListWidgetItem* item) {
        ChooseRow(item);
        if (isVisible())
            accept();
    };
    connect(rowList_, &QListWidget::itemDoubleClicked, this, take);
    connect(rowList_, &QListWidget::itemActivated, this, take);
    // A tool button: it never takes Enter from the OK button.
    auto* refresh = new QToolButton;
    refresh->setText(FromCp1252(Globals::Lang().Line("GI_AppInd_Opt_ComSel_Refresh")));
    refresh->setObjectName("refreshPorts");
    connect(refresh, &QToolButton::clicked, this, &cuiPortDialog::RefreshRows);
    layout->addWidget(rowList_, 1);
    layout->addWidget(refresh, 0, Qt::AlignTop);
    return box;
}

void cuiPortDialog::RefreshRows()
{
    rowList_->clear();
    for (const PortRow& row : rows_()) {
        const std::string state = PortProblemText(row.diagnosis, Globals::Lang());
        auto* item = new QListWidgetItem(QString::fromStdString(PortRowText(row)) + RowStateSeparator +
                                         FromCp1252(state));
        item->setData(Qt::UserRole, row.number);
        // Unusable ports stand back, yet stay readable: the reason is what the user needs.
        if (row.diagnosis.problem != PortProblem::None)
            item->setForeground(ReadableTextOn(palette().color(QPalette::Disabled, QPalette::Text),
                                               rowList_->palette().color(QPalette::Base)));
        rowList_->addItem(item);
    }
}

// The number goes into the input as if typed, or picks its entry from the list.
void cuiPortDialog::ChooseRow(const QListWidgetItem* item)
{
    const QString number = QString::number(item->data(Qt::UserRole).toInt());
    if (kind_ == Kind::Typed) {
        static_cast<QLineEdit*>(input_)->setText(number);
        return;
    }
    auto* combo = static_cast<QComboBox*>(input_);
    if (kind_ == Kind::TypedOrListed) {
        combo->setEditText(number);
        return;
    }
    for (int index = 0; index < combo->count(); ++index)
        if (ComPortNumber(ToCp1252(combo->itemText(index))) == number.toInt())
            combo->setCurrentIndex(index);
}

QWidget* cuiPortDialog::MakeInput(Kind kind, int current)
{
    const QString number = QString::number(current);
    if (kind == Kind::Typed) {
        auto* edit = new QLineEdit(number);
        edit->setMaxLength(CloneDialogRules::MaxPortDigits);
        edit->setFixedWidth(TextWidth(EditSample));
        return edit;
    }
    auto* combo = new PortCombo(kind == Kind::TypedOrListed, ports_);
    if (kind == Kind::TypedOrListed) {
        combo->lineEdit()->setMaxLength(CloneDialogRules::MaxPortDigits);
        combo->setEditText(number);
        combo->setFixedWidth(TextWidth(EditSample) + combo->sizeHint().height());
    } else {
        combo->setFixedWidth(TextWidth(ListSample));
    }
    return combo;
}

std::optional<int> cuiPortDialog::ReadPort() const
{
    if (kind_ == Kind::Typed)
        return CloneDialogRules::PortFromText(ToCp1252(static_cast<QLineEdit*>(input_)->text()));
    const auto* combo = static_cast<QComboBox*>(input_);
    const std::string text = ToCp1252(combo->currentText());
    if (kind_ == Kind::TypedOrListed)
        return CloneDialogRules::PortFromText(text);
    return CloneDialogRules::PortFromListEntry(text);
}

bool cuiPortDialog::Check()
{
    port_ = ReadPort();
    if (!port_)
        Refuse("GI_AppInd_Opt_ComSel_OutofRange", input_);
    return port_.has_value();
}

cuiPortDialog::PortList SystemPortList(cuiPortDialog::Kind kind)
{
    if (kind == cuiPortDialog::Kind::Listed)
        return ListComPortNames;
    return ListRegistryComPorts;
}

std::optional<int> AskPort(QWidget* owner, cuiPortDialog::Kind kind, int current)
{
    cuiPortDialog dialog(owner, kind, current, SystemPortList(kind));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Port();
}
