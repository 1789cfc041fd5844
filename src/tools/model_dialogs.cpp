/*
 * Three small dialogs about the radio: one changes the band, the other two only show information.
 * The band dialog edits its own copy of the band index and leaves the making of a new data set to
 * the two functions it was given. The information dialogs take their texts from the workspace
 * while they are built, so a later change shows only when they are opened again.
 */
#include "tools/model_dialogs.h"

#include "model/radio_model.h"

namespace radio {
namespace {

constexpr TextId ModelAndBandTitle = T(103010, "Model and Band");
constexpr TextId ModelInformationTitle = T(103011, "Model Information");
constexpr TextId FactoryInformationTitle = T(103012, "Factory Information");
constexpr TextId ModelLabel = T(103013, "Model");
constexpr TextId BandLabel = T(103014, "Band");
constexpr TextId ConfirmBand = T(99117, "Another band needs a new data set, and the data…");
constexpr TextId ConfirmBandTitle = T(99118, "Change Band");

void showText(Section& section, TextId label, const QString& key, const QString& text)
{
    // The callback holds its own copy of the text, since it can be called after the caller's
    // string is gone.
    section.display(label, key, [text] { return text; });
}

QString bandLines(int bandIndex)
{
    // Without the carriage returns, the line feeds alone separate the lines.
    return GetBandText(bandIndex).remove(u'\r');
}

/// A field that the factory never filled holds erased flash.
QString unlessErased(QStringView text)
{
    // Which character the byte 0xFF becomes depends on the ANSI code page, so it is decoded here
    // and not written as a fixed character.
    const QString erased = ansiCodePage().decode("\xFF");
    // Only a text that consists of nothing but erased characters becomes empty. A partly filled
    // one is returned whole, with its erased characters.
    return text.toString().remove(erased).isEmpty() ? QString() : text.toString();
}

} // namespace

// m_bandIndex starts as the current band, and the choice changes only this member. store() can
// thus tell by comparison whether another band was chosen.
FrmModel::FrmModel(const Workspace& workspace, NewDataSet newDataSet, QWidget* parent)
    : FormDialog("FrmModel", ModelAndBandTitle, parent), m_workspace(workspace),
      m_newDataSet(std::move(newDataSet)), m_bandIndex(workspace.data().BandIndex())
{
    setHelpPage("FrmModel");
    body().display(ModelLabel, {}, [] { return GetModelName(OwnModelCode); });
    body().choice(BandLabel, "Band", m_bandIndex, choicesOf(0, BandCount - 1, GetBandName));
}

bool FrmModel::store()
{
    // The order matters, as each condition is reached only if the one before holds. An unchanged
    // band asks nothing, then the user may save the present data, and only then comes the question
    // that leads to start(). A false from offerToSave or any answer but Ok leaves the data set
    // alone.
    if (m_bandIndex != m_workspace.data().BandIndex() && m_newDataSet.offerToSave() &&
        MessageBoxes(this, GetLangText(ConfirmBandTitle))
                .ask(GetLangText(ConfirmBand), Messenger::Question::OkCancel) == Messenger::Answer::Ok)
        m_newDataSet.start(m_bandIndex);
    // Keeping the old band is a valid outcome too, so OK succeeds either way.
    return true;
}

Frm_Normal::Frm_Normal(const Workspace& workspace, QWidget* parent)
    : FormDialog("Frm_Normal", ModelInformationTitle, parent, Buttons::Close)
{
    setHelpPage("Frm_Normal");
    showText(body(), ModelLabel, "Model", GetModelName(OwnModelCode));
    showText(body(), BandLabel, "Band", bandLines(workspace.data().BandIndex()));
    showText(body(), T(103015, "Version"), "Version", GetVersionText(workspace.RadioVersion));
}

FrmEMG::FrmEMG(const Workspace& workspace, QWidget* parent)
    : FormDialog("FrmEMG", FactoryInformationTitle, parent, Buttons::Close)
{
    setHelpPage("FrmEMG");
    const EMGData& info = workspace.EMGData;
    Section& factory = body().group(T(103020, "Radio"));
    // Model and band are stored as numbers and looked up. The text fields further down can hold
    // erased flash instead and go through unlessErased.
    showText(factory, ModelLabel, "RadioType", GetModelName(info.RadioType));
    showText(factory, BandLabel, "Frequency", bandLines(info.Frequency));
    showText(factory, T(103021, "Sales area code"), "AreaCode", info.AreaCode);
    showText(factory, T(103022, "Serial number"), "SerialNumber", unlessErased(info.SerialNumber.view()));
    showText(factory, T(103023, "Production date"), "ProductedDate", unlessErased(info.ProductedDate.view()));
    showText(factory, T(103024, "Batch number"), "ManufactureCode",
             unlessErased(info.ManufactureCode.view()));

    Section& dealer = body().group(T(103030, "Dealer"));
    showText(dealer, T(103031, "Dealer code"), "DealerCode", unlessErased(info.DealerCode.view()));
    showText(dealer, T(103032, "Stock-in date"), "StockDate", unlessErased(info.StockDate.view()));
    showText(dealer, T(103033, "Sale date"), "SellDate", unlessErased(info.SellDate.view()));
    showText(dealer, T(103034, "Handled by"), "Seller", unlessErased(info.Seller.view()));

    Section& repair = body().group(T(103040, "Repair"));
    showText(repair, T(103041, "Repair date"), "MaintainedDate", unlessErased(info.MaintainedDate.view()));
    showText(repair, T(103042, "Repair reason"), "Maintained", unlessErased(info.Maintained.view()));
}

} // namespace radio
