#include "shell/hosted_content.h"

#include "support/bare_stage.h"

namespace zuve {
namespace {

/// A content that its test can make speak.
struct Speaker : HostedContent {
    using HostedContent::dispatchEvent;
    using HostedContent::HostedContent;
};

using HostedContents = BareStage;

TEST_F(HostedContents, AListenerMayReplaceItselfWhileItRuns) {
    auto& content = stage.root.add<Speaker>(scope);
    // Long enough to live on the heap, where a listener destroyed under itself would read freed memory.
    const std::string first = "the first listener, which hands over to the second";
    content.addEventListener(NavigationEvents::UNLOCKNEXT, [this, &content, first] {
        content.addEventListener(NavigationEvents::UNLOCKNEXT, note("second"));
        log.push_back(first);
    });

    content.dispatchEvent(NavigationEvents::UNLOCKNEXT);
    content.dispatchEvent(NavigationEvents::UNLOCKNEXT);
    content.dispatchEvent(NavigationEvents::LOCKNEXT);
    EXPECT_THAT(log, ElementsAre(first, "second"));
}

}  // namespace
}  // namespace zuve
