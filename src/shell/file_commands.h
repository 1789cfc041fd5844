#pragma once

// The commands that replace or save the data set, with their questions.

namespace radio {

class frmMain;

/// New: offers to save changed data, then asks whether to start a new data set.
void startNewDataSet(frmMain& window);

/// New without its own question.
void initialise(frmMain& window);

/// Open: offers to save changed data, then opens the file that the user picks.
void OpenFile(frmMain& window);

/// Save, which asks before it replaces the file (and for a name where the data has no file yet), and Save As,
/// which asks for a name. Both say whether the file was written.
bool saveUnderItsName(frmMain& window);
bool saveUnderNewName(frmMain& window);

/// Offers to save changed data, for a command that asks a question of its own next: Cancel goes on to that.
/// False when the user wanted the data saved and it was not.
bool offerToSave(frmMain& window);

/// The same where no question follows, so that Cancel gives false as well.
bool mayDiscardData(frmMain& window);

} // namespace radio
