# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
"""Cold starts: the bare floor, the window floor (the main window's face built plainly in Qt's
widgets), the program and, where installed, gperiodic, each started with its files out of the
page cache, on this machine's own disk and under a read-bandwidth limit
that models a school computer's disk (20 MB/s), alternated run by run.

    bench/run --cold [--runs N]      (N at least 5, default 11)

The three run in a private copy of every file they open (chroot into a folder under /var/tmp,
on the same disk): no other process maps those copies, so evicting them (posix_fadvise
DONTNEED) makes each start cold whatever else runs on the machine, and nobody else's cache is
dropped. The files the X server maps are read back after each eviction, as a running desktop
keeps them. For each start: the time from exec to the first top-level window mapped on a
private Xvfb (seen from outside by bench_window_map, so that a program of another toolkit is
measured the same way), the bytes read from the disk up to then (the block cgroup's count),
the files mapped, the peak resident size, the time its threads ran on a processor and waited
for one (schedstat) and its page faults that read the disk, up to then; the median and the
quartiles. Then, for one more cold start of each, what
it brought into the page cache by kind of file (fincore). Needs root (chroot, the cgroup); where
neither cgroup v2's io controller nor v1's blkio can be used, the limit and the byte count are
left out.
"""
import collections
import os
import re
import select
import shutil
import signal
import statistics
import struct
import subprocess
import tempfile
import time

RATE = 20 * 1000 * 1000
GPERIODIC = "/usr/bin/gperiodic"
# bench_window_map, which tells when a window appears.
WATCHER = None
# How long a start may take before the run is given up, even on the limited disk.
START_TIMEOUT_S = 60


def whole_disk(path):
    """major:minor of the disk the file lives on; a throttle takes whole disks, not partitions."""
    device = os.stat(path).st_dev
    number = f"{os.major(device)}:{os.minor(device)}"
    sys_path = f"/sys/dev/block/{number}"
    if os.path.exists(os.path.join(sys_path, "partition")):
        with open(os.path.join(os.path.realpath(sys_path), "..", "dev")) as parent:
            number = parent.read().strip()
    return number


def read_ahead_kb(disk):
    try:
        with open(f"/sys/class/bdi/{disk}/read_ahead_kb") as setting:
            return int(setting.read())
    except OSError:
        return "unknown"


def mounts(kind):
    with open("/proc/mounts") as table:
        return [fields[1] for fields in map(str.split, table) if fields[2] == kind]


class BlockGroup:
    """A block cgroup of this run's own: v2's io.max where the io controller is on, otherwise v1's
    blkio.throttle; None when neither can be made."""

    def __init__(self, path, version, disk):
        self.path, self.version, self.disk = path, version, disk

    @staticmethod
    def make(disk):
        for root in mounts("cgroup2"):
            try:
                with open(os.path.join(root, "cgroup.subtree_control")) as control:
                    if "io" not in control.read().split():
                        continue
                path = tempfile.mkdtemp(prefix="hakaridon-cold-", dir=root)
                return BlockGroup(path, 2, disk)
            except OSError:
                continue
        for root in mounts("cgroup"):
            if os.path.exists(os.path.join(root, "blkio.throttle.read_bps_device")):
                try:
                    return BlockGroup(tempfile.mkdtemp(prefix="hakaridon-cold-", dir=root), 1, disk)
                except OSError:
                    continue
        return None

    def limit(self, rate):
        """rate bytes a second, or None for no limit."""
        if self.version == 2:
            self._write("io.max", f"{self.disk} rbps={rate or 'max'}")
        else:
            self._write("blkio.throttle.read_bps_device", f"{self.disk} {rate or 0}")

    def read_bytes(self):
        if self.version == 2:
            with open(os.path.join(self.path, "io.stat")) as stat:
                return sum(int(value) for value in re.findall(r"rbytes=(\d+)", stat.read()))
        with open(os.path.join(self.path, "blkio.throttle.io_service_bytes")) as stat:
            return sum(int(value) for value in re.findall(r"^\S+ Read (\d+)$", stat.read(), re.M))

    def join(self):
        """Moves the calling process in; for a child between fork and exec."""
        self._write("cgroup.procs", str(os.getpid()))

    def remove(self):
        os.rmdir(self.path)

    def _write(self, name, text):
        with open(os.path.join(self.path, name), "w") as control:
            control.write(text)


