/*
 * Carries quick-match requests and room messages between the frame thread and a Redis server that
 * one worker thread talks to. Public calls append commands under m_mutex; run() takes them in
 * batches, passes them to handle() and then calls poll(), and results come back as events through
 * push() and drain(). The state goes from Idle to Waiting with a ticket and to Seated with a
 * token; leaving or losing the server brings it back to Idle. Server calls run without the mutex,
 * so a slow server does not hold up the frame thread.
 */
#include "hosts/common/MatchClient.h"

#include <hiredis/hiredis.h>

#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/services/Services.h"

namespace ZemHost {

namespace {

const char* const TAG = "match";
const char* const QUEUE_KEY = "{mm}:q";

// `what` must not be empty. The search resumes after the inserted text, so a replacement that
// contains `what` is not expanded again.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A null reply or one of another type reads as an empty string. The length is passed on because
// the bytes may contain zeros.
std::string str(const redisReply* r) {
    return r && (r->type == REDIS_REPLY_STRING || r->type == REDIS_REPLY_STATUS) ? std::string(r->str, r->len)
                                                                                : std::string();
}

// Takes an integer reply or a decimal string, so "12" and 12 both give 12; null, other types and
// text without a number give 0.
long long num(const redisReply* r) {
    if (!r) return 0;
    if (r->type == REDIS_REPLY_INTEGER) return r->integer;
    if (r->type == REDIS_REPLY_STRING) return std::atoll(std::string(r->str, r->len).c_str());
    return 0;
}

}  // namespace

bool parseMatchServerUrl(const std::string& url, MatchServerAddress& out, std::string& error) {
    // Filled in here and copied to `out` on success, so a refused address leaves `out` as it was.
    MatchServerAddress a;
    const std::string unixScheme = "unix://", redisScheme = "redis://";
    if (url.compare(0, unixScheme.size(), unixScheme) == 0) {
        a.unixSocket = true;
        a.path = url.substr(unixScheme.size());
        if (a.path.empty() || a.path[0] != '/') {
            error = "a unix:// match server needs an absolute socket path";
            return false;
        }
        out = a;
        return true;
    }
    if (url.compare(0, redisScheme.size(), redisScheme) != 0) {
        error = "the match server is redis://HOST:PORT or unix:///PATH, not '" + url + "'";
        return false;
    }
    std::string rest = url.substr(redisScheme.size());
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    if (rest.find_first_of("@/") != std::string::npos) {
        error = "no user, password or path in the match server address (they come from the settings)";
        return false;
    }
    // Host and port are each optional: ":7000" keeps the default host, and a rest without a colon
    // keeps the default port.
    size_t colon = rest.rfind(':');
    std::string host = colon == std::string::npos ? rest : rest.substr(0, colon);
    if (!host.empty()) a.host = host;
    if (colon != std::string::npos) {
        const std::string port = rest.substr(colon + 1);
        char* end = nullptr;
        long p = std::strtol(port.c_str(), &end, 10);
        // *end catches trailing characters, as in "7000x". A number too large for long comes back
        // clamped, so the range test refuses it too.
        if (port.empty() || *end || p < 1 || p > 65535) {
            error = "bad match server port '" + port + "'";
            return false;
        }
        a.port = static_cast<int>(p);
    }
    out = a;
    return true;
}

std::string prepareMatchFunctions(const std::string& library, const std::string& secret, int fillMs, int aliveMs) {
    std::string text = library;
    replaceAll(text, "@SECRET@", secret);
    replaceAll(text, "@FILL_MS@", std::to_string(fillMs));
    replaceAll(text, "@ALIVE_MS@", std::to_string(aliveMs));
    return text;
}

// Seats above one's own move down by one to close the gap: with mySeat 2, seats 1, 3 and 4 become
// players 1, 2 and 3.
int matchPlayerId(int seat, int mySeat) { return seat < mySeat ? seat : seat - 1; }

// Sole owner of one hiredis reply. Moving empties the source or swaps with it, and the move
// constructor rules out copies, so each reply is freed once.
struct MatchClient::Reply {
    redisReply* r = nullptr;
    Reply() = default;
    explicit Reply(redisReply* reply) : r(reply) {}
    Reply(Reply&& o) noexcept : r(o.r) { o.r = nullptr; }
    Reply& operator=(Reply&& o) noexcept {
        std::swap(r, o.r);
        return *this;
    }
    ~Reply() {
        if (r) freeReplyObject(r);
    }
    // False for an error reply and for no reply at all; callers test r first where the two need
    // different handling.
    bool ok() const { return r && r->type != REDIS_REPLY_ERROR; }
    std::string error() const { return r && r->type == REDIS_REPLY_ERROR ? std::string(r->str, r->len) : "no reply"; }
};

MatchClient::MatchClient(MatchServerAddress address, std::string user, std::string password)
    : m_address(std::move(address)), m_user(std::move(user)), m_password(std::move(password)) {
    // Started in the body, not in the initialiser list: m_redis, m_state and others are declared
    // after m_thread, and run() must not read them before they are initialised.
    m_thread = std::thread([this] { run(); });
}

MatchClient::~MatchClient() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so that the thread cannot check its condition, miss the change and
        // then sleep through the notification.
        m_stop = true;
    }
    m_wake.notify_all();
    // Blocks until run() has handled the commands still queued and left the room or queue, which
    // can include waits on the server.
    m_thread.join();
}

