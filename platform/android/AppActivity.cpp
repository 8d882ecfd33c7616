#include "platform/android/AppActivity.h"

namespace pf {
namespace {
AppActivity* g_Current = nullptr;
} // namespace

AppActivity* CurrentActivity() {
    return g_Current;
}
void SetCurrentActivity(AppActivity* activity) {
    g_Current = activity;
}

} // namespace pf
