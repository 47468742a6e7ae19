#pragma once
// The desktop hosts' match-making and message transport, over the match service's Redis
// Functions (hosts/common/MatchFunctions.lua). hiredis runs on a thread of its own; what it
// learns waits in a queue that the frame loop drains before each frame (drain()), so the game
// library is only ever called on the frame thread.
//
// Player ids as the game sees them: the local player is 0, the peers 1..3 in seat order
// skipping one's own seat (a two-player opponent is always 1).
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct redisContext;

namespace ZemHost {

// Where the match server listens: "redis://HOST:PORT" (HOST defaults to 127.0.0.1, PORT to
// 6379) or "unix:///path/to/socket".
struct MatchServerAddress {
    bool unixSocket = false;
    std::string path;
    std::string host = "127.0.0.1";
    int port = 6379;
};
bool parseMatchServerUrl(const std::string& url, MatchServerAddress& out, std::string& error);

// The Function library ready to load: the server's secret (hex), the fill window and the
// presence lifetime put in. `library` is MatchFunctions.lua as read.
std::string prepareMatchFunctions(const std::string& library, const std::string& secret, int fillMs, int aliveMs);

// The local seat's view of a seat: the game's player id of `seat` when the local seat is `mySeat`.
int matchPlayerId(int seat, int mySeat);

class MatchClient {
public:
    struct Event {
        enum class Kind { Started, Message, PeerLeft, Failed };
        Kind kind = Kind::Failed;
        int player = 0;                    // Message, PeerLeft
        int players = 0;                   // Started: players in the room
        std::vector<unsigned char> bytes;  // Message
        std::string text;                  // Failed: why
    };

    // `user` and `password` for the server's ACL user (empty password: no AUTH).
    MatchClient(MatchServerAddress address, std::string user, std::string password);
    // Leaves a room or the queue and ends the thread.
    ~MatchClient();
    MatchClient(const MatchClient&) = delete;
    MatchClient& operator=(const MatchClient&) = delete;

    // Frame thread. Join the quick-match queue (leaving a room or queue first).
    void requestMatch();
    // Leave the queue, or the room when seated.
    void cancel();
    void leave();
    // One encoded message for every peer of the room (dropped when not seated).
    void send(std::vector<unsigned char> bytes);
    // Everything that happened since the last call, in order.
    std::vector<Event> drain();

    // How often the thread asks while waiting for a seat, and while seated (milliseconds).
    static constexpr int WAIT_POLL_MS = 250;
    static constexpr int SYNC_POLL_MS = 50;

private:
    struct Command {
        enum class Kind { Join, Cancel, Leave, Send };
        Kind kind;
        std::vector<unsigned char> bytes;
    };
    enum class State { Idle, Waiting, Seated };

    void run();
    void handle(const Command& c);
    void poll();
    bool connect();
    void disconnectServer(const std::string& why);
    // FCALL name with one key and the arguments; null on a transport failure (the connection
    // is then closed). The caller frees the reply.
    struct Reply;
    Reply call(const char* function, const std::string& key, const std::vector<std::string>& args);
    void joinQueue();
    void leaveQueue();
    void leaveRoom();
    void seated(const std::string& token);
    void peerLeft(int seat);
    void push(Event e);

    MatchServerAddress m_address;
    std::string m_user, m_password;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Command> m_commands;
    std::vector<Event> m_events;
    bool m_stop = false;
    std::thread m_thread;

    // Owned by the thread.
    redisContext* m_redis = nullptr;
    State m_state = State::Idle;
    std::string m_ticket, m_token, m_stream, m_lastId;
    int m_seat = 0, m_count = 0;
    std::map<int, long long> m_lastSeq;  // seat -> last sequence number taken
    std::set<int> m_gone;                // seats reported as left
};

}  // namespace ZemHost