void MatchClient::requestMatch() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.push_back({Command::Kind::Join, {}});
    }
    m_wake.notify_all();
}

void MatchClient::cancel() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.push_back({Command::Kind::Cancel, {}});
    }
    m_wake.notify_all();
}

void MatchClient::leave() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.push_back({Command::Kind::Leave, {}});
    }
    m_wake.notify_all();
}

void MatchClient::send(std::vector<unsigned char> bytes) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.push_back({Command::Kind::Send, std::move(bytes)});
    }
    m_wake.notify_all();
}

std::vector<MatchClient::Event> MatchClient::drain() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Event> out;
    // The swap empties m_events under the lock, so each event is handed out once.
    out.swap(m_events);
    return out;
}

// Takes m_mutex, which is not recursive, so it must not be called with the lock held.
void MatchClient::push(Event e) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(std::move(e));
}

void MatchClient::run() {
    for (;;) {
        std::deque<Command> commands;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            auto ready = [this] { return m_stop || !m_commands.empty(); };
            // Idle has nothing to poll and sleeps until a command or the stop. The other states
            // also wake on a timeout, so that poll() runs regularly.
            if (m_state == State::Idle)
                m_wake.wait(lock, ready);
            else
                m_wake.wait_for(lock, std::chrono::milliseconds(m_state == State::Seated ? SYNC_POLL_MS : WAIT_POLL_MS),
                                ready);
            commands.swap(m_commands);
            // Stops only once no commands are left, so a message sent just before destruction is
            // still handled.
            if (m_stop && commands.empty()) break;
        }
        for (const Command& c : commands) handle(c);
        poll();
    }
    // leaveRoom() sets Idle, so at most one of these two calls is made.
    if (m_state == State::Seated) leaveRoom();
    if (m_state == State::Waiting) leaveQueue();
    if (m_redis) redisFree(m_redis);
    m_redis = nullptr;
}

bool MatchClient::connect() {
    if (m_redis) return true;
    // Two seconds, used for connecting and again for each later command.
    timeval timeout{2, 0};
    m_redis = m_address.unixSocket ? redisConnectUnixWithTimeout(m_address.path.c_str(), timeout)
                                   : redisConnectWithTimeout(m_address.host.c_str(), m_address.port, timeout);
    // hiredis returns null when it cannot allocate the context; other failures give a context with
    // err set, which disconnectServer() frees.
    if (!m_redis || m_redis->err) {
        disconnectServer(std::string("cannot reach the match server: ") + (m_redis ? m_redis->errstr : "no memory"));
        return false;
    }
    redisSetTimeout(m_redis, timeout);
    if (!m_password.empty()) {
        // %b takes a pointer and a length, so spaces or zero bytes in the name or password do not
        // split the command.
        Reply r(static_cast<redisReply*>(
            redisCommand(m_redis, "AUTH %b %b", m_user.data(), m_user.size(), m_password.data(), m_password.size())));
        if (!r.ok()) {
            // The reply never names the password.
            disconnectServer("the match server refused the login (" + r.error() + ")");
            return false;
        }
    }
    return true;
}

