#pragma once

#include "forms/form_dialog.h"
#include "model/workspace.h"

namespace radio {

/// The frame of the dialogs that edit one row of a list. It opens on the list's current row. OK, Previous and
/// Next ("Command_Prev", "Command_Next") store the row; the latter two then move the current row and show it.
/// Cancel drops only what was not stored.
class RecordEditor : public FormDialog {
    Q_OBJECT

protected:
    RecordEditor(const QString& name, TextId title, ListKind kind, Workspace& workspace, QWidget* parent);

    Workspace& workspace() const { return m_workspace; }
    DataSet& data() const { return m_workspace.data(); }
    ListKind kind() const { return m_kind; }

    /// The 0-based table row.
    int row() const { return m_workspace.CurListRow(m_kind); }

    /// Fills the working copy from row(). The fields are shown afterwards.
    virtual void loadRecord() = 0;

    /// Checks the working copy, writes it to row() and runs the reference upkeep; or returns refuse(), having
    /// changed nothing. The views are told afterwards.
    virtual bool storeRecord() = 0;

    /// A name box that takes the list's default name when the user comes to it blank.
    TextField& nameField(Section& section, const Caption& label, const QString& key, TextValue name,
                         const TextRule& rule);

    /// The name for a record that has none, which no other record of the list has.
    QString freeName() const;

    /// False, after the message, when another used record of the list has the name.
    bool checkName(QStringView name, Field* atFault = nullptr);

    /// For a record that is no row of the list: no Previous and Next, and a title without a row.
    void detachFromList(const QString& title);

private:
    void load() override;
    bool store() override;
    void step(int rows);

    Workspace& m_workspace;
    ListKind m_kind;
    TextId m_title;
    QPushButton* m_previous;
    QPushButton* m_next;
    bool m_detached = false;
};

/// The title of a dialog about one row, such as "Channel---12".
QString titleWithRow(TextId title, ListKind kind, int row);

} // namespace radio
