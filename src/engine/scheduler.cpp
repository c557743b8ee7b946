/*
 * Runs timers, tweens and frame functions on a clock of whole microseconds that moves only when
 * `advance` is called. The clock steps from one due task to the next, and each step updates the
 * running tweens before the due task fires. Tasks due together fire in the order they were added.
 * Each belongs to a scope, through which it can be cancelled or finished early.
 */
#include "engine/scheduler.h"

#include <cmath>

#include "engine/scope.h"
#include "engine/viewport.h"

namespace zuve {
namespace {

constexpr std::int64_t SECOND = 1'000'000;

std::int64_t microseconds(double milliseconds) {
    return std::llround(std::max(milliseconds, 0.0) * 1000);
}

// The first frame strictly after `time`. At 60 frames a second, 0 gives 16667 and 16667 gives
// 33334. Rounding up matters: 16666 would still count as before frame 1 and give itself again, so
// `advance` would never get past it.
std::int64_t frameAfter(std::int64_t time) {
    const std::int64_t frame = time * FRAMES_PER_SECOND / SECOND + 1;
    return (frame * SECOND + FRAMES_PER_SECOND - 1) / FRAMES_PER_SECOND;
}

}  // namespace

Scheduler::Microseconds Scheduler::Task::due() const {
    switch (kind) {
        case Kind::frameFunction: return frameAfter(since);
        // Read at each call, so a delay set after `addTween` still counts.
        case Kind::waitingTween: return since + microseconds(tween->delay_);
        case Kind::runningTween:
        case Kind::timer:
        case Kind::repeatingTimer: break;
    }
    return since + wait;
}

std::optional<Scheduler::Microseconds> Scheduler::Task::end() const {
    if (kind == Kind::repeatingTimer || kind == Kind::frameFunction) return std::nullopt;
    return due() + (kind == Kind::waitingTween ? microseconds(tween->duration_) : 0);
}

void Scheduler::advance(double milliseconds) {
    const Microseconds end = now_ + microseconds(milliseconds);
    // Searches afresh after each task, since a callback may add or cancel others. One that adds a
    // timer due by `end` sees it fire in this same call.
    for (auto next = earliest(); next != tasks_.end() && (*next)->due() <= end; next = earliest()) {
        moveClockTo((*next)->due());
        fire(next);
    }
    moveClockTo(end);
}

std::optional<double> Scheduler::idleTime() const {
    if (tasks_.empty()) return std::nullopt;
    // A running tween changes with every step of the clock, so there is no time to idle.
    if (std::ranges::any_of(tasks_, [](const auto& task) { return task->kind == Kind::runningTween; })) return 0;
    return static_cast<double>((*earliest())->due() - now_) / 1000;
}

Tween& Scheduler::addTween(const Scope& owner, DisplayObject& target) {
    return add(Kind::waitingTween, owner, {}).tween.emplace(target);
}

void Scheduler::addTimer(const Scope& owner, double delay, bool repeats, Action action) {
    Task& task = add(repeats ? Kind::repeatingTimer : Kind::timer, owner, std::move(action));
    // A repeating timer waits at least 1 ms; with 0 it would be due again at once and `advance`
    // would never end.
    task.wait = microseconds(repeats ? std::max(delay, 1.0) : delay);
}

void Scheduler::addFrameFunction(const Scope& owner, Action action) {
    add(Kind::frameFunction, owner, std::move(action));
}

void Scheduler::cancel(const Scope& scope) {
    std::erase_if(tasks_, [&](const auto& task) { return task->owner->isWithin(scope); });
}

// Completes the scope's finite tasks in the order they would end, without moving the clock. Finite
// tasks that callbacks add to the scope are finished too; repeating ones are just cancelled at the
// end.
void Scheduler::finish(const Scope& scope) {
    for (auto next = firstToEnd(scope); next != tasks_.end(); next = firstToEnd(scope)) {
        const Task& task = **next;
        if (task.tween) task.tween->apply(1);
        // A tween's completion action moves into the task when it starts running, so where to look
        // depends on the kind.
        const Action action = task.kind == Kind::waitingTween ? task.tween->onComplete_ : task.action;
        tasks_.erase(next);
        if (action) run_(action);
    }
    cancel(scope);
}

// Their completion actions do not run.
void Scheduler::cancelTweensOf(const DisplayObject& target) {
    std::erase_if(tasks_, [&](const auto& task) { return task->tween && &task->tween->target_ == &target; });
}

bool Scheduler::hasWorkOf(const Scope& scope) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) { return task->owner->isWithin(scope); });
}

Scheduler::Task& Scheduler::add(Kind kind, const Scope& owner, Action action) {
    // Tasks are held by pointer, so the returned reference stays valid while the list grows.
    return *tasks_.emplace_back(std::make_unique<Task>(Task{kind, &owner, started_++, now_, 0, std::move(action)}));
}

Scheduler::Tasks::const_iterator Scheduler::earliest() const {
    return std::ranges::min_element(tasks_, {}, [](const auto& task) { return std::pair(task->due(), task->order); });
}

Scheduler::Tasks::const_iterator Scheduler::firstToEnd(const Scope& scope) const {
    const auto turn = [](const auto& task) { return std::pair(task->end(), task->order); };
    auto first = tasks_.end();
    for (auto task = tasks_.begin(); task != tasks_.end(); ++task) {
        // Tasks without an end are skipped, as an empty optional would sort before any time.
        if (!(*task)->end() || !(*task)->owner->isWithin(scope)) continue;
        if (first == tasks_.end() || turn(*task) < turn(*first)) first = task;
    }
    return first;
}

void Scheduler::moveClockTo(Microseconds time) {
    if (time == now_) return;
    now_ = time;
    for (const auto& task : tasks_) {
        if (task->kind != Kind::runningTween) continue;
        // Started at 1000 with a wait of 4000, a tween stands at 0.5 when the clock reads 3000.
        task->tween->apply(static_cast<double>(now_ - task->since) / static_cast<double>(task->wait));
    }
}

// A callback may cancel its own task, so it always runs from a copy that the list no longer needs.
void Scheduler::fire(Tasks::const_iterator place) {
    Task& task = **place;
    // The clock stands exactly at the due time, so a repeating timer does not drift: one of 100 ms
    // fires at 100 and 200 within a single `advance(250)`.
    task.since = now_;
    if (task.kind == Kind::waitingTween) {
        task.kind = Kind::runningTween;
        task.wait = microseconds(task.tween->duration_);
        task.action = std::move(task.tween->onComplete_);
        task.tween->begin();
        if (task.wait == 0) task.tween->apply(1);
        const auto begun = tasks_.begin() + (place - tasks_.cbegin());
        // Moving it to the end keeps running tweens in the order they began, so where two set the
        // same value, the later one is applied last.
        std::rotate(begun, begun + 1, tasks_.end());
        return;
    }
    const Action action = task.action;
    if (task.kind == Kind::timer || task.kind == Kind::runningTween) tasks_.erase(place);
    if (action) run_(action);
}

}  // namespace zuve
