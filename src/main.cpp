/*
 * Builds the platform's services, hands them to one App, registers the scenes of four topics with
 * it, and then starts it and runs the event loop until that returns.
 */
#include "calvincycle/scenes.h"
#include "engine/console.h"
#include "lightreactions/scenes.h"
#include "photoexcitation/scenes.h"
#include "platform/event_loop.h"
#include "platform/graphics.h"
#include "platform/mail_draft.h"
#include "platform/speakers.h"
#include "platform/usage_uploader.h"
#include "quiz/scenes.h"
#include "shell/app.h"

// The try block is the whole function body, so a std::exception from any of the set-up steps also
// ends in the message and exit code 1.
int main(int /*argc*/, char** /*argv*/) try {
    using namespace zuve;

    platform::shareOneHeap();
    const Settings settings = buildSettings();
    const std::filesystem::path documents = platform::documentsFolder(settings.packageId);
    platform::Graphics graphics(settings.storeTitle, documents);
    platform::Speakers speakers(platform::assetsFolder());
    platform::MailDraft mail(documents);
    platform::UsageUploader usage(settings.analyticsEndpoint);
    platform::HostSystem system;

    // Locals are destroyed in reverse order, so app goes before the graphics, speakers and other
    // services declared above it.
    App app(
        {graphics.window.viewport().visibleArea(), graphics.pictures, graphics.fonts, speakers, mail, usage, system},
        settings);
    photoexcitation::addScenes(app);
    lightreactions::addScenes(app);
    quiz::addScenes(app);
    calvincycle::addScenes(app);

    app.start();
    platform::run(app.stage, graphics.window, graphics.renderer);
    return 0;
} catch (const std::exception& error) {
    // The locals of main, and its using directive, are out of scope in this handler, hence the
    // qualified name.
    zuve::printLine("The app cannot run: ", error.what());
    return 1;
}
