/* A pointer for wlroots compositors (sway) through their virtual-pointer
 * protocol, as a test's hand. Reads one line of steps at a time from its
 * input, runs them in order, and answers "done" once the compositor has
 * taken them:
 *   move X Y | press | release | wait MS ...
 * X and Y are in the compositor's layout, whose size the first argument
 * gives as WIDTHxHEIGHT.
 * Stays connected until its input ends: the seat has a pointer only while a
 * pointer device lives, and a client asks for its wl_pointer only after
 * that, so a click sent by a connection that has just come would be lost. */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

/* The protocol's two interfaces, described by hand: Debian ships no XML of
 * the wlroots protocols. Only the requests used here are called; the order
 * of the list is the protocol's. */
static const struct wl_interface virtual_pointer_interface;
static const struct wl_interface* create_types[] = {&wl_seat_interface, &virtual_pointer_interface};
static const struct wl_message manager_requests[] = {
    {"create_virtual_pointer", "?on", create_types},
    {"destroy", "", NULL},
};
static const struct wl_interface manager_interface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, manager_requests, 0, NULL,
};
static const struct wl_interface* no_types[] = {NULL, NULL, NULL, NULL, NULL};
static const struct wl_message pointer_requests[] = {
    {"motion", "uff", no_types},   {"motion_absolute", "uuuuu", no_types},
    {"button", "uuu", no_types},   {"axis", "uuf", no_types},
    {"frame", "", NULL},           {"axis_source", "u", no_types},
    {"axis_stop", "uu", no_types}, {"axis_discrete", "uufi", no_types},
    {"destroy", "", NULL},
};
static const struct wl_interface virtual_pointer_interface = {
    "zwlr_virtual_pointer_v1", 1, 9, pointer_requests, 0, NULL,
};
enum { motion_absolute = 1, button = 2, frame = 4, destroy = 8 };

static struct wl_proxy* manager;
static struct wl_seat* seat;

static void global_added(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version)
{
    (void)data, (void)version;
    if (strcmp(interface, manager_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &manager_interface, 1);
    else if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static uint32_t now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static void pause_ms(long ms)
{
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

static int run(struct wl_display* display, struct wl_proxy* pointer, unsigned width, unsigned height, char** words,
               int count)
{
    for (int i = 0; i < count; ++i) {
        const char* step = words[i];
        if (strcmp(step, "move") == 0 && i + 2 < count) {
            unsigned x = (unsigned)atoi(words[i + 1]), y = (unsigned)atoi(words[i + 2]);
            i += 2;
            wl_proxy_marshal(pointer, motion_absolute, now_ms(), x, y, width, height);
        } else if (strcmp(step, "press") == 0 || strcmp(step, "release") == 0) {
            wl_proxy_marshal(pointer, button, now_ms(), BTN_LEFT, step[0] == 'p');
        } else if (strcmp(step, "wait") == 0 && i + 1 < count) {
            pause_ms(atol(words[++i]));
            continue;
        } else {
            fprintf(stderr, "wlr_virtual_pointer: cannot read step '%s'\n", step);
            return 1;
        }
        wl_proxy_marshal(pointer, frame);
        wl_display_roundtrip(display);
    }
    return 0;
}

int main(int argc, char** argv)
{
    unsigned width, height;
    if (argc != 2 || sscanf(argv[1], "%ux%u", &width, &height) != 2) {
        fprintf(stderr, "usage: wlr_virtual_pointer WIDTHxHEIGHT\n");
        return 2;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "wlr_virtual_pointer: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!manager) {
        fprintf(stderr, "wlr_virtual_pointer: the compositor offers no %s\n", manager_interface.name);
        return 1;
    }
    struct wl_proxy* pointer = wl_proxy_marshal_constructor(manager, 0, &virtual_pointer_interface, seat, NULL);
    wl_display_roundtrip(display);

    char line[4096];
    while (fgets(line, sizeof line, stdin)) {
        char* words[256];
        int count = 0;
        for (char* word = strtok(line, " \t\n"); word && count < 256; word = strtok(NULL, " \t\n"))
            words[count++] = word;
        if (run(display, pointer, width, height, words, count) != 0)
            return 2;
        wl_display_roundtrip(display);
        printf("done\n");
        fflush(stdout);
    }
    wl_proxy_marshal(pointer, destroy);
    wl_proxy_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
