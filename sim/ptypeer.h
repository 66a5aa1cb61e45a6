#pragma once
#include "sim/serveloop.h"
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>

// A simulated device on the far end of a serial line: the master side of a
// pseudo-terminal whose slave is linked at a node of the instrument root
// ("/dev/ttyS1"), so that the driver under test opens, configures and reads
// a real terminal. The peer serves on a thread of its own (in-process, for
// tests) or in the foreground (merido-sim serve).
//
// The serving thread calls the virtual functions below: a class that
// overrides them calls stop() in its own destructor, so that the thread has
// ended before that class's part is gone.
class PtyPeer {
public:
    PtyPeer();
    virtual ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    // Makes the terminal and links its slave at node (a system path, placed
    // under the instrument root). False on failure.
    bool open(const std::string& node);
    // Removes the link and closes the terminal.
    void close();

    void start();  // serve on a thread
    void stop();
    void serveForever();  // serve on the calling thread

    // The bytes the driver wrote so far (all of them, since open).
    std::string received() const;
    void clearReceived();
    // The bytes written to the driver so far by send().
    size_t sentBytes() const;

    // Babble: a byte every gap from now on, without end, whatever the
    // driver writes; zero falls silent again, with no byte after the call.
    // A byte the line has no room for is lost.
    void setBabble(std::chrono::microseconds gap);
    // Makes the line quiet: waits until the answer being sent is out whole,
    // dropping meanwhile what the driver has not read, so that nothing of an
    // answer the driver gave up on, or of a babble that has ended, falls
    // into the next reply.
    void drain();

    // The line hook of in-process peers (platform::setLineHook): after the
    // program wrote written bytes on its line fd, waits until the peer
    // serving that line has taken them in and has answered (or decided to
    // stay silent), and until the answer's first bytes are readable on fd.
    // Lines of no serving peer pass at once.
    static void handOff(int fd, size_t written);
    // A paced answer (send with a gap) is on the line whole before the
    // program goes on; with trickle, only its first piece is, so that the
    // program sees the rest come in (for tests of the pacing itself).
    void setTrickle(bool on);

protected:
    // Called on the serving thread with the bytes as they come; by default
    // cut into commands at each CR for onCommand.
    virtual void onBytes(const std::string& bytes);
    // Called on the serving thread with each command the driver wrote, its
    // closing CR included.
    virtual void onCommand(const std::string& command) = 0;
    // Writes to the driver, in pieces of chunk bytes (0: at once) with gapMs
    // between them.
    void send(const std::string& bytes, size_t chunk = 0, int gapMs = 0);
    // Called from onBytes or onCommand when the answer is to come late: the
    // program's wait begins now, not at the answer.
    void answerLater();

private:
    void serve();
    bool servesLine(int fd) const;
    void setLineFull(bool full);
    void sendBytes(const std::string& bytes, size_t chunk, int gapMs);
    // The answer to the bytes written so far is out; returns its size.
    size_t awaitAnswer(size_t written);
    // Until the next babble byte is due, at most pollLimit.
    std::chrono::nanoseconds babbleWait(std::chrono::nanoseconds pollLimit) const;
    void babbleDueBytes();

    int master = -1;
    int slave = -1;  // kept open so the line survives the driver's close
    std::string link;
    sim::ServeLoop loop;
    mutable std::mutex lock;
    std::string log;
    std::string pending;  // bytes after the last CR, on the serving thread
    std::chrono::microseconds babbleGap{0};
    std::chrono::steady_clock::time_point babbleNext;
    // Hand-off counts, in bytes since open.
    std::condition_variable answeredCondition;
    size_t handedOver = 0;   // written by the program through the hook
    size_t takenIn = 0;      // read by the serving thread
    size_t reactedTo = 0;    // taken in and past onBytes
    size_t sentTotal = 0;    // written by send()
    size_t answerStart = 0;  // sentTotal when the last bytes were taken in
    bool trickle = false;
    bool lineFull = false;   // send() waits for the driver to read
    bool sending = false;    // within send()
};
