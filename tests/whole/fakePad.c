/* Preloaded into the game by the tests to make a regular file a gamepad:
 * SDL 1.2 reads the Linux joystick interface from the file that
 * SDL_JOYSTICK_DEVICE names, and the test appends struct js_event records
 * to it. Only the joystick's ioctls need answers, which a file has none
 * of: this library gives them for that file, as a pad of the usual layout
 * would: eight axes, and fifteen buttons, the cross's four last (where
 * Linux's pad driver gives it as buttons). SDL_LINUX_JOYSTICK can have SDL
 * read the last two axes, the cross's, as a hat. Once a file of the pad's name with
 * ".broken" after it is there, the pad is one whose device went away while
 * its file stays open: as Linux's joystick driver then does, its reads fail
 * and poll says it hung up. */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <dlfcn.h>
#include <errno.h>
#include <linux/input.h>
#include <linux/joystick.h>
#include <poll.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

static int isThePad(int descriptor) {
    const char* path = getenv("SDL_JOYSTICK_DEVICE");
    struct stat opened;
    struct stat named;
    return path != NULL && fstat(descriptor, &opened) == 0 && stat(path, &named) == 0 &&
           opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

/* The request without its size, which JSIOCGNAME carries. */
static unsigned long withoutSize(unsigned long request) {
    return request & ~((unsigned long)_IOC_SIZEMASK << _IOC_SIZESHIFT);
}

int ioctl(int descriptor, unsigned long request, ...) {
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (isThePad(descriptor)) {
        if (request == JSIOCGAXES) {
            *(unsigned char*)argument = 8;
            return 0;
        }
        if (request == JSIOCGBUTTONS) {
            *(unsigned char*)argument = 15;
            return 0;
        }
        if (request == JSIOCGVERSION) {
            *(unsigned*)argument = JS_VERSION;
            return 0;
        }
        if (withoutSize(request) == withoutSize(JSIOCGNAME(0))) {
            strncpy(argument, "A pad of the tests", _IOC_SIZE(request));
            return 0;
        }
        /* What each axis and button is, which SDL 2 asks: the cross's axes
         * are a hat to it. */
        if (request == JSIOCGAXMAP) {
            const unsigned char axes[] = {ABS_X,  ABS_Y,  ABS_Z,      ABS_RX,
                                          ABS_RY, ABS_RZ, ABS_HAT0X, ABS_HAT0Y};
            memset(argument, 0, ABS_CNT);
            memcpy(argument, axes, sizeof axes);
            return 0;
        }
        if (request == JSIOCGBTNMAP) {
            const unsigned short buttons[] = {
                BTN_A,      BTN_B,      BTN_X,      BTN_Y,      BTN_TL,
                BTN_TR,     BTN_SELECT, BTN_START,  BTN_MODE,   BTN_THUMBL,
                BTN_THUMBR, BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY2, BTN_TRIGGER_HAPPY3,
                BTN_TRIGGER_HAPPY4};
            memset(argument, 0, sizeof(unsigned short) * (KEY_MAX - BTN_MISC + 1));
            memcpy(argument, buttons, sizeof buttons);
            return 0;
        }
    }
    int (*real)(int, unsigned long, ...);
    *(void**)(&real) = dlsym(RTLD_NEXT, "ioctl");
    return real(descriptor, request, argument);
}

static int broken(void) {
    const char* path = getenv("SDL_JOYSTICK_DEVICE");
    char marker[4096];
    struct stat status;
    return path != NULL && snprintf(marker, sizeof marker, "%s.broken", path) < (int)sizeof marker &&
           stat(marker, &status) == 0;
}

ssize_t read(int descriptor, void* buffer, size_t size) {
    if (broken() && isThePad(descriptor)) {
        errno = ENODEV;
        return -1;
    }
    ssize_t (*real)(int, void*, size_t);
    *(void**)(&real) = dlsym(RTLD_NEXT, "read");
    return real(descriptor, buffer, size);
}

int poll(struct pollfd* descriptors, nfds_t count, int timeout) {
    int (*real)(struct pollfd*, nfds_t, int);
    *(void**)(&real) = dlsym(RTLD_NEXT, "poll");
    int ready = real(descriptors, count, timeout);
    if (ready < 0 || !broken()) {
        return ready;
    }
    for (nfds_t i = 0; i < count; ++i) {
        if (isThePad(descriptors[i].fd)) {
            ready += descriptors[i].revents == 0 ? 1 : 0;
            descriptors[i].revents = POLLERR | POLLHUP;
        }
    }
    return ready;
}
