// List views, combo boxes and list boxes.
#include "platform/qt/list_views.h"

#include <cstdint>

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QStringList>
#include <QTreeView>

#include "platform/qt/qt_text.h"
#include "platform/qt/text_views.h"

namespace platform::qt {
namespace {

using platform::forms::Control;
using platform::forms::Driver;

// A double click on a row of a list view or list box. Its first click has
// chosen the row already, so only DblClick is left; should that click not
// have gone through, the double click acts whole.
InputSink::Action doubleClick(std::string name, int row) {
    // The action holds the control's name and not a pointer, and looks the control up when the
    // Driver runs it, after the Qt event is over. Rows count from 1, so the 0 used for a missing
    // control matches no row. With row 3 double-clicked and 3 already selected, only DblClick is
    // dispatched; with 2 selected, the whole d.dblclick(name, 3) runs.
    return [name = std::move(name), row](Driver& d) {
        Control* c = d.find(name);
        const int selected = !c                                             ? 0
                             : c->kind() == platform::forms::Kind::ListView ? c->selectedRow()
                                                                            : c->selectedIndex();
        // The dispatch goes straight to the runtime, so usable() is tested here first; a missing
        // or unusable control falls to the Driver's own double click.
        if (c && c->usable() && selected == row) d.runtime().dispatch(c->form(), c, platform::forms::Ev::DblClick);
        else d.dblclick(name, row);
    };
}

// The core's rows of a list view as a table model: cells are read from the
// core when the view draws them (only the rows in sight), so showing a
// listing of many rows costs what the window paints, not what it holds. The
// model tells the view of new, changed or reordered rows in sync().
class ListModel final : public QAbstractTableModel {
public:
    explicit ListModel(const Control& control) : control_(&control) {}

    // A valid parent means a cell, and cells have no children: the tree view shows a flat table.
    // The count is the cached rows_, not the core's live one, because Qt needs it to change only
    // between the begin and end calls of sync().
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns().size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.column() >= static_cast<int>(columns().size())) return {};
        // Qt counts rows and columns from 0, the core from 1: the cell at row 0, column 2 is read
        // as shownCell(1, 3).
        if (role == Qt::DisplayRole) return toQString(control_->shownCell(index.row() + 1, index.column() + 1));
        if (role == Qt::TextAlignmentRole) return alignment(index.column());
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns().size())) return {};
        if (role == Qt::DisplayRole) return toQString(columns()[section].header);
        if (role == Qt::TextAlignmentRole) return alignment(section);
        return {};
    }

    // Brings the model to the core's rows: a reset after a clear or a sort,
    // otherwise the rows added and a repaint of those already shown.
    void sync() {
        const Control& c = *control_;
        // An unchanged version means there is nothing to tell the view, so a sync caused by some
        // other property of the control costs no repaint of the rows.
        if (c.rowsVersion() == version_) return;
        const int rows = c.rowCount();
        // A lower row count also forces the reset, since the other branch can only report rows
        // added at the end. A reset makes the view drop its selection and current row, which
        // ListViewView::sync() sets again afterwards.
        if (c.rowsLayoutVersion() != layoutVersion_ || rows < rows_) {
            beginResetModel();
            rows_ = rows;
            endResetModel();
        } else {
            // Cells are not cached, so announcing the whole old range only makes the view read
            // again what it paints. With no rows or no columns the last index would be invalid,
            // hence the guard.
            if (rows_ > 0 && !columns().empty())
                emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns().size()) - 1));
            if (rows > rows_) {
                // Qt wants the first and last new row, counted from 0, before the count changes:
                // going from 5 rows to 8 announces 5 to 7.
                beginInsertRows(QModelIndex(), rows_, rows - 1);
                rows_ = rows;
                endInsertRows();
            }
        }
        // Both versions are stored after either branch, so the next call compares with the state
        // just shown.
        version_ = c.rowsVersion();
        layoutVersion_ = c.rowsLayoutVersion();
    }

private:
    const std::vector<platform::forms::ColumnDef>& columns() const { return control_->def().columns; }
    int alignment(int column) const {
        return static_cast<int>(horizontalAlignment(columns()[column].align) | Qt::AlignVCenter);
    }

    const Control* control_;
    int rows_ = 0;
    std::uint64_t version_ = 0;
    std::uint64_t layoutVersion_ = 0;
};

