#include "forms/file_dialogs.h"

#include "forms/qt_texts.h"

#include <QFileDialog>

namespace radio {

namespace {

/// Qt's own dialog ignores case, but those of some desktops do not.
QString nameFilter(const FileType& type)
{
    QStringList patterns;
    for (const QString& extension : type.extensions)
        patterns << "*." + extension.toLower() << "*." + extension.toUpper();
    return QString("%1 (%2)").arg(type.description.text(), patterns.isEmpty() ? "*" : patterns.join(u' '));
}

std::optional<QString> ask(QWidget* parent, const FileRequest& request, QFileDialog::FileMode mode)
{
    translateQtTexts();
    QFileDialog dialog(parent, request.title.text(), request.start);
    dialog.setFileMode(mode);
    QStringList filters;
    for (const FileType& type : request.types)
        filters << nameFilter(type);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (mode == QFileDialog::AnyFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.asksToReplace);
        const auto followType = [&](const QString& filter) {
            if (const qsizetype chosen = filters.indexOf(filter); chosen >= 0)
                dialog.setDefaultSuffix(request.types[chosen].extensions.value(0));
        };
        followType(filters.value(0));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followType);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> askOpenPath(QWidget* parent, const FileRequest& request)
{
    return ask(parent, request, QFileDialog::ExistingFile);
}

std::optional<QString> askSavePath(QWidget* parent, const FileRequest& request)
{
    return ask(parent, request, QFileDialog::AnyFile);
}

} // namespace radio
