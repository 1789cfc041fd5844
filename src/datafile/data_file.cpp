#include "datafile/data_file.h"

#include "datafile/changes.h"
#include "datafile/file_stream.h"
#include "datafile/older_file.h"
#include "model/list_checks.h"
#include "model/packed_form.h"
#include "model/text_ids.h"
#include "platform/code_page.h"
#include "platform/numbers.h"
#include "sibling/file_models.h"

#include <QFileInfo>
#include <QIODevice>

namespace radio {
namespace {

using namespace datafile;
using Severity = Messenger::Severity;

constexpr TextId ContactsLostCodes = T(102002, "Contacts with an ID above %2: %1. The file does…");
constexpr TextId RadiiLimited = T(102003, "The radius of these GPS roaming entries was…");
constexpr TextId LongTexts = T(109001, "These texts take more bytes than their field keeps in this…");
constexpr TextId LackingCharacters = T(109002, "These texts hold characters that this system's code page…");
constexpr TextId ToneTimesLimited = T(111000, "The length of these prompt tones was saved as…");
constexpr TextId OffsetsLimited = T(111001, "These auto-repeater offsets were saved as %2 MHz…");
constexpr TextId GroupListsLeftOut = T(111600, "These receive group lists hold no member, so the file…");

constexpr TextId CutTexts = T(111101, "These texts ended inside a two-byte character, which was left out…");
constexpr TextId ForeignTexts = T(111102, "These texts hold bytes that stand for no character in this…");
constexpr TextId NearestNumbers = T(111103, "These numbers are kept as the nearest value that their field…");
constexpr TextId NumberBecomes = T(111104, "%1: %2 becomes %3");
constexpr TextId ByteRemainders =
    T(111107, "These numbers do not fit the one byte that a data file keeps for them…");
constexpr TextId RoundedNumbers = T(111108, "These numbers have more decimals than a data file keeps…");
constexpr TextId ContactTexts =
    T(111130, "These contact texts are kept as the contact list of a data file can…");
constexpr TextId ContactCharacters =
    T(111144, "These contact texts hold characters that the contact list of a data file…");
constexpr TextId MemberCounts = T(111145, "These lists counted slots that hold no member…");
constexpr TextId UnusedDtmfCodes = T(111146, "These DTMF codes have a length below 0…");
constexpr TextId FileEnds = T(111160, "The file ends after %1 bytes, and it should hold %2");
constexpr TextId BeforeStreamLength =
    T(111184, "The file ends after %1 bytes, before the length of its stream");
constexpr TextId FileEndsInside = T(111178, "%1: the file ends inside what begins at byte %2");
constexpr TextId StreamEndsInside =
    T(111170, "%1: the stream ends inside what begins at byte %2 of the file");
constexpr TextId NoVersionNumber = T(111185, "The version text \"%1\" holds no whole number");

constexpr TextId ClosingText =
    T(111161, "The file should end in its version text \"%1\", and it ends in \"%2\"");

/// The message that refuses a damaged stream, whose cause stands below it.
constexpr const char* StreamError = "Get_FileData_Ver_Error";

/// One paragraph for each kind of value that the data set keeps otherwise than the file holds it.
/// `contactCharacterTexts`: how many contact texts a save stores with "?", of which `changes` name the first.
QStringList changeNotices(const std::vector<ChangedValue>& changes, int contactCharacterTexts = 0)
{
    QStringList notices;
    for (const auto& [kind, heading] : {std::pair{ChangedValue::LongText, LongTexts},
                                        {ChangedValue::LackingCharacters, LackingCharacters},
                                        {ChangedValue::CutCharacter, CutTexts},
                                        {ChangedValue::UnknownCharacters, ForeignTexts},
                                        {ChangedValue::NearestNumber, NearestNumbers},
                                        {ChangedValue::ByteRemainder, ByteRemainders},
                                        {ChangedValue::RoundedNumber, RoundedNumbers},
                                        {ChangedValue::ContactText, ContactTexts},
                                        {ChangedValue::ContactCharacters, ContactCharacters},
                                        {ChangedValue::MemberCount, MemberCounts},
                                        {ChangedValue::UnusedDtmfCode, UnusedDtmfCodes}}) {
        const bool namesCodePage = kind == ChangedValue::UnknownCharacters ||
                                   kind == ChangedValue::LongText || kind == ChangedValue::LackingCharacters;
        QStringList named;
        qsizetype count = 0;
        for (const ChangedValue& change : changes) {
            if (change.kind != kind || ++count > NamedValues)
                continue;
            const QString place = describe(change.place);
            named << (!change.stored.isEmpty()
                          ? GetLangText(NumberBecomes).arg(place, change.stored, change.value)
                          : withValue(place, change.value));
        }
        if (kind == ChangedValue::ContactCharacters)
            count = std::max<qsizetype>(count, contactCharacterTexts);
        if (count > 0) {
            const QString title =
                namesCodePage ? GetLangText(heading).arg(ansiCodePage().number()) : GetLangText(heading);
            notices << namedParagraph(title, named, count);
        }
    }
    return notices;
}

constexpr qsizetype VersionTextSize = 5;
static_assert(StreamOffset == VersionTextSize + sizeof(std::int32_t));
constexpr qsizetype FileHeadSize = 14;

/// A versioned file: the version text, the stream's length, the stream and the version text again.
struct Frame {
    QByteArray file;
    qsizetype streamSize = 0;

