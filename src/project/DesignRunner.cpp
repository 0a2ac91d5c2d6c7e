#include "project/DesignRunner.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace project {

DesignRunner::DesignRunner(MemberDesigner designer, QObject* parent)
    : QObject(parent), designer_(std::move(designer)) {}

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
    join();
    running_ = true;
    cancel_ = false;
    const quint64 run = ++run_;
    const int total = int(job.members.size());
    const int piece = std::max(1, total / kPieces);
    worker_ = std::thread([this, run, total, piece, job = std::move(job)] {
        using Outcomes = std::vector<std::pair<quint64, batch::MemberOutcome>>;
        Outcomes done;
        int count = 0;
        const auto deliver = [&](bool last, bool cancelled) {
            QMetaObject::invokeMethod(
                this,
                [this, run, count, total, last, cancelled, designed = std::move(done)] {
                    if (run != run_)
                        return;
                    if (!designed.empty())
                        emit outcomes(designed);
                    emit progress(count, total);
                    if (last) {
                        running_ = false;
                        emit finished(cancelled);
                    }
                },
                Qt::QueuedConnection);
            done = Outcomes();
        };
        for (const auto& [id, member] : job.members) {
            if (cancel_) {
                deliver(true, true);
                return;
            }
            done.emplace_back(id, designer_(job.passport, member));
            ++count;
            if (count % piece == 0 && count < total)
                deliver(false, false);
        }
        deliver(true, false);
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
