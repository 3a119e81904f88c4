#include "core/ui/ComparisonWindow.h"

#include <QDialog>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

void ShowComparisonWindow(QWidget* mainWindow, const std::string& changes)
{
    QDialog window(mainWindow);
    window.setWindowTitle("Debug compare");
    auto* memo = new QPlainTextEdit(QString::fromUtf8(changes));
    memo->setReadOnly(true);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* close = new QPushButton("Close");
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::accept);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(memo);
    layout->addWidget(close, 0, Qt::AlignRight);
    window.exec();
}