    QString versionText() const { return QString::fromLatin1(file.first(VersionTextSize)); }
    QByteArrayView stream() const { return QByteArrayView(file).sliced(StreamOffset, streamSize); }
    bool holdsStream() const { return file.size() >= StreamOffset + streamSize; }
    bool isClosed() const { return holdsStream() && closing() == file.first(VersionTextSize); }

    /// Why the file is not one whole frame, for the line below the file error; nothing when it is.
    std::optional<QString> damage() const
    {
        const qsizetype size = StreamOffset + streamSize + VersionTextSize;
        if (file.size() < size)
            return GetLangText(FileEnds).arg(file.size()).arg(size);
        if (!isClosed()) {
            // A damaged byte may be no character.
            QString closingText = QString::fromLatin1(closing());
            for (QChar& character : closingText) {
                if (character.unicode() < 0x20 || character.unicode() > 0x7E)
                    character = u'?';
            }
            return GetLangText(ClosingText).arg(versionText(), closingText);
        }
        return std::nullopt;
    }

private:
    QByteArrayView closing() const { return QByteArrayView(file).sliced(StreamOffset + streamSize); }
};

/// Nothing when the file cannot be read or is too short for the length of its stream. The frame may end
/// before the stream does.
std::optional<Frame> readFrame(const QString& path)
{
    const QByteArray start = readFile(path, StreamOffset).value_or(QByteArray());
    if (start.size() < StreamOffset)
        return std::nullopt;
    const qsizetype size = qFromLittleEndian<std::uint32_t>(start.data() + VersionTextSize);
    const std::optional<QByteArray> file = readFile(path, StreamOffset + size + VersionTextSize);
    if (!file)
        return std::nullopt;
    return Frame{*file, size};
}

WriteResult writeFrame(const QString& path, const QByteArray& stream)
{
    const QByteArray version = fileVersionText(CurrentFileVersion).toLatin1();
    const QByteArray length = pack(static_cast<std::int32_t>(stream.size()));
    return replaceFileWith(path, [&](QIODevice& file) {
        return std::ranges::all_of(
            std::array{version, length, stream, version},
            [&](const QByteArray& bytes) { return file.write(bytes) == bytes.size(); });
    });
}

bool startsWithVersionText(const QByteArray& start)
{
    return start.size() >= VersionTextSize && start.startsWith('V') &&
           isNumeric(QString::fromLatin1(start.sliced(1, VersionTextSize - 1)));
}

std::optional<FileHead> headOf(QByteArrayView bytes)
{
    FileHead head;
    PackedReader reader(bytes);
    reader(head);
    return reader.ok() ? std::optional(head) : std::nullopt;
}

/// The model that the head at the start of `bytes` names.
std::optional<FileModel> modelOf(QByteArrayView bytes)
{
    const std::optional<FileHead> head = headOf(bytes);
    return head ? CheckFileModel(*head) : std::nullopt;
}

/// Where the head at the start of `bytes` names no model that the program knows: its model code, or the
/// model version of a known model; or, for bytes too short for a head, where they end: in the file or, at
/// StreamOffset, in the stream.
QString headRefusal(QByteArrayView bytes, qsizetype offset)
{
    const std::optional<FileHead> head = headOf(bytes);
    if (!head)
        return GetLangText(offset == 0 ? FileEndsInside : StreamEndsInside)
            .arg(GetLangText(node::ModelInformation))
            .arg(offset);
    const FieldPlace place{.list = node::ModelInformation};
    FileHead firstVersion = *head;
    firstVersion.Version = u"V100"; // which every model has
    if (CheckFileModel(firstVersion))
        return describe(UnfitValue{placeIn(place, *head, &head->Version), head->Version.text()});
    return describe(UnfitValue{placeIn(place, *head, &head->Model), head->Model.text()});
}

/// Turns files into data sets without touching the workspace, and says why when it cannot.
class Loader {
public:
    Loader(const Workspace& workspace, Messenger& messenger)
        : m_fileCopy(workspace.FileCopy()), m_messenger(messenger)
    {
    }

