/* A full disk from the C library, for the full-disk sweep
 * (tests/e2e/full_disk_sweep.cmake): loaded into the station with
 * LD_PRELOAD, it counts the calls that put bytes into files of the station's
 * shared data folder and, from the Nth on, fails every one of them with
 * ENOSPC as a full disk does (a full disk stays full). The station's own
 * code is not touched: what reaches it is what the C library answers.
 *
 *   OSTREL_FULL_DISK_FOLDER=DIR   the data folder (default "DATA"; a relative
 *                                 name is taken from the folder the process
 *                                 starts in)
 *   OSTREL_FULL_DISK_AT=N         the Nth counted call and every later one
 *                                 fail (absent or 0: count only)
 *   OSTREL_FULL_DISK_REPORT=FILE  "started <count>" at the first counted
 *                                 write to a file other than a database's
 *                                 shared-memory index ("-shm"): opening the
 *                                 files at start-up writes that index only,
 *                                 so the writes before it are the start-up's;
 *                                 "refused <N> <call> <path under the data
 *                                 folder>" at the first refusal, and
 *                                 "writes <count>" at the process's exit
 *
 * Counted: write, pwrite, writev, pwritev (and their 64-bit and v2 forms),
 * fallocate and posix_fallocate, and an ftruncate that makes a file longer
 * (SQLite sets up its shared-memory index, the "-shm" file, with one; making a file
 * shorter frees space and goes through). A sync goes through: it asks for
 * no new space, and what the station does with what it could not write is
 * the point. Only files under the data folder are counted: the station's log,
 * its print output and its reports are written as on any disk. The process's
 * children (a print or fiscal helper) run without the shim. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static char folder[PATH_MAX];
static size_t folder_length;
static char report[PATH_MAX];
static unsigned long long full_at;
static atomic_ullong counted;
static atomic_int refused_once;
static atomic_int started_once;

/* The real call of the C library under the shim's name. */
static void* real(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        fprintf(stderr, "full_disk_shim: the C library has no %s\n", name);
        abort();
    }
    return found;
}

