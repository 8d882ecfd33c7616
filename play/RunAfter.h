// A delayed task on a temporary scene object: runs an action after a delay of
// game time (a pause holds it, slow motion stretches it), kept in a table by
// owner so an owner can drop every task it still has pending.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

#include <functional>
#include <vector>

class RunAfter : public pf::Component {
public:
    using Task = std::function<void()>;

    // One owner's pending tasks. Owners are watched, so a destroyed owner's
    // entry is dropped rather than matched by a new object at the same address.
    struct OwnerTasks {
        pf::Handle<pf::SceneObject> owner;
        std::vector<pf::Handle<RunAfter>> tasks;
    };
    static inline std::vector<OwnerTasks> _hash;

    pf::Handle<pf::SceneObject> _owner;
    Task _task;

    static RunAfter* runAfter(pf::SceneObject& owner, Task action, float delaySeconds);
    static void removeTasks(pf::SceneObject& owner);
    static void removeTask(pf::SceneObject& owner, RunAfter& task);
    static void cleanUp(RunAfter& task);
    // Tasks the owner still has pending.
    static std::size_t PendingOf(const pf::SceneObject& owner);

    void _runTask();

private:
    static std::vector<pf::Handle<RunAfter>>* ListOf(const pf::SceneObject& owner, bool create);
};
