/*
 * Checks the instance lock only through the state it reports: Held for the first holder,
 * HeldElsewhere for a second holder in the same process or in another one, and Unavailable when
 * the lock file has no folder to live in. Other processes come from fork. The child answers either
 * through its exit code or through a pipe, so the parent can check the lock while the child still
 * holds it and again after the child is gone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/InstanceLock.h"
#include "support/TempFolder.h"

namespace {

const char* const Name = "Quib Dravix APP Exclusive Mutex";

using State = InstanceLock::State;

// The state a child process finds for the lock, reported through its exit code.
State StateInChild(const std::string& folder)
{
    // The child leaves with _exit, so none of the parent's test machinery runs twice. Its state
    // travels as the exit status, and WEXITSTATUS keeps only the low 8 bits, so this works only
    // while every State value fits in 0 to 255.
    pid_t pid = fork();
    if (pid == 0)
        _exit(static_cast<int>(InstanceLock(folder, Name).GetState()));
    int status = 0;
    waitpid(pid, &status, 0);
    return static_cast<State>(WEXITSTATUS(status));
}

} // namespace

TEST(InstanceLock, FileNameComesFromTheLockName)
{
    EXPECT_EQ(LockFileName(Name), "Quib_Dravix_APP_Exclusive_Mutex.lock");
    // Slashes become underscores, so the name stays a single file inside the folder; dots are
    // kept, so a/../b gives a_.._b.lock.
    EXPECT_EQ(LockFileName("a/../b"), "a_.._b.lock");
}

TEST(InstanceLock, SecondHolderInTheSameProcessFindsItTaken)
{
    TempFolder temp;
    {
        InstanceLock first(temp / "run", Name);
        InstanceLock second(temp / "run", Name);
        EXPECT_EQ(first.GetState(), State::Held);
        EXPECT_EQ(second.GetState(), State::HeldElsewhere);
        // A different lock name is a different file in the same folder, so it is Held even while
        // Name is taken twice.
        EXPECT_EQ(InstanceLock(temp / "run", "Another lock").GetState(), State::Held);
    }
    // Both holders have left scope by now, so the name is free again.
    EXPECT_EQ(InstanceLock(temp / "run", Name).GetState(), State::Held);
}

TEST(InstanceLock, AnotherProcessFindsItTakenUntilReleased)
{
    TempFolder temp;
    {
        InstanceLock held(temp.Path(), Name);
        ASSERT_EQ(held.GetState(), State::Held);
        EXPECT_EQ(StateInChild(temp.Path()), State::HeldElsewhere);
    }
    EXPECT_EQ(StateInChild(temp.Path()), State::Held);
}

TEST(InstanceLock, EndOfTheHoldingProcessReleasesIt)
{
    TempFolder temp;
    int ready[2];
    int finish[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(finish), 0);
    // Two pipes order the steps: a byte on ready says the child holds the lock, and closing finish
    // lets the child end.
    pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        close(finish[1]);
        InstanceLock held(temp.Path(), Name);
        char state = static_cast<char>(held.GetState());
        (void)!write(ready[1], &state, 1);
        char done;
        (void)!read(finish[0], &done, 1); // ends when the parent closes its end
        _exit(0);                         // no destructor runs: the process end must release it
    }
    close(ready[1]);
    close(finish[0]);
    char childState = -1;
    ASSERT_EQ(read(ready[0], &childState, 1), 1);
    EXPECT_EQ(static_cast<State>(childState), State::Held);
    // The parent asks while the child still waits on finish, so the lock is still taken.
    EXPECT_EQ(InstanceLock(temp.Path(), Name).GetState(), State::HeldElsewhere);
    close(finish[1]);
    waitpid(pid, nullptr, 0);
    // The child has ended without its destructor running, so only the end of the process can have
    // freed the lock.
    EXPECT_EQ(InstanceLock(temp.Path(), Name).GetState(), State::Held);
    close(ready[0]);
}

TEST(InstanceLock, NoPlaceForTheFile)
{
    TempFolder temp;
    std::ofstream(temp / "file") << "x";
    // A regular file sits where a folder is needed, so the path cannot be made; an empty folder
    // string is refused in the same way.
    EXPECT_EQ(InstanceLock(temp / "file/sub", Name).GetState(), State::Unavailable);
    EXPECT_EQ(InstanceLock("", Name).GetState(), State::Unavailable);
}
