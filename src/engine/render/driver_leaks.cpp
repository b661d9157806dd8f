// Keeps the graphics driver out of the leak check of `./check sanitize`.
#ifdef __SANITIZE_ADDRESS__

/// Libraries stay loaded. Once one is unloaded, all that its globals held looks leaked and has no name.
extern "C" int dlclose(void*) noexcept { return 0; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The leak check walks each thread's dynamic thread-local blocks as the sanitizer saw them handed out. The
/// graphics driver's libraries, loaded at run time, hand out theirs in a way that this bookkeeping can get
/// wrong, and the check then crashes at the exit of a program that did nothing amiss. Without the tracking,
/// the check still scans the static thread-local blocks and every stack.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
