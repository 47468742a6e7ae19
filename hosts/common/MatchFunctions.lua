#!lua name=spyglade
-- The desktop match service: quick match and room traffic as Redis Functions (Redis 7).
--
-- The loader replaces the three @...@ values before FUNCTION LOAD: SECRET (hex, made fresh for
-- every server; it exists only in this library, which players cannot read), FILL_MS (how long
-- the first waiting player waits before a room of 2 or 3 is seated) and ALIVE_MS (how long a
-- presence key outlives its last refresh).
--
-- Redis checks every command a function runs against the caller's ACL, so a player's ACL user
-- may run these commands itself. What it cannot do is make anything the functions accept:
-- tickets, tokens, presence key names and stream entries carry or are named by a MAC over the
-- secret, and an entry without a valid MAC is refused when read.
--
-- Keys. The queue and its counter share the hash tag {mm}; a room's keys share {r<id>}, so a
-- room lives on one shard of a cluster.
--   {mm}:q                 sorted set: waiting ticket ids by join time (ms)
--   {mm}:c                 counter for ticket and room ids
--   {mm}:a:<mac>           presence of a waiting ticket
--   {mm}:s:<mac>           the seat found for a ticket: its token
--   {r<id>}:s              the room's stream: f=<seat> n=<seq> d=<bytes> m=<mac> (or l=1: left)
--   {r<id>}:t              when the room was first synced (ms)
--   {r<id>}:a:<mac>        presence of a seat
--   {r<id>}:n:<mac>        a seat's sequence number
-- Tickets are "<qid>:<mac>", tokens "<room>:<seat>:<count>:<mac>"; both are secrets of their
-- holder.

local SECRET = '@SECRET@'
local FILL_MS = @FILL_MS@
local ALIVE_MS = @ALIVE_MS@
local SEATED_MS = 60000      -- a seat found waits this long for its ticket's holder
local ROOM_SECONDS = 900     -- a room's keys outlive its last traffic by this much
local STREAM_MAX = 256       -- entries kept per room (approximately)
local MAX_DATA = 1024        -- bytes of one message
local READ_MAX = 64          -- entries returned by one sync
local QUEUE_SCAN = 64        -- waiting tickets looked at per seating

-- A nested hash, so that a known MAC cannot be extended to a longer message.
local function mac(...)
    local text = table.concat({...}, '|')
    return redis.sha1hex(SECRET .. 'o' .. redis.sha1hex(SECRET .. 'i' .. text))
end

local function now_ms()
    local t = redis.call('TIME')
    return tonumber(t[1]) * 1000 + math.floor(tonumber(t[2]) / 1000)
end

local QUEUE, COUNTER = '{mm}:q', '{mm}:c'
local function ticket_alive(qid) return '{mm}:a:' .. mac('qa', qid) end
local function ticket_seat(qid) return '{mm}:s:' .. mac('qs', qid) end
local function room_stream(room) return '{' .. room .. '}:s' end
local function room_start(room) return '{' .. room .. '}:t' end
local function seat_alive(room, seat) return '{' .. room .. '}:a:' .. mac('sa', room, seat) end
local function seat_seq(room, seat) return '{' .. room .. '}:n:' .. mac('sn', room, seat) end

-- Unguessable, and in the order made: players who join within one millisecond keep their order
-- in the queue, which sorts equal join times by id.
local function fresh_id(kind, now)
    local n = redis.call('INCR', COUNTER)
    return string.format('%012x', n) .. string.sub(redis.sha1hex(SECRET .. kind .. n .. ':' .. now .. ':' .. math.random()), 1, 20)
end

local function ticket_of(qid) return qid .. ':' .. mac('t', qid) end
local function parse_ticket(ticket)
    local qid, m = string.match(ticket or '', '^(%x+):(%x+)$')
    if qid and m == mac('t', qid) then return qid end
    return nil
end

local function token_of(room, seat, count) return room .. ':' .. seat .. ':' .. count .. ':' .. mac('k', room, seat, count) end
local function parse_token(token)
    local room, seat, count, m = string.match(token or '', '^(r%x+):(%d):(%d):(%x+)$')
    if room and m == mac('k', room, seat, count) then return room, tonumber(seat), tonumber(count) end
    return nil
end

local function refuse(what) return redis.error_reply('ERR ' .. what) end

