/*
 * Puts the wording for the device's language into texts. SetLanguage keeps each text with its row
 * id and tries to fill it on the spot; Init walks the same list again for those that registered
 * before the tables were loaded. Both go through Translate, which reads the row from the JSON
 * table in the column that DeviceColumn picks.
 */
#include "Source/Code/Game/Manager/LanguageManager.h"

#include "Engine/Platform/Device.h"
#include "Engine/Ui/Controls.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/JsonData/JsonData.h"

namespace {

constexpr int kChineseInputLimit = 5;
constexpr int kInputLimit = 10;

// A pointer to a member names the column without needing a row, so the lookup and the input limit
// share one switch. A language without a case here reads the English column.
std::string LanguageJsonData::*DeviceColumn() {
    switch (Device::SystemLanguage()) {
    case Device::Language::Chinese:
    case Device::Language::ChineseSimplified:
        return &LanguageJsonData::CHINESESIMPLIFIED;
    case Device::Language::German:
        return &LanguageJsonData::GERMAN;
    case Device::Language::Spanish:
        return &LanguageJsonData::SPANISH;
    case Device::Language::French:
        return &LanguageJsonData::FRENCH;
    case Device::Language::Portuguese:
        return &LanguageJsonData::PORTUGUESE;
    case Device::Language::Russian:
        return &LanguageJsonData::RUSSIAN;
    default:
        return &LanguageJsonData::ENGLISH;
    }
}

} // namespace

void LanguageManager::Init() {
    for (const LanguageInfo& info : list)
        Translate(info);
}

std::string LanguageManager::GetLanguage(const std::string& id) const {
    const auto* row = JsonManager::instance().GetJson<LanguageJsonData>(id);
    return row ? row->*DeviceColumn() : std::string();
}

void LanguageManager::SetLanguage(Ref<Text> tt, const std::string& id) {
    list.push_back({tt, id});
    Translate(list.back());
}

void LanguageManager::SetInputFieldCharacterLimit(Ref<InputField> InputFieldName) const {
    // The limit follows the chosen column: 5 characters for both Chinese cases, 10 for the rest.
    if (InputFieldName)
        InputFieldName->longestText =
            DeviceColumn() == &LanguageJsonData::CHINESESIMPLIFIED ? kChineseInputLimit : kInputLimit;
}

void LanguageManager::Translate(const LanguageInfo& info) const {
    if (!info.tt)
        return;
    // Empty means a missing row or an empty cell; either way the text keeps its present wording.
    if (std::string text = GetLanguage(info.keyId); !text.empty())
        info.tt->text = std::move(text);
}

void LanguageUi::ListFields(FieldList& fields) {
    fields.Add("LanguageId", LanguageId);
}

void LanguageUi::OnEnable() {
    if (const Ref<Text> text = Host().Get<Text>())
        LanguageManager::instance().SetLanguage(text, LanguageId);
}
