/*
 * Decides from a file's head which radio model it belongs to and whether its file version can be
 * read. One table holds the rules of the four models; a new model needs a row there. Both refusal
 * functions return the text for the user.
 */
#include "sibling/file_models.h"

#include "model/radio_model.h"
#include "platform/language.h"

namespace radio {
namespace {

constexpr TextId OtherModelFile = T(102000, "This file was made for the radio model %1…");

struct ModelFiles {
    FileModel model;
    QStringView code;
    bool hasV102; // beside the model versions "V100" and "V101"
    int lastVersion;
    int versionInRefusal;
};

constexpr std::array<ModelFiles, 4> models{{
    {FileModel::Own, OwnModelCode, false, CurrentFileVersion, CurrentFileVersion},
    {FileModel::FirstSibling, u"MZ71RBE", true, 1244, 1244},
    {FileModel::Predecessor, u"DO5RIR", true, 1256, CurrentFileVersion},
    {FileModel::SecondSibling, u"MZ73RB", true, 1302, 1302},
}};

const ModelFiles& filesOf(FileModel model)
{
    // Every FileModel must have its row, as the result of the search is dereferenced directly.
    return *std::ranges::find(models, model, &ModelFiles::model);
}

} // namespace

std::optional<FileModel> CheckFileModel(const FileHead& head)
{
    const auto files = std::ranges::find(models, head.Model.view(), &ModelFiles::code);
    if (files == models.end())
        return std::nullopt;
    const QStringView version = head.Version.view();
    // "V102" counts only for the other models; with the program's own code it gives no model.
    if (version == u"V100" || version == u"V101" || (version == u"V102" && files->hasV102))
        return files->model;
    return std::nullopt;
}

std::optional<QString> versionRefusal(FileModel model, QStringView versionText)
{
    const ModelFiles& files = filesOf(model);
    // Texts are compared, not numbers, so only the exact spelling passes. For FirstSibling "V1245"
    // is refused, being past 1244.
    for (int version = FirstFileVersion; version <= files.lastVersion; ++version) {
        if (versionText == fileVersionText(version))
            return std::nullopt;
    }
    return QString("IsFileData_Ver_Error!\r\nSoft FileVersion:%1\r\nOpen FileVersion:%2")
        .arg(fileVersionText(files.versionInRefusal), versionText);
}

QString otherModelRefusal(FileModel model)
{
    return GetLangText(OtherModelFile).arg(filesOf(model).code);
}

QString fileVersionText(int version)
{
    return u'V' + QString::number(version);
}

} // namespace radio
