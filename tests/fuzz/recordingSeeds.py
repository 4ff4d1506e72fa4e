#!/usr/bin/python3
"""Makes the recording reader's seeds in tests/fuzz/corpus/recording/ from
the kept recordings, each a fault the reader or the replay once had:

    tests/fuzz/recordingSeeds.py

Run from anywhere, after the kept recordings are made anew; it also copies
in the start of each, as kept-*.korvnrec: whole, they take the fuzzers'
sanitized replay longer than their time limit on a busy machine."""
import os, struct, zlib
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
KEPT = ROOT + '/tests/recordings/'
os.chdir(ROOT + '/tests/fuzz/corpus/recording')
def crc(b): return struct.pack('<I', zlib.crc32(b) & 0xffffffff)
def header(version=b'1.0.0', scale=1, full=0, rules=1):
    h = b'KORVNREC' + struct.pack('<HH', 4, rules) + bytes([len(version)]) + version + bytes([scale, full, 100])
    return h + crc(h)
def record(tag, body):
    r = tag + struct.pack('<H', len(body)) + body
    return r + crc(r)
def end(count, digest=0):
    return record(b'E', struct.pack('<IQ', count, digest))
def parse(b):
    at = 8 + 4; n = b[at]; at += 1 + n + 3 + 4
    frames = []
    while at < len(b):
        tag = b[at:at+1]; length = struct.unpack_from('<H', b, at+1)[0]
        body = b[at+3:at+3+length]; at += 3 + length + 4
        frames.append((tag, body))
    return frames
def split(body):
    at = 0
    ticks = struct.unpack_from('<i', body, at)[0]; at += 4
    kind = body[at]; at += 1
    extra = b''
    if kind in (2, 3): extra = body[at:at+4]; at += 4
    elif kind in (4, 5): extra = body[at:at+1]; at += 1
    n = struct.unpack_from('<H', body, at)[0]; at += 2
    pointer = body[at:at+5*n]; pn = n; at += 5*n
    n = struct.unpack_from('<H', body, at)[0]; at += 2
    draws = list(struct.unpack_from('<%di' % n, body, at)); at += 4*n
    digest = body[at:]
    return ticks, kind, extra, pn, pointer, draws, digest
def join(ticks, kind, extra, pn, pointer, draws, digest):
    return (struct.pack('<i', ticks) + bytes([kind]) + extra +
            struct.pack('<H', pn) + pointer + struct.pack('<H', len(draws)) + struct.pack('<%di' % len(draws), *draws) + digest)
def write(name, frames, ended=None, version=b'1.0.0'):
    out = header(version)
    for tag, body in frames: out += record(tag, body)
    if ended is not None: out += end(len(frames), ended)
    open(name, 'wb').write(out)

# The first frames of each kept play, through its first level's turns,
# editing and coins, without the end record.
for name in ('level-won', 'random-play'):
    kept = open(KEPT + name + '.korvnrec', 'rb').read()
    start = [f for f in parse(kept) if f[0] == b'F'][:600]
    open('kept-' + name + '.korvnrec', 'wb').write(kept[:8 + 4 + 1 + kept[12] + 3 + 4] +
                                                  b''.join(record(tg, bd) for tg, bd in start))

kept = open(KEPT + 'random-play.korvnrec', 'rb').read()
frames = [f for f in parse(kept) if f[0] == b'F']
# An end record and no frame.
open('end-and-no-frame.korvnrec','wb').write(header() + end(0))
# A game version longer than 8 bytes.
write('longer-version.korvnrec', frames[:3], version=b'1.0.0-rc1')
# The start-up's draws all fall on even columns of the 15-column level.
t = list(split(frames[0][1]))
t[5] = [1] * len(t[5])
write('draws-never-odd.korvnrec', [(b'F', join(*t))] + frames[1:20])
# Frame times that jump by most of the 32-bit range between frames.
jumped = []
for i, (tag, body) in enumerate(frames[:40]):
    t = list(split(body)); x = (t[0] + i * 0x7ffffff0) & 0xffffffff
    t[0] = x - (1 << 32) if x >= 1 << 31 else x
    jumped.append((tag, join(*t)))
write('ticks-far-apart.korvnrec', jumped)
# A frame whose count of pointer reads is far more than it holds.
t = list(split(frames[1][1]))
body = join(*t); at = 4 + 1 + len(t[2]); body = body[:at] + struct.pack('<H', 65535) + body[at+2:]
write('count-beyond-the-frame.korvnrec', [frames[0], (b'F', body)])
# Played by other rules.
open('other-rules.korvnrec','wb').write(header(rules=2) + b''.join(record(tg, bd) for tg, bd in frames[:3]))