class ListViewView final : public ControlView {
public:
    // The tree is a child of the parent widget and the model a child of the tree, so Qt deletes
    // the model along with the tree; the raw pointers here own nothing.
    ListViewView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), tree_(new QTreeView(parent)), model_(new ListModel(control)) {
        model_->setParent(tree_);
        const auto& columns = control.def().columns;
        tree_->setFocusPolicy(Qt::NoFocus);
        tree_->setRootIsDecorated(false);
        tree_->setItemsExpandable(false);
        // With equal heights the view measures one row for all. Otherwise it would ask the model
        // for the cells of many rows just to lay itself out, and the saving of reading only
        // visible rows would be lost.
        tree_->setUniformRowHeights(true);
        tree_->setSortingEnabled(false);  // the core sorts
        tree_->setSelectionMode(QAbstractItemView::SingleSelection);
        tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
        tree_->setModel(model_);
        tree_->header()->setStretchLastSection(false);
        // The header emits sectionClicked only when its sections are clickable, and with Qt's
        // sorting off this has to be asked for explicitly.
        tree_->header()->setSectionsClickable(true);
        tree_->header()->setSectionsMovable(false);
        // Widths can be set only once the model is attached, because the header has no sections
        // before that.
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) tree_->setColumnWidth(i, columns[i].width);

        // Header sections count from 0 and the core's columns from 1, so a click on the first
        // header sorts by column 1. The tree as context object ends the connection when the tree
        // goes.
        QObject::connect(tree_->header(), &QHeaderView::sectionClicked, tree_,
                         [this, name = name()](int section) { post([=](Driver& d) { d.sort(name, section + 1); }); });
        QObject::connect(tree_, &QTreeView::clicked, tree_, [this, name = name()](const QModelIndex& index) {
            const int row = index.row() + 1;
            post([=](Driver& d) { d.choose(name, row); });
        });
        QObject::connect(tree_, &QTreeView::doubleClicked, tree_,
                         [this, name = name()](const QModelIndex& index) { post(doubleClick(name, index.row() + 1)); });
    }
    QWidget* widget() const override { return tree_; }
    void sync() override {
        syncCommon(*tree_, true);
        // Rows come before the selection: an index for a row the model has not yet announced would
        // be invalid, and the selection would be lost.
        model_->sync();
        const int selected = control().selectedRow();
        if (selected > 0 && selected <= model_->rowCount(QModelIndex())) {
            // Setting the current index does not emit clicked, so showing the core's selection
            // never posts input back to it.
            tree_->setCurrentIndex(model_->index(selected - 1, 0));
        } else {
            tree_->setCurrentIndex(QModelIndex());
            tree_->clearSelection();
        }
    }

private:
    QTreeView* tree_;
    ListModel* model_;
};

class ComboBoxView final : public ControlView {
public:
    ComboBoxView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), combo_(new QComboBox(parent)) {
        combo_->setFocusPolicy(Qt::NoFocus);
        combo_->setEditable(false);
        // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the syncs
        // below post nothing. The entry's text is read first; then the box goes back to the core's
        // selection, and the new entry shows once the core has taken the pick. If post() drops the
        // input, the box still agrees with the core.
        QObject::connect(combo_, &QComboBox::activated, combo_, [this, name = name()](int i) {
            const std::string text = this->control().entryText(i + 1);
            syncSelection();
            post([=](Driver& d) { d.pick(name, text); });
        });
    }
    QWidget* widget() const override { return combo_; }
    void sync() override {
        syncCommon(*combo_, true);
        const auto& c = control();
        QStringList entries;
        for (int i = 1; i <= c.entryCount(); ++i) entries << toQString(c.shownEntry(i));
        QStringList current;
        for (int i = 0; i < combo_->count(); ++i) current << combo_->itemText(i);
        // The list is refilled only when its texts differ, which spares the widget a rebuild on
        // each change of the control. Refilling disturbs the current entry, so syncSelection() has
        // to follow.
        if (current != entries) {
            combo_->clear();
            combo_->addItems(entries);
        }
        syncSelection();
    }

private:
    // The core's 0 for no selection becomes -1, which Qt takes as no current entry; entry 1
    // becomes index 0.
    void syncSelection() { combo_->setCurrentIndex(control().selectedIndex() - 1); }
    QComboBox* combo_;
};

class ListBoxView final : public ControlView {
public:
    ListBoxView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), list_(new QListWidget(parent)) {
        list_->setFocusPolicy(Qt::NoFocus);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(list_, &QListWidget::itemClicked, list_, [this, name = name()](QListWidgetItem* item) {
            // The item is turned into a row number at once, because a later sync() may clear the
            // list and delete its items before the action runs.
            const int row = list_->row(item) + 1;
            post([=](Driver& d) { d.choose(name, row); });
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, list_, [this, name = name()](QListWidgetItem* item) {
            post(doubleClick(name, list_->row(item) + 1));
        });
    }
    QWidget* widget() const override { return list_; }
    void sync() override {
        syncCommon(*list_, true);
        const auto& c = control();
        QStringList entries;
        for (int i = 1; i <= c.entryCount(); ++i) entries << toQString(c.entryText(i));
        // Counts are compared first, so item(i) and entries[i] both exist for each i; the loop
        // stops at the first different text.
        bool same = list_->count() == entries.size();
        for (int i = 0; same && i < list_->count(); ++i) same = list_->item(i)->text() == entries[i];
        if (!same) {
            list_->clear();
            list_->addItems(entries);
        }
        list_->setCurrentRow(c.selectedIndex() - 1);
        // Qt keeps the current row and the highlighted rows apart, so with nothing selected in the
        // core the highlight is cleared as well.
        if (c.selectedIndex() <= 0) list_->clearSelection();
    }

private:
    QListWidget* list_;
};

}  // namespace

std::unique_ptr<ControlView> makeListViewView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<ListViewView>(control, parent, sink);
}

std::unique_ptr<ControlView> makeComboBoxView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<ComboBoxView>(control, parent, sink);
}

std::unique_ptr<ControlView> makeListBoxView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<ListBoxView>(control, parent, sink);
}

}  // namespace platform::qt
