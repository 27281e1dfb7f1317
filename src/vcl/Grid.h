// A read-only table of text cells over Qt's table view: what a chart shows,
// in a form that a screen reader can walk cell by cell.
#pragma once

#include "Control.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <functional>

namespace vcl {

class TStringGrid : public Control<QTableView> {
public:
    using Cell = std::function<QString(int row, int column)>;

    explicit TStringGrid(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    // The column titles, the number of rows and the text of each cell; cells
    // are asked for only when shown or read. The first column names the
    // rows: its cells are the rows' headers, too.
    void setTable(const QStringList& titles, int rows, Cell cell);
    int rowCount() const;
    int columnCount() const;
    QString cell(int row, int column) const;

private:
    class Model : public QAbstractTableModel {
    public:
        using QAbstractTableModel::QAbstractTableModel;
        int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows; }
        int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(titles.size()); }
        QVariant data(const QModelIndex& index, int role) const override;
        QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
        void reset(const QStringList& t, int r, Cell c);

        QStringList titles;
        int rows = 0;
        Cell cell;
    };
    Model m_model;
};

}  // namespace vcl
