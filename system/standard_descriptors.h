#pragma once
// Descriptors 0, 1 and 2 as the program found them. One that was closed
// (a shell's 2>&-) is opened on /dev/null before the program opens anything
// else, so that no file it writes takes the number and gets the messages or
// the table meant for the terminal.

namespace tunex {

// Opens /dev/null on each of the three that is closed; call first thing.
void openClosedStandardDescriptors() noexcept;
// True when descriptor 1 was closed at the start: an output meant for the
// standard output has nowhere to go.
bool standardOutputWasClosed() noexcept;

}  // namespace tunex
