/*
 * Checks services that reach outside the program by what arrives at the other end. A loopback
 * server takes the usage requests, Python's mail parser reads the drafts, and SDL's dummy driver
 * stands behind the sounds. Failures are provoked as well, and there the console lines tell
 * whether the service reported the trouble or kept quiet.
 */
#include <fstream>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include "platform/host_system.h"
#include "platform/mail_draft.h"
#include "platform/speakers.h"
#include "platform/usage_uploader.h"
#include "support/checks.h"
#include "support/scratch_folder.h"

namespace zuve {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// An HTTP server on a free loopback port. It reads requests when asked to, and never answers.
class SilentServer {
public:
    SilentServer() {
        address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address_;
        auto* const generic = reinterpret_cast<sockaddr*>(&address_);
        // Port 0 in the address asks the system for a free port, which getsockname writes back for
        // url(). The calls return 0 or -1, so the combined value is 0 only if all three succeed.
        EXPECT_EQ(bind(sockets_[0], generic, size) | listen(sockets_[0], 8) | getsockname(sockets_[0], generic, &size),
                  0);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer() {
        for (const int socket : sockets_) close(socket);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address_.sin_port)) + "/matomo.php"; }

    // Waits up to 30 seconds for a connection and gives an empty string if none comes. Reading
    // stops at the blank line that ends the header. The accepted socket stays open, so the client
    // sees neither an answer nor a hang-up.
    std::string nextRequest() {
        pollfd waiting{sockets_[0], POLLIN};
        if (poll(&waiting, 1, 30'000) != 1) return {};
        sockets_.push_back(accept(sockets_[0], nullptr, nullptr));
        std::string request;
        for (char letter = 0; !request.ends_with("\r\n\r\n") && read(sockets_.back(), &letter, 1) == 1;)
            request += letter;
        return request;
    }

private:
    // The listening socket stays at index 0, with the accepted ones behind it.
    std::vector<int> sockets_{socket(AF_INET, SOCK_STREAM, 0)};
    sockaddr_in address_{.sin_family = AF_INET};
};

TEST(UsageEvents, AreOneAnonymousRequestEachAndWaitForNoAnswer) {
    // Keeps a proxy named in the environment from taking the loopback requests.
    setenv("no_proxy", "127.0.0.1", 1);
    SilentServer server;
    std::optional<platform::UsageUploader> uploader(server.url());

    uploader->record("7", "Light", "Learn_Start");
    const std::string request = server.nextRequest();
    EXPECT_THAT(request, StartsWith("GET /matomo.php?idsite=7&rec=1&e_c=Light&e_a=Learn_Start HTTP/1.1\r\n"));
    EXPECT_THAT(request, Not(HasSubstr("Cookie")));

    // The first request is still unanswered, so this one must not wait for it. A bare ampersand
    // would start a new parameter, hence %26; the space that ends the expected text is the one
    // before HTTP/1.1.
    uploader->record("7", "A&B", "c d");
    EXPECT_THAT(server.nextRequest(), HasSubstr("&e_c=A%26B&e_a=c%20d "));

    const auto quitting = std::chrono::steady_clock::now();
    uploader.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::seconds(1)) << "with both still unanswered";
}

/// What Python's mail parser makes of a draft.
std::string parsed(const std::filesystem::path& draft) {
    // The script stands between single quotes in the shell command, so neither it nor the draft's
    // path may contain one. The strict policy raises an error on a malformed message, which spoils
    // the output and fails the comparison.
    constexpr const char* SCRIPT = R"(
import email, email.policy, sys
mail = email.message_from_binary_file(sys.stdin.buffer, policy=email.policy.strict)
print(mail["X-Unsent"], mail["To"], mail["Subject"], mail.get_body(("html",)).get_content(), sep="|", end="")
for part in mail.iter_attachments():
    print("", part.get_filename(), part.get_content_type(), part.get_content().hex(), sep="|", end="")
)";
    const std::string command = std::string("python3 -c '") + SCRIPT + "' < '" + draft.string() + "'";
    const platform::Owned<FILE, pclose> output(popen(command.c_str(), "r"));
    std::string text;
    for (int letter = 0; (letter = std::fgetc(output.get())) != EOF;) text += static_cast<char>(letter);
    return text;
}

TEST(MailDrafts, AreStandardMessagesWithTheIconIfThereIsOne) {
    const ScratchFolder documents;
    const std::filesystem::path draft = documents.path() / platform::MailDraft::FILE_NAME;
    std::vector<std::string> opened;
    platform::MailDraft composer(documents.path(), [&](const std::string& url) { return opened.push_back(url), true; });
    const std::string body = "<html><body>" + std::string(100, 'x') + " H₂O & 89%</body></html>";
    const Mail mail{.subject = "A & B", .htmlBody = body, .attachment = "Icon.png"};

    composer.compose(mail);
    EXPECT_EQ(parsed(draft), "1|None|A & B|" + body);

    // The explicit length keeps the zero byte at the end. The temporary stream closes with this
    // statement, so the file is complete before compose() runs.
    std::ofstream(documents.path() / "Icon.png") << std::string("\x89PNG\r\n\0", 7);
    composer.compose(mail);
    EXPECT_EQ(parsed(draft), "1|None|A & B|" + body + "|Icon.png|image/png|89504e470d0a00");
    EXPECT_THAT(opened, testing::Each(testing::MatchesRegex("file:///.*/zuve%20test-.*/Score.eml")));
    EXPECT_EQ(opened.size(), 2U);
}

TEST(MailDrafts, OpenNothingWhereTheyCannotBeWritten) {
    const ConsoleRecord console;
    for (const char* documents : {"", "/no/such/folder"}) {
        // The opener fails the test if it is called at all.
        platform::MailDraft(documents, [](const std::string& url) { return ADD_FAILURE() << url, true; }).compose({});
    }
    EXPECT_EQ(console.lines().size(), 2U);
}

TEST(Speakers, PlayTheBakedSoundsOnChannelsAndNameAMissingOne) {
    const ConsoleRecord console;
    // Has to be set before the speakers are made; the override priority wins over a driver named
    // in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    platform::Speakers speakers(platform::assetsFolder());
    for (const char* path : {"sound/bkgsound.mp3", "sound/buttonsound.wav", "sound/alarm.mp3"}) {
        const auto sound = speakers.load(path);
        speakers.play(*sound, 10, Mixer::FOREVER);
        speakers.pause(10);
        EXPECT_FALSE(speakers.isPlaying(10));
        speakers.resume(10);
        EXPECT_TRUE(speakers.isPlaying(10)) << path;
        speakers.stop(10);
    }
    speakers.play(*speakers.load("sound/missing.wav"), 10, 0);
    EXPECT_FALSE(speakers.isPlaying(10));
    EXPECT_THAT(console.lines(), ElementsAre(HasSubstr("sound/missing.wav")));
}

TEST(Speakers, StaySilentWithNoSoundDevice) {
    const ConsoleRecord console;
    // No driver goes by this name, so there is no device to open, and the calls below must pass
    // without a complaint.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    platform::Speakers speakers(platform::assetsFolder());
    speakers.play(*speakers.load("sound/alarm.mp3"), 1, 0);
    speakers.setVolume(1, 0.5);
    EXPECT_FALSE(speakers.isPlaying(1));
    EXPECT_THAT(console.lines(), IsEmpty());
}

}  // namespace
}  // namespace zuve
