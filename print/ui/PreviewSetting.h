#pragma once
// The preview's Setting dialog: the print font size, chosen from a list of five sizes.
#include <QDialog>

class QComboBox;
class cmcGTex;

class PreviewSetting : public QDialog {
public:
    PreviewSetting(QWidget* preview, cmcGTex& store, int fontSize);

    // The size chosen in the list.
    int FontSize() const;
    QComboBox& SizeList() { return *sizes_; }

private:
    QComboBox* sizes_;
};