-- Seats the waiting players when a room can be made: 4 at once, or the 2-3 there are once the
-- first of them has waited FILL_MS. Tickets whose presence has expired are dropped on the way.
local function try_seat(now)
    local waiting = redis.call('ZRANGE', QUEUE, 0, QUEUE_SCAN - 1, 'WITHSCORES')
    local live = {}
    for i = 1, #waiting, 2 do
        local qid = waiting[i]
        if redis.call('EXISTS', ticket_alive(qid)) == 1 then
            live[#live + 1] = {qid = qid, joined = tonumber(waiting[i + 1])}
            if #live == 4 then break end
        else
            redis.call('ZREM', QUEUE, qid)
        end
    end
    if #live < 2 or (#live < 4 and now - live[1].joined < FILL_MS) then return end
    local room = 'r' .. fresh_id('room', now)
    for seat, entry in ipairs(live) do
        redis.call('ZREM', QUEUE, entry.qid)
        redis.call('SET', ticket_seat(entry.qid), token_of(room, seat, #live), 'PX', SEATED_MS)
    end
end

-- The answer to a waiting ticket: {'seated', token} or {'waiting'}.
local function seat_answer(qid)
    local token = redis.call('GET', ticket_seat(qid))
    if token then return {'seated', token} end
    return {'waiting'}
end

-- join(KEYS[1] the queue): a new ticket in the queue. Answers {ticket, 'seated', token} or
-- {ticket, 'waiting'}.
local function join(keys, args)
    if keys[1] ~= QUEUE then return refuse('bad queue') end
    local now = now_ms()
    local qid = fresh_id('ticket', now)
    redis.call('ZADD', QUEUE, now, qid)
    redis.call('SET', ticket_alive(qid), '1', 'PX', ALIVE_MS)
    try_seat(now)
    local answer = seat_answer(qid)
    table.insert(answer, 1, ticket_of(qid))
    return answer
end

-- wait(KEYS[1] the queue; ticket): keeps a ticket present and seats when it can. {'seated', token}, {'waiting'},
-- or an error for a ticket that is forged, cancelled or expired.
local function wait(keys, args)
    if keys[1] ~= QUEUE then return refuse('bad queue') end
    local qid = parse_ticket(args[1])
    if not qid then return refuse('bad ticket') end
    local answer = seat_answer(qid)
    if answer[1] == 'seated' then return answer end
    if not redis.call('ZSCORE', QUEUE, qid) or redis.call('EXISTS', ticket_alive(qid)) == 0 then
        redis.call('ZREM', QUEUE, qid)
        return refuse('ticket expired')
    end
    redis.call('SET', ticket_alive(qid), '1', 'PX', ALIVE_MS)
    try_seat(now_ms())
    return seat_answer(qid)
end

-- cancel(KEYS[1] the queue; ticket): leaves the queue.
local function cancel(keys, args)
    if keys[1] ~= QUEUE then return refuse('bad queue') end
    local qid = parse_ticket(args[1])
    if not qid then return refuse('bad ticket') end
    redis.call('ZREM', QUEUE, qid)
    redis.call('DEL', ticket_alive(qid), ticket_seat(qid))
    return 'OK'
end

local function room_of(keys, args)
    local room, seat, count = parse_token(args[1])
    if not room or keys[1] ~= room_stream(room) then return nil end
    return room, seat, count
end

local function keep_room(room, seat)
    redis.call('SET', seat_alive(room, seat), '1', 'PX', ALIVE_MS)
    redis.call('EXPIRE', room_stream(room), ROOM_SECONDS)
    redis.call('EXPIRE', seat_seq(room, seat), ROOM_SECONDS)
end

-- post(KEYS[1] the room's stream; token, bytes): appends the bytes as sent by the token's seat.
local function post(keys, args)
    local room, seat = room_of(keys, args)
    if not room then return refuse('bad token') end
    local data = args[2] or ''
    if #data == 0 or #data > MAX_DATA then return refuse('bad message size') end
    local n = redis.call('INCR', seat_seq(room, seat))
    local id = redis.call('XADD', keys[1], 'MAXLEN', '~', STREAM_MAX, '*', 'f', seat, 'n', n, 'd', data,
                          'm', mac('e', room, seat, n, data))
    keep_room(room, seat)
    return id
end

-- leave(KEYS[1]; token): a "left" entry for the seat; its presence ends.
local function leave(keys, args)
    local room, seat = room_of(keys, args)
    if not room then return refuse('bad token') end
    local n = redis.call('INCR', seat_seq(room, seat))
    redis.call('XADD', keys[1], 'MAXLEN', '~', STREAM_MAX, '*', 'f', seat, 'n', n, 'l', '1',
               'm', mac('l', room, seat, n))
    redis.call('DEL', seat_alive(room, seat))
    redis.call('EXPIRE', keys[1], ROOM_SECONDS)
    return 'OK'
end

-- sync(KEYS[1]; token, last id): keeps the seat present; answers {last id read, entries, gone,
-- refused}: entries a flat list of (seat, seq, bytes) from the other seats with a valid MAC,
-- in stream order ("left" entries give bytes ''), gone the other seats whose presence has
-- ended (a seat that never synced counts from the room's first sync), refused the number of
-- entries dropped for a bad MAC.
local function sync(keys, args)
    local room, seat, count = room_of(keys, args)
    if not room then return refuse('bad token') end
    local now = now_ms()
    keep_room(room, seat)
    redis.call('SET', room_start(room), now, 'NX', 'EX', ROOM_SECONDS)
    local started = tonumber(redis.call('GET', room_start(room)))
    local last = args[2] or '0'
    local rows = redis.call('XRANGE', keys[1], '(' .. last, '+', 'COUNT', READ_MAX)
    local entries, refused = {}, 0
    for _, row in ipairs(rows) do
        last = row[1]
        local f = {}
        for i = 1, #row[2], 2 do f[row[2][i]] = row[2][i + 1] end
        local from, n = tonumber(f.f), f.n
        local valid
        if f.l == '1' then
            valid = from and n and f.m == mac('l', room, from, n)
        else
            valid = from and n and f.d and f.m == mac('e', room, from, n, f.d)
        end
        if not valid or from < 1 or from > count then
            refused = refused + 1
        elseif from ~= seat then
            entries[#entries + 1] = from
            entries[#entries + 1] = tonumber(n)
            entries[#entries + 1] = f.l == '1' and '' or f.d
        end
    end
    local gone = {}
    for other = 1, count do
        if other ~= seat and redis.call('EXISTS', seat_alive(room, other)) == 0 and now - started >= ALIVE_MS then
            gone[#gone + 1] = other
        end
    end
    return {last, entries, gone, refused}
end

redis.register_function('spyglade_join', join)
redis.register_function('spyglade_wait', wait)
redis.register_function('spyglade_cancel', cancel)
redis.register_function('spyglade_post', post)
redis.register_function('spyglade_leave', leave)
redis.register_function('spyglade_sync', sync)
