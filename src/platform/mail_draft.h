#pragma once

#include <filesystem>
#include <functional>

#include "engine/device.h"

namespace zuve::platform {

/// The desktop's mail composer: writes an unsent message into the documents folder and has the user's mail program
/// open it, without waiting for that program. Where either is known to have failed, it says so on the console.
class MailDraft : public MailComposer {
public:
    /// Returns whether some program took the URL.
    using Opener = std::function<bool(const std::string& url)>;

    static constexpr const char* FILE_NAME = "Score.eml";

    explicit MailDraft(std::filesystem::path documents, Opener open = openWithSystem)
        : documents_(std::move(documents)), open_(std::move(open)) {}

    void compose(const Mail& mail) override;

private:
    static bool openWithSystem(const std::string& url);

    std::filesystem::path documents_;
    Opener open_;
};

}  // namespace zuve::platform
