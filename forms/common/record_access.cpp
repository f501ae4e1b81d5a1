#include "forms/common/record_access.h"


namespace forms::common {

void stopWith(const platform::data::Failure& failure) {
    // In an operation the data layer dooms and ends it, with the failure
    // that doomed it first; outside one the stop carries this one.
    platform::data::failOperation(failure);
    throw ReadFailed(failure);
}

void stopIfFailed(const platform::data::IndexedFile& file) { stopIfFailed(file, file.last()); }

void stopIfFailed(const platform::data::IndexedFile& file, const platform::data::FileOutcome& outcome) {
    if (!platform::data::isFailure(outcome.status)) return;
    // The file names its last operation: the one that failed.
    stopWith(file.failure(platform::data::FailureKind::Read));
}

void stopIfFailed(std::string_view fileName, const platform::data::FileOutcome& outcome) {
    if (!platform::data::isFailure(outcome.status)) return;
    stopWith(platform::data::failureOf(platform::data::FailureKind::Read, fileName, outcome.status));
}

void stopIfMissing(std::string_view fileName, const platform::data::FileOutcome& outcome) {
    if (outcome.status != platform::data::Status::NotPresent) return;
    stopWith(platform::data::failureOf(platform::data::FailureKind::Read, fileName, outcome.status));
}

OpenFile::OpenFile(const platform::data::DataContext& data, std::string_view name, platform::data::OpenMode mode)
    : file_(data, name), opened_(file_.open(mode)) {
    // A failed open is a failed read: only a missing file is the caller's.
    stopIfFailed(file_, opened_);
}

OpenFile::~OpenFile() { close(); }

void OpenFile::close() {
    // A close answers nothing a caller could act on: it is logged when it fails.
    if (file_.isOpen()) (void)file_.close();
}

}  // namespace forms::common
