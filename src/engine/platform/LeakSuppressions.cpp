// What the leak check of a sanitizer build leaves unreported: memory that the system's libraries never give back.

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)

extern "C" [[gnu::used, gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    // The sound file library does not free its decoder when an Ogg file ends inside its headers.
    return "leak:vorbis_info_init\n"
           // The message bus library keeps a buffer whenever it fails to reach a session bus, as on a display that
           // has none (a bare X server, or one reached over a remote shell). The sound and video libraries ask it.
           "leak:libdbus-1.so\n";
}

/// A program that fails prints its one line of error, not a list of these.
extern "C" [[gnu::used, gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
#endif
