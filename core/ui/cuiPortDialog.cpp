#include "core/ui/cuiPortDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include "core/CloneDialogRules.h"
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

cuiPortDialog::cuiPortDialog(QWidget* owner, Kind kind, int current, PortList ports)
    : CloneDialogFrame(owner, DialogKeys), kind_(kind), ports_(std::move(ports))
{
    input_ = MakeInput(kind, current);
    PlainInput(input_);
    AddInput(input_);
    Finish(ButtonsBelow);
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
    } else
        combo->setMinimumWidth(TextWidth(ListSample));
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
