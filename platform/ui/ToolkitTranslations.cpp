/*
 * Keeps at most one Qt translator installed in the application. Use removes the previous
 * translator before loading the new catalogue, and the destructor removes the one still installed.
 */
#include "platform/ui/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

ToolkitTranslations::~ToolkitTranslations()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

bool ToolkitTranslations::Use(const std::string& locale)
{
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    const QString name = QString::fromStdString(locale);
    // "qt_<language>" gathers the catalogues of every toolkit module.
    auto translator = std::make_unique<QTranslator>();
    // On failure the old translator is already gone, so the toolkit falls back to its built-in
    // English.
    if (name.isEmpty() || !translator->load("qt_" + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    return true;
}
