/*
 * Keeps each chooser request in a list, in call order.
 */
#include "platform/android/ShareSheet.h"

namespace pf {

void ShareSheet::StartChooser(const ShareIntent& intent, const std::string& chooserTitle) {
    m_Requests.push_back({intent, chooserTitle});
}

} // namespace pf
