/*
 * Runs one design job at a time on a worker thread, which may spread the members over helper
 * threads that share an atomic counter. Finished outcomes are posted to the runner's thread as
 * queued calls, which emit outcomes and progress and, last of all, finished. A run number carried
 * by each post lets posts of an earlier run be dropped.
 */
#include "project/DesignRunner.h"

#include <algorithm>
#include <iterator>
#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

namespace project {

DesignRunner::DesignRunner(MemberDesigner designer, QObject* parent, int jobs)
    : QObject(parent), designer_(std::move(designer)), jobs_(std::max(1, jobs)) {}

// Cancelling first makes the worker stop after its current member; a join alone would wait for the
// whole run.
DesignRunner::~DesignRunner() {
    cancel();
    join();
}

void DesignRunner::join() {
    if (worker_.joinable())
        worker_.join();
}

bool DesignRunner::start(DesignJob job) {
    if (running_)
        return false;
    // A run that has reported finished may still have an unjoined thread, and assigning to a
    // joinable std::thread terminates the program.
    join();
    running_ = true;
    cancel_ = false;
    progressShown_ = 0;
    const quint64 run = ++run_;
    const int total = int(job.members.size());
    // Example: 1000 members give pieces of 10; 50 members give pieces of 1, so each outcome is
    // posted as it is done.
    const int piece = std::max(1, total / kPieces);
    // Example: 200 members with jobs_ 8 use min(8, 200 / 64 = 3) = 3 threads; fewer than 128
    // members use one.
    const int jobs = std::min(jobs_, std::max(1, total / kLeastPerJob));
    worker_ = std::thread([this, run, total, piece, jobs, job = std::move(job)] {
        using Outcomes = std::vector<std::pair<quint64, batch::MemberOutcome>>;
        std::atomic<int> next{0}, count{0};
        const auto deliver = [this, run, total](Outcomes designed, int done, bool last,
                                                bool cancelled) {
            QMetaObject::invokeMethod(
                this,
                [this, run, done, total, last, cancelled, designed = std::move(designed)] {
                    // Dropped when start has begun a newer run since this call was posted.
                    if (run != run_)
                        return;
                    if (!designed.empty())
                        emit outcomes(designed);
                    // Pieces of several threads may arrive out of order: the
                    // progress never goes back.
                    progressShown_ = std::max(progressShown_, done);
                    emit progress(progressShown_, total);
                    if (last) {
                        running_ = false;
                        emit finished(cancelled);
                    }
                },
                Qt::QueuedConnection);
        };
        // Each thread takes the next member until none is left or the run is
        // cancelled, and hands its outcomes over in pieces.
        const auto work = [&] {
            Outcomes done;
            for (;;) {
                if (cancel_)
                    break;
                const int i = next++;
                if (i >= total)
                    break;
                const auto& [id, member] = job.members[std::size_t(i)];
                done.emplace_back(id, designer_(job.passport, member));
                const int doneSoFar = ++count;
                // The member that completes the total is not posted here; it goes with the last
                // delivery, so finished comes after every outcome.
                if (int(done.size()) >= piece && doneSoFar < total)
                    deliver(std::exchange(done, Outcomes()), doneSoFar, false, false);
            }
            return done;
        };
        std::vector<std::thread> helpers;
        std::vector<Outcomes> left(static_cast<std::size_t>(jobs));
        for (int j = 1; j < jobs; ++j)
            helpers.emplace_back([&, j] { left[std::size_t(j)] = work(); });
        left[0] = work();
        for (std::thread& t : helpers)
            t.join();
        Outcomes rest;
        for (Outcomes& o : left)
            std::move(o.begin(), o.end(), std::back_inserter(rest));
        // Cancelled only when members were left undone; a cancel that comes after the last member
        // reports a complete run.
        deliver(std::move(rest), count, true, cancel_ && count < total);
    });
    return true;
}

void DesignRunner::cancel() {
    cancel_ = true;
}

void DesignRunner::wait() {
    join();
    // What the worker posted before it ended.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

} // namespace project
