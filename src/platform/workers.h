/*
 * Runs posted functions on a fixed number of threads. post() queues a job and wakes one thread,
 * whose work() loop runs it with the mutex released.
 */
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zuve::platform {

/// Threads that take jobs in order. Jobs that have not begun when the workers go are dropped.
class Workers {
public:
    explicit Workers(unsigned count) {
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }

    void post(std::function<void()> job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        posted_.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (posted_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            // Destroys whatever the job captured before the mutex is taken again.
            job = nullptr;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> jobs_;
    // Declared last, so destroyed first: the threads stop and join while the mutex, condition and
    // queue still exist.
    std::vector<std::jthread> threads_;
};

}  // namespace zuve::platform