def with_links(paths):
    """The paths with every folder above them, each symbolic link among those kept as a link and
    what it leads to added, so that a copy resolves them as the system does."""
    names, pending = set(), list(paths)
    while pending:
        path = pending.pop()
        parts = path.strip("/").split("/")
        for end in range(1, len(parts) + 1):
            name = "/" + "/".join(parts[:end])
            names.add(name)
            if os.path.islink(name):
                # What lies below a link is copied where the link leads.
                pending.append(os.path.join(os.path.realpath(name), *parts[end:]))
                break
    return names


def interpreter(executable):
    """The dynamic loader an ELF executable names, which the kernel maps without any open call."""
    with open(executable, "rb") as elf:
        header = elf.read(64)
        if header[:4] != b"\x7fELF" or header[4] != 2:
            return None
        offset, = struct.unpack_from("<Q", header, 0x20)
        size, count = struct.unpack_from("<HH", header, 0x36)
        for index in range(count):
            elf.seek(offset + index * size)
            kind, _, at, _, _, length = struct.unpack("<IIQQQQ", elf.read(40))
            if kind == 3:
                elf.seek(at)
                return elf.read(length).rstrip(b"\0").decode()
    return None


class PrivateRoot:
    """A copy of every file the programs open, in a folder of its own on the same disk, that they
    are run in (chroot): no other process maps these copies, so evicting them makes each start
    truly cold, whatever else runs on the machine, and leaves everyone else's page cache alone."""

    DEVICES = {"null": (1, 3), "zero": (1, 5), "urandom": (1, 9)}

    def __init__(self, paths, runtime_dir, desktop_files):
        self.path = tempfile.mkdtemp(prefix="hakaridon-cold-root-", dir="/var/tmp")
        listing = "\n".join(sorted(path.lstrip("/") for path in with_links(paths))) + "\n"
        # pax keeps the folders' times to the nanosecond, as fontconfig compares them with its caches.
        archive = subprocess.run(["tar", "-C", "/", "--no-recursion", "--format=posix", "-cf", "-", "-T", "-"],
                                 input=listing.encode(), capture_output=True, check=True).stdout
        subprocess.run(["tar", "-C", self.path, "-xpf", "-"], input=archive, check=True)
        # Pages still to be written cannot be evicted: the first start would find them cached.
        os.sync()
        os.makedirs(os.path.join(self.path, "dev"), exist_ok=True)
        for name, (major, minor) in self.DEVICES.items():
            node = os.path.join(self.path, "dev", name)
            if not os.path.exists(node):
                os.mknod(node, 0o666 | 0o020000, os.makedev(major, minor))
                os.chmod(node, 0o666)
        os.makedirs(self.path + runtime_dir, mode=0o700, exist_ok=True)
        self.files = [os.path.join(folder, name) for folder, _, files in os.walk(self.path) for name in files
                      if os.path.isfile(os.path.join(folder, name))]
        # The running desktop's own files stay in the cache on a real computer too.
        self.desktop = [self.path + path for path in desktop_files if os.path.isfile(self.path + path)]

    def command(self, command):
        return ["chroot", self.path, *command]

    def outside(self, path):
        """The path of a file of the root as the programs inside see it."""
        return path[len(self.path):] if path.startswith(self.path + "/") else path

    def make_cold(self):
        for path in self.files:
            descriptor = os.open(path, os.O_RDONLY)
            try:
                os.posix_fadvise(descriptor, 0, 0, os.POSIX_FADV_DONTNEED)
            finally:
                os.close(descriptor)
        for path in self.desktop:
            with open(path, "rb") as desktop_file:
                while desktop_file.read(1 << 20):
                    pass

    def remove(self):
        shutil.rmtree(self.path)


class Start:
    """One start: milliseconds to the window mapped, bytes read, files mapped, the peak resident
    size, the milliseconds run and waited for a processor and the major faults then. prepare() runs once the watcher is ready, just before the program starts."""

    def __init__(self, command, env, group=None, prepare=None):
        watcher = subprocess.Popen([WATCHER], env=env, stdout=subprocess.PIPE,
                                   text=True)
        if watcher.stdout.readline().strip() != "ready":
            raise SystemExit("bench_window_map could not watch the display")
        if prepare:
            prepare()
        before = group.read_bytes() if group else 0
        start = time.monotonic_ns()
        child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 preexec_fn=group.join if group else None, start_new_session=True)
        try:
            mapped_ns = int(next_line(watcher, START_TIMEOUT_S))
            self.ms = (mapped_ns - start) / 1e6
            self.files = mapped_files(child.pid)
            self.peak_kib = peak_kib(child.pid)
            self.run_ms, self.wait_ms, self.major_faults = processor_use(child.pid)
        finally:
            os.killpg(child.pid, signal.SIGKILL)
            child.wait()
            watcher.wait()
        self.bytes = group.read_bytes() - before if group else None


