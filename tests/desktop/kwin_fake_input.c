/* Pointer and keys into KWin through its fake-input protocol, as a test's
 * hands. Reads one line of steps at a time from its input, runs them in
 * order, and answers "done" once the compositor has taken them:
 *   move X Y | press | release | key CODE | wait MS ...
 * X and Y are in the compositor's global coordinates; CODE is a Linux evdev
 * key code (linux/input-event-codes.h).
 * Stays connected until its input ends: KWin gives the seat a pointer only
 * while a fake device lives, and a client asks for its wl_pointer only after
 * that, so a click sent by a connection that has just come would be lost. */
#include "fake-input-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input* fake_input;

static void global_added(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static void pause_ms(long ms)
{
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

static int run(struct wl_display* display, char** words, int count)
{
    for (int i = 0; i < count; ++i) {
        const char* step = words[i];
        if (strcmp(step, "move") == 0 && i + 2 < count) {
            double x = atof(words[i + 1]), y = atof(words[i + 2]);
            i += 2;
            org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(x),
                                                            wl_fixed_from_double(y));
        } else if (strcmp(step, "press") == 0 || strcmp(step, "release") == 0) {
            org_kde_kwin_fake_input_button(fake_input, BTN_LEFT, step[0] == 'p');
        } else if (strcmp(step, "key") == 0 && i + 1 < count) {
            uint32_t code = (uint32_t)atoi(words[++i]);
            org_kde_kwin_fake_input_keyboard_key(fake_input, code, 1);
            wl_display_roundtrip(display);
            org_kde_kwin_fake_input_keyboard_key(fake_input, code, 0);
        } else if (strcmp(step, "wait") == 0 && i + 1 < count) {
            pause_ms(atol(words[++i]));
        } else {
            fprintf(stderr, "kwin_fake_input: cannot read step '%s'\n", step);
            return 1;
        }
        wl_display_roundtrip(display);
    }
    return 0;
}

int main(void)
{
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin_fake_input: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "kwin_fake_input: the compositor offers no org_kde_kwin_fake_input version 4\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "Kraterfahrt tests", "drives the game in a test");

    char line[4096];
    while (fgets(line, sizeof line, stdin)) {
        char* words[256];
        int count = 0;
        for (char* word = strtok(line, " \t\n"); word && count < 256; word = strtok(NULL, " \t\n"))
            words[count++] = word;
        if (run(display, words, count) != 0)
            return 2;
        wl_display_roundtrip(display);
        printf("done\n");
        fflush(stdout);
    }
    org_kde_kwin_fake_input_destroy(fake_input);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
