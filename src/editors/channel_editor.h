#pragma once

#include "editors/channel_rules.h"
#include "editors/record_editor.h"

namespace radio {

/// Edits a memory channel, a VFO or the default channel. Emptying the name deletes a memory channel.
class Frm_X_CH : public RecordEditor {
    Q_OBJECT

public:
    /// The default channel is what new channels start from; it is kept in the program folder.
    enum class Mode { CurrentRow, DefaultChannel };

    explicit Frm_X_CH(Workspace& workspace, QWidget* parent = nullptr, Mode mode = Mode::CurrentRow);

private:
    // The fields, in channel_editor_fields.cpp.
    void addFields();
    void addGeneral(Section& group);
    void addAprs(Section& group);
    void addScanLists(Section& group);
    void addTones(Section& column);
    void addTone(Section& column, TextId label, const QString& key, std::int16_t& type, std::int16_t& ctcss,
                 std::int16_t& dcs);
    void addSignalling(Section& column);
    void addDigital(Section& column);
    void addEncryption(Section& column);
    Condition when(bool (*rule)(const CHData&)) const;

    void loadRecord() override;
    bool storeRecord() override;
    bool storeDefaultChannel();
    bool checkChannelName();
    CHData completedChannel() const;

    bool isVfo() const { return m_mode == Mode::CurrentRow && row() >= VfoARow; }
    int encryptionKind() const { return data().OptionExData.DigiEmgKind; }
    void followType();
    void takeFrequencies();
    void chooseContact();

    Mode m_mode;
    CHData m_channel;
    QString m_name;
    QString m_receiveText;
    QString m_transmitText;
    bool m_nameEmptied = false;
    bool m_canMuteAprs = true; // the mixed types leave it as it was
    channel_rules::EncryptionAccess m_encryption;
    TextField* m_nameField = nullptr;
    TextField* m_receiveField = nullptr;
};

} // namespace radio
