#pragma once

#include "Engine/Resources/Table.h"
#include "Source/Code/Frame/Json/JsonBaseData.h"
#include "Source/Code/Frame/ResourcesLoad/ResHelper.h"
#include "Source/Code/Frame/Singleton.h"

#include <unordered_map>

/// Holds the configuration tables, each under the name of its record class T. Rows stay where they are for the whole
/// run, so pointers to them may be kept.
class JsonManager final : public Singleton<JsonManager> {
public:
    /// Runs whenever every table asked for so far has arrived or failed.
    Action LoadCallback;

    /// The table arrives on a later frame.
    template <class T>
    void AddJson(const std::string& jsonName = TableName<T>()) {
        Request(jsonName, {this, &JsonManager::OnLoadOK<T>});
    }

    /// Null, with a note in the log, when there is no such row.
    template <class T>
    const T* GetJson(const std::string& id) const {
        return dynamic_cast<const T*>(FindRow(TableName<T>(), id));
    }
    template <class T>
    const T* GetJson(int id, const std::string& jsonName = TableName<T>()) const {
        return dynamic_cast<const T*>(FindRow(jsonName, ToText(id)));
    }

    /// All rows in the order of the file; none, with a line in the log, for a missing or empty table.
    template <class T>
    std::vector<const T*> GetJsonAllList() const {
        return RowsAs<T>(AllRows(TableName<T>(), Log::Level::Error));
    }
    template <class T>
    std::vector<const T*> GetJsonAllList(const std::string& jsonName) const {
        return RowsAs<T>(AllRows(jsonName, Log::Level::Info));
    }

private:
    using Rows = std::vector<std::unique_ptr<JsonBaseData>>;

    struct Table {
        Rows rows;
        std::unordered_map<std::string, const JsonBaseData*> byId;
    };

    template <class T>
    static const std::string& TableName() {
        static const std::string name = FullTypeName(typeid(T));
        return name;
    }

    template <class T>
    static std::vector<const T*> RowsAs(const Rows& rows) {
        std::vector<const T*> typed;
        for (const auto& row : rows)
            typed.push_back(&dynamic_cast<const T&>(*row));
        return typed;
    }

    template <class T>
    void OnLoadOK(const std::string& path, Ref<Object> obj, const std::any& paramter) {
        Receive(path, obj.As<TextFile>(), std::any_cast<std::string>(paramter),
                [](Rows& rows) { return FieldList::Of(static_cast<T&>(*rows.emplace_back(std::make_unique<T>()))); });
    }

    void Request(const std::string& jsonName, const ResHelper::OnResNodeLoadOver& onLoad);
    void Receive(const std::string& path, Ref<TextFile> text, const std::string& jsonName, FieldList (*addRow)(Rows&));
    void Store(const std::string& jsonName, Rows rows);
    const JsonBaseData* FindRow(const std::string& t, const std::string& id) const;
    const Rows& AllRows(const std::string& jsonName, Log::Level whenMissing) const;

    std::unordered_map<std::string, Table> dicJsonData;
    int jsonCount = 0;
    int jsonLoadOkCount = 0;
};
