/*
 * Gives each delayed action its own temporary object and files it under its owner in the shared
 * _hash table. runAfter creates and files a task, _runTask runs the action, then unfiles and
 * destroys it, and removeTasks cancels what an owner has left.
 */
#include "play/RunAfter.h"

#include "platform/core/Engine.h"

#include <algorithm>

std::vector<pf::Handle<RunAfter>>* RunAfter::ListOf(const pf::SceneObject& owner, bool create) {
    // Each lookup first drops entries whose owner is gone. The returned pointer is good only until
    // _hash next changes.
    std::erase_if(_hash, [](const OwnerTasks& e) { return e.owner.IsEmpty(); });
    for (OwnerTasks& e : _hash)
        if (e.owner.Get() == &owner) return &e.tasks;
    if (!create) return nullptr;
    _hash.push_back({const_cast<pf::SceneObject*>(&owner), {}});
    return &_hash.back().tasks;
}

RunAfter* RunAfter::runAfter(pf::SceneObject& owner, Task action, float delaySeconds) {
    pf::Engine& engine = owner.GetEngine();
    RunAfter& task = engine.CreateObject("RunAfter").Add<RunAfter>();
    ListOf(owner, true)->emplace_back(&task);
    task._owner = &owner;
    task._task = std::move(action);
    task.Invoke(delaySeconds, [&task] { task._runTask(); });
    return &task;
}

void RunAfter::_runTask() {
    if (_task) _task();
    // Looked up after the action, which may itself have destroyed the owner.
    if (pf::SceneObject* owner = _owner.Get()) removeTask(*owner, *this);
    cleanUp(*this);
}

void RunAfter::removeTasks(pf::SceneObject& owner) {
    std::vector<pf::Handle<RunAfter>>* list = ListOf(owner, false);
    if (!list) return;
    // The handles move to a local list first, so the loop doesn't depend on the shared table while
    // tasks are being destroyed.
    const std::vector<pf::Handle<RunAfter>> tasks = std::move(*list);
    list->clear();
    for (const auto& t : tasks)
        if (RunAfter* task = t.Get()) cleanUp(*task);
}

void RunAfter::removeTask(pf::SceneObject& owner, RunAfter& task) {
    if (std::vector<pf::Handle<RunAfter>>* list = ListOf(owner, false))
        std::erase_if(*list,
                      [&task](const pf::Handle<RunAfter>& t) { return t.Get() == &task || t.IsEmpty(); });
}

void RunAfter::cleanUp(RunAfter& task) {
    task.CancelInvokes();
    task.GetEngine().Destroy(task.Object());
}

std::size_t RunAfter::PendingOf(const pf::SceneObject& owner) {
    const std::vector<pf::Handle<RunAfter>>* list = ListOf(owner, false);
    if (!list) return 0;
    return static_cast<std::size_t>(std::count_if(
        list->begin(), list->end(), [](const pf::Handle<RunAfter>& t) { return !t.IsEmpty(); }));
}
