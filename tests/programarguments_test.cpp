/*
 * Checks how the command line is answered before anything else starts. EarlyRequest gives Version
 * or Usage only when the single argument is --version, --help or -h, and Start otherwise. The
 * second test runs the built program with every display variable removed, so these answers must
 * come before any display is opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/ProgramVersion.h"
#include "core/ProgramArguments.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

namespace {

// Takes an environment variable away for the scope, giving it back afterwards.
class WithoutVariable {
public:
    explicit WithoutVariable(const char* name) : name_(name)
    {
        // The value is copied before unsetenv, which may invalidate the pointer getenv returned.
        if (const char* value = std::getenv(name))
            saved_ = value;
        unsetenv(name);
    }
    ~WithoutVariable()
    {
        // A variable that was not set stays unset.
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
    }

private:
    // Keeps the caller's pointer, so the name must outlive the object.
    const char* name_;
    std::optional<std::string> saved_;
};

} // namespace

TEST(ProgramArguments, VersionAndHelpAloneAreAnsweredEverythingElseStarts)
{
    struct Case {
        const char* name;
        std::vector<const char*> args; // after the program name
        ProgramRequest expected;
    } cases[] = {
        {"nothing", {}, ProgramRequest::Start},
        {"a clone file", {"radio.icf"}, ProgramRequest::Start},
        {"version", {"--version"}, ProgramRequest::Version},
        {"help", {"--help"}, ProgramRequest::Usage},
        {"short help", {"-h"}, ProgramRequest::Usage},
        {"the version with more after it starts", {"--version", "x"}, ProgramRequest::Start},
        {"a toolkit option", {"-style"}, ProgramRequest::Start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> argv{"rt5064n"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // argv ends in a null pointer like a real one, and argc leaves it out.
        argv.push_back(nullptr);
        EXPECT_EQ(EarlyRequest(static_cast<int>(argv.size() - 1), argv.data()), c.expected);
    }
}

TEST(ProgramArguments, TheProgramAnswersVersionAndHelpWithoutADisplay)
{
    // With no display to open, the program could only answer before its toolkit starts.
    const WithoutVariable display("DISPLAY");
    const WithoutVariable wayland("WAYLAND_DISPLAY");
    const WithoutVariable platform("QT_QPA_PLATFORM");
    TempFolder home;
    const ToolResult version = RunTool("rt5064n", {"--version"}, home.Path());
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, std::string("rt5064n ") + ProgramVersion() + "\n");
    for (const char* option : {"--help", "-h"}) {
        const ToolResult help = RunTool("rt5064n", {option}, home.Path());
        EXPECT_EQ(help.status, 0) << help.err;
        EXPECT_EQ(help.out, ProgramUsage());
        // rfind from position 0 tests only whether the text starts with the usage line.
        EXPECT_EQ(help.out.rfind("usage: rt5064n [FILE]\n", 0), 0u) << help.out;
    }
}
