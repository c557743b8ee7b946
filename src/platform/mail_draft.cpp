/*
 * Writes a mail as a MIME message file and passes the file's URL to an opener. The body and the
 * optional picture each become a base64 part between boundary lines. The picture is read from the
 * documents folder, so it has to be there before the mail is composed. The file name is fixed, so
 * each draft overwrites the one before.
 */
#include "platform/mail_draft.h"

#include <fstream>
#include <sstream>

#include "engine/console.h"
#include "platform/sdl.h"
#include "platform/url.h"

namespace zuve::platform {
namespace {

/// Base64 holds no "-", so no part can contain this.
constexpr const char* BOUNDARY = "zuve-mail-part";

/// In lines of 76 characters.
std::string base64(std::string_view bytes) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::string_view group = bytes.substr(i, 3);
        unsigned bits = 0;
        for (std::size_t j = 0; j < 3; ++j)
            bits = bits << 8 | (j < group.size() ? static_cast<unsigned char>(group[j]) : 0);
        // 57 bytes are 19 groups of three and make 76 characters. The break goes before the next
        // group, so the text never ends in one.
        if (i > 0 && i % 57 == 0) text += "\r\n";
        // A group of n bytes gives n + 1 digits and is filled up with "=": the single byte "A"
        // becomes "QQ==".
        for (std::size_t j = 0; j < 4; ++j) text += j <= group.size() ? DIGITS[bits >> (18 - 6 * j) & 63] : '=';
    }
    return text;
}

// A file that cannot be opened gives an empty string, which writeMessage takes to mean no
// attachment.
std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

void writePart(std::ostream& out, const std::string& headers, std::string_view bytes) {
    out << "--" << BOUNDARY << "\r\n"
        << headers << "\r\nContent-Transfer-Encoding: base64\r\n\r\n"
        << base64(bytes) << "\r\n";
}

void writeMessage(std::ostream& out, const Mail& mail, const std::string& picture) {
    out << "X-Unsent: 1\r\n";
    if (!mail.recipient.empty()) out << "To: " << mail.recipient << "\r\n";
    out << "Subject: " << mail.subject << "\r\nMIME-Version: 1.0\r\n"
        << "Content-Type: multipart/mixed; boundary=\"" << BOUNDARY << "\"\r\n\r\n";
    writePart(out, "Content-Type: text/html; charset=utf-8", mail.htmlBody);
    if (!picture.empty()) {
        writePart(out,
                  "Content-Type: image/png\r\nContent-Disposition: attachment; filename=\"" + mail.attachment + '"',
                  picture);
    }
    out << "--" << BOUNDARY << "--\r\n";
}

}  // namespace

void MailDraft::compose(const Mail& mail) {
    const std::filesystem::path file = documents_ / FILE_NAME;
    std::ofstream draft;
    if (!documents_.empty()) draft.open(file, std::ios::binary);
    writeMessage(draft, mail, contentsOf(documents_ / mail.attachment));
    // Closing flushes the message, so the check below also catches a late write error, and the
    // mail program finds the whole file. Without a documents folder the stream was never opened,
    // and writing to it has already made it fail.
    draft.close();

    if (!draft) return printLine("Cannot write the mail draft ", file.string());
    if (!open_("file://" + percentEncoded(file.string(), "/"))) printLine("No mail program opened ", file.string());
}

bool MailDraft::openWithSystem(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace zuve::platform
