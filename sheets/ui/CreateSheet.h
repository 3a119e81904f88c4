#pragma once
// The sheet class a page's descriptor asks for, made and given its descriptor and caption;
// the caller builds it.
#include <QIcon>
#include <QList>
#include <memory>
#include <string>

#include "sheets/ui/cuiSheet.h"

class cmcGTex;

std::unique_ptr<cuiSheet> CreateSheet(QWidget* parent, const std::string& descriptor, cmcGTex& store,
                                      const QList<QIcon>* images);
