#pragma once
// The two image lists of the main window. Overlays and the tree refer to icons by their
// position in these lists, so the order of the names is fixed.
#include <QIcon>
#include <QList>
#include <QString>

struct ImageLists {
    QList<QIcon> tree;
    QList<QIcon> toolbar;
};

extern const char* const TreeIconNames[11];
extern const char* const ToolbarIconNames[24];

// Loads "<name>.png" and "<name>@2x.png" from the folder; a missing picture leaves an empty icon in its place so
// that the positions of the others hold.
ImageLists LoadImageLists(const QString& iconFolder);
