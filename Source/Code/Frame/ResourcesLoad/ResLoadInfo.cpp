/*
 * Fills poolable load records from a positional argument list, later passes the stored result to
 * the stored callback, and empties the records for their next use. The pool calls Init when it
 * hands a record out and Clear when it takes one back, so Init can rely on default values in the
 * fields it leaves alone.
 */
#include "Source/Code/Frame/ResourcesLoad/ResLoadInfo.h"

#include "Source/Code/Frame/ScriptPool/ScriptPool.h"

namespace {

enum Argument : std::size_t { kPath, kCallback, kParameter, kResName, kFlag };

template <class T>
void Take(T& field, const std::any& argument) {
    // any_cast wants the exact type: a literal stored as `const char*` does not pass for a
    // std::string and throws.
    field = argument.has_value() ? std::any_cast<T>(argument) : T();
}

} // namespace

void ResRequestInfo::SetRequest(const Arguments& objs) {
    Take(m_sPath, objs[kPath]);
    Take(m_sResName, objs[kResName]);
    m_oParameter = objs[kParameter];
}

bool ResLoadInfo::Init(const Arguments& objs) {
    if (objs.size() <= kFlag)
        return false;
    SetRequest(objs);
    Take(m_bIsLoadAll, objs[kFlag]);
    // Only one of the two callbacks is filled; the other is still null from construction or Clear.
    if (m_bIsLoadAll)
        Take(objsCallBack, objs[kCallback]);
    else
        Take(callback, objs[kCallback]);
    return true;
}

void ResLoadInfo::CallBack() const {
    callback(m_sPath, m_oObj, m_oParameter);
    objsCallBack(m_sPath, m_oObjs, m_oParameter);
}

void ResLoadInfo::Clear() {
    // kFlag is 4, so this passes four empty arguments, indexes 0 to 3, which reset the path, name
    // and parameter.
    SetRequest(Arguments(kFlag));
    callback = nullptr;
    objsCallBack = nullptr;
    m_bIsLoadAll = false;
    m_oObj = nullptr;
    m_oObjs.clear();
}

void ResLoadInfo::RecoveryScriptPool() {
    ScriptPool<ResLoadInfo>::RecoveryObject(this);
}

bool ResObjectLoadInfo::Init(const Arguments& objs) {
    if (objs.size() <= kResName)
        return false;
    SetRequest(objs);
    Take(callback, objs[kCallback]);
    if (objs.size() > kFlag)
        Take(m_bIsCompress, objs[kFlag]);
    return true;
}

void ResObjectLoadInfo::Clear() {
    SetRequest(Arguments(kFlag));
    callback = nullptr;
    m_bIsCompress = false;
    m_oObj.reset();
}

void ResObjectLoadInfo::RecoveryScriptPool() {
    ScriptPool<ResObjectLoadInfo>::RecoveryObject(this);
}
