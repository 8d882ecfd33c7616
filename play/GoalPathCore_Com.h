// A holder of one path shape and its gates that nothing in the match calls;
// its layout step only resets the listed gates.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <vector>

class GoalPathDrawLine_Com;
class GoalPathElement_Com;

class GoalPathCore_Com : public pf::Component {
public:
    pf::Handle<GoalPathDrawLine_Com> GoalPathDrawLineCom;
    std::vector<pf::Handle<GoalPathElement_Com>> ClonePathElementCom;

    void SetInitSettingPath();
};
