// List views, combo boxes and list boxes.
#include "platform/qt/list_views.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QStringList>
#include <QTreeWidget>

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
    return [name = std::move(name), row](Driver& d) {
        Control* c = d.find(name);
        const int selected = !c                                             ? 0
                             : c->kind() == platform::forms::Kind::ListView ? c->selectedRow()
                                                                            : c->selectedIndex();
        if (c && c->usable() && selected == row) d.runtime().dispatch(c->form(), c, platform::forms::Ev::DblClick);
        else d.dblclick(name, row);
    };
}

class ListViewView final : public ControlView {
public:
    ListViewView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), tree_(new QTreeWidget(parent)) {
        const auto& columns = control.def().columns;
        tree_->setFocusPolicy(Qt::NoFocus);
        tree_->setRootIsDecorated(false);
        tree_->setItemsExpandable(false);
        tree_->setUniformRowHeights(true);
        tree_->setSortingEnabled(false);  // the core sorts
        tree_->setSelectionMode(QAbstractItemView::SingleSelection);
        tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
        tree_->setColumnCount(static_cast<int>(columns.size()));
        auto* header = new QTreeWidgetItem;
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
            header->setText(i, toQString(columns[i].header));
            header->setTextAlignment(i, horizontalAlignment(columns[i].align) | Qt::AlignVCenter);
        }
        tree_->setHeaderItem(header);
        tree_->header()->setStretchLastSection(false);
        tree_->header()->setSectionsClickable(true);
        tree_->header()->setSectionsMovable(false);
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) tree_->setColumnWidth(i, columns[i].width);

        QObject::connect(tree_->header(), &QHeaderView::sectionClicked, tree_,
                         [this, name = name()](int section) { post([=](Driver& d) { d.sort(name, section + 1); }); });
        QObject::connect(tree_, &QTreeWidget::itemClicked, tree_, [this, name = name()](QTreeWidgetItem* item, int) {
            const int row = tree_->indexOfTopLevelItem(item) + 1;
            post([=](Driver& d) { d.choose(name, row); });
        });
        QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, tree_,
                         [this, name = name()](QTreeWidgetItem* item, int) {
                             post(doubleClick(name, tree_->indexOfTopLevelItem(item) + 1));
                         });
    }
    QWidget* widget() const override { return tree_; }
    void sync() override {
        syncCommon(*tree_, true);
        const auto& c = control();
        const auto& columns = c.def().columns;
        const int rows = c.rowCount();
        while (tree_->topLevelItemCount() > rows) delete tree_->takeTopLevelItem(tree_->topLevelItemCount() - 1);
        for (int row = 1; row <= rows; ++row) {
            QTreeWidgetItem* item = tree_->topLevelItem(row - 1);
            if (!item) {
                item = new QTreeWidgetItem;
                tree_->addTopLevelItem(item);
            }
            for (int col = 1; col <= static_cast<int>(columns.size()); ++col) {
                item->setText(col - 1, toQString(c.cell(row, col)));
                item->setTextAlignment(col - 1, horizontalAlignment(columns[col - 1].align) | Qt::AlignVCenter);
            }
        }
        QTreeWidgetItem* selected = c.selectedRow() > 0 ? tree_->topLevelItem(c.selectedRow() - 1) : nullptr;
        tree_->setCurrentItem(selected);
        if (!selected) tree_->clearSelection();
    }

private:
    QTreeWidget* tree_;
};

class ComboBoxView final : public ControlView {
public:
    ComboBoxView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), combo_(new QComboBox(parent)) {
        combo_->setFocusPolicy(Qt::NoFocus);
        combo_->setEditable(false);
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
        if (current != entries) {
            combo_->clear();
            combo_->addItems(entries);
        }
        syncSelection();
    }

private:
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
        bool same = list_->count() == entries.size();
        for (int i = 0; same && i < list_->count(); ++i) same = list_->item(i)->text() == entries[i];
        if (!same) {
            list_->clear();
            list_->addItems(entries);
        }
        list_->setCurrentRow(c.selectedIndex() - 1);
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
