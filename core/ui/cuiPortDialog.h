#pragma once
// Chooses the serial port by number: typed into an edit box (kind 0), typed or picked from the
// kernel's serial ports (kind 1), or picked from the named ports present (kind 2). The lists are
// read again every time they drop down, so a cable plugged in meanwhile shows up. Above the
// input, every kind lists the ports present as `rt5064n-clone ports` does, each saying whether
// it can be used and why not; read when the dialog opens and again by its Refresh button.
// Clicking a line puts its number into the input, a double click takes it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/CloneDialogFrame.h"
#include "platform/ComPortList.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

class cuiPortDialog : public CloneDialogFrame {
    Q_OBJECT
public:
    enum class Kind { Typed = 0, TypedOrListed = 1, Listed = 2 };
    using PortList = std::function<std::vector<std::string>()>;
    using RowList = std::function<std::vector<PortRow>()>;

    // `ports` fills the list of kinds 1 and 2, `rows` the list of the ports present; `current`
    // is the port number shown first.
    cuiPortDialog(QWidget* owner, Kind kind, int current, PortList ports, RowList rows = SystemRows);

    // The port once OK accepted it.
    std::optional<int> Port() const { return port_; }
    QWidget* Input() const { return input_; }
    QListWidget* Rows() const { return rowList_; }
    // Reads the ports present again.
    void RefreshRows();

    static std::vector<PortRow> SystemRows();

protected:
    bool Check() override;

private:
    QWidget* MakeInput(Kind kind, int current);
    QWidget* MakeRowList();
    void ChooseRow(const QListWidgetItem* item);
    std::optional<int> ReadPort() const;

    Kind kind_;
    PortList ports_;
    RowList rows_;
    QListWidget* rowList_ = nullptr;
    QWidget* input_ = nullptr;
    std::optional<int> port_;
};

// The port list for a kind: kernel serial ports for 1, named ports for 2.
cuiPortDialog::PortList SystemPortList(cuiPortDialog::Kind kind);
// Shows the dialog modally; nothing when cancelled.
std::optional<int> AskPort(QWidget* owner, cuiPortDialog::Kind kind, int current);