/* real_<name>: the C library's own <name>, of the same type as the shim's. */
#define REAL(name)                         \
    static __typeof__(name)* real_##name; \
    if (!real_##name) *(void**)&real_##name = real(#name)

static void absolute(const char* name, char* into) {
    if (name[0] == '/') {
        snprintf(into, PATH_MAX, "%s", name);
        return;
    }
    char here[PATH_MAX];
    if (!getcwd(here, sizeof here)) here[0] = '\0';
    snprintf(into, PATH_MAX, "%.2000s/%.2000s", here, name);
}

__attribute__((constructor)) static void arm(void) {
    const char* dir = getenv("OSTREL_FULL_DISK_FOLDER");
    char given[PATH_MAX];
    absolute(dir && *dir ? dir : "DATA", given);
    /* Compared with the paths the kernel gives for open files: resolved. */
    if (!realpath(given, folder)) snprintf(folder, sizeof folder, "%s", given);
    folder_length = strlen(folder);
    const char* at = getenv("OSTREL_FULL_DISK_AT");
    full_at = at ? strtoull(at, NULL, 10) : 0;
    const char* file = getenv("OSTREL_FULL_DISK_REPORT");
    if (file && *file) absolute(file, report);
    unsetenv("LD_PRELOAD");
}

static void note(const char* text) {
    if (!report[0]) return;
    int fd = open(report, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    REAL(write);
    (void)!real_write(fd, text, strlen(text));
    close(fd);
}

__attribute__((destructor)) static void tell_count(void) {
    char line[64];
    snprintf(line, sizeof line, "writes %llu\n", (unsigned long long)atomic_load(&counted));
    note(line);
}

/* The path of `fd` under the data folder (after its "/"), or NULL. */
static const char* in_folder(int fd, char* path) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t length = readlink(link, path, PATH_MAX - 1);
    if (length <= 0) return NULL;
    path[length] = '\0';
    if ((size_t)length <= folder_length || strncmp(path, folder, folder_length) != 0 || path[folder_length] != '/')
        return NULL;
    return path + folder_length + 1;
}

/* Counts a call that puts bytes into `fd`: nonzero when the disk is full for it. */
static int disk_full(int fd, const char* call) {
    char path[PATH_MAX];
    const char* name = in_folder(fd, path);
    if (!name) return 0;
    unsigned long long n = atomic_fetch_add(&counted, 1) + 1;
    const size_t length = strlen(name);
    if ((length < 4 || strcmp(name + length - 4, "-shm") != 0) && atomic_exchange(&started_once, 1) == 0) {
        char line[64];
        snprintf(line, sizeof line, "started %llu\n", n - 1);
        note(line);
    }
    if (full_at == 0 || n < full_at) return 0;
    if (atomic_exchange(&refused_once, 1) == 0) {
        char line[PATH_MAX + 96];
        snprintf(line, sizeof line, "refused %llu %s %s\n", n, call, name);
        note(line);
    }
    return 1;
}

ssize_t write(int fd, const void* buffer, size_t count) {
    REAL(write);
    if (disk_full(fd, "write")) return errno = ENOSPC, -1;
    return real_write(fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    REAL(pwrite);
    if (disk_full(fd, "pwrite")) return errno = ENOSPC, -1;
    return real_pwrite(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
    REAL(pwrite64);
    if (disk_full(fd, "pwrite64")) return errno = ENOSPC, -1;
    return real_pwrite64(fd, buffer, count, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    REAL(writev);
    if (disk_full(fd, "writev")) return errno = ENOSPC, -1;
    return real_writev(fd, parts, count);
}

ssize_t pwritev(int fd, const struct iovec* parts, int count, off_t offset) {
    REAL(pwritev);
    if (disk_full(fd, "pwritev")) return errno = ENOSPC, -1;
    return real_pwritev(fd, parts, count, offset);
}

ssize_t pwritev64(int fd, const struct iovec* parts, int count, off64_t offset) {
    REAL(pwritev64);
    if (disk_full(fd, "pwritev64")) return errno = ENOSPC, -1;
    return real_pwritev64(fd, parts, count, offset);
}

ssize_t pwritev2(int fd, const struct iovec* parts, int count, off_t offset, int flags) {
    REAL(pwritev2);
    if (disk_full(fd, "pwritev2")) return errno = ENOSPC, -1;
    return real_pwritev2(fd, parts, count, offset, flags);
}

ssize_t pwritev64v2(int fd, const struct iovec* parts, int count, off64_t offset, int flags) {
    REAL(pwritev64v2);
    if (disk_full(fd, "pwritev64v2")) return errno = ENOSPC, -1;
    return real_pwritev64v2(fd, parts, count, offset, flags);
}

int fallocate(int fd, int mode, off_t offset, off_t length) {
    REAL(fallocate);
    if (disk_full(fd, "fallocate")) return errno = ENOSPC, -1;
    return real_fallocate(fd, mode, offset, length);
}

int fallocate64(int fd, int mode, off64_t offset, off64_t length) {
    REAL(fallocate64);
    if (disk_full(fd, "fallocate64")) return errno = ENOSPC, -1;
    return real_fallocate64(fd, mode, offset, length);
}

/* posix_fallocate answers the error instead of setting errno. */
int posix_fallocate(int fd, off_t offset, off_t length) {
    REAL(posix_fallocate);
    if (disk_full(fd, "posix_fallocate")) return ENOSPC;
    return real_posix_fallocate(fd, offset, length);
}

int posix_fallocate64(int fd, off64_t offset, off64_t length) {
    REAL(posix_fallocate64);
    if (disk_full(fd, "posix_fallocate64")) return ENOSPC;
    return real_posix_fallocate64(fd, offset, length);
}

/* Longer than it is: the file asks for space. */
static int grows(int fd, off64_t length) {
    struct stat64 now;
    return fstat64(fd, &now) == 0 && length > now.st_size;
}

int ftruncate(int fd, off_t length) {
    REAL(ftruncate);
    if (grows(fd, length) && disk_full(fd, "ftruncate")) return errno = ENOSPC, -1;
    return real_ftruncate(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    REAL(ftruncate64);
    if (grows(fd, length) && disk_full(fd, "ftruncate64")) return errno = ENOSPC, -1;
    return real_ftruncate64(fd, length);
}
