/*
 * Holds a level index into the list of records; the index is checked when it is set and again when
 * the record is read.
 */
#include "play/GoalKeeperLevel.h"

#include "foundation/Debug.h"

#include <string>

const LevelGK* GoalKeeperLevel::CurrentLevel() const {
    if (m_Level < 0 || m_Level >= static_cast<int>(_levels.size())) return nullptr;
    return &_levels[static_cast<std::size_t>(m_Level)];
}

void GoalKeeperLevel::SetLevel(int level) {
    const int max = static_cast<int>(_levels.size()) - 1;
    if (level < 0 || level > max) {
        Debug::LogWarning("Level " + std::to_string(level) +
                          " excceed tha max level : " + std::to_string(max));
        return;
    }
    m_Level = level;
    const LevelGK& record = _levels[static_cast<std::size_t>(level)];
    if (pf::Animator* a = _animator.Get())
        if (record.controller) a->SetController(record.controller);
    // Raised last, so a handler that asks for the current record already gets the new one.
    EventLevelChanged(level);
}
