/*
 * Runs the commands that exchange data with the radio, and asks the user's questions before the
 * link is used. The two configuration transfers share prepareTransfer(), which leaves the choice
 * of data in the link's CommObjFlags. Most entry points do nothing while the link is busy, so a
 * second command does not cut into a running transfer.
 */
#include "shell/radio_commands.h"

#include "aprs/report_manager.h"
#include "datafile/data_file.h"
#include "link/windows/transfer_windows.h"
#include "model/list_checks.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "tools/model_dialogs.h"
#include "tools/picture_dialog.h"

namespace radio {
namespace {

constexpr TextId ConfirmRead = T(99105, "Read from the radio? What is read replaces the…");
constexpr TextId ConfirmWrite = T(99106, "Write to the radio? This replaces the data in…");
constexpr TextId NoObjectChosen = T(99022, "Choose at least one group of data.");

/// Asks whether to go on, and what the transfer is to cover.
bool prepareTransfer(frmMain& window, TextId question)
{
    MessageBoxes messenger(&window);
    if (messenger.ask(GetLangText(question), Messenger::Question::OkCancel) != Messenger::Answer::Ok)
        return false;
    // This is the link's own set of flags, not a copy. The domestic edition has no dialog for it
    // and goes by the flags as they stand; in both cases at least one must be set.
    TransferObjects& objects = window.link().CommObjFlags;
    if (!window.workspace().settings().IsDomesticEdition())
        Frm_Comm_Obj(objects, &window).exec();
    if (objects.contactList || objects.otherData)
        return true;
    messenger.tell(GetLangText(NoObjectChosen), Messenger::Severity::Warning);
    return false;
}

} // namespace

void readFromRadio(frmMain& window)
{
    // The order matters: a busy link ends the command before any question appears, and the offer
    // to save comes before the data can be replaced.
    if (window.link().isBusy() || !offerToSave(window) || !prepareTransfer(window, ConfirmRead))
        return;
    TransferWindows view(window);
    window.link().readConfiguration(view);
}

void writeToRadio(frmMain& window)
{
    if (window.link().isBusy() || !prepareTransfer(window, ConfirmWrite))
        return;
    TransferWindows view(window);
    const std::optional<QString> emptyList = emptyListMessage(window.workspace().data());
    // An empty list stops the write only if the other data is included; a transfer of contacts
    // alone goes ahead.
    if (emptyList && window.link().CommObjFlags.otherData)
        view.messenger().tell(*emptyList, Messenger::Severity::Warning);
    else
        window.link().writeConfiguration(view);
}

void ReadRMGDataFromRadio(frmMain& window)
{
    TransferWindows view(window);
    if (window.link().readInformation(view))
        FrmEMG(window.workspace(), &window).exec();
}

void chooseModelAndBand(frmMain& window)
{
    MessageBoxes messenger(&window);
    // The callbacks hold references to local objects, which is sound because exec() returns only
    // when the dialog has closed.
    const FrmModel::NewDataSet newDataSet{
        .offerToSave = [&] { return offerToSave(window); },
        .start = [&](int bandIndex) { NewFile(window.workspace(), messenger, bandIndex); }};
    FrmModel(window.workspace(), newDataSet, &window).exec();
}

void showAprsReports(frmMain& window)
{
    if (!window.link().isBusy())
        frm_x_aprs(window.workspace(), window.link(), &window).exec();
}

void showBootPicture(frmMain& window)
{
    if (!window.link().isBusy())
        Frm_Pic(window.link(), PictureKind::Boot, &window).exec();
}

void showStandbyPicture(frmMain& window)
{
    if (!window.link().isBusy())
        Frm_Pic(window.link(), PictureKind::Standby, &window).exec();
}

} // namespace radio
