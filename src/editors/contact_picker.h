#pragma once

#include "forms/form_dialog.h"
#include "model/data_set.h"

#include <optional>

namespace radio {

/// Stands for "no contact" where a row of Contacts is expected.
inline constexpr int NoContact = -1;

/// Shows the named contacts and talk groups in a grid ("Contacts"), from which the user picks one.
class Frm_Contact_Sel : public FormDialog {
    Q_OBJECT

public:
    /// Opens on the contact of `currentRow`. With `SelContactAllowNone` the first cell offers NoContact.
    Frm_Contact_Sel(const DataSet& data, int currentRow, bool SelContactAllowNone, QWidget* parent = nullptr);

    /// The row of the current cell; nothing for an empty cell.
    std::optional<int> SelContactRow() const;

private:
    class Model;
    class View;

    bool store() override { return SelContactRow().has_value(); }

    Model* m_model;
    View* m_view;
};

/// Runs the picker. The row that was picked, or nothing when the user cancelled.
std::optional<int> pickContact(const DataSet& data, int currentRow, bool SelContactAllowNone,
                               QWidget* parent);

/// For the tool tip of a button that shows a contact: its ID, a blank and its call type.
QString contactTip(const DataSet& data, int row);

} // namespace radio
