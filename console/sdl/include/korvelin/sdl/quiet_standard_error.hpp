// While SDL tries the sound and video systems, the libraries under it print
// their own complaints (ALSA's configuration, Wayland's missing runtime
// folder) on standard error; the program says in one line of its own why it
// can't start, and in a terminal that standard error is the user's screen, so
// theirs are dropped meanwhile.
#pragma once

namespace korvelin {

// Standard error goes to /dev/null for the object's lifetime.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

}  // namespace korvelin
