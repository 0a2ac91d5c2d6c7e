#pragma once
// Designs members on a worker thread so that the window never waits: one run
// at a time, its outcomes handed back in pieces on the thread that owns the
// runner, with the progress; a run can be cancelled between two members.
//
// A designer that may run on several threads at once (each member on a design
// state of its own) is given `jobs` threads; the outcomes are then handed back
// in the order they are done, each with its member's id.

#include "project/DesignSeam.h"
#include "project/ProjectModel.h"

#include <atomic>
#include <QObject>
#include <thread>

namespace project {

class DesignRunner : public QObject {
    Q_OBJECT
public:
    explicit DesignRunner(MemberDesigner designer, QObject* parent = nullptr, int jobs = 1);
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

    // A run hands its outcomes back in about this many pieces (a run of fewer
    // members each member's outcome as it is done).
    static constexpr int kPieces = 100;
    // A thread of its own for every this many members, up to the jobs given.
    static constexpr int kLeastPerJob = 64;

signals:
    void outcomes(const std::vector<std::pair<quint64, batch::MemberOutcome>>& designed);
    void progress(int done, int total);
    void finished(bool cancelled);

private:
    void join();

    MemberDesigner designer_;
    int jobs_ = 1;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    bool running_ = false;
    quint64 run_ = 0;       // pieces of an earlier run are dropped
    int progressShown_ = 0; // the members done as last reported
};

} // namespace project
