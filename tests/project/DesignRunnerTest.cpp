// Designing on the worker thread: the outcomes come back for their rows with
// the progress, a cancelled run stops between two members, and a run gives
// the same outcomes as designing on the caller's thread.

#include "project/DesignRunner.h"
#include "project/ProjectModel.h"
#include "ProjectTestSupport.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace project;
using namespace project_test;

// Loads the 11-member truss, feeds the runner's outcomes into the model and records each progress
// report and each finish.
TEST(DesignRunner, ARunGivesEachRowItsOutcome) {
    ProjectModel model;
    ASSERT_TRUE(model.load(readAll(trussFile())).isEmpty());
    DesignRunner runner(batchDesignEngine().design);
    QObject::connect(&runner, &DesignRunner::outcomes, &model, &ProjectModel::setOutcomes);
    std::vector<std::pair<int, int>> progress;
    int finished = 0;
    // Starts true, so the assertion below passes only if the finish clears it.
    bool cancelled = true;
    QObject::connect(&runner, &DesignRunner::progress,
                     [&](int done, int total) { progress.emplace_back(done, total); });
    QObject::connect(&runner, &DesignRunner::finished, [&](bool c) {
        ++finished;
        cancelled = c;
    });
    // Before the run every one of the 11 rows is still undesigned.
    ASSERT_EQ(model.undesigned(), 11);
    ASSERT_TRUE(runner.start(model.designJob()));
    // A second start is refused while the first run is still going.
    EXPECT_FALSE(runner.start(model.designJob())); // one run at a time
    // Waits for the run to end before anything is checked.
    runner.wait();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(runner.running());
    EXPECT_EQ(model.undesigned(), 0);
    ASSERT_FALSE(progress.empty());
    // The last progress report is 11 of 11, so each member was counted.
    EXPECT_EQ(progress.back(), std::make_pair(11, 11));

    // The same as designing member by member here.
    ProjectModel here;
    // A second model with the designer set gets its outcomes as soon as it is loaded, without a
    // runner.
    here.setDesigner(batchDesignEngine().design);
    ASSERT_TRUE(here.load(readAll(trussFile())).isEmpty());
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(model.outcome(r)->section, here.outcome(r)->section);
        EXPECT_DOUBLE_EQ(model.outcome(r)->sigma, here.outcome(r)->sigma);
        // The outcome's number is the row counted from 1.
        EXPECT_EQ(model.outcome(r)->number, r + 1);
    }
}

TEST(DesignRunner, ACancelledRunStopsBetweenTwoMembers) {
    ProjectModel model;
    ASSERT_TRUE(model.load(readAll(trussFile())).isEmpty());
    // The same design engine, wrapped below so that the test can count calls.
    const MemberDesigner batchDesign = batchDesignEngine().design;
    DesignRunner* runnerPointer = nullptr;
    // Atomic, since the designer is called on the worker thread.
    std::atomic<int> designed{0};
    // The third member asks the run to stop: it ends after that member.
    DesignRunner runner([&](const batch::Passport& p, const batch::Member& m) {
        // The runner's address is stored before start, so the third call can cancel the run it
        // belongs to.
        if (++designed == 3)
            runnerPointer->cancel();
        return batchDesign(p, m);
    });
    // Stored after construction because the lambda above needs the runner's address.
    runnerPointer = &runner;
    QObject::connect(&runner, &DesignRunner::outcomes, &model, &ProjectModel::setOutcomes);
    bool cancelled = false;
    QObject::connect(&runner, &DesignRunner::finished, [&](bool c) { cancelled = c; });
    ASSERT_TRUE(runner.start(model.designJob()));
    runner.wait();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(designed.load(), 3);
    // The third member is finished before the stop takes effect: rows 0 to 2 have outcomes and 11
    // − 3 = 8 stay undesigned.
    EXPECT_EQ(model.undesigned(), 8);
    EXPECT_TRUE(model.outcome(2).has_value());
    EXPECT_FALSE(model.outcome(3).has_value());
}

// A run on several threads gives every row the outcome one thread gives it,
// ends once, and counts every member in its progress.
TEST(DesignRunner, SeveralJobsGiveTheOutcomesOfOne) {
    // Builds and designs one model with the given number of jobs, returning it with its progress
    // and finish count.
    const auto designed = [](int jobs, std::vector<std::pair<int, int>>& progress, int& finished) {
        auto model = std::make_unique<ProjectModel>();
        EXPECT_TRUE(model->load(readAll(trussFile())).isEmpty());
        // Each pass duplicates every row, doubling the count: 11, 22, 44, 88, 176, 352.
        for (int i = 0; i < 5; ++i) { // 11 · 2^5 = 352 members
            QList<int> rows;
            for (int r = 0; r < model->memberCount(); ++r)
                rows << r;
            model->duplicateMembers(rows);
        }
        // The third argument is the number of jobs run at once.
        DesignRunner runner(batchDesignEngine().design, nullptr, jobs);
        QObject::connect(&runner, &DesignRunner::outcomes, model.get(), &ProjectModel::setOutcomes);
        QObject::connect(&runner, &DesignRunner::progress,
                         [&](int done, int total) { progress.emplace_back(done, total); });
        QObject::connect(&runner, &DesignRunner::finished, [&](bool) { ++finished; });
        EXPECT_TRUE(runner.start(model->designJob()));
        runner.wait();
        return model;
    };
    std::vector<std::pair<int, int>> progressOne, progressMany;
    int finishedOne = 0, finishedMany = 0;
    // The single-job model is the reference that the four-job run is compared with row by row.
    const auto one = designed(1, progressOne, finishedOne);
    const auto many = designed(4, progressMany, finishedMany);
    ASSERT_EQ(many->memberCount(), 352);
    EXPECT_EQ(many->undesigned(), 0);
    EXPECT_EQ(finishedMany, 1);
    // The last progress report must count all 352 members, whatever order they finished in.
    EXPECT_EQ(progressMany.back(), std::make_pair(352, 352));
    for (int r = 0; r < many->memberCount(); ++r) {
        ASSERT_TRUE(many->outcome(r).has_value()) << r;
        EXPECT_EQ(many->outcome(r)->section, one->outcome(r)->section) << r;
        EXPECT_DOUBLE_EQ(many->outcome(r)->sigma, one->outcome(r)->sigma) << r;
        // Numbers still follow the rows, counted from 1, whichever job designed them.
        EXPECT_EQ(many->outcome(r)->number, r + 1);
    }
}

// Outcomes of rows removed while the run went are dropped.
TEST(DesignRunner, OutcomesOfRowsThatWentAreDropped) {
    ProjectModel model;
    ASSERT_TRUE(model.load(readAll(trussFile())).isEmpty());
    DesignRunner runner(batchDesignEngine().design);
    QObject::connect(&runner, &DesignRunner::outcomes, &model, &ProjectModel::setOutcomes);
    // The run starts on all 11 rows, and row 0 is removed while it goes.
    ASSERT_TRUE(runner.start(model.designJob()));
    EXPECT_TRUE(model.removeMembers({0}));
    runner.wait();
    // Ten rows remain, and every one of them still gets its outcome.
    EXPECT_EQ(model.memberCount(), 10);
    EXPECT_EQ(model.undesigned(), 0);
    EXPECT_EQ(model.member(0).name, "В2 верхний пояс");
    // The former second row is now first, and its outcome is numbered 1 to match its new place.
    EXPECT_EQ(model.outcome(0)->number, 1);
    EXPECT_EQ(model.outcome(0)->name, "В2 верхний пояс");
}

} // namespace