    std::optional<DataSet> anyFile(const QString& path, Progress* progress)
    {
        const std::optional<QByteArray> start = readFile(path, FileHeadSize);
        if (!start)
            return refuse();
        if (startsWithVersionText(*start)) {
            if (start->size() < StreamOffset)
                return refuseFor(GetLangText(BeforeStreamLength).arg(start->size()));
            return versionedFile(path);
        }
        const std::optional<FileModel> model = modelOf(*start);
        if (!model)
            return refuseHead(*start, 0);
        return model == FileModel::Own ? olderFile(path, progress) : refuse(otherModelRefusal(*model));
    }

    /// What the data set of the last file keeps otherwise than the file holds it: paragraphs to show after
    /// the open.
    const QStringList& notices() const { return m_notices; }

    /// The places of the one-byte values among those.
    const std::vector<FieldPlace>& byteRemainders() const { return m_byteRemainders; }

    /// A template is parsed whatever model and version it names.
    std::optional<DataSet> templateFile(const QString& path)
    {
        const std::optional<Frame> frame = readFrame(path);
        return frame && frame->holdsStream() ? parse(*frame) : refuse();
    }

private:
    std::optional<DataSet> versionedFile(const QString& path)
    {
        const std::optional<Frame> frame = readFrame(path);
        if (!frame)
            return refuse();
        if (const std::optional<QString> damage = frame->damage())
            return refuseFor(*damage);
        const std::optional<FileModel> model = modelOf(frame->stream());
        if (!model)
            return refuseHead(frame->stream(), StreamOffset);
        if (const std::optional<QString> refusal = versionRefusal(*model, frame->versionText()))
            return refuse(*refusal);
        return model == FileModel::Own ? parse(*frame) : refuse(otherModelRefusal(*model));
    }

    std::optional<DataSet> parse(const Frame& frame)
    {
        const std::optional<int> version = toWhole<int>(frame.versionText().sliced(1));
        if (!version)
            return refuseFor(GetLangText(NoVersionNumber).arg(frame.versionText()), StreamError);
        ReadStream read = Get_FileData_Ver(frame.stream(), *version, m_fileCopy);
        takeChanges(read.changes);
        // The stream may be whole, but the data set could not keep what it says.
        if (read.unfit)
            return refuseFor(describe(*read.unfit));
        return read.data ? std::move(read.data) : refuseFor(read.damage.value_or(QString()), StreamError);
    }

    std::optional<DataSet> olderFile(const QString& path, Progress* progress)
    {
        const QByteArray bytes = readFile(path).value_or(QByteArray());
        const ChannelLayout channels = isRdtPath(path) ? ChannelLayout::Current : ChannelLayout::Older;
        const std::optional<OlderFile> file = LoadOldFile(bytes, channels, m_fileCopy, progress);
        if (!file)
            return refuse();
        if (file->refusal)
            return refuseFor(*file->refusal);
        // The records of these files are wider than the fields of the stream that a save writes. A radio ID
        // or an FM frequency beyond its field may be what a radio holds: it is taken in, and a save names it.
        // Any other value that a save could not store is refused here, once, rather than at every later save.
        const WrittenStream stream = Set_FileData_Ver(file->data);
        if (stream.damage)
            return refuseFor(describe(*stream.damage));
        std::vector<ChangedValue> changes = file->changes;
        changes.insert(changes.end(), stream.changes.begin(), stream.changes.end());
        takeChanges(changes, stream.contactLosses.characters);
        for (int block = 0; block < file->shortContactBlocks; ++block)
            m_messenger.tell("Open file RX_Contact Error!", Severity::Warning);
        return file->data;
    }

    void takeChanges(const std::vector<ChangedValue>& changes, int contactCharacterTexts = 0)
    {
        m_notices = changeNotices(changes, contactCharacterTexts);
        m_byteRemainders.clear();
        for (const ChangedValue& change : changes) {
            if (change.kind == ChangedValue::ByteRemainder)
                m_byteRemainders.push_back(change.place);
        }
    }

    std::optional<DataSet> refuse(const QString& message = GetLangText(Message::FileError))
    {
        m_messenger.tell(message, Severity::Error);
        return std::nullopt;
    }

    /// The file error, or another message, and below it why.
    std::optional<DataSet> refuseFor(const QString& cause,
                                     const QString& message = GetLangText(Message::FileError))
    {
        m_messenger.tellFailure(message, cause);
        return std::nullopt;
    }

    /// `offset`: where `bytes` begin in the file.
    std::optional<DataSet> refuseHead(QByteArrayView bytes, qsizetype offset)
    {
        return refuseFor(headRefusal(bytes, offset));
    }

