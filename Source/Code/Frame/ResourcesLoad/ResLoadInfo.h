#pragma once

#include "Source/Code/Frame/ResourcesLoad/ResHelper.h"
#include "Source/Code/Frame/ScriptPool/BaseScriptPool.h"

/// What the two poolable records of a load have in common. Their arguments begin: path, callback, parameter, resource
/// name. A text is a std::string, any argument may be left empty, and one of the wrong type throws.
class ResRequestInfo : public BaseScriptPool {
public:
    const std::string& ResName() const { return m_sResName; }

protected:
    void SetRequest(const Arguments& objs);

    std::string m_sPath;
    std::string m_sResName;
    std::any m_oParameter;
};

/// A load of one resource or, when the fifth argument is true, of all those under a path.
class ResLoadInfo final : public ResRequestInfo {
public:
    const ResHelper::OnResNodeLoadOver& LoadOver() const { return callback; }
    const ResHelper::OnResObjectsLoadOver& ObjsLoadOver() const { return objsCallBack; }
    bool IsCallBack(const ResHelper::OnResNodeLoadOver& other) const { return !m_bIsLoadAll && other == callback; }
    bool IsCallBack(const ResHelper::OnResObjectsLoadOver& other) const {
        return m_bIsLoadAll && other == objsCallBack;
    }

    void SetObj(Ref<Object> obj) { m_oObj = obj; }
    void SetObjs(std::vector<Ref<Object>> objs) { m_oObjs = std::move(objs); }
    void CallBack() const;

    bool Init(const Arguments& objs) override;
    void Clear() override;
    void RecoveryScriptPool() override;

private:
    ResHelper::OnResNodeLoadOver callback;
    ResHelper::OnResObjectsLoadOver objsCallBack;
    bool m_bIsLoadAll = false;
    Ref<Object> m_oObj;
    std::vector<Ref<Object>> m_oObjs;
};

/// A load of any kind of value; an optional fifth argument says whether it is compressed.
class ResObjectLoadInfo final : public ResRequestInfo {
public:
    const ResHelper::OnObjectLoadOver& LoadOver() const { return callback; }
    bool IsCompress() const { return m_bIsCompress; }

    void SetObj(std::any obj) { m_oObj = std::move(obj); }
    void CallBack() const { callback(m_sPath, m_oObj, m_oParameter); }

    bool Init(const Arguments& objs) override;
    void Clear() override;
    void RecoveryScriptPool() override;

private:
    ResHelper::OnObjectLoadOver callback;
    bool m_bIsCompress = false;
    std::any m_oObj;
};
