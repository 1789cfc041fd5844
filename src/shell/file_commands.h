#pragma once

// The commands that replace or save the data set, with their questions.

namespace radio {

class frmMain;

void newFile(frmMain& window);

/// New without its own question.
void initialise(frmMain& window);

void OpenFile(frmMain& window);

/// Both say whether the file was written.
bool save(frmMain& window);
bool saveAs(frmMain& window);

/// Offers to save changed data, for a command that asks a question of its own next: Cancel goes on to that.
/// False when the user wanted the data saved and it was not.
bool offerToSave(frmMain& window);

/// The same where no question follows, so that Cancel gives false as well.
bool mayDiscardData(frmMain& window);

} // namespace radio