// Ends the session from any state. Peers of a room are reported as left before Failed, while
// m_seat and m_count still describe that room. The next call() connects again.
void MatchClient::disconnectServer(const std::string& why) {
    if (m_redis) redisFree(m_redis);
    m_redis = nullptr;
    if (m_state == State::Seated)
        for (int seat = 1; seat <= m_count; ++seat)
            if (seat != m_seat) peerLeft(seat);
    m_state = State::Idle;
    push({Event::Kind::Failed, 0, 0, {}, why});
}

// When the Reply comes back null, the state is already Idle and Failed has been pushed, so callers
// simply return.
MatchClient::Reply MatchClient::call(const char* function, const std::string& key, const std::vector<std::string>& args) {
    if (!connect()) return Reply();
    // These pointers borrow from function, key and args, which must outlive the command. The
    // explicit lengths let message bytes contain zeros.
    std::vector<const char*> argv = {"FCALL", function, "1", key.c_str()};
    std::vector<size_t> lens = {5, std::string(function).size(), 1, key.size()};
    for (const std::string& a : args) {
        argv.push_back(a.data());
        lens.push_back(a.size());
    }
    Reply r(static_cast<redisReply*>(
        redisCommandArgv(m_redis, static_cast<int>(argv.size()), argv.data(), lens.data())));
    // The text is built from errstr before disconnectServer() frees the context it belongs to.
    if (!r.r) disconnectServer(std::string("lost the match server: ") + m_redis->errstr);
    return r;
}

void MatchClient::handle(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Join:
            // If leaving fails, disconnectServer() has set Idle, and joinQueue() then tries a new
            // connection.
            if (m_state == State::Seated) leaveRoom();
            if (m_state == State::Waiting) leaveQueue();
            joinQueue();
            break;
        case Command::Kind::Cancel:
        case Command::Kind::Leave:
            if (m_state == State::Seated) leaveRoom();
            if (m_state == State::Waiting) leaveQueue();
            break;
        case Command::Kind::Send:
            if (m_state != State::Seated) break;
            {
                Reply r = call("spyglade_post", m_stream,
                               {m_token, std::string(c.bytes.begin(), c.bytes.end())});
                // An error reply costs this one message but keeps the seat; a lost connection was
                // already reported by call().
                if (r.r && !r.ok())
                    Zem::platformLog(Zem::LogPriority::Warn, TAG, "message not posted: %s", r.error().c_str());
            }
            break;
    }
}

void MatchClient::joinQueue() {
    Reply r = call("spyglade_join", QUEUE_KEY, {});
    if (!r.r) return;
    if (!r.ok() || r.r->type != REDIS_REPLY_ARRAY || r.r->elements < 2) {
        push({Event::Kind::Failed, 0, 0, {}, "quick match refused: " + r.error()});
        return;
    }
    // The reply holds the ticket, a status and, when the status is "seated", the seat token. The
    // ticket names this place in later wait and cancel calls.
    m_ticket = str(r.r->element[0]);
    m_state = State::Waiting;
    if (str(r.r->element[1]) == "seated" && r.r->elements >= 3) seated(str(r.r->element[2]));
}

// The answer is not examined: the client is Idle afterwards whether or not the server accepted the
// cancellation.
void MatchClient::leaveQueue() {
    Reply r = call("spyglade_cancel", QUEUE_KEY, {m_ticket});
    m_ticket.clear();
    m_state = State::Idle;
}

void MatchClient::leaveRoom() {
    Reply r = call("spyglade_leave", m_stream, {m_token});
    m_token.clear();
    m_state = State::Idle;
}

