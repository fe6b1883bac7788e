#pragma once

#include <any>
#include <chrono>
#include <vector>

/// A plain object that ScriptPool can hand out and take back.
class IScriptPool {
public:
    using Arguments = std::vector<std::any>;
    using WallClock = std::chrono::system_clock;

    virtual ~IScriptPool() = default;

    /// Prepares the object for a new use; false refuses.
    virtual bool Init(const Arguments& objs) = 0;
    /// Drops what the object holds before it goes idle.
    virtual void Clear() = 0;
    /// Hands the object back to its pool.
    virtual void RecoveryScriptPool() = 0;
    /// Whether it has been idle for long enough to be let go.
    virtual bool IsCanRecovery() = 0;

    bool IsIdle = false;
    WallClock::time_point idleStartTime;
    /// The seconds that it may stay idle; 0 stands for the default.
    float recoveryTimeMargin = 0;
};

class BaseScriptPool : public IScriptPool {
public:
    bool Init(const Arguments&) override { return true; }
    void Clear() override {}
    void RecoveryScriptPool() override {}
    bool IsCanRecovery() final;
};
