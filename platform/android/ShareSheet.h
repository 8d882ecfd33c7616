// The Android share sheet: a send intent handed to a chooser started from the
// app's activity. On the desktop the chooser is a stand-in that keeps what it
// was asked to share, so a front end can show it and a test can read it.
#pragma once

#include "platform/core/EngineModule.h"

#include <string>
#include <vector>

namespace pf {

class Engine;

struct ShareIntent {
    static constexpr const char* kActionSend = "android.intent.action.SEND";
    static constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
    static constexpr const char* kExtraText = "android.intent.extra.TEXT";

    std::string action;
    std::string type;
    std::string subject;
    std::string text;
};

class ShareSheet : public EngineModule {
public:
    struct Request {
        ShareIntent intent;
        std::string chooserTitle;
    };

    explicit ShareSheet(Engine&) {}

    void StartChooser(const ShareIntent& intent, const std::string& chooserTitle);
    const std::vector<Request>& Requests() const { return m_Requests; }

private:
    std::vector<Request> m_Requests;
};

} // namespace pf
