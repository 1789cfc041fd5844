#pragma once

#include "forms/form_dialog.h"
#include "model/text_ids.h"
#include "model/workspace.h"

namespace radio {

/// What the DTMF, the 2-tone and the 5-tone dialog have in common.
class SignallingDialog : public FormDialog {
protected:
    SignallingDialog(const QString& name, const Caption& title, const QString& helpPage, Workspace& workspace,
                     QWidget* parent);

    DataSet& liveData() { return m_workspace.data(); }

    /// The last step of OK: whatever names an entry that is now empty is moved to a used one or cleared.
    void finishStoring();

    /// The 2-tone and the 5-tone dialog have their own texts for OK and Cancel.
    void useToneButtonTexts();

private:
    Workspace& m_workspace;
};

inline constexpr TextId SignallingOff = T(1755, "Off");

/// What the radio answers to a 2-tone or 5-tone call, stored as 0 to 2.
Choices decodeResponses();

/// Times that are stored in units of 10 ms and of 0.1 s.
Choices tensOfMilliseconds(int first, int last);
Choices tenthsOfSecond(int first, int last);

/// "Off" with 0, then the seconds from ShortestPttIDPause to `longest`.
Choices pttIDPauses(int longest);

/// The names of 2-tone entries and of 5-tone encode codes.
TextRule toneNameRule();

} // namespace radio
