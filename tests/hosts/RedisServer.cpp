/*
 * Runs a private redis-server as a child process and talks to it through hiredis. start() writes
 * the configuration, forks, polls the socket until a connection works, logs in as the admin and
 * loads the match library. After that admin() and player() send their commands through command(),
 * which opens a connection the first time one is needed, and mac() is built on admin(). stop()
 * releases the connections, the process and the folder, and the destructor calls it. Commands
 * depend on a successful start(), which sets the socket path and the passwords.
 */
#include "tests/hosts/RedisServer.h"

#include <hiredis/hiredis.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "hosts/common/MatchClient.h"
#include "tests/support/TestSupport.h"

namespace ZemTest {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string randomHex(int bytes) {
    std::random_device rd;
    std::string out;
    char buf[3];
    for (int i = 0; i < bytes; ++i) {
        // Two digits and the terminator fill buf exactly; the mask keeps the value to one byte,
        // and the padding turns 10 into "0a", so the result has 2 * bytes characters.
        std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned>(rd() & 0xff));
        out += buf;
    }
    return out;
}

// The rule line of hosts/common/MatchUser.acl (comments dropped).
std::string playerRules() {
    std::istringstream in(readFile(sourceDir() + "/hosts/common/MatchUser.acl"));
    std::string rules;
    // The rules join into one line because a "user" directive in redis.conf ends at the line
    // break.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') rules += line + " ";
    return rules;
}

}  // namespace

void RedisServer::ReplyDeleter::operator()(redisReply* r) const {
    if (r) freeReplyObject(r);
}

RedisServer::RedisServer() = default;

RedisServer::~RedisServer() { stop(); }

bool RedisServer::start(std::string& error, int fillMs, int aliveMs) {
    // Under /tmp: a socket path must stay within about 100 bytes.
    std::string templ = std::filesystem::temp_directory_path().string() + "/zem-redis-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so it needs a writable,
    // null-terminated copy.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        error = "no temporary folder";
        return false;
    }
    m_folder = buf.data();
    m_socket = m_folder + "/redis.sock";
    m_secret = randomHex(32);
    m_password = randomHex(16);
    m_adminPassword = randomHex(16);

    // The players' password as its hash, as the match server script writes it.
    std::string conf = "port 0\nunixsocket " + m_socket + "\nunixsocketperm 700\ndir " + m_folder +
                       "\nsave \"\"\nappendonly no\nuser default on >" + m_adminPassword +
                       " ~* &* +@all\nuser " + m_user + " on >" + m_password + " " + playerRules() +
                       "\n";
    const std::string confPath = m_folder + "/redis.conf";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // child reads it.
    std::ofstream(confPath) << conf;

    const std::string logPath = m_folder + "/redis.log";
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // The server goes with the test process, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would come; a changed
        // parent pid reveals that case.
        if (getppid() != parent) _exit(1);
        int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        execlp("redis-server", "redis-server", confPath.c_str(), static_cast<char*>(nullptr));
        // Reached only when execlp fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process, and the polling loop below then finds the child ended.
        _exit(127);
    }
    if (m_pid < 0) {
        error = "cannot start redis-server";
        return false;
    }
    // The socket appears some time after the fork: up to 200 tries with 20 ms between them, about
    // 4 seconds.
    for (int i = 0; i < 200 && !m_admin; ++i) {
        redisContext* c = redisConnectUnix(m_socket.c_str());
        if (c && !c->err) {
            // Stored before the login, so that stop() frees the connection even when AUTH fails.
            m_admin = c;
            Reply auth(static_cast<redisReply*>(redisCommand(c, "AUTH %s", m_adminPassword.c_str())));
            if (!auth || auth->type == REDIS_REPLY_ERROR) {
                error = "admin login: " + describeReply(auth.get());
                return false;
            }
            break;
        }
        if (c) redisFree(c);
        int status;
        // WNOHANG gives 0 while the child runs. Its pid means that it has ended and been reaped,
        // so m_pid is reset to keep stop() from signalling a pid the system may have reused.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            error = "redis-server ended (bash scripts/install-deps.sh installs it): " + readFile(logPath);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!m_admin) {
        error = "redis-server did not listen on " + m_socket;
        return false;
    }
    const std::string library = ZemHost::prepareMatchFunctions(
        readFile(sourceDir() + "/hosts/common/MatchFunctions.lua"), m_secret, fillMs, aliveMs);
    Reply r = admin({"FUNCTION", "LOAD", "REPLACE", library});
    if (!r || r->type == REDIS_REPLY_ERROR) {
        error = "FUNCTION LOAD: " + describeReply(r.get());
        return false;
    }
    return true;
}

