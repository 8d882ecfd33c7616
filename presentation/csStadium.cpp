/*
 * Shows one stadium by setting the active state of each array entry in a single pass; a rejected
 * variant leaves m_ISInitStadium as it was.
 */
#include "presentation/csStadium.h"

#include "foundation/ShortcutExtensions.h"

void csStadium::activeStadium1(int variant) {
    if (variant < 0 || variant >= static_cast<int>(_Stadium.size())) return;
    for (std::size_t i = 0; i < _Stadium.size(); ++i)
        ShortcutExtensions::SetActiveSelf(_Stadium[i].Get(), static_cast<int>(i) == variant);
    m_ISInitStadium = true;
}
