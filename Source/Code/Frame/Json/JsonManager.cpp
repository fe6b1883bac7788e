#include "Source/Code/Frame/Json/JsonManager.h"

#include "Source/Code/Frame/ResourcesLoad/ResLoad.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"

void JsonManager::Request(const std::string& jsonName, const ResHelper::OnResNodeLoadOver& onLoad) {
    ++jsonCount;
    if (dicJsonData.contains(jsonName))
        Log::Error("添加重复json= ", jsonName);
    ResLoad::instance().LoadString(GameConfig::instance().configPath + jsonName, onLoad, jsonName);
}

void JsonManager::Receive(const std::string& path, Ref<TextFile> text, const std::string& jsonName,
                          FieldList (*addRow)(Rows&)) {
    ++jsonLoadOkCount;
    Rows rows;
    if (!text)
        Log::Error("加载为null   ", path);
    else if (ReadTableRows(*text, [&] { return addRow(rows); }))
        Store(jsonName, std::move(rows));

    if (jsonLoadOkCount != jsonCount)
        return;
    Log::Error(LoadCallback ? "配置加载完成，执行回调" : "配置加载完成回调为null");
    LoadCallback();
}

void JsonManager::Store(const std::string& jsonName, Rows rows) {
    Table table;
    for (auto& row : rows) {
        if (table.byId.emplace(row->id, row.get()).second)
            table.rows.push_back(std::move(row));
        else
            Log::Error("重复json ", jsonName, "   id", row->id);
    }
    if (!dicJsonData.emplace(jsonName, std::move(table)).second)
        Log::Error("重复json ", jsonName);
}

const JsonBaseData* JsonManager::FindRow(const std::string& t, const std::string& id) const {
    if (const auto table = dicJsonData.find(t); table != dicJsonData.end())
        if (const auto row = table->second.byId.find(id); row != table->second.byId.end())
            return row->second;
    Log::Info("没有找到json数据type ", t, "  id ", id);
    return nullptr;
}

const JsonManager::Rows& JsonManager::AllRows(const std::string& jsonName, Log::Level whenMissing) const {
    static const Rows kNone;
    const auto table = dicJsonData.find(jsonName);
    const bool isMissing = table == dicJsonData.end();
    const Rows& rows = isMissing ? kNone : table->second.rows;
    if (rows.empty())
        Log::Write(isMissing ? whenMissing : Log::Level::Error, "没有json数据,或者json数据为0 " + jsonName);
    return rows;
}
