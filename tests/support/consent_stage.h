// The consent library on a bare stage, with a service whose answers the test chooses.
#pragma once

#include "engine/text_field.h"
#include "simulated/simulated_platform.h"
#include "stagehand/headless_game.h"
#include "support/logged.h"

#include <gmock/gmock.h>

namespace zoo {

// Completions are delivered once per frame, so an answer from the service reaches the library only
// when the test lets frames pass.
class ConsentStage : public Owner {
public:
    static constexpr char serviceAddress[] = "https://consent.test/";

    explicit ConsentStage(const SimulatedOptions& options = {}) : device(options) {
        listen(stage, Event::ENTER_FRAME, &ConsentStage::deliver);
        // The answers are looked up at each request, so a test may change them at any time.
        // Addresses with "privacy" are told apart by "cookie", and of the rest, "?&" marks the
        // request for the script, which carries no parameters.
        platform.http.route(serviceAddress, [this](const HttpRequest& request) {
            if (request.address.contains("privacy"))
                return request.address.contains("cookie") ? cookieAnswer : policyAnswer;
            return request.address.contains("?&") ? scriptAnswer : reportAnswer;
        });
    }
    ~ConsentStage() override { EXPECT_THAT(errors.lines, testing::IsEmpty()); }

    // Steps from event to event, as some of them may be no frame, and counts only real frames:
    // called with 2 after 5 frames, it runs until the seventh.
    void frames(int count) {
        for (const int end = frames_ + count; frames_ < end;)
            stage.advance(stage.untilNextEvent());
    }
    void press(QPointF point) { stage.pointer().press(point); }
    void tap(QPointF point) {
        press(point);
        stage.pointer().release(point);
    }
    void tap(const Node& node) { tap(node.stageBounds().center()); }

    // The addresses asked for so far that hold that text, without the service's own.
    QStringList requests(const QString& part) {
        QStringList found;
        for (const HttpRequest& request : device.requests())
            found << QString(request.address).remove(serviceAddress);
        return found.filter(part);
    }

    // Comes first so that errors logged while the other members are built are caught as well.
    LoggedErrors errors;
    SimulatedPlatform device;
    Platform& platform = device.platform();
    Stage stage{gameLibrary()};
    Clip& root = stage.addChild(std::make_shared<Clip>(stage));

    HttpResponse scriptAnswer = HttpResponse::failure("down");
    HttpResponse reportAnswer;
    HttpResponse policyAnswer = HttpResponse::failure("down");
    HttpResponse cookieAnswer = HttpResponse::failure("down");

private:
    void deliver() {
        ++frames_;
        platform.completions.deliver();
    }

    int frames_ = 0;
};

} // namespace zoo
