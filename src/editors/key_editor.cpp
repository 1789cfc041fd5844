/*
 * Serves both the AES and the ARC4 key list with one dialog, whose captions, digit count and
 * clipboard setting come from a constant chosen by list kind. Loading copies the ID and the key
 * text of the current row into m_id and m_key, which the fields edit, and storing hands them to
 * putKey. For AES keys, each change of the ID is also checked against the list.
 */
#include "editors/key_editor.h"

#include "editors/entry_rules.h"
#include "model/choice_texts.h"

namespace radio {

namespace {

constexpr TextId KeyIdTaken = T(21700, "Another AES key already has this key ID.");
constexpr int HighestKeyId = 255;

struct Cipher {
    const char* window;
    TextId title;
    TextId idLabel;
    TextId keyLabel;
    // Taken from the capacity of the record's key field, so that the entry limit follows the data
    // model.
    int keyDigits;
    bool clipboardKeys;
};

constexpr Cipher Aes{"Frm_X_EMG_Code1",
                     T(20700, "AES Key"),
                     T(20710, "Key ID"),
                     T(20711, "Key (hex)"),
                     decltype(AESKeyData::aeskey)::capacity,
                     true};
constexpr Cipher Arc4{"Frm_x_ARC4",
                      T(12010, "ARC4 Keys"),
                      T(11000, "Key ID"),
                      T(11001, "Key (hex)"),
                      decltype(ARC4KeyData::arc4key)::capacity,
                      false};

// Every kind other than AESKeys gets the ARC4 settings, so callers must pass one of the two key
// lists.
const Cipher& cipherOf(ListKind kind)
{
    return kind == ListKind::AESKeys ? Aes : Arc4;
}

} // namespace

KeyEditor::KeyEditor(Workspace& workspace, ListKind kind, QWidget* parent)
    : RecordEditor(cipherOf(kind).window, cipherOf(kind).title, kind, workspace, parent)
{
    const Cipher& cipher = cipherOf(kind);
    setHelpPage(cipher.window);
    // The off text stands at position 0, before the numbers 1 to 255, so position 7 is ID 7 and
    // the last still fits the std::uint8_t m_id.
    body()
        .choice(cipher.idLabel, "KeyID", m_id, listOf({Text::ChannelOff}) + numbers(1, HighestKeyId))
        .onChange([this] { checkId(); });
    const TextRule rule = TextRule::hex(cipher.keyDigits)
                              .withClipboardKeys(cipher.clipboardKeys)
                              .withoutSelecting()
                              .withoutShortening();
    body().text(cipher.keyLabel, "Key", m_key, rule).secret().width(cipher.keyDigits);
}

void KeyEditor::checkId()
{
    if (kind() == ListKind::AESKeys && isAesKeyIdTaken(data(), m_id, row())) {
        m_id = 0;
        // Shows the ID put back to 0 before the warning opens.
        form().refresh();
        warn(KeyIdTaken);
    }
}

void KeyEditor::loadRecord()
{
    // The key parameter is generic because the key fields of the two records may differ in type.
    const auto show = [this](std::uint8_t id, const auto& key) {
        m_id = id;
        m_key = TrimToNull(key.raw()).toString();
    };
    if (kind() == ListKind::AESKeys)
        show(data().AESKeys[row()].id, data().AESKeys[row()].aeskey);
    else
        show(data().ARC4Keys[row()].id, data().ARC4Keys[row()].arc4key);
}

bool KeyEditor::storeRecord()
{
    if (kind() == ListKind::AESKeys)
        putKey(data().AESKeys.edit(row()), m_id, m_key);
    else
        putKey(data().ARC4Keys.edit(row()), m_id, m_key);
    return true;
}

} // namespace radio
