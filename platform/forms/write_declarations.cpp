/*
 * Keeps a per-thread stack of running procedures: constructing a RunningProcedure pushes a frame
 * and destroying it pops the top one, so these objects must end in reverse order on the thread
 * that made them.
 */
#include "platform/forms/write_declarations.h"

#include <vector>

namespace platform::forms {

namespace {

struct Frame {
    std::string form;
    std::string procedure;
    SharedWrites declared;
    bool markedWriting = false;
};

thread_local std::vector<Frame> running;

}  // namespace

RunningProcedure::RunningProcedure(std::string_view form, std::string_view procedure, SharedWrites declared) {
    running.push_back({std::string(form), std::string(procedure), declared});
}

RunningProcedure::~RunningProcedure() { running.pop_back(); }

void markWritingAction() {
    if (!running.empty()) running.back().markedWriting = true;
}

std::string undeclaredWriter() {
    if (running.empty()) return {};
    const Frame& frame = running.back();
    // Only the innermost frame counts: a mark on an outer procedure does not cover one it calls.
    if (frame.declared == SharedWrites::Form || frame.markedWriting) return {};
    return frame.form + ", " + frame.procedure;
}

}  // namespace platform::forms
