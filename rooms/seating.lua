-- Every change to the rooms that several processes share. Redis runs a script atomically, so nothing here can race.
--
--   rooms:leases              sorted set: process -> when its lease ends
--   rooms:guests:PROCESS      hash: ticket -> room key
--   rooms:room:LOBBY:NAME     the room, as JSON
--   rooms:listed:LOBBY        sorted set: room key -> when it was created, while its one player awaits a first opponent
--   rooms:inbox:PROCESS       channel: what the process's guests must hear, as lines "ticket, kind, fields..."
--
-- LOBBY and NAME are hexadecimal. All else that a client wrote is only ever stored or passed on.

local operation, process, ticket = ARGV[1], ARGV[2], ARGV[3]

local LEASES = 'rooms:leases'
local LEASE_SECONDS = 5
local SEATS = 2
-- Clearing up after a dead process must not hold up the living.
local EVICTIONS_PER_RUN = 100

local time = redis.call('TIME')
local now = time[1] + time[2] / 1e6

local function guestsOf(owner) return 'rooms:guests:' .. owner end
local function inboxOf(owner) return 'rooms:inbox:' .. owner end

local caller = {process = process, ticket = ticket}

local function tell(guest, ...)
    redis.call('PUBLISH', inboxOf(guest.process), table.concat({guest.ticket, ...}, '\n'))
end

local function holdsLease(owner)
    return (tonumber(redis.call('ZSCORE', LEASES, owner)) or 0) > now
end

-- A process that was killed stops listening at once; one that hangs or is cut off lets its lease run out.
local function isAlive(owner)
    return holdsLease(owner) and redis.call('PUBSUB', 'NUMSUB', inboxOf(owner))[2] > 0
end

local function read(key)
    local stored = key and redis.call('GET', key)
    return stored and cjson.decode(stored)
end

local function write(room)
    if #room.seats == 0 then
        redis.call('DEL', room.key)
    else
        redis.call('SET', room.key, cjson.encode(room))
    end
    -- A room is listed only while its first player waits for a first opponent: once a duel has begun in it, a
    -- searcher would meet a player who is just leaving.
    if room.listed and not room.closed and not room.filled and #room.seats == 1 then
        redis.call('ZADD', room.listing, room.created, room.key)
    else
        redis.call('ZREM', room.listing, room.key)
    end
end

-- The guest's room and the number of the seat in it.
local function find(guest)
    local room = read(redis.call('HGET', guestsOf(guest.process), guest.ticket))
    for index, seat in ipairs(room and room.seats or {}) do
        if seat.process == guest.process and seat.ticket == guest.ticket then return room, index end
    end
end

local function unseat(guest)
    local room, index = find(guest)
    redis.call('HDEL', guestsOf(guest.process), guest.ticket)
    if not room then return end
    local seat = table.remove(room.seats, index)
    write(room)
    if room.seats[1] then tell(room.seats[1], 'left', seat.actor) end
end

-- The room as it is without the guests of dead processes, whom no sweep may have reached yet.
local function readLiving(key)
    local room = read(key)
    for _, seat in ipairs(room and room.seats or {}) do
        if not isAlive(seat.process) then unseat(seat) end
    end
    return read(key)
end

local function admit(room, profile)
    local host = room.seats[1]
    room.actors = room.actors + 1
    table.insert(room.seats, {process = process, ticket = ticket, actor = room.actors, profile = profile})
    room.filled = room.filled or #room.seats == SEATS
    write(room)
    redis.call('HSET', guestsOf(process), ticket, room.key)
    if host then
        tell(caller, 'seated', room.name, room.actors, host.actor, host.profile)
        tell(host, 'entered', room.actors, profile)
    else
        tell(caller, 'seated', room.name, room.actors)
    end
end

local operations = {}

function operations.join_random(lobby, profile)
    local listing = 'rooms:listed:' .. lobby
    for _ = 1, EVICTIONS_PER_RUN do
        local key = redis.call('ZRANGE', listing, 0, 0)[1]
        if not key then break end
        local room = readLiving(key)
        if room then return admit(room, profile) end
        redis.call('ZREM', listing, key)
    end
    tell(caller, 'refused', 'no_room')
end

function operations.join_or_create(lobby, profile, hexName, name, listed)
    local key = 'rooms:room:' .. lobby .. ':' .. hexName
    local room = readLiving(key)
    if not room then
        admit({key = key, listing = 'rooms:listed:' .. lobby, name = name, listed = listed == 'listed',
               created = string.format('%.6f', now), actors = 0, filled = false, seats = {}}, profile)
    elseif operation == 'create' then
        tell(caller, 'refused', 'exists')
    elseif room.closed then
        tell(caller, 'refused', 'closed')
    elseif #room.seats == SEATS then
        tell(caller, 'refused', 'full')
    else
        admit(room, profile)
    end
end

operations.create = operations.join_or_create

function operations.close()
    local room = find(caller)
    if not room then return end
    room.closed = true
    write(room)
end

function operations.relay(message)
    local room, index = find(caller)
    local other = room and room.seats[SEATS + 1 - index]
    if other then tell(other, 'relayed', message) end
end

function operations.leave()
    unseat(caller)
end

-- The echo proves to the process that both of its connections work.
function operations.renew()
    redis.call('ZADD', LEASES, now + LEASE_SECONDS, process)
    tell(caller, 'renewed')
end

operations.begin = operations.renew

-- Returns 1 when there may be more to do.
function operations.sweep()
    for _, owner in ipairs(redis.call('ZRANGE', LEASES, 0, -1)) do
        if not isAlive(owner) then
            redis.call('ZADD', LEASES, 0, owner)
            local tickets = redis.call('HRANDFIELD', guestsOf(owner), EVICTIONS_PER_RUN)
            for _, orphan in ipairs(tickets) do unseat({process = owner, ticket = orphan}) end
            if #tickets > 0 then return 1 end
            redis.call('ZREM', LEASES, owner)
        end
    end
end

-- Once its lease has run out, a process's seats may have been given away: it has to begin again under a new name.
if operation ~= 'begin' and not holdsLease(process) then
    return redis.error_reply('ERR the lease of this process ran out')
end
return operations[operation](unpack(ARGV, 4)) or 0