def mapped_files(pid):
    """The files a process (and, chroot being exec'd in place, the program) has mapped."""
    try:
        with open(f"/proc/{pid}/maps") as maps:
            return {fields[5].rstrip("\n") for fields in (line.split(None, 5) for line in maps)
                    if len(fields) == 6 and fields[5].startswith("/")}
    except OSError:
        # A Qt floor ends at its first frame, which may already be past.
        return set()


def peak_kib(pid):
    """The process's peak resident size so far (VmHWM), or 0 once it has ended."""
    try:
        with open(f"/proc/{pid}/status") as status:
            found = re.search(r"^VmHWM:\s+(\d+)", status.read(), re.M)
    except OSError:
        return 0
    return int(found.group(1)) if found else 0


def processor_use(pid):
    """Milliseconds the process's threads have run on a processor and waited for one, and its
    major faults (each one a read from the disk), so far; Nones once it has ended."""
    try:
        run = wait = 0
        for thread in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{thread}/schedstat") as schedstat:
                ran, waited, _ = schedstat.read().split()
            run, wait = run + int(ran), wait + int(waited)
        with open(f"/proc/{pid}/stat") as stat:
            major_faults = int(stat.read().rsplit(")", 1)[1].split()[9])
    except (OSError, ValueError):
        return None, None, None
    return run / 1e6, wait / 1e6, major_faults


def next_line(process, timeout):
    """The next line of the process, or a SystemExit once timeout seconds have passed."""
    ready, _, _ = select.select([process.stdout], [], [], timeout)
    if not ready:
        process.kill()
        raise SystemExit(f"no window appeared within {timeout} s")
    return process.stdout.readline()


KINDS = ("its own binary", "Qt libraries", "Qt plugins", "ICU data", "other libraries", "fonts",
         "fontconfig's caches", "the rest")


def kind_of(path, own):
    name = os.path.basename(path)
    if path == own:
        return "its own binary"
    if "/qt6/plugins/" in path:
        return "Qt plugins"
    if name.startswith("libicudata"):
        return "ICU data"
    if name.startswith("libQt6"):
        return "Qt libraries"
    if ".so" in name:
        return "other libraries"
    if path.startswith("/usr/share/fonts/"):
        return "fonts"
    if "fontconfig" in path and ".cache-" in name:
        return "fontconfig's caches"
    return "the rest"


def touched_paths(command, env):
    """Every file and folder the command opens, runs, maps or looks at up to its first window
    mapped (strace, warm)."""
    with tempfile.NamedTemporaryFile(suffix=".strace") as trace:
        Start(["strace", "-f", "-qq", "-e", "trace=openat,open,execve,stat,lstat,newfstatat,statx,access",
                       "-o", trace.name, *command], env)
        text = open(trace.name).read()
    paths = set(re.findall(r'"(/[^"]+)"', text)) | {command[0], interpreter(command[0])}
    return {path for path in paths if os.path.exists(path) and not path.startswith(("/proc", "/sys", "/dev"))}


def resident_bytes(paths):
    out = subprocess.run(["fincore", "--bytes", "--raw", "--noheadings", "--output", "RES,FILE", *paths],
                         capture_output=True, text=True).stdout
    return collections.Counter({fields[1]: int(fields[0]) for fields in
                                (line.split(" ", 1) for line in out.splitlines())})


def read_by_kind(root, command, env):
    """What one cold start brought into the page cache, by kind of file: the residency of each
    file of the root after the start, less what was resident just before it."""
    before = collections.Counter()

    def prepare():
        root.make_cold()
        before.update(resident_bytes(root.files))

    Start(root.command(command), env, prepare=prepare)
    read = resident_bytes(root.files)
    read.subtract(before)
    kinds = collections.Counter()
    for path, size in read.items():
        kinds[kind_of(root.outside(path), command[0])] += max(0, size)
    return kinds


