/*
 * A widget stacks QToolBar rows of icon buttons, read by Build from the store's toolbar layout
 * under the prefix, where each button runs a click handler on its cell. From construction to
 * destruction it listens for RefreshToolbar events. Refresh then shows or hides it by the optional
 * setting and updates each action's checked, enabled and icon state from QueryItemState. buttons_
 * and buttonCells_ are parallel lists, with index i naming the same button. The event filter uses
 * them to show the current caption as tooltip.
 */
#include "sheets/ui/cuiToolBar.h"

#include <QAction>
#include <QHelpEvent>
#include <QIcon>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/cmcCellObj.h"
#include "platform/ui/Cp1252.h"
#include "sheets/MenuItemState.h"
#include "sheets/ui/DeleteLater.h"

cuiToolBar::cuiToolBar(QWidget* parent, cmcGTex& store, std::string prefix, const QList<QIcon>& images,
                       const int* visibleSetting)
    : QWidget(parent), store_(store), prefix_(std::move(prefix)), images_(images),
      visibleSetting_(visibleSetting), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // This object is registered as the event's context. The destructor removes it.
    Globals::EvMan().AddListener(&cuiToolBar::OnEvent, this);
}

cuiToolBar::~cuiToolBar() { Globals::EvMan().RemoveListener(&cuiToolBar::OnEvent, this); }

void cuiToolBar::OnEvent(void* context, const cmcEvent& event)
{
    if (event.code == ev::RefreshToolbar)
        static_cast<cuiToolBar*>(context)->Refresh();
}

void cuiToolBar::DefaultClick(void*, cmcCellObj& cell) { RunMenuCommand(cell); }

void cuiToolBar::Build(MenuClick click)
{
    // Without a handler, a click runs the cell's menu command.
    if (!click.run)
        click = {&cuiToolBar::DefaultClick, this};
    // A button may rebuild the toolbar: its row and cell stay until its handler has returned.
    for (QToolBar* row : rows_) {
        layout_->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    // The cells the old actions point into go to DeleteLater together with their rows.
    DeleteLater(std::move(layoutCells_));
    rows_.clear();
    buttons_.clear();
    buttonCells_.clear();

    layoutCells_ = ReadToolbarLayout(store_, prefix_);
    // One row is always made, so a layout with no entries still has an empty row.
    QToolBar* row = AddRow();
    for (ToolEntry& entry : layoutCells_.entries) {
        switch (entry.kind) {
        case ToolKind::RowBreak:
            row = AddRow();
            break;
        case ToolKind::Separator: {
            auto* gap = new QWidget(row);
            gap->setFixedWidth(SeparatorWidth);
            row->addWidget(gap);
            break;
        }
        case ToolKind::Button:
            AddButton(row, *entry.cell, click);
            break;
        }
    }
}

QToolBar* cuiToolBar::AddRow()
{
    auto* row = new QToolBar(this);
    row->setMovable(false);
    row->setFloatable(false);
    row->setContentsMargins(Indent, 0, 0, 0);
    row->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout_->addWidget(row);
    rows_.push_back(row);
    return row;
}

void cuiToolBar::AddButton(QToolBar* row, cmcCellObj& cell, MenuClick click)
{
    auto* action = new QAction(row);
    action->setToolTip(FromCp1252(cell.displayText));
    action->setText(FromCp1252(cell.displayText));
    // An index outside the image list leaves the button without an icon.
    if (cell.imageIndex >= 0 && cell.imageIndex < images_.size())
        action->setIcon(images_.at(cell.imageIndex));
    cmcCellObj* item = &cell;
    // The handler keeps a pointer into layoutCells_, which lives until the next Build.
    QObject::connect(action, &QAction::triggered, action, [item, click] { click.run(click.data, *item); });
    row->addAction(action);
    if (auto* button = qobject_cast<QToolButton*>(row->widgetForAction(action))) {
        button->setAutoRaise(false); // raised buttons, not flat ones
        // The filter lets eventFilter replace the static tooltip.
        button->installEventFilter(this);
    }
    buttons_.push_back(action);
    buttonCells_.push_back(&cell);
}

bool cuiToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // The hovered button is found by matching each action's widget in its row.
        auto* row = qobject_cast<QToolBar*>(buttons_[i]->parent());
        if (!row || row->widgetForAction(buttons_[i]) != watched)
            continue;
        const MenuOpening opening;
        const MenuItemState state = QueryItemState(*buttonCells_[i], nullptr);
        // An enabled item with a caption shows it without its access key. Otherwise the text set
        // in AddButton shows.
        const QString hint = state.enabled && state.caption ? FromCp1252(WithoutAccessKey(*state.caption))
                                                            : buttons_[i]->toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint, row->widgetForAction(buttons_[i]));
        return true;
    }
    return false;
}

void cuiToolBar::Refresh()
{
    if (visibleSetting_)
        setVisible(*visibleSetting_ != 0);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const MenuItemState state = QueryItemState(*buttonCells_[i], nullptr);
        QAction* action = buttons_[i];
        // An action is checkable only while checked, so unchecked items show as plain buttons.
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
        action->setEnabled(state.enabled);
        if (state.imageIndex >= 0 && state.imageIndex < images_.size())
            action->setIcon(images_.at(state.imageIndex));
    }
}
