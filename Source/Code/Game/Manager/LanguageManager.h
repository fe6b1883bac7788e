#pragma once

#include "Source/Code/Frame/Singleton.h"

namespace Engine {
class InputField;
class Text;
} // namespace Engine

struct LanguageInfo {
    Ref<Text> tt;
    std::string keyId;
};

/// Fills texts from the language table in the device's language. A text without a row keeps its template's wording.
class LanguageManager final : public Singleton<LanguageManager> {
public:
    /// Once the tables have loaded: fills the texts that registered before.
    void Init();

    /// Empty when there is no such row.
    std::string GetLanguage(const std::string& id) const;
    std::string GetLanguage(int id) const { return GetLanguage(ToText(id)); }
    /// Registers the text, and fills it at once if it can.
    void SetLanguage(Ref<Text> tt, const std::string& id);
    void SetLanguage(Ref<Text> tt, int id) { SetLanguage(tt, ToText(id)); }

    void SetInputFieldCharacterLimit(Ref<InputField> InputFieldName) const;

private:
    void Translate(const LanguageInfo& info) const;

    std::vector<LanguageInfo> list;
};

/// Registers the text on its node whenever it is enabled.
class LanguageUi final : public Component {
public:
    int LanguageId = 0;

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
};
