#pragma once
// How a document or clone flow ended. A clone link code and a clone file code are both small
// integers with overlapping values; typed by their outcome they cannot be taken for each other,
// and every host decides on the same few outcomes. The flows have shown the user what went
// wrong (through ShowResult or the reader's and the clone manager's own messages) when they
// return one.
#include "clone/CloneResultCodes.h"
#include "clonefile/IcfResult.h"

enum class FlowOutcome {
    Done,           // what was asked was done
    Cancelled,      // a question or the password entry was cancelled
    Refused,        // refused before anything was sent or written
    LinkFailed,     // the clone link failed: `code` is a clone result code
    FileFailed,     // a clone file could not be read or written: `code` is a clone file result code
    VerifyMismatch, // the read-back found other bytes than were written
    Unverified,     // the read-back ended before the last written address
};

struct FlowResult {
    FlowOutcome outcome = FlowOutcome::Done;
    int code = 0;

    static FlowResult Done() { return {}; }
    static FlowResult Cancelled() { return {FlowOutcome::Cancelled}; }
    static FlowResult Refused() { return {FlowOutcome::Refused}; }
    static FlowResult VerifyMismatch() { return {FlowOutcome::VerifyMismatch}; }
    static FlowResult Unverified() { return {FlowOutcome::Unverified}; }
    // The clone manager's final code: success is Done, an operation the user stopped Cancelled.
    static FlowResult FromLink(int code)
    {
        if (code == clonecode::Cancelled)
            return Cancelled();
        return code == clonecode::Success ? Done() : FlowResult{FlowOutcome::LinkFailed, code};
    }
    // The clone file reader's or writer's code: icf::Ok is Done.
    static FlowResult FromFile(int code) { return code == icf::Ok ? Done() : FlowResult{FlowOutcome::FileFailed, code}; }

    bool Ok() const { return outcome == FlowOutcome::Done; }
    friend bool operator==(const FlowResult&, const FlowResult&) = default;
};
