#pragma once

namespace testkit {

// For its lifetime the process meets file permissions as an ordinary user
// does, also when the suite runs as root: a read-only directory refuses new
// files and a mode-0 file cannot be opened.
class OrdinaryPermissions {
public:
    OrdinaryPermissions();
    ~OrdinaryPermissions();
    OrdinaryPermissions(const OrdinaryPermissions&) = delete;
    OrdinaryPermissions& operator=(const OrdinaryPermissions&) = delete;

private:
    bool dropped = false;
};

// For its lifetime no file of the process grows beyond limit bytes, the way
// a full file system stops a writer.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long previousCurrent = 0;
    unsigned long previousMaximum = 0;
    bool limited = false;
    void (*previousHandler)(int) = nullptr;
};

}  // namespace testkit