// Can follow a failed start() or an earlier stop(): each part is tested before its release and
// reset after it.
void RedisServer::stop() {
    if (m_admin) redisFree(m_admin);
    if (m_player) redisFree(m_player);
    m_admin = m_player = nullptr;
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status;
        // Waits for the server to be gone, so that it no longer writes into the folder removed
        // below.
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    if (!m_folder.empty()) {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters because the
        // destructor runs this.
        std::filesystem::remove_all(m_folder, ec);
        m_folder.clear();
    }
}

// c is a reference to m_admin or m_player, so a connection opened here stays for later calls. A
// failed connection gives an empty Reply, and a refused login gives the AUTH error in place of the
// command's answer.
RedisServer::Reply RedisServer::command(redisContext*& c, bool authenticate, const std::vector<std::string>& argv) {
    if (!c) {
        c = redisConnectUnix(m_socket.c_str());
        if (!c || c->err) return Reply();
        if (authenticate) {
            Reply auth(static_cast<redisReply*>(redisCommand(c, "AUTH %s %s", m_user.c_str(), m_password.c_str())));
            if (!auth || auth->type == REDIS_REPLY_ERROR) return auth;
        }
    }
    // The pointers refer to argv's own strings, and the lengths let an argument hold spaces or
    // zero bytes.
    std::vector<const char*> args;
    std::vector<size_t> lens;
    for (const std::string& a : argv) {
        args.push_back(a.data());
        lens.push_back(a.size());
    }
    return Reply(static_cast<redisReply*>(redisCommandArgv(c, static_cast<int>(args.size()), args.data(), lens.data())));
}

RedisServer::Reply RedisServer::admin(const std::vector<std::string>& argv) { return command(m_admin, false, argv); }

RedisServer::Reply RedisServer::player(const std::vector<std::string>& argv) { return command(m_player, true, argv); }

// The "0" says that no keys follow, so the secret is ARGV[1] and the parts start at ARGV[2]: "a"
// and "b" are hashed as "a|b". Any reply other than a string gives an empty result.
std::string RedisServer::mac(const std::vector<std::string>& parts) {
    // mac(...) of the Functions, evaluated by the server itself.
    std::vector<std::string> argv = {"EVAL",
                                     "local t = table.concat(ARGV, '|', 2) "
                                     "return redis.sha1hex(ARGV[1] .. 'o' .. redis.sha1hex(ARGV[1] .. 'i' .. t))",
                                     "0", m_secret};
    argv.insert(argv.end(), parts.begin(), parts.end());
    Reply r = admin(argv);
    return r && r->type == REDIS_REPLY_STRING ? std::string(r->str, r->len) : std::string();
}

// Arrays recurse: a status OK, the integer 3 and a nil give "[OK 3 (nil)]". A type without a case
// gives "?".
std::string describeReply(const redisReply* r) {
    if (!r) return "(no reply)";
    switch (r->type) {
        case REDIS_REPLY_STRING:
        case REDIS_REPLY_STATUS:
        case REDIS_REPLY_ERROR: return std::string(r->str, r->len);
        case REDIS_REPLY_INTEGER: return std::to_string(r->integer);
        case REDIS_REPLY_NIL: return "(nil)";
        case REDIS_REPLY_ARRAY: {
            std::string s = "[";
            for (size_t i = 0; i < r->elements; ++i) s += (i ? " " : "") + describeReply(r->element[i]);
            return s + "]";
        }
    }
    return "?";
}

}  // namespace ZemTest