void MatchClient::seated(const std::string& token) {
    // "<room>:<seat>:<count>:<mac>", checked by the server.
    size_t a = token.find(':'), b = token.find(':', a + 1), c = token.find(':', b + 1);
    if (a == std::string::npos || b == std::string::npos || c == std::string::npos) {
        push({Event::Kind::Failed, 0, 0, {}, "the match server sent a malformed seat"});
        m_state = State::Idle;
        return;
    }
    m_token = token;
    // "r7:2:3:ff" gives the stream key "{r7}:s", seat 2 and count 3. The whole token is kept,
    // since later calls send it back.
    m_stream = "{" + token.substr(0, a) + "}:s";
    m_seat = std::atoi(token.substr(a + 1, b - a - 1).c_str());
    m_count = std::atoi(token.substr(b + 1, c - b - 1).c_str());
    m_lastId = "0";
    // Seat numbers repeat from room to room. Old sequence numbers would make a new peer's messages
    // look repeated, and old m_gone entries would silence that peer.
    m_lastSeq.clear();
    m_gone.clear();
    m_ticket.clear();
    m_state = State::Seated;
    Zem::platformLog(Zem::LogPriority::Info, TAG, "seated %d of %d", m_seat, m_count);
    push({Event::Kind::Started, 0, m_count, {}, std::string()});
}

void MatchClient::peerLeft(int seat) {
    // A departure can show up as an empty message, in the server's list and on disconnection; the
    // insert lets just the first one through.
    if (!m_gone.insert(seat).second) return;
    push({Event::Kind::PeerLeft, matchPlayerId(seat, m_seat), 0, {}, std::string()});
}

void MatchClient::poll() {
    if (m_state == State::Waiting) {
        Reply r = call("spyglade_wait", QUEUE_KEY, {m_ticket});
        if (!r.r) return;
        if (!r.ok()) {
            // Expired (the thread was held up longer than the presence lasts): queue again.
            Zem::platformLog(Zem::LogPriority::Warn, TAG, "%s; joining again", r.error().c_str());
            joinQueue();
            return;
        }
        if (r.r->type == REDIS_REPLY_ARRAY && r.r->elements >= 2 && str(r.r->element[0]) == "seated")
            seated(str(r.r->element[1]));
        return;
    }
    if (m_state != State::Seated) return;
    Reply r = call("spyglade_sync", m_stream, {m_token, m_lastId});
    if (!r.r) return;
    if (!r.ok() || r.r->type != REDIS_REPLY_ARRAY || r.r->elements < 4) {
        // Closes the connection as well, so peers are reported as left and the next join starts
        // afresh.
        disconnectServer("the room is gone: " + r.error());
        return;
    }
    // Sent with the next sync to mark how far this client has read.
    m_lastId = str(r.r->element[0]);
    const redisReply* entries = r.r->element[1];
    // Entries are flat triples of seat, sequence number and bytes. The i + 2 test skips an
    // incomplete last triple: with 7 elements, i takes 0 and 3.
    for (size_t i = 0; entries->type == REDIS_REPLY_ARRAY && i + 2 < entries->elements; i += 3) {
        const int seat = static_cast<int>(num(entries->element[i]));
        const long long seq = num(entries->element[i + 1]);
        const redisReply* data = entries->element[i + 2];
        // The server checked the sender; an entry copied into the stream again is refused here.
        auto last = m_lastSeq.find(seat);
        // Numbers must rise per seat, but gaps are allowed: after 5, a 4 or 5 is refused and a 9
        // is taken.
        if (last != m_lastSeq.end() && seq <= last->second) {
            Zem::platformLog(Zem::LogPriority::Warn, TAG, "a repeated message of seat %d refused", seat);
            continue;
        }
        m_lastSeq[seat] = seq;
        if (m_gone.count(seat)) continue;
        // An empty message is how a peer announces that it leaves; later entries of that seat are
        // dropped by the m_gone test.
        if (data->len == 0) {
            peerLeft(seat);
        } else {
            Event e{Event::Kind::Message, matchPlayerId(seat, m_seat), 0, {}, std::string()};
            e.bytes.assign(data->str, data->str + data->len);
            push(std::move(e));
        }
    }
    // Read after the entries, so the last messages of a peer in this reply are delivered before
    // its PeerLeft.
    const redisReply* gone = r.r->element[2];
    for (size_t i = 0; gone->type == REDIS_REPLY_ARRAY && i < gone->elements; ++i)
        peerLeft(static_cast<int>(num(gone->element[i])));
    if (long long refused = num(r.r->element[3]))
        Zem::platformLog(Zem::LogPriority::Warn, TAG, "%lld forged messages in the room refused", refused);
}

}  // namespace ZemHost
