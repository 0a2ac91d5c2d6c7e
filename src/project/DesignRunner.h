#pragma once
// Designs members on a worker thread so that the window never waits: one run
// at a time, its outcomes handed back in pieces on the thread that owns the
// runner, with the progress; a run can be cancelled between two members.
//
// The designer is called for one member at a time. Today it designs through
// the process's one design state, so a run never designs two members at once;
// with a designer that takes its inputs as values the run could be split over
// several threads.

#include "project/DesignSeam.h"
#include "project/ProjectModel.h"

#include <atomic>
#include <QObject>
#include <thread>

namespace project {

class DesignRunner : public QObject {
    Q_OBJECT
public:
    explicit DesignRunner(MemberDesigner designer, QObject* parent = nullptr);
    // Cancels a run and waits for its member to end.
    ~DesignRunner() override;

    // Starts a run; false when one is going.
    bool start(DesignJob job);
    // Asks the run to stop after the member it is designing.
    void cancel();
    bool running() const { return running_; }
    // Waits for the worker to end and hands over what it has left; for the
    // window's closing and for tests.
    void wait();

    // A run of at most this many members delivers its outcomes at its end;
    // longer runs deliver them in about a hundred pieces.
    static constexpr int kPieces = 100;

signals:
    void outcomes(const std::vector<std::pair<quint64, batch::MemberOutcome>>& designed);
    void progress(int done, int total);
    void finished(bool cancelled);

private:
    void join();

    MemberDesigner designer_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    bool running_ = false;
    quint64 run_ = 0; // pieces of an earlier run are dropped
};

} // namespace project
