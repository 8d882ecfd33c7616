// Copies of effect templates: a random pick of the list, under a parent.
#include "presentation/EffectCopies.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The local position is deliberately not zero, so that a copy found at its parent's origin proves
// that the copying moved it there.
pf::Template Named(const std::string& name) {
    return {name, [name](pf::Engine& e, pf::Transform* parent) -> pf::SceneObject& {
                pf::SceneObject& o = e.CreateObject(name, parent);
                o.GetTransform().SetLocalPosition({1, 2, 3}); // the template's own placement
                return o;
            }};
}

TEST(EffectCopies, CopyARandomTemplateUnderTheParentAtItsOrigin) {
    pf::Engine engine{4};
    pf::SceneObject& root = engine.CreateObject("Root");
    root.GetTransform().SetPosition({5, 0, 5});
    const std::vector<pf::Template> list{Named("A"), Named("B"), Named("C")};
    std::map<std::string, int> picks;
    // With three templates, 300 picks give about 100 each. The bound of 60 is far enough below
    // that for an even pick to pass, yet a strong bias would fail.
    for (int i = 0; i < 300; ++i) {
        pf::SceneObject* copy = CopyRandomEffect(engine, list, &root.GetTransform());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetTransform().Parent(), &root.GetTransform());
        EXPECT_EQ(copy->GetTransform().LocalPosition(), pf::Vector3::Zero());
        EXPECT_EQ(copy->GetTransform().Position(), (pf::Vector3{5, 0, 5}));
        ++picks[copy->Name()];
    }
    ASSERT_EQ(picks.size(), 3u) << "every template gets picked";
    for (const auto& [name, n] : picks)
        EXPECT_GT(n, 60) << name;
}

// An empty list and a template without a maker function are handled alike: null is returned, no
// object is left behind, and each attempt logs one line.
TEST(EffectCopies, AnEmptyListOrTemplateCopiesNothing) {
    pf::Engine engine{4};
    std::vector<std::string> lines;
    pf::EngineLog::Sink previous =
        pf::EngineLog::SetSink([&](pf::LogLevel, std::string_view text) { lines.emplace_back(text); });
    const std::size_t objects = engine.ObjectCount();
    EXPECT_EQ(CopyRandomEffect(engine, {}, nullptr), nullptr);
    EXPECT_EQ(CopyRandomEffect(engine, {pf::Template{"Missing", {}}}, nullptr), nullptr);
    EXPECT_EQ(engine.ObjectCount(), objects);
    EXPECT_EQ(lines.size(), 2u);
    // The sink holds a reference to the local list of lines and must be replaced before that list
    // is destroyed.
    pf::EngineLog::SetSink(std::move(previous));
}

} // namespace