    const DataSet& m_fileCopy;
    Messenger& m_messenger;
    QStringList m_notices;
    std::vector<FieldPlace> m_byteRemainders;
};

/// "3, 7": the 1-based numbers of rows.
QString rowNumbers(const std::vector<int>& rows)
{
    QStringList numbers;
    for (const int row : rows)
        numbers << QString::number(row + 1);
    return numbers.join(", ");
}

/// "Talk-Permit Tones, Tone 2; Call-Reset Tones, Tone 5".
QString promptToneNames(const std::vector<PromptTone>& tones)
{
    QStringList names;
    for (const PromptTone& tone : tones)
        names << joinPlace(
            {GetLangText(field::PromptToneSets.at(tone.set)), GetLangText(field::FirstTone + tone.tone)});
    return names.join("; ");
}

/// One paragraph for each way in which the file holds less than the data.
QStringList lossWarnings(const WrittenStream& stream)
{
    QStringList warnings;
    if (stream.contactLosses.codes > 0)
        warnings << GetLangText(ContactsLostCodes).arg(stream.contactLosses.codes).arg(AllCallId);
    if (!stream.limitedRadiusRows.empty())
        warnings << GetLangText(RadiiLimited).arg(rowNumbers(stream.limitedRadiusRows)).arg(MaxStoredRadius);
    if (!stream.limitedToneTimes.empty())
        warnings << GetLangText(ToneTimesLimited)
                        .arg(promptToneNames(stream.limitedToneTimes))
                        .arg(MaxStoredToneTime);
    if (!stream.limitedOffsetRows.empty())
        warnings << GetLangText(OffsetsLimited)
                        .arg(rowNumbers(stream.limitedOffsetRows))
                        .arg(formatFixed(MaxStoredOffset, 5));
    if (!stream.emptyGroupListRows.empty())
        warnings << GetLangText(GroupListsLeftOut).arg(rowNumbers(stream.emptyGroupListRows));
    return warnings + changeNotices(stream.changes, stream.contactLosses.characters);
}

} // namespace

bool Load_File_Ver(Workspace& workspace, const QString& path, Messenger& messenger,
                   const OpenOptions& options)
{
    Loader loader(workspace, messenger);
    const std::optional<DataSet> loaded = loader.anyFile(path, options.progress);
    if (!loaded)
        return false;
    workspace.SetCurAllData(*loaded);
    workspace.setFileName(path);

    // The file copy keeps what was read, so that these repairs count as changes to save.
    DataSet& data = workspace.data();
    Check_ListMembers(data);
    data.Head.OptionData.MsgRing &= 1;
    data.Head.OptionData.CallRing &= 1;
    workspace.notifyChanged();

    // What the data set keeps otherwise is told even after a quiet open: the next save stores it so.
    QStringList notices = loader.notices();
    if (options.radioRefusals && !loader.byteRemainders().empty()) {
        if (const QString refusals = options.radioRefusals(data, loader.byteRemainders());
            !refusals.isEmpty())
            notices << refusals;
    }
    if (!options.quiet)
        messenger.tell((QStringList("Load File OK") + notices).join("\n\n"),
                       notices.isEmpty() ? Severity::Information : Severity::Warning);
    else if (!notices.isEmpty())
        messenger.tell(notices.join("\n\n"), Severity::Warning);
    return true;
}

bool SaveFile(Workspace& workspace, const QString& path, Messenger& messenger)
{
    const WrittenStream stream = Set_FileData_Ver(workspace.data());
    if (stream.unfit) {
        messenger.tellFailure(GetLangText(Message::FileError), describe(*stream.unfit));
        return false;
    }
    if (const WriteResult written = writeFrame(path, stream.bytes); !written) {
        messenger.tellFailure(GetLangText(Message::FileError), written.reason);
        return false;
    }
    workspace.GetCurAllData();
    workspace.setFileName(path);
    const QStringList warnings = lossWarnings(stream);
    messenger.tell((QStringList("Save File OK") + warnings).join("\n\n"),
                   warnings.isEmpty() ? Severity::Information : Severity::Warning);
    return true;
}

void NewFile(Workspace& workspace, Messenger& messenger, std::optional<int> bandIndex)
{
    workspace.InitAllData(bandIndex);
    const QString path = workspace.templatePath();
    if (!QFileInfo(path).isFile())
        return;
    Loader loader(workspace, messenger);
    if (const std::optional<DataSet> data = loader.templateFile(path)) {
        workspace.SetCurAllData(*data);
        if (!loader.notices().isEmpty())
            messenger.tell(loader.notices().join("\n\n"), Severity::Warning);
    }
}

bool CheckDataChanged(const Workspace& workspace)
{
    return !isSameData(workspace.data(), workspace.FileCopy());
}

bool isRdtPath(const QString& path)
{
    return path.endsWith(".rdt", Qt::CaseInsensitive);
}

} // namespace radio
