#include "tools/model_dialogs.h"

#include "model/radio_model.h"

namespace radio {
namespace {

constexpr TextId ModelAndBandTitle = 103010;
constexpr TextId ModelInformationTitle = 103011;
constexpr TextId FactoryInformationTitle = 103012;
constexpr TextId ModelLabel = 103013;
constexpr TextId BandLabel = 103014;
constexpr TextId ConfirmBand = 99117;
constexpr TextId ConfirmBandTitle = 99118;

void showText(Section& section, TextId label, const QString& key, const QString& text)
{
    section.display(label, key, [text] { return text; });
}

QString bandLines(int bandIndex)
{
    return GetBandText(bandIndex).remove(u'\r');
}

/// A field that the factory never filled holds erased flash.
QString unlessErased(QStringView text)
{
    const QString erased = ansiCodePage().decode("\xFF");
    return text.toString().remove(erased).isEmpty() ? QString() : text.toString();
}

} // namespace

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
    if (m_bandIndex != m_workspace.data().BandIndex() && m_newDataSet.offerToSave() &&
        MessageBoxes(this, GetLangText(ConfirmBandTitle))
                .ask(GetLangText(ConfirmBand), Messenger::Question::OkCancel) == Messenger::Answer::Ok)
        m_newDataSet.start(m_bandIndex);
    return true;
}

Frm_Normal::Frm_Normal(const Workspace& workspace, QWidget* parent)
    : FormDialog("Frm_Normal", ModelInformationTitle, parent, Buttons::Close)
{
    setHelpPage("Frm_Normal");
    showText(body(), ModelLabel, "Model", GetModelName(OwnModelCode));
    showText(body(), BandLabel, "Band", bandLines(workspace.data().BandIndex()));
    showText(body(), 103015, "Version", GetVersionText(workspace.RadioVersion));
}

FrmEMG::FrmEMG(const Workspace& workspace, QWidget* parent)
    : FormDialog("FrmEMG", FactoryInformationTitle, parent, Buttons::Close)
{
    setHelpPage("FrmEMG");
    const EMGData& info = workspace.EMGData;
    Section& factory = body().group(103020);
    showText(factory, ModelLabel, "RadioType", GetModelName(info.RadioType));
    showText(factory, BandLabel, "Frequency", bandLines(info.Frequency));
    showText(factory, 103021, "AreaCode", info.AreaCode);
    showText(factory, 103022, "SerialNumber", unlessErased(info.SerialNumber.view()));
    showText(factory, 103023, "ProductedDate", unlessErased(info.ProductedDate.view()));
    showText(factory, 103024, "ManufactureCode", unlessErased(info.ManufactureCode.view()));

    Section& dealer = body().group(103030);
    showText(dealer, 103031, "DealerCode", unlessErased(info.DealerCode.view()));
    showText(dealer, 103032, "StockDate", unlessErased(info.StockDate.view()));
    showText(dealer, 103033, "SellDate", unlessErased(info.SellDate.view()));
    showText(dealer, 103034, "Seller", unlessErased(info.Seller.view()));

    Section& repair = body().group(103040);
    showText(repair, 103041, "MaintainedDate", unlessErased(info.MaintainedDate.view()));
    showText(repair, 103042, "Maintained", unlessErased(info.Maintained.view()));
}

} // namespace radio
