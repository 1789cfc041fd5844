#pragma once

#include "forms/choices.h"
#include "forms/form.h"
#include "forms/text_rule.h"

#include <deque>

namespace radio {

/// Where Enter leads from a cell's editor, once the cell is stored.
enum class Enter {
    Stays,
    /// Opens the next editable cell of the row; where there is none, as NextRow.
    NextCell,
    /// Opens the key cell of the next row, the last row leading to the first.
    NextRow,
    /// Moves to the next row and opens nothing.
    NextRowClosed,
    /// Moves one cell to the right, from a blank cell one row down, and opens nothing.
    RightOrDown,
};

/// What the cells of an empty row, other than its key cell, do when they are opened.
enum class EmptyRow { OpensKeyCell, OpensNothing };

/// A column of an EditGrid. Rows are 0-based.
class GridColumn {
public:
    using RowAction = std::function<void(int row)>;
    using RowText = std::function<QString(int row)>;

    /// Cells for which the condition fails are greyed and open nothing.
    GridColumn& editableWhen(std::function<bool(int row)> condition)
    {
        return with(m_editable, std::move(condition));
    }

    /// The cell's text, where it is not simply the value's; it holds for empty rows too.
    GridColumn& shownAs(RowText text) { return with(m_shownAs, std::move(text)); }

    /// Runs after a cell was stored, and may change other values.
    GridColumn& onChange(RowAction action) { return with(m_onChange, std::move(action)); }

    /// Runs when a cell's editor opens.
    GridColumn& onOpen(RowAction action) { return with(m_onOpen, std::move(action)); }

    GridColumn& onEnter(Enter move) { return with(m_enter, move); }

    /// For a choice column that has a picker in some rows: `pick` runs where the list is empty.
    GridColumn& orPicker(RowAction pick) { return with(m_pick, std::move(pick)); }

    /// Whether closing a choice cell stores the entry that it shows though the user chose none; not by
    /// default.
    GridColumn& untouched(Untouched rule) { return with(m_untouched, rule); }

    /// A value that no entry has shows as a blank, in the cell and in its editor.
    GridColumn& blankWhenUnlisted() { return with(m_blankWhenUnlisted, true); }

    /// Names the tip of the column's editor, below the grid's key.
    GridColumn& helpKey(QString key) { return with(m_helpKey, std::move(key)); }

    /// In digits. Columns without a width share the rest of the grid.
    GridColumn& width(int characters) { return with(m_width, characters); }

private:
    friend class EditGrid;

    template <typename Member>
    GridColumn& with(Member& member, Member value)
    {
        member = std::move(value);
        return *this;
    }

    QString m_title;
    QString m_helpKey;
    int m_width = 0;
    RowText m_shownAs;
    RowText m_valueText;
    std::function<TextValue(int row)> m_text;
    TextRule m_rule;
    std::function<IntValue(int row)> m_value;
    std::function<Choices(int row)> m_choices;
    RowAction m_pick;
    std::function<bool(int row)> m_editable;
    RowAction m_onChange;
    RowAction m_onOpen;
    Enter m_enter = Enter::Stays;
    Untouched m_untouched = Untouched::Kept;
    bool m_blankWhenUnlisted = false;
};

/// A fixed number of rows that are edited in place. It holds no data: its columns read and write the working
/// copy. Column 0 labels the rows and column 1 is the key cell. A double click, Enter, F2 or typing opens a
/// cell; scrolling stores and closes it.
class EditGrid : public FieldOf<EditGrid> {
public:
    EditGrid(Form& form, const Caption& numberTitle, int rows);

    /// The text is stored when the editor closes, so a setter is the place to correct it.
    GridColumn& text(const Caption& title, std::function<TextValue(int row)> value, const TextRule& rule);

    /// An entry is stored as soon as it is chosen.
    GridColumn& choice(const Caption& title, std::function<IntValue(int row)> value, Choices choices);
    GridColumn& choice(const Caption& title, std::function<IntValue(int row)> value,
                       std::function<Choices(int row)> choices);

    /// Opening a cell runs `pick`, which asks for the value in another window.
    GridColumn& picker(const Caption& title, GridColumn::RowText text, GridColumn::RowAction pick);

    GridColumn& display(const Caption& title, GridColumn::RowText text);

    /// Column 0, in place of the 1-based row numbers.
    EditGrid& rowLabels(GridColumn::RowText label, int characters);

    /// The cells of an empty row are blank.
    EditGrid& emptyWhen(std::function<bool(int row)> condition, EmptyRow rule);

    /// Opens a cell as soon as it is clicked.
    EditGrid& opensOnClick();

    /// Opens a cell as soon as it is clicked or becomes the current cell, by the arrow keys among others. A
    /// move that Enter makes to a cell that it leaves closed opens nothing.
    EditGrid& opensOnEntering();

    /// How many rows are in sight at least.
    EditGrid& visibleRows(int rows);

    void setCurrentCell(int row, int column);

private:
    class Model;
    class View;
    class Delegate;

    void load() override;
    void refresh() override;
    void finishEditing() override;

    GridColumn& addColumn(const Caption& title);
    bool isEmptyRow(int row) const { return m_isEmpty && m_isEmpty(row); }
    bool isGreyed(int row, int column) const;
    bool isEditable(int row, int column) const;
    bool isPicked(int row, int column) const;
    QString cellText(int row, int column) const;
    void stored(int row, int column);
    void moveOn(int row, int column);

    View* m_view;
    int m_rows;
    int m_visibleRows;
    std::deque<GridColumn> m_columns;
    std::function<bool(int row)> m_isEmpty;
    EmptyRow m_emptyRow = EmptyRow::OpensNothing;
};

} // namespace radio
