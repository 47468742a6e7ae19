#pragma once
// A match server for one test: redis-server on a Unix socket in a fresh temporary folder (no
// TCP port), set up as scripts/match-server.sh sets it up (the match Functions under a fresh
// secret, the players' ACL user from hosts/common/MatchUser.acl with a fresh password), stopped
// by its pid and removed when the object goes (and killed by the kernel should the test
// process die first).
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

struct redisContext;
struct redisReply;

namespace ZemTest {

class RedisServer {
public:
    struct ReplyDeleter {
        void operator()(redisReply* r) const;
    };
    using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

    RedisServer();
    ~RedisServer();
    RedisServer(const RedisServer&) = delete;
    RedisServer& operator=(const RedisServer&) = delete;

    // False (and why) when the server cannot be started.
    bool start(std::string& error, int fillMs = 10000, int aliveMs = 3000);
    void stop();

    const std::string& socketPath() const { return m_socket; }
    std::string url() const { return "unix://" + m_socket; }
    const std::string& user() const { return m_user; }
    const std::string& password() const { return m_password; }

    // A command as the admin (the default user, with a password of its own as on a real match
    // server), one argument per string.
    Reply admin(const std::vector<std::string>& argv);
    // A command as the players' ACL user, on a connection of its own.
    Reply player(const std::vector<std::string>& argv);
    // The MAC the Functions use, over the same parts.
    std::string mac(const std::vector<std::string>& parts);

private:
    Reply command(redisContext*& c, bool authenticate, const std::vector<std::string>& argv);

    std::string m_folder, m_socket, m_secret, m_user = "spyglade", m_password, m_adminPassword;
    pid_t m_pid = -1;
    redisContext* m_admin = nullptr;
    redisContext* m_player = nullptr;
};

// Text of a reply for test messages: strings as they are, integers in decimal, arrays in [].
std::string describeReply(const redisReply* r);

}  // namespace ZemTest
