// A base for vertical lists of element copies over data items; only clearing
// does anything here.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"

#include <vector>

template <class TData, class TElement> class ScrollList_Vertical : public pf::Component {
public:
    pf::Template CloneContentElement;
    std::vector<TElement*> m_ContentList;

    virtual void ClearContent() { m_ContentList.clear(); }
    virtual void AddContent(const TData&, bool) {}
    virtual void RemoveContent(const TData&) {}
    virtual void RemoveContentAT(int) {}
    virtual void ResizeContent() {}
};
