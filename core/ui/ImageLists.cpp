/*
 * Loads the tree and toolbar icons from one folder, using fixed name tables. Each list gets
 * exactly one icon per name, in table order, so code that refers to an icon by position finds it
 * even when files are missing.
 */
#include "core/ui/ImageLists.h"

#include <QDir>
#include <QFile>

const char* const TreeIconNames[11] = {
    "imgIcon_Tree_Rig",   "imgIcon_Tree_Folder01", "imgIcon_Tree_Note01",   "imgIcon_Tree_Note02",
    "imgIcon_Tree_Bank0", "imgIcon_Tree_Bank1",    "imgIcon_Tree_Bank2",    "imgIcon_Tree_Bank3",
    "imgIcon_Tree_WarnW_RB", "imgIcon_Tree_WarnE_RB", "imgIcon_ADJTree_Rig",
};

const char* const ToolbarIconNames[24] = {
    "imgIcon_Bar_File_New",    "imgIcon_Bar_File_Open",     "imgIcon_Bar_File_Save",  "imgIcon_Bar_Com1",
    "imgIcon_Bar_Com2",        "imgIcon_Bar_Com3",          "imgIcon_Bar_Com4",       "imgIcon_Bar_Clone_Read",
    "imgIcon_Bar_Clone_Write", "imgIcon_Bar_Clone_Info",    "imgIcon_Bar_Pcg_Pen",    "imgIcon_Bar_Pcg_Fill",
    "imgIcon_Bar_Pcg_Slider",  "imgIcon_Bar_Page_Top",      "imgIcon_Bar_Page_Previous", "imgIcon_Bar_Page_Next",
    "imgIcon_Bar_Page_Last",   "imgIcon_Bar_Page_Zoom",     "imgIcon_ADJTree_Rig",    "imgIcon_Bar_IO_Check",
    "imgIcon_Bar_Flash_Write", "imgIcon_Bar_Mch_Window",  "imgIcon_Bar_Edit_Undo",  "imgIcon_Bar_Edit_Redo",
};

namespace {

// The picture and, when there is one, its drawing at twice the size for screens scaled to
// 200 %; Qt looks for the larger one by itself only when the screen is scaled at start.
QIcon LoadIcon(const QDir& folder, const char* name)
{
    QIcon icon;
    // Either file may be absent. With neither, the icon is empty but Load still appends it, so the
    // positions of the icons after it do not shift.
    for (const char* suffix : {".png", "@2x.png"})
        if (const QString file = folder.filePath(QString::fromLatin1(name) + suffix); QFile::exists(file))
            icon.addFile(file);
    return icon;
}

// Taking the array by reference keeps its length N, so each table is loaded whole, 11 tree icons
// and 24 toolbar icons.
template <size_t N>
QList<QIcon> Load(const QDir& folder, const char* const (&names)[N])
{
    QList<QIcon> icons;
    for (const char* name : names)
        icons.append(LoadIcon(folder, name));
    return icons;
}

} // namespace

ImageLists LoadImageLists(const QString& iconFolder)
{
    QDir folder(iconFolder);
    return {Load(folder, TreeIconNames), Load(folder, ToolbarIconNames)};
}
