// Keeps the graphics driver out of the leak check of `./check sanitize`.
#ifdef __SANITIZE_ADDRESS__

/// Libraries stay loaded. Once one is unloaded, all that its globals held looks leaked and has no name.
extern "C" int dlclose(void*) noexcept { return 0; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