def main(runs, program, environment, start_xvfb, runtime_dir):
    """program(name) is a benchmark's path, environment(platform, display) and start_xvfb() as
    bench/measure.py has them."""
    global WATCHER
    WATCHER = program("bench_window_map")
    if os.geteuid() != 0:
        raise SystemExit("cold starts need root: to run the programs in a private copy of their files"
                         " (chroot) and to limit the disk (a block cgroup)")
    programs = {"floor": [program("bench_floor")], "window floor": [program("bench_window_floor")],
                "program": [program("bench_startup")]}
    if os.path.exists(GPERIODIC):
        programs["gperiodic"] = [GPERIODIC]
    disk = whole_disk("/var/tmp")
    group = BlockGroup.make(disk)
    limits = {"this machine's disk": None}
    if group:
        limits[f"limited to {RATE / 1e6:.0f} MB/s"] = RATE
        print(f"the limit: cgroup v{group.version} on disk {disk}")
    else:
        print("no block cgroup can be made here (neither cgroup v2's io controller nor v1's blkio):"
              " the starts are cold, on this machine's disk only, and the bytes read are not counted")
    print(f"the disk's read-ahead: {read_ahead_kb(disk)} KiB (a fault in a mapped file reads up to that much"
          " around it; Debian's default is 128)")
    server, display = start_xvfb()
    env = environment("xcb", display)
    root = None
    try:
        paths = set()
        for command in programs.values():
            paths |= touched_paths(command, env)
        root = PrivateRoot(paths, runtime_dir, mapped_files(server.pid))
        print(f"{len(root.files)} files copied into {root.path}; {len(root.desktop)} of them the X server's,"
              " kept in the cache")
        figures = {(limit, name): [] for limit in limits for name in programs}
        for _ in range(runs):
            for limit, rate in limits.items():
                if group:
                    group.limit(rate)
                for name, command in programs.items():
                    figures[limit, name].append(Start(root.command(command), env, group, root.make_cold))
        report(figures, limits, programs, runs)
        if group:
            group.limit(None)
        print("\nbytes brought into the page cache by one more cold start of each, by kind of file")
        kinds = {name: read_by_kind(root, command, env) for name, command in programs.items()}
        print(f"{'':<22}" + "".join(f"{name:>14}" for name in programs))
        for kind in KINDS:
            print(f"{kind:<22}" + "".join(f"{kinds[name][kind] / 1e6:>11.2f} MB" for name in programs))
    finally:
        server.terminate()
        server.wait()
        if group:
            group.remove()
        if root:
            root.remove()


def spread(values):
    """The median and the quartiles."""
    values = sorted(values)
    if len(values) < 2:
        return values[0], values[0], values[0]
    first, _, third = statistics.quantiles(values, n=4)
    return statistics.median(values), first, third


def report(figures, limits, programs, runs):
    print(f"\ncold starts to the window mapped, median of {runs} (quartiles), alternated; ratios to the floor;"
          " up to the map: processor time run and waited for, and faults that read the disk")
    for limit in limits:
        floor_ms = statistics.median(start.ms for start in figures[limit, "floor"])
        print(f"\n{limit}")
        for name in programs:
            starts = figures[limit, name]
            ms, first, third = spread(start.ms for start in starts)
            line = f"  {name:<12} {ms:>7.1f} ms ({first:.1f}-{third:.1f}) {ms / floor_ms:>5.2f} x"
            if starts[0].bytes is not None:
                line += f"   read {statistics.median(start.bytes for start in starts) / 1e6:>6.2f} MB"
            # A Qt floor may have reached its first frame and ended before it was looked at.
            seen = [start for start in starts if start.peak_kib] or starts
            line += f"   {statistics.median(len(start.files) for start in seen):>4.0f} files mapped"
            line += f"   peak {statistics.median(start.peak_kib for start in seen) / 1024:>5.1f} MiB"
            used = [start for start in starts if start.run_ms is not None]
            if used:
                line += (f"   ran {statistics.median(start.run_ms for start in used):>5.1f} ms"
                         f", waited {statistics.median(start.wait_ms for start in used):>5.1f} ms"
                         f", {statistics.median(start.major_faults for start in used):>4.0f} disk faults")
            if name == "program":
                line += f"   goal <= 1.1 x: {'met' if ms / floor_ms <= 1.1 else 'NOT met'}"
                if "gperiodic" in programs:
                    other = statistics.median(start.ms for start in figures[limit, "gperiodic"])
                    line += f"; {ms / other:.2f} x gperiodic"
            print(line)
